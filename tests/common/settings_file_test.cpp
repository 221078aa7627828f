#include "common/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "common/globals.h"
#include "support/test_support.h"

using vqtest::LogCapture;
using vqtest::TempDir;
using vqtest::WriteFile;

namespace {
class SettingsFile : public testing::Test {
 protected:
  void SetUp() override {
    gSettingsWarnings = TSettingsWarnings();
    gAppLoc = dir_.path();
    gSaveLoc = dir_ / "save/";
    file_ = dir_ / "Settings/Engine.ini";
    WriteFile(file_,
              "Alpha=1.5\r\n"
              "beta =5\r\n"
              "gamma= 7\r\n"
              "delta:3\n"
              "eps\n"
              "epsilonic=9\n"
              "text= Mixed Case \n"
              "twice=1\n"
              "nanval=nan\n"
              "infval=inf\n"
              "ninf=-inf\n"
              "comma=3,75\n"
              "expo=1e2\n"
              "twice=abc\n");
  }
  void TearDown() override {
    gAppLoc.clear();
    gSaveLoc.clear();
  }
  TempDir dir_;
  std::string file_;
};
}  // namespace

TEST_F(SettingsFile, NumbersTable) {
  struct Case {
    const char* key;
    float min, max, want;
  } cases[] = {
      {"alpha", 0, 10, 1.5f},    // a line written with capitals matches
      {"ALPHA", 0, 10, 1.5f},    // and so does a key asked for with capitals
      {"beta", 0, 10, 0.0f},     // a blank before "=" makes the value "=5"
      {"gamma", 0, 10, 7.0f},    // a blank after "=" is skipped by the conversion
      {"delta", 0, 10, 3.0f},    // any one character separates
      {"eps", 0, 10, 0.0f},      // prefix match: "epsilonic=9" gives "lonic=9"
      {"twice", 0, 10, 0.0f},    // the last line counts, even when it is not a number
      {"missing", 2, 10, 2.0f},  // missing key: lower bound
      {"nanval", 1, 10, 1.0f},   // NaN: min
      {"infval", 1, 10, 1.0f},   // "inf" is no decimal number: 0, so min
      {"ninf", 1, 10, 1.0f},     // -inf: min
      {"comma", 0, 10, 3.0f},    // decimal comma reads its whole part
      {"expo", 0, 1000, 100.0f}, {"alpha", 5, 3, 3.0f},  // min above max: max
      {"alpha", 0, 1, 1.0f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(LoadVariable(file_, c.key, c.min, c.max), c.want) << c.key;
}

TEST_F(SettingsFile, TextsAreLowerCasedUntrimmedOrKept) {
  EXPECT_EQ(LoadVariableString(file_, "text"), " mixed case ");
  EXPECT_EQ(LoadVariableText(file_, "TEXT"), " Mixed Case ");
  EXPECT_EQ(LoadVariableString(file_, "missing"), "");
  EXPECT_EQ(LoadVariableString(file_, "eps"), "lonic=9");  // from "epsilonic=9"
}

TEST_F(SettingsFile, BareNameIsTakenFromTheDataFolder) {
  EXPECT_FLOAT_EQ(LoadVariable("Settings/Engine.ini", "alpha", 0, 10), 1.5f);
}

TEST_F(SettingsFile, ReadOnlyFileIsStillRead) {
  chmod(file_.c_str(), 0444);
  EXPECT_FLOAT_EQ(LoadVariable(file_, "alpha", 0, 10), 1.5f);
}

TEST_F(SettingsFile, MissingFileLogsThreeLinesAndGivesTheLowerBound) {
  LogCapture log;
  std::string path = dir_ / "Settings/None.ini";
  EXPECT_FLOAT_EQ(LoadVariable(path, "TopSpeed", 5, 15), 5.0f);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Load variable: topspeed",
                                                   "Could not open file: " + path + ": topspeed",
                                                   "Could not load variable: topspeed"}));
}

TEST_F(SettingsFile, EmptyFileAndByteOrderMark) {
  WriteFile(file_, "");
  EXPECT_FLOAT_EQ(LoadVariable(file_, "alpha", 0, 10), 0.0f);
  WriteFile(file_,
            "\xef\xbb\xbf"
            "alpha=4\r\nbeta=2\r\n");
  EXPECT_FLOAT_EQ(LoadVariable(file_, "alpha", 0, 10), 0.0f);
  EXPECT_FLOAT_EQ(LoadVariable(file_, "beta", 0, 10), 2.0f);
}

