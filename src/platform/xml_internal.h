// Inside the platform layer: the one way a whole XML document is parsed into a tree, with the
// same refusals as the streaming reader. Not for use outside src/platform.
#pragma once

#include <libxml/tree.h>

#include <string>

// The document of a file or an "incbin::" embedded file, or nullptr when there is none, when it
// cannot be parsed or when it declares a document type (and with it any entity). Then error, when
// given, receives why: "line N: " and the parser's message, or "no such file".
xmlDocPtr ReadXmlDocument(const std::string& path, std::string* error = nullptr);
