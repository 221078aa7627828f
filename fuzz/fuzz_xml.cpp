// The streaming XML reader: every node of any document, with the attributes the game's readers
// ask for.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/xml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TXmlReader reader = OpenXmlReader(vqfuzz::WriteInput("doc.xml", data, size));
  for (int nodes = 0; nodes < 100000 && XmlRead(reader) == 1; ++nodes) {
    XmlLocalName(reader);
    if (XmlNodeType(reader) != kXmlElement) continue;
    XmlIsEmptyElement(reader);
    // Nothing is ever expanded, so no value is longer than the document.
    for (const char* name : {"name", "x", "text", "url", "lang"})
      vqfuzz::Require(XmlAttribute(reader, name).size() <= size, "no value outgrows the document");
  }
  return 0;
}
