#include "platform/xml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlversion.h>

#include "platform/files.h"
#include "platform/xml_internal.h"

struct TXmlReaderData {
  xmlTextReaderPtr reader = nullptr;
  bool failed = false;
  std::string error;  // the first error the parser gave, with its line
  ~TXmlReaderData() {
    if (reader) xmlFreeTextReader(reader);
  }
};

namespace {

// What an error handler is given: libxml2 2.12 made it a pointer to a constant error.
#if LIBXML_VERSION >= 21200
using TXmlErrorArg = const xmlError*;
#else
using TXmlErrorArg = xmlErrorPtr;
#endif

// "line N: " and the parser's message without its line end.
std::string ErrorText(const xmlError* error) {
  if (!error) return "";
  std::string message = error->message ? error->message : "";
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return "line " + std::to_string(error->line) + ": " + message;
}

// Keeps the first error in kept: later ones follow from it.
void KeepFirstError(std::string& kept, const xmlError* error) {
  if (error && error->level >= XML_ERR_ERROR && kept.empty()) kept = ErrorText(error);
}

// Parse errors are the caller's to report: the reader keeps the first one and prints nothing.
void KeepError(void* data, TXmlErrorArg error) {
  KeepFirstError(static_cast<TXmlReaderData*>(data)->error, error);
}

// What libxml2 says outside a parser's own error channel (a broken encoding) is not printed
// either. The handler holds for the thread that starts the reader: the game parses on its one
// thread.
void IgnoreGenericError(void*, const char*, ...) {}

// Without a document type no entity can be declared, so nothing is ever expanded; no DTD is
// loaded and nothing is fetched from the network. Errors are not switched off: in newer libxml2
// releases that keeps them from the handlers below as well, which keep them and print nothing.
constexpr int kReaderOptions = XML_PARSE_NONET;

// What the tree parser met: a document type, and the first error.
struct TreeParse {
  bool refused = false;
  std::string error;
};

// Stops the tree parser at a document type, before its internal subset is read.
void RefuseDocumentType(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* parser = static_cast<xmlParserCtxtPtr>(context);
  static_cast<TreeParse*>(parser->_private)->refused = true;
  xmlStopParser(parser);
}

// The tree parser's errors, kept as the reader's are.
void KeepTreeError(void* context, TXmlErrorArg error) {
  KeepFirstError(static_cast<TreeParse*>(static_cast<xmlParserCtxtPtr>(context)->_private)->error,
                 error);
}

}  // namespace

void StartXmlReader() {
  static bool started = false;
  if (started) return;
  started = true;
  xmlInitParser();
  xmlSetGenericErrorFunc(nullptr, IgnoreGenericError);
}

xmlDocPtr ReadXmlDocument(const std::string& path, std::string* error) {
  StartXmlReader();
  xmlParserCtxtPtr parser = xmlNewParserCtxt();
  if (!parser) return nullptr;
  TreeParse parse;
  parser->_private = &parse;
  parser->sax->internalSubset = RefuseDocumentType;
  parser->sax->serror = KeepTreeError;
  xmlDocPtr doc = nullptr;
  if (std::optional<std::string> name = IncbinName(path)) {
    if (const uint8_t* data = IncbinPtr(*name))
      doc = xmlCtxtReadMemory(parser, reinterpret_cast<const char*>(data), IncbinLen(*name),
                              name->c_str(), nullptr, kReaderOptions);
  } else {
    doc = xmlCtxtReadFile(parser, ResolvePath(path).c_str(), nullptr, kReaderOptions);
  }
  // A stopped parse still hands over the part it built.
  if (doc && parse.refused) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  if (!doc && error) {
    if (parse.refused)
      *error = "line " + std::to_string(xmlSAX2GetLineNumber(parser)) +
               ": a document type is not accepted";
    else if (!parse.error.empty())
      *error = parse.error;
    else if (const xmlError* last = xmlCtxtGetLastError(parser); last && last->code != 0)
      *error = ErrorText(last);
    else
      *error = "no such file";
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
  auto data = std::make_shared<TXmlReaderData>();
  data->reader = reader;
  xmlTextReaderSetStructuredErrorHandler(reader, KeepError, data.get());
  return data;
}

int XmlRead(const TXmlReader& reader) {
  if (!reader || reader->failed) return -1;
  int result = xmlTextReaderRead(reader->reader);
  auto line = [&] {
    return "line " + std::to_string(xmlTextReaderGetParserLineNumber(reader->reader)) + ": ";
  };
  // A document type comes before every element, so no attribute or text has been read yet.
  if (result > 0 && xmlTextReaderNodeType(reader->reader) == XML_READER_TYPE_DOCUMENT_TYPE) {
    result = -1;
    reader->error = line() + "a document type is not accepted";
  }
  if (result < 0) {
    reader->failed = true;
    if (reader->error.empty()) reader->error = line() + "the document cannot be read";
  }
  return result > 0 ? 1 : result;
}

std::string XmlError(const TXmlReader& reader) {
  return reader ? reader->error : "";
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
