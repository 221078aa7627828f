// The streaming XML reader.
#include "platform/xml.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/test_support.h"

namespace {

// One collected element or end element, with its id attribute.
struct Node {
  int type;
  std::string name;
  bool empty;
  std::string id;
};

// Calls XmlRead until it stops returning 1 and keeps only element and end-element nodes, so text,
// comments and the declaration are skipped. The final result, 0 at the end or -1 on an error, goes
// to last when it is given.
std::vector<Node> ReadAll(const TXmlReader& reader, int* last = nullptr) {
  std::vector<Node> nodes;
  int result;
  while ((result = XmlRead(reader)) == 1) {
    int type = XmlNodeType(reader);
    if (type == kXmlElement || type == kXmlEndElement)
      nodes.push_back(
          {type, XmlLocalName(reader), XmlIsEmptyElement(reader), XmlAttribute(reader, "id")});
  }
  if (last) *last = result;
  return nodes;
}

TEST(XmlReader, ReadsElementsEndsAndAttributesOneNodeAtATime) {
  vqtest::TempDir dir;
  vqtest::WriteFile(dir / "Panels/a.xml",
                    "<?xml version=\"1.0\"?>\n<!-- comment -->\n<root id=\"r\">\n"
                    "  <x:item xmlns:x=\"urn:x\" id=\"1\"/>text<item id=\"&amp;2\"></item>\n"
                    "</root>\n");
  // Letter case of the path is resolved like every data path.
  TXmlReader reader = OpenXmlReader(dir / "panels/A.xml");
  // Opening succeeds only because the path's case is resolved; the file was written as
  // Panels/a.xml.
  ASSERT_TRUE(reader);
  int last = 99;
  std::vector<Node> nodes = ReadAll(reader, &last);
  // The five nodes are root, the empty item, item, its end, and the end of root. An empty element
  // gives no end node of its own.
  ASSERT_EQ(nodes.size(), 5u);
  EXPECT_EQ(nodes[0].name, "root");
  EXPECT_EQ(nodes[0].id, "r");
  EXPECT_EQ(nodes[1].name, "item");  // the local name, without its prefix
  EXPECT_TRUE(nodes[1].empty);
  // &amp; in an attribute value arrives decoded.
  EXPECT_EQ(nodes[2].id, "&2");
  EXPECT_FALSE(nodes[2].empty);
  EXPECT_EQ(nodes[3].type, kXmlEndElement);
  EXPECT_EQ(nodes[4].name, "root");
  EXPECT_EQ(last, 0);
  // Reading past the end keeps giving 0, and no node remains to give an attribute.
  EXPECT_EQ(XmlRead(reader), 0);
  EXPECT_EQ(XmlAttribute(reader, "missing"), "");
}

TEST(XmlReader, ErrorsEndTheReadingAndEmptyHandlesGiveNothing) {
  vqtest::TempDir dir;
  vqtest::WriteFile(dir / "broken.xml", "<a>\n<b id=\"1\">\n</a>");
  vqtest::WriteFile(dir / "empty.xml", "");
  vqtest::WriteFile(dir / "cut.xml", "<a>\n<b id=\"1\"/>\n<b id=");
  TXmlReader reader = OpenXmlReader(dir / "broken.xml");
  int last = 0;
  EXPECT_EQ(XmlError(reader), "");
  ReadAll(reader, &last);
  // The unmatched b gives -1.
  EXPECT_EQ(last, -1);
  // Once an error has occurred, every further read gives -1.
  EXPECT_EQ(XmlRead(reader), -1);
  // The first fault is kept for the caller, with its line.
  EXPECT_EQ(XmlError(reader), "line 3: Opening and ending tag mismatch: b line 2 and a");
  TXmlReader cut = OpenXmlReader(dir / "cut.xml");
  ReadAll(cut, &last);
  EXPECT_EQ(last, -1);
  // The file ends inside an attribute, so the fault is reported on its last line, 3.
  EXPECT_EQ(XmlError(cut).rfind("line 3: ", 0), 0u) << XmlError(cut);
  TXmlReader empty = OpenXmlReader(dir / "empty.xml");
  // An empty file gives no node and leaves an error message.
  EXPECT_NE(XmlRead(empty), 1);
  EXPECT_NE(XmlError(empty), "");
  EXPECT_FALSE(OpenXmlReader(dir / "missing.xml"));
  EXPECT_FALSE(OpenXmlReader(dir.path()));  // a folder
  EXPECT_FALSE(OpenXmlReader("incbin::Inc/NoSuch.xml"));
  // A reader that was never opened gives -1, empty strings, 0 and false from every call.
  TXmlReader none;
  EXPECT_EQ(XmlRead(none), -1);
  EXPECT_EQ(XmlError(none), "");
  EXPECT_EQ(XmlNodeType(none), 0);
  EXPECT_EQ(XmlLocalName(none), "");
  EXPECT_FALSE(XmlIsEmptyElement(none));
  EXPECT_EQ(XmlAttribute(none, "id"), "");
}

TEST(XmlReader, ReadsEmbeddedFiles) {
  static const char kDoc[] = "<fonts><font name=\"Title\"/></fonts>";
  // Registers the bytes under a name that the "incbin::" prefix then opens. The size leaves out
  // the closing NUL.
  IncbinAdd("Test/fonts.xml", kDoc, sizeof(kDoc) - 1);
  TXmlReader reader = OpenXmlReader("incbin::Test/fonts.xml");
  ASSERT_TRUE(reader);
  std::vector<Node> nodes = ReadAll(reader);
  // The nodes are fonts, the empty font, and the end of fonts.
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[1].name, "font");
}

