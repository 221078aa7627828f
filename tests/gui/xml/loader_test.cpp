// The description-file loader: the fixture skin tree, and small files written by the tests.
#include "gui/xml/loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "gui/core/context.h"
#include "gui/core/font.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/panel.h"
#include "gui/core/screen.h"
#include "gui/widgets/button.h"
#include "gui/widgets/label.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "support/gui_support.h"
#include "support/test_support.h"

namespace {

using vqtest::DrainEvents;
using vqtest::GuiTest;
using Names = std::vector<std::string>;

template <class T>
T* Find(const std::string& path) {
  return dynamic_cast<T*>(qel_GetGadget(path));
}

Names PanelNames(const qel_TScreen* screen) {
  Names names;
  for (const qel_TPanel* p : screen->gPanels) names.push_back(p->gName);
  return names;
}

TEST_F(GuiTest, TheFixtureSkinBuildsFontsNestedPanelsScreensAndLinks) {
  ASSERT_TRUE(LoadLocaleFile(vqtest::GuiLanguageFile()));
  qel_Initialise_XML();
  qel_LoadSkin(vqtest::GuiSkinDir());
  qel_AddFont("Default", "goodtime.ttf", 14);
  qel_ParseGUI();

  ASSERT_TRUE(qel_GetFont("title"));
  ASSERT_TRUE(qel_GetFont("SMALL"));
  EXPECT_NE(qel_GetFont("title"), qel_GetFont("small"));

  // Two panels of one file under a wrapper element, and one in a sub-folder.
  qel_TPanel* title = qel_GetPanel("pan_title");
  qel_TPanel* menu = qel_GetPanel("pan_menu");
  qel_TPanel* options = qel_GetPanel("pan_options");
  ASSERT_TRUE(title && menu && options);
  EXPECT_EQ(title->gParent, nullptr);
  EXPECT_EQ(title->gColour, (std::array<int, 3>{0xC8, 0xD8, 0xFF}));
  EXPECT_FLOAT_EQ(menu->gAlpha, 0.9f);
  // Only files whose extension is exactly "xml" are read.
  EXPECT_EQ(qel_GetPanel("dup_menu"), nullptr);
  EXPECT_EQ(qel_GetPanel("old_menu"), nullptr);

  // A panel inside a panel is its child and a registered panel.
  qel_TPanel* inner = qel_GetPanel("pan_inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(qel_GetGadget("pan_options/pan_inner"), inner);
  EXPECT_EQ(inner->gBorder, 0);
  EXPECT_EQ(Find<qel_TLabel>("pan_inner/lbl_inner")->gParent, inner);

  // Texts are keys of the language file; fonts and colours are applied.
  qel_TLabel* heading = Find<qel_TLabel>("pan_title/lbl_title");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->GetText(), "Velquor");
  EXPECT_EQ(heading->gFont, qel_GetFont("Title"));
  EXPECT_EQ(heading->gTextColour, (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(Find<qel_TLabel>("pan_menu/btn_quickrace/btn_quickrace:label")->GetText(),
            "Quick race");
  EXPECT_EQ(Find<qel_TLabel>("pan_menu/lbl_help")->gBackground, 1);
  EXPECT_EQ(Find<qel_TLabel>("pan_menu/lbl_menu")->gFont, qel_GetFont("default"));

  // Children keep document order; the buttons' captions come first in their own children.
  Names order;
  for (qel_TGadget* g : menu->gChildren) order.push_back(g->gName);
  EXPECT_EQ(order, (Names{"lbl_menu", "btn_quickrace", "btn_tournament", "btn_editor",
                          "btn_options", "lbl_help"}));

  // Screens list their panels in drawing order; links resolve to screens of any file.
  qel_TScreen* start = qel_GUI::GetScreen("screen_start");
  qel_TScreen* more = qel_GUI::GetScreen("screen_options");
  ASSERT_TRUE(start && more);
  EXPECT_EQ(PanelNames(start), (Names{"pan_title", "pan_menu", "pan_options"}));
  EXPECT_EQ(PanelNames(more), (Names{"pan_title", "pan_options"}));
  EXPECT_EQ(start->GetFamily(), "menu");
  EXPECT_EQ(Find<qel_TButton>("pan_menu/btn_quickrace")->gLink, more);
  EXPECT_EQ(Find<qel_TButton>("pan_menu/btn_options")->gLink, more);
  EXPECT_EQ(Find<qel_TButton>("pan_options/btn_back")->gLink, start);
  EXPECT_EQ(Find<qel_TButton>("pan_menu/btn_editor")->gLink, nullptr);
  EXPECT_TRUE(qel_Context().Links.empty());

  // An image button's picture is found beside the panel file that names it.
  qel_TButton* close = Find<qel_TButton>("pan_options/btn_close");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->gButtonImage);
  EXPECT_EQ(close->gW, 16);
}

// A skin folder of files written by a test.
class SmallSkin : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    qel_Initialise_XML();
    qel_SetDebugOutput([this](const std::string& line) { debug.push_back(line); });
  }
  void Write(const std::string& name, const std::string& xml) {
    vqtest::WriteFile(dir / ("Skin/" + name), xml);
  }
  void Parse() {
    qel_LoadSkin(dir / "Skin");
    qel_ParseGUI();
  }
  bool Logged(const std::string& line) const {
    return std::find(debug.begin(), debug.end(), line) != debug.end();
  }
  vqtest::TempDir dir;
  Names debug;
};

