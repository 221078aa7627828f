// The streaming XML reader.
#include "platform/xml.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/test_support.h"

namespace {

struct Node {
  int type;
  std::string name;
  bool empty;
  std::string id;
};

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
  ASSERT_TRUE(reader);
  int last = 99;
  std::vector<Node> nodes = ReadAll(reader, &last);
  ASSERT_EQ(nodes.size(), 5u);
  EXPECT_EQ(nodes[0].name, "root");
  EXPECT_EQ(nodes[0].id, "r");
  EXPECT_EQ(nodes[1].name, "item");  // the local name, without its prefix
  EXPECT_TRUE(nodes[1].empty);
  EXPECT_EQ(nodes[2].id, "&2");
  EXPECT_FALSE(nodes[2].empty);
  EXPECT_EQ(nodes[3].type, kXmlEndElement);
  EXPECT_EQ(nodes[4].name, "root");
  EXPECT_EQ(last, 0);
  EXPECT_EQ(XmlRead(reader), 0);
  EXPECT_EQ(XmlAttribute(reader, "missing"), "");
}

TEST(XmlReader, ErrorsEndTheReadingAndEmptyHandlesGiveNothing) {
  vqtest::TempDir dir;
  vqtest::WriteFile(dir / "broken.xml", "<a><b id=\"1\"></a>");
  vqtest::WriteFile(dir / "empty.xml", "");
  TXmlReader reader = OpenXmlReader(dir / "broken.xml");
  int last = 0;
  ReadAll(reader, &last);
  EXPECT_EQ(last, -1);
  EXPECT_EQ(XmlRead(reader), -1);
  EXPECT_NE(XmlRead(OpenXmlReader(dir / "empty.xml")), 1);
  EXPECT_FALSE(OpenXmlReader(dir / "missing.xml"));
  EXPECT_FALSE(OpenXmlReader(dir.path()));  // a folder
  EXPECT_FALSE(OpenXmlReader("incbin::Inc/NoSuch.xml"));
  TXmlReader none;
  EXPECT_EQ(XmlRead(none), -1);
  EXPECT_EQ(XmlNodeType(none), 0);
  EXPECT_EQ(XmlLocalName(none), "");
  EXPECT_FALSE(XmlIsEmptyElement(none));
  EXPECT_EQ(XmlAttribute(none, "id"), "");
}

TEST(XmlReader, ReadsEmbeddedFiles) {
  static const char kDoc[] = "<fonts><font name=\"Title\"/></fonts>";
  IncbinAdd("Test/fonts.xml", kDoc, sizeof(kDoc) - 1);
  TXmlReader reader = OpenXmlReader("incbin::Test/fonts.xml");
  ASSERT_TRUE(reader);
  std::vector<Node> nodes = ReadAll(reader);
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
  EXPECT_EQ(ids.find("SECRET"), std::string::npos);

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
  EXPECT_EQ(last, -1);
}

}  // namespace