// The one rule for every setting kept as an integer: clamped in single precision, then
// truncated toward zero.
TEST_F(SettingsFile, IntegersAreClampedThenTruncated) {
  WriteFile(file_,
            "a=59.9\r\nb=7\r\nc=500\r\nd=1279.99\r\ne=0.99\r\nf=0.99999999\r\n"
            "g=-3\r\nh=yes\r\n");
  struct Case {
    const char* key;
    float min, max;
    int32_t want;
  } cases[] = {
      {"a", 10, 120, 59}, {"b", 10, 120, 10}, {"c", 10, 120, 120},    {"d", 800, 12000, 1279},
      {"e", 0, 1, 0},     {"f", 0, 1, 1},  // 0.99999999f is 1.0f
      {"g", 0, 1, 0},     {"h", 0, 1, 0},     {"h", 600, 12000, 600}, {"missing", 16, 32, 16},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LoadVariableInt(file_, c.key, c.min, c.max), c.want) << c.key << " " << c.min;
}

// A value that does not read as written says so once, with the file, the key and the text; the
// value itself is what the reading rule gives.
TEST_F(SettingsFile, ValuesThatAreNoNumbersOrOutOfBoundsAreReportedOnce) {
  WriteFile(file_,
            "fine=7 \r\nword=fast\r\nhex=0x10\r\ninf=inf\r\npart=5 apples\r\n"
            "big=500\r\nempty=\r\n");
  struct Case {
    const char* key;
    float min, max, want;
    const char* warning;  // what follows the file's name, or "" for none
  } cases[] = {
      {"fine", 0, 10, 7.0f, ""},
      {"word", 2, 10, 2.0f, ": word=\"fast\" is not a number; it reads as 2"},
      {"hex", 0, 100, 0.0f, ": hex=\"0x10\" is not a number; it reads as 0"},
      {"inf", 0.1f, 10, 0.1f, ": inf=\"inf\" is not a number; it reads as 0.1"},
      {"part", 0, 10, 5.0f, ": part=\"5 apples\" is not a number; it reads as 5"},
      {"big", 10, 120, 120.0f, ": big=\"500\" lies outside 10 to 120; it reads as 120"},
      {"empty", 0, 1, 0.0f, ": empty=\"\" is not a number; it reads as 0"},
      {"missing", 3, 5, 3.0f, ""},  // logged as not found, no warning
  };
  for (const Case& c : cases) {
    LogCapture log;
    for (int read = 0; read < 2; ++read)
      EXPECT_FLOAT_EQ(LoadVariable(file_, c.key, c.min, c.max), c.want) << c.key;
    std::vector<std::string> warnings;
    for (const std::string& line : log.lines())
      if (line.rfind("WARNING! >>>>>>>>>>>> ", 0) == 0) warnings.push_back(line);
    if (*c.warning)
      EXPECT_EQ(warnings, std::vector<std::string>{"WARNING! >>>>>>>>>>>> " + file_ + c.warning});
    else
      EXPECT_TRUE(warnings.empty()) << c.key;
  }
  // Before the log is on (the settings window, the first steps of the game window) the warning
  // goes to the output.
  WriteFile(file_, "panalpha=half\r\n");
  testing::internal::CaptureStdout();
  EXPECT_FLOAT_EQ(LoadVariable(file_, "panalpha", 0, 1), 0.0f);
  EXPECT_EQ(
      testing::internal::GetCapturedStdout(),
      "WARNING! >>>>>>>>>>>> " + file_ + ": panalpha=\"half\" is not a number; it reads as 0\r\n");
}

// The WARNING lines the log holds.
std::vector<std::string> Warnings(const LogCapture& log) {
  std::vector<std::string> warnings;
  for (const std::string& line : log.lines())
    if (line.rfind("WARNING! >>>>>>>>>>>> ", 0) == 0) warnings.push_back(line);
  return warnings;
}

