#include "platform/xml.h"

#include <libxml/parser.h>
#include <libxml/xmlreader.h>

#include "platform/files.h"
#include "platform/xml_internal.h"

struct TXmlReaderData {
  xmlTextReaderPtr reader = nullptr;
  bool failed = false;
  ~TXmlReaderData() {
    if (reader) xmlFreeTextReader(reader);
  }
};

namespace {

// Parse errors are the caller's to report: the reader's result says that one happened.
void IgnoreError(void*, const char*, xmlParserSeverities, xmlTextReaderLocatorPtr) {}

// What libxml2 says outside a parser's own error channel (a broken encoding) is not printed
// either.
void IgnoreGenericError(void*, const char*, ...) {}

// Without a document type no entity can be declared, so nothing is ever expanded; no DTD is
// loaded and nothing is fetched from the network.
constexpr int kReaderOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Stops the tree parser at a document type, before its internal subset is read.
void RefuseDocumentType(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  *static_cast<bool*>(parser->_private) = true;
  xmlStopParser(parser);
}

}  // namespace

void StartXmlReader() {
  static bool started = false;
  if (started) return;
  started = true;
  xmlInitParser();
  xmlSetGenericErrorFunc(nullptr, IgnoreGenericError);
  xmlThrDefSetGenericErrorFunc(nullptr, IgnoreGenericError);
}

xmlDocPtr ReadXmlDocument(const std::string& path) {
  StartXmlReader();
  xmlParserCtxtPtr parser = xmlNewParserCtxt();
  if (!parser) return nullptr;
  bool refused = false;
  parser->_private = &refused;
  parser->sax->internalSubset = RefuseDocumentType;
  xmlDocPtr doc = nullptr;
  if (std::optional<std::string> name = IncbinName(path)) {
    if (const uint8_t* data = IncbinPtr(*name))
      doc = xmlCtxtReadMemory(parser, reinterpret_cast<const char*>(data), IncbinLen(*name),
                              name->c_str(), nullptr, kReaderOptions);
  } else {
    doc = xmlCtxtReadFile(parser, ResolvePath(path).c_str(), nullptr, kReaderOptions);
  }
  // A stopped parse still hands over the part it built.
  if (doc && refused) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  xmlFreeParserCtxt(parser);
  return doc;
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
  if (!reader || reader->failed) return -1;
  int result = xmlTextReaderRead(reader->reader);
  // A document type comes before every element, so no attribute or text has been read yet.
  if (result > 0 && xmlTextReaderNodeType(reader->reader) == XML_READER_TYPE_DOCUMENT_TYPE)
    result = -1;
  if (result < 0) reader->failed = true;
  return result > 0 ? 1 : result;
}

int XmlNodeType(const TXmlReader& reader) {
  if (!reader || reader->failed) return 0;
  int type = xmlTextReaderNodeType(reader->reader);
  return type < 0 ? 0 : type;
}

std::string XmlLocalName(const TXmlReader& reader) {
  if (!reader || reader->failed) return "";
  const xmlChar* name = xmlTextReaderConstLocalName(reader->reader);
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool XmlIsEmptyElement(const TXmlReader& reader) {
  return reader && !reader->failed && xmlTextReaderIsEmptyElement(reader->reader) == 1;
}

std::string XmlAttribute(const TXmlReader& reader, const std::string& name) {
  if (!reader || reader->failed || name.empty()) return "";
  xmlChar* value =
      xmlTextReaderGetAttribute(reader->reader, reinterpret_cast<const xmlChar*>(name.c_str()));
  if (!value) return "";
  std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}
