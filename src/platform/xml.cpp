#include "platform/xml.h"

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include "platform/files.h"

struct TXmlReaderData {
  xmlTextReaderPtr reader = nullptr;
  ~TXmlReaderData() {
    if (reader) xmlFreeTextReader(reader);
  }
};

namespace {

// Parse errors are the caller's to report: the reader's result says that one happened.
void IgnoreError(void*, const char*, xmlParserSeverities, xmlTextReaderLocatorPtr) {}

// No DTD is loaded, no entity substituted and nothing fetched from the network.
constexpr int kReaderOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

}  // namespace

void StartXmlReader() {
  static bool started = false;
  if (started) return;
  started = true;
  xmlInitParser();
}

TXmlReader OpenXmlReader(const std::string& path) {
  StartXmlReader();
  xmlTextReaderPtr reader = nullptr;
  if (std::optional<std::string> name = IncbinName(path)) {
    const uint8_t* data = IncbinPtr(*name);
    if (!data) return nullptr;
    reader = xmlReaderForMemory(reinterpret_cast<const char*>(data), IncbinLen(*name), path.c_str(),
                                nullptr, kReaderOptions);
  } else {
    std::string real = ResolvePath(path);
    if (FileType(real) != 1) return nullptr;
    reader = xmlReaderForFile(real.c_str(), nullptr, kReaderOptions);
  }
  if (!reader) return nullptr;
  xmlTextReaderSetErrorHandler(reader, IgnoreError, nullptr);
  auto data = std::make_shared<TXmlReaderData>();
  data->reader = reader;
  return data;
}

int XmlRead(const TXmlReader& reader) {
  if (!reader) return -1;
  int result = xmlTextReaderRead(reader->reader);
  return result > 0 ? 1 : result;
}

int XmlNodeType(const TXmlReader& reader) {
  if (!reader) return 0;
  int type = xmlTextReaderNodeType(reader->reader);
  return type < 0 ? 0 : type;
}

std::string XmlLocalName(const TXmlReader& reader) {
  if (!reader) return "";
  const xmlChar* name = xmlTextReaderConstLocalName(reader->reader);
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool XmlIsEmptyElement(const TXmlReader& reader) {
  return reader && xmlTextReaderIsEmptyElement(reader->reader) == 1;
}

std::string XmlAttribute(const TXmlReader& reader, const std::string& name) {
  if (!reader || name.empty()) return "";
  xmlChar* value =
      xmlTextReaderGetAttribute(reader->reader, reinterpret_cast<const xmlChar*>(name.c_str()));
  if (!value) return "";
  std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}