TEST(XmlReader, LoadsNoExternalEntityAndRefusesExpansionBombs) {
  vqtest::TempDir dir;
  vqtest::WriteFile(dir / "secret.txt", "SECRET");
  vqtest::WriteFile(dir / "ext.xml", "<!DOCTYPE r [<!ENTITY e SYSTEM \"" + dir.path() +
                                         "secret.txt\">]><r id=\"x\">&e;<i id=\"&e;\"/></r>");
  TXmlReader reader = OpenXmlReader(dir / "ext.xml");
  std::string ids;
  while (XmlRead(reader) == 1)
    if (XmlNodeType(reader) == kXmlElement) ids += XmlAttribute(reader, "id") + ";";
  // The external entity's file contents must not reach any attribute.
  EXPECT_EQ(ids.find("SECRET"), std::string::npos);

  // Each level holds ten references to the one before it. Entity a is 10 characters long and a1 is
  // 100, so a9 would expand to 10^10 characters.
  std::string bomb = "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">";
  std::string prev = "a";
  for (int level = 1; level <= 9; ++level) {
    std::string name = "a" + std::to_string(level);
    bomb += "<!ENTITY " + name + " \"";
    for (int i = 0; i < 10; ++i) bomb += "&" + prev + ";";
    bomb += "\">";
    prev = name;
  }
  bomb += "]><r id=\"&" + prev + ";\"/>";
  vqtest::WriteFile(dir / "bomb.xml", bomb);
  int last = 0;
  ReadAll(OpenXmlReader(dir / "bomb.xml"), &last);
  // The document must fail instead of expanding.
  EXPECT_EQ(last, -1);
}

// A 1,000-byte entity used 1,000 times: were it ever expanded, the reader would see the root's
// attribute (a megabyte long) and the element after it.
std::string Amplified(const std::string& before, const std::string& use_in) {
  std::string uses;
  for (int i = 0; i < 1000; ++i) uses += "&e;";
  std::string doc = before + "<!DOCTYPE r [<!ENTITY e \"" + std::string(1000, 'e') + "\">]>";
  if (use_in == "attribute") return doc + "<r id=\"" + uses + "\"><i id=\"after\"/></r>";
  return doc + "<r id=\"root\">" + uses + "<i id=\"after\"/></r>";
}

// Every document type is refused, whether it declares an internal entity, an external subset, a
// parameter entity or nothing at all.
TEST(XmlReader, RefusesEveryDocumentTypeBeforeReadingAnything) {
  vqtest::TempDir dir;
  const std::string cases[] = {
      Amplified("", "attribute"),
      Amplified("", "content"),
      Amplified("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a panel -->\n", "attribute"),
      "<!DOCTYPE r><r id=\"x\"/>",
      "<!DOCTYPE r SYSTEM \"r.dtd\"><r id=\"x\"/>",
      "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]><r id=\"&e;\"/>",
  };
  for (const std::string& doc : cases) {
    vqtest::WriteFile(dir / "doc.xml", doc);
    TXmlReader reader = OpenXmlReader(dir / "doc.xml");
    ASSERT_TRUE(reader);
    int last = 0;
    // The refusal comes before the root element, so no node is ever reported.
    EXPECT_TRUE(ReadAll(reader, &last).empty()) << doc.substr(0, 60);
    EXPECT_EQ(last, -1);
    EXPECT_EQ(XmlRead(reader), -1);
    EXPECT_EQ(XmlAttribute(reader, "id"), "");
    // The error text names the refusal.
    EXPECT_NE(XmlError(reader).find("a document type is not accepted"), std::string::npos);
  }

  // The predefined entities and character references are no document type's.
  vqtest::WriteFile(dir / "plain.xml",
                    "<r id=\"&lt;&amp;&gt;&quot;&apos;&#65;&#x42;\">&amp;<i id=\"&#x263A;\"/></r>");
  // The nodes are r, the empty i, and the end of r.
  std::vector<Node> nodes = ReadAll(OpenXmlReader(dir / "plain.xml"));
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0].id, "<&>\"'AB");
  // A numeric character reference above ASCII becomes its UTF-8 bytes.
  EXPECT_EQ(nodes[1].id, "\xe2\x98\xba");
}

// The declared encoding cannot read these bytes, so reading fails with -1, and the parser must
// print nothing to stderr.
TEST(XmlReader, PrintsNothingOnABrokenEncoding) {
  vqtest::TempDir dir;
  vqtest::WriteFile(dir / "euc.xml",
                    "<?xml version=\"1.0\" encoding=\"EUC-JP\"?><r id=\"\x8f\xff\xff\"></r>");
  testing::internal::CaptureStderr();
  int last = 0;
  ReadAll(OpenXmlReader(dir / "euc.xml"), &last);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(last, -1);
}

}  // namespace