TEST_F(SmallSkin, ElementsAttributesAndWhatCreatesNoGadget) {
  Write("Panels/a.xml",
        "<panel name=\"pan_a\" x=\"12px\" y=\"3.7\" w=\"$10\" h=\"%101\" alpha=\"0.5abc\""
        " textalpha=\"none\" colour=\"FFF\">\n"
        "  <Button name=\"btn_capital\" w=\"10\" h=\"10\"/>\n"
        "  <label text=\"\" w=\"50\" h=\"10\"/>\n"
        "  <label name=\"lbl_missing\" text=\"No such key\" w=\"50\" h=\"10\" hide=\"True\"/>\n"
        "  <label name=\"lbl_hidden\" w=\"50\" h=\"10\" hide=\"true\" font=\"none\"/>\n"
        "  <button w=\"10\" h=\"10\"><panel name=\"pan_orphan\" w=\"5\" h=\"5\"/></button>\n"
        "  <imagebutton name=\"btn_true\" circle=\"true\" radius=\"7\" w=\"3\" h=\"4\"/>\n"
        "  <imagebutton name=\"btn_round\" circle=\"1\" radius=\"7\" w=\"3\" h=\"4\"/>\n"
        "  <panel name=\"pan_flags\" border=\"False\" background=\"false\"/>\n"
        "</panel>\n");
  Parse();
  qel_TPanel* a = qel_GetPanel("pan_a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->gX, 12);
  EXPECT_EQ(a->gY, 3);
  EXPECT_EQ(a->gW, 16);
  EXPECT_EQ(a->gH, 5);
  EXPECT_FLOAT_EQ(a->gAlpha, 0.5f);
  EXPECT_FLOAT_EQ(a->gTextAlpha, 0.0f);
  EXPECT_EQ(a->gColour, (std::array<int, 3>{0, 0, 0}));  // not six digits: black

  Names children;
  for (qel_TGadget* g : a->gChildren) children.push_back(g->gName);
  EXPECT_EQ(children,
            (Names{"", "lbl_missing", "lbl_hidden", "btn_true", "btn_round", "pan_flags"}));
  EXPECT_EQ(dynamic_cast<qel_TLabel*>(a->gChildren[0])->GetText(), "");
  EXPECT_TRUE(Logged("Created gadget: "));  // the label without a name
  qel_TLabel* missing = Find<qel_TLabel>("pan_a/lbl_missing");
  EXPECT_EQ(missing->GetText(), "@No such key");
  EXPECT_EQ(missing->gHidden, 0);  // "True" is not "true"
  qel_TLabel* hidden = Find<qel_TLabel>("pan_a/lbl_hidden");
  EXPECT_EQ(hidden->gHidden, 1);
  EXPECT_EQ(hidden->gFont, nullptr);
  EXPECT_EQ(DrainEvents(), Names{"Hide lbl_hidden"});

  // A button without a name is not made, and its children stand at the top.
  qel_TPanel* orphan = qel_GetPanel("pan_orphan");
  ASSERT_NE(orphan, nullptr);
  EXPECT_EQ(orphan->gParent, nullptr);

  qel_TButton* not_round = Find<qel_TButton>("pan_a/btn_true");
  EXPECT_EQ(not_round->gCircle, 0);
  EXPECT_EQ(not_round->gW, 3);
  qel_TButton* round = Find<qel_TButton>("pan_a/btn_round");
  EXPECT_EQ(round->gCircle, 1);
  EXPECT_EQ(round->gW, 14);
  EXPECT_EQ(round->gH, 14);

  qel_TPanel* flags = qel_GetPanel("pan_flags");
  EXPECT_EQ(flags->gBorder, 1);
  EXPECT_EQ(flags->gBackground, 0);
  EXPECT_TRUE(Logged("Parsing file: a.xml"));
}

TEST_F(SmallSkin, FontsAndScreensStopAtTheFirstEndOfElement) {
  Write("Fonts/Fonts.xml",
        "<fonts><font name=\"A\" url=\"trebucbd.ttf\" size=\"12\"/>"
        "<font name=\"\" url=\"trebucbd.ttf\" size=\"12\"/>"
        "<font name=\"B\" url=\"goodtime.ttf\" size=\"20\"></font>"
        "<font name=\"C\" url=\"goodtime.ttf\" size=\"20\"/></fonts>");
  Write("Panels/p.xml",
        "<panels><panel name=\"pan_1\"/><panel name=\"pan_2\"/><panel name=\"pan_3\"/></panels>");
  Write("Screens/a.xml",
        "<?xml version=\"1.0\"?>\n<screen name=\"screen_a\"><panel name=\"pan_1\"/>"
        "<other name=\"pan_3\"/><panel name=\"pan_none\"/><panel name=\"pan_2\"></panel>"
        "<panel name=\"pan_3\"/></screen>");
  Write("Screens/b.xml", "<!-- first a comment --><screen name=\"screen_b\"/>");
  Write("Screens/c.xml", "<screen family=\"nameless\"><panel name=\"pan_1\"/></screen>");
  Write("Screens/d.xml", "<screens><screen name=\"screen_d\"/></screens>");
  Parse();
  Names fonts;
  for (const auto& f : qel_Context().gFonts) fonts.push_back(f->gName);
  EXPECT_EQ(fonts, (Names{"A", "B"}));  // B had its own end tag, which ended the file
  qel_TScreen* a = qel_GUI::GetScreen("screen_a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(PanelNames(a), (Names{"pan_1", "pan_2"}));
  EXPECT_EQ(qel_GUI::GetScreen("screen_b"), nullptr);
  EXPECT_EQ(qel_GUI::GetScreen("screen_d"), nullptr);
  EXPECT_EQ(qel_Context().gScreens.size(), 1u);
}

TEST_F(SmallSkin, BrokenFilesKeepWhatWasMadeAndLoopingFoldersAreWalkedOnce) {
  // The reader reads ahead, so the fault lies well after the panel that stays.
  Write("Panels/broken.xml", "<panels><panel name=\"pan_before\"/>" + std::string(20000, ' ') +
                                 "<panel name=\"pan_bad\"></panels>");
  Write("Panels/empty.xml", "");
  Write("Panels/deep/er/ok.xml", "<panel name=\"pan_deep\"/>");
  ASSERT_EQ(symlink((dir / "Skin/Panels").c_str(), (dir / "Skin/Panels/deep/er/loop").c_str()), 0);
  Parse();
  EXPECT_NE(qel_GetPanel("pan_before"), nullptr);
  EXPECT_TRUE(Logged("Problem: VAL = -1"));  // the empty file
  int deep = 0;
  for (qel_TPanel* p : qel_Context().gPanels) deep += p->gName == "pan_deep";
  EXPECT_EQ(deep, 1);
  EXPECT_EQ(std::count(debug.begin(), debug.end(), "Parsing file: ok.xml"), 1);
}

// Every file that cannot be read or parsed, and every panel that a screen names and no file
// holds, is kept as a fault for the program, which stops on them; the loading itself goes on.
TEST_F(SmallSkin, BrokenFilesAndMissingPanelsAreNamedWithTheParsersLine) {
  Write("Panels/ok.xml", "<panels>\n<panel name=\"pan_ok\"/>\n</panels>\n");
  Write("Panels/cut.xml", "<panels>\n<panel name=\"pan_cut\">\n<label name=\"lbl");
  Write("Panels/empty.xml", "");
  Write("Screens/start.xml", "<screen name=\"screen_start\">\n<panel name=\"pan_ok\"/>\n<pan");
  Write("Screens/other.xml",
        "<screen name=\"screen_other\"><panel name=\"pan_ok\"/><panel name=\"pan_gone\"/>"
        "</screen>");
  Write("Screens/tail.xml", "<screen name=\"screen_tail\"/>\n<junk>");  // after the root's end
  Parse();
  const std::string skin = qel_Context().gSkin;
  std::vector<std::string> faults = qel_XmlFaults();
  std::sort(faults.begin(), faults.end());
  ASSERT_EQ(faults.size(), 6u) << testing::PrintToString(faults);
  auto expect = [&](size_t i, const std::string& start) {
    EXPECT_EQ(faults[i].substr(0, start.size()), start) << faults[i];
  };
  expect(0, "skin file '" + skin + "/Fonts/Fonts.xml' not found");
  expect(1, "skin file '" + skin + "/Panels/cut.xml' cannot be read: line 3: ");
  expect(2, "skin file '" + skin + "/Panels/empty.xml' cannot be read: line 1: ");
  EXPECT_EQ(faults[3], "skin file '" + skin +
                           "/Screens/other.xml' names the panel 'pan_gone', which no panel file "
                           "holds");
  expect(4, "skin file '" + skin + "/Screens/start.xml' cannot be read: line 3: ");
  expect(5, "skin file '" + skin + "/Screens/tail.xml' cannot be read: line 2: ");
  // What could be made is there, as before.
  EXPECT_NE(qel_GetPanel("pan_cut"), nullptr);
  EXPECT_EQ(PanelNames(qel_GUI::GetScreen("screen_other")), Names{"pan_ok"});
  EXPECT_EQ(PanelNames(qel_GUI::GetScreen("screen_start")), Names{"pan_ok"});

  // A sound skin has none.
  qel_ResetGUI();
  qel_Initialise_XML();
  Write("Fonts/Fonts.xml", "<fonts><font name=\"A\" url=\"trebucbd.ttf\" size=\"12\"/></fonts>");
  for (const char* name : {"Panels/cut.xml", "Panels/empty.xml", "Screens/start.xml",
                           "Screens/other.xml", "Screens/tail.xml"})
    std::remove((dir / ("Skin/" + std::string(name))).c_str());
  Parse();
  EXPECT_TRUE(qel_XmlFaults().empty()) << testing::PrintToString(qel_XmlFaults());
}

// A font of the fonts file that cannot be made is a warning with its name.
TEST_F(SmallSkin, FontsThatCannotBeMadeAreWarnings) {
  Write("Fonts/Fonts.xml",
        "<fonts><font name=\"Good\" url=\"trebucbd.ttf\" size=\"12\"/>"
        "<font name=\"Gone\" url=\"nosuch.ttf\" size=\"12\"/>"
        "<font url=\"trebucbd.ttf\" size=\"12\"/></fonts>");
  qel_LoadSkin(dir / "Skin");
  vqtest::LogCapture log;  // from after the skin images, which this skin has not
  qel_ParseGUI();
  const std::string file = qel_Context().gSkin + "/Fonts/Fonts.xml";
  std::vector<std::string> warnings;
  for (const std::string& line : log.lines())
    if (line.rfind("WARNING!", 0) == 0) warnings.push_back(line);
  EXPECT_EQ(
      warnings,
      (std::vector<std::string>{
          "WARNING! >>>>>>>>>>>> Font Gone could not be loaded from 'nosuch.ttf' at size 12: " +
              file,
          "WARNING! >>>>>>>>>>>> A font without a name is passed over: " + file}));
  EXPECT_TRUE(qel_XmlFaults().empty());
}

// A description file that declares a document type is a parse error before its first element:
// an entity used in every attribute is never expanded, and the other files still load.
TEST_F(SmallSkin, AFileWithADocumentTypeMakesNothing) {
  std::string uses;
  for (int i = 0; i < 1000; ++i) uses += "&e;";
  const std::string entity = "<!DOCTYPE p [<!ENTITY e \"" + std::string(1000, 'e') + "\">]>";
  Write("Panels/entity.xml", entity + "<panel name=\"pan_entity\" x=\"" + uses + "\" text=\"" +
                                 uses + "\"><label name=\"lab_" + uses + "\"/></panel>");
  Write("Screens/entity.xml", entity + "<screen name=\"screen_" + uses + "\"/>");
  Write("Fonts/Fonts.xml", entity + "<fonts><font name=\"" + uses + "\"/></fonts>");
  Write("Panels/ok.xml", "<panel name=\"pan_ok\"/>");
  Parse();
  EXPECT_EQ(qel_GetPanel("pan_entity"), nullptr);
  EXPECT_NE(qel_GetPanel("pan_ok"), nullptr);
  EXPECT_EQ(qel_Context().gPanels.size(), 1u);
  EXPECT_TRUE(qel_Context().gScreens.empty());
  EXPECT_TRUE(qel_Context().gFonts.empty());
}

TEST_F(SmallSkin, MissingFoldersAndFilesReadNothing) {
  Parse();
  EXPECT_TRUE(qel_Context().gPanels.empty());
  EXPECT_TRUE(qel_Context().gScreens.empty());
  EXPECT_TRUE(qel_Context().gFonts.empty());
  EXPECT_TRUE(debug.empty());
}

TEST_F(SmallSkin, LinksWaitForTheScreensAndProgramsCanAddElements) {
  qel_XML_AddGadget("", nullptr);
  qel_XML_AddGadget("marker",
                    [](const std::string& name, int x, int y, int w, int h, const std::string& text,
                       qel_TGadget* parent, const TXmlReader& reader) -> qel_TGadget* {
                      qel_TLabel* label = qel_CreateLabel(name, text, x, y, w, h, 0, 0, parent);
                      label->SetBackground(qel_XmlInt(reader, "level"));
                      return label;
                    });
  Write("Panels/p.xml",
        "<panel name=\"pan_p\"><button name=\"btn_go\" link=\"Screen_Later\"/>"
        "<marker name=\"mk\" level=\"3\"/></panel>");
  Write("Screens/z.xml", "<screen name=\"screen_later\"/>");
  qel_LoadSkin(dir / "Skin");
  qel_ParsePanels();
  EXPECT_EQ(qel_Context().Links.size(), 1u);
  qel_ParseScreens();
  EXPECT_TRUE(qel_Context().Links.empty());
  EXPECT_EQ(Find<qel_TButton>("pan_p/btn_go")->gLink, qel_GUI::GetScreen("screen_later"));
  EXPECT_EQ(Find<qel_TLabel>("pan_p/mk")->gBackground, 3);
}

}  // namespace
