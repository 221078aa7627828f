// A streaming XML reader over a file or an "incbin::" embedded file, one node at a time, with no
// document tree. The game's files never need a document type, so a document that declares one
// (and with it any entity) is refused as a parse error before any of its text is read; the five
// predefined entities and character references still work. Nothing is fetched from the network.
// Parse and encoding errors are not printed; the reader keeps the first for its caller.
//
// The handle may be empty; every function accepts an empty handle and then gives 0 or "".
#pragma once

#include <memory>
#include <string>

struct TXmlReaderData;

using TXmlReader = std::shared_ptr<TXmlReaderData>;

// Node types that the readers of the game look at; every other node type (text, white space,
// comments, processing instructions) has its own number and is passed over.
inline constexpr int kXmlElement = 1;
inline constexpr int kXmlEndElement = 15;

// Readies the XML parser; runs once. The readers keep quiet on the thread that ran it (the
// game's one thread); on any other libxml2 may print a broken encoding on standard error.
void StartXmlReader();

// A reader on a file (letter case of the path resolved like every data path) or on an
// "incbin::" name; empty when there is no such file or it cannot be opened.
TXmlReader OpenXmlReader(const std::string& path);

// Moves to the next node: 1 when a node was read, 0 at the end of the document, -1 on an error
// or a document type (also on every call after it).
int XmlRead(const TXmlReader& reader);

// Why the reader failed: "line N: " and the parser's message; "" while it has not failed.
std::string XmlError(const TXmlReader& reader);

// The current node's type (kXmlElement, kXmlEndElement or another number), or 0.
int XmlNodeType(const TXmlReader& reader);

// The current node's name without any namespace prefix, or "".
std::string XmlLocalName(const TXmlReader& reader);

// True when the current element is written closed within its own tag ("<a/>"): no child nodes
// and no end-of-element node follow it.
bool XmlIsEmptyElement(const TXmlReader& reader);

// The value of the current element's attribute of exactly that name, or "" when it has none.
std::string XmlAttribute(const TXmlReader& reader, const std::string& name);