// A colour that does not give the colour it is written as says so once; the text is given as
// it stands, for the GUI and the walls to read as they do.
TEST_F(SettingsFile, ColoursThatAreNoColoursAreReportedOnce) {
  WriteFile(file_,
            "fine=1b4f85\r\nshort=abc\r\nlong=1f86d0ff\r\nletters=zz00ff\r\nblank=eaf6ff \r\n"
            "empty=\r\nwallfine=$d000c8ff\r\nwallblank= $D000C8FF \r\nwallshort=$d000c8\r\n"
            "wallbare=d000c8ff\r\n");
  constexpr TColourForm kSix = TColourForm::kSixDigits, kPacked = TColourForm::kPacked;
  const std::string kNotSix = "is not a colour of six hexadecimal digits";
  const std::string kNotPacked = "is not a colour of \"$\" and eight hexadecimal digits";
  struct Case {
    const char* key;
    TColourForm form;
    const char* text;     // what the reader gives
    std::string warning;  // what follows the file's name, or "" for none
  } cases[] = {
      {"fine", kSix, "1b4f85", ""},
      {"short", kSix, "abc", ": short=\"abc\" " + kNotSix},
      {"long", kSix, "1f86d0ff", ": long=\"1f86d0ff\" " + kNotSix},
      {"letters", kSix, "zz00ff", ": letters=\"zz00ff\" " + kNotSix + "; it reads as 0000FF"},
      {"blank", kSix, "eaf6ff ", ": blank=\"eaf6ff \" " + kNotSix},
      {"empty", kSix, "", ": empty=\"\" " + kNotSix},
      {"wallfine", kPacked, "$d000c8ff", ""},
      {"wallblank", kPacked, " $d000c8ff ", ""},
      {"wallshort", kPacked, "$d000c8",
       ": wallshort=\"$d000c8\" " + kNotPacked + "; it reads as $00D000C8"},
      {"wallbare", kPacked, "d000c8ff",
       ": wallbare=\"d000c8ff\" " + kNotPacked + "; it reads as $00000000"},
      {"missing", kSix, "", ""},  // logged as not found, no warning
  };
  for (const Case& c : cases) {
    LogCapture log;
    for (int read = 0; read < 2; ++read)
      EXPECT_EQ(LoadVariableColour(file_, c.key, c.form), c.text) << c.key;
    if (!c.warning.empty())
      EXPECT_EQ(Warnings(log),
                std::vector<std::string>{"WARNING! >>>>>>>>>>>> " + file_ + c.warning});
    else
      EXPECT_TRUE(Warnings(log).empty()) << c.key;
  }
}

// What was said of a file holds while it keeps its content: written anew, it is read and
// reported afresh (also with as many lines as before, and when it was mended and then broken
// again in the same way), and another file with the same lines has its own warnings.
TEST_F(SettingsFile, AFileWrittenAnewIsReportedAfresh) {
  const std::string other = dir_ / "Other.ini";
  struct Step {
    const char* file;     // "" for file_
    const char* content;  // nullptr: as it is
    size_t warnings;
  } steps[] = {
      {"", "laps=fast\r\n", 1},
      {"", nullptr, 0},
      {"", "laps=fast\r\nmore=1\r\n", 1},
      {"", "laps=fast\r\nmore=1\r\n", 0},
      {"Other.ini", "laps=fast\r\n", 1},
      {"", "laps=fast\r\n", 1},
      {"", "laps=slow\r\n", 1},  // other content, as many lines
      {"", "laps=3\r\n", 0},     // mended
      {"", "laps=slow\r\n", 1},  // broken again as it was
  };
  for (const Step& s : steps) {
    const std::string path = *s.file ? other : file_;
    if (s.content) WriteFile(path, s.content);
    LogCapture log;
    LoadVariable(path, "laps", 1, 5);
    EXPECT_EQ(Warnings(log).size(), s.warnings) << path << " " << (s.content ? s.content : "");
  }
}

TEST(ValidateMinMax, Table) {
  int32_t v = 5;
  ValidateMinMax(v, 0, 3);
  EXPECT_EQ(v, 3);
  v = -1;
  ValidateMinMax(v, 0, 15);
  EXPECT_EQ(v, 0);
  v = 7;
  ValidateMinMax(v, 0, -1);
  EXPECT_EQ(v, -1);
  float f = std::numeric_limits<float>::quiet_NaN();
  ValidateMinMaxFloat(f, 2, 4);
  EXPECT_EQ(f, 2.0f);
  double d = 3.5;
  ValidateMinMaxDouble(d, 0, 10);
  EXPECT_EQ(d, 3.5);
}
