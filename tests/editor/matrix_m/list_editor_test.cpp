#include "blocks/smart_m/library.h"
#include "tests/editor/matrix_m/matrix_m_test.h"

namespace qvr::testing {
namespace {

enum : ui::ControlId {
  kGraphics = 3,
  kInsertMode = 21005,
  kRemoveSequences = 21013,
  kInsertSequences
};

const std::string kTitles = Line("0000", {{0, "ENr."}});

TEST_F(MatrixM, ATemplateKeepsItsValuesWhenEveryLineIsConfirmed) {
  const blocks::BlockLibrary library = blocks::SmartMLibrary();
  for (const char* unit :
       {"0200", "0400", "0600", "0800", "0C00", "2700", "4100", "6000", "6300"}) {
    const std::string block = library.Template(unit).Render();
    Open(block);
    for (size_t row = 0; row < SplitBlock(block).size(); ++row) {
      SelectRow(row);
      if (user.DialogId() == editor.ids.dialog) continue;
      EXPECT_EQ(user.Focused(), ui::kOk) << user.Title();
      user.Ok();
    }
    EXPECT_EQ(Finish(), block);
  }
}

TEST_F(MatrixM, TheCommonUnitHasOneGroupOfOffsetsWhileItsModeAsksForThem) {
  const auto head = [](std::string_view mode) {
    return kTitles + Line("0100", {{44, mode}, {60, "*"}, {73, "*"}, {83, "*"}});
  };
  Open(kTitles + Line("0100", {{44, "5*2"}, {73, "80."}}) + Separator());
  for (int i = 0; i < 2; ++i) {
    SelectRow(1);
    user.Choose(21110, "KORREKT");
    user.Ok();
  }
  const std::string with_offsets = Finish();
  EXPECT_EQ(with_offsets,
            head("KORREKT") +
                Line("0000", {{0, "OFS"}, {17, "X"}, {27, "Y"}, {37, "WINKEL"}, {47, "Z"}}) +
                Line("A000", {{1, "1"}}) + Separator());

  Open(with_offsets);
  SelectRow(1);
  user.Choose(21110, "AUS");
  user.Ok();
  EXPECT_EQ(Finish(), head("AUS") + Separator());
}

TEST_F(MatrixM, KeywordsAndHeaderLinesFollowTheLanguage) {
  files.Put("C:\\QVR\\QVR.cfg", "[Common]\nLang|ENG\n");
  loader.string_tables[FakeLoader::kEnglish] = {{15041, "SNo."}, {15059, "ARB PT"}};
  Open(Line("0400") + Separator());
  SelectRow(0);
  EXPECT_EQ(user.Items(5005), (Strings{"WKZW.PKT", "NULL.PKT", "FEST.PKT", "ARB PT"}));
  user.Choose(5005, "ARB PT");
  user.Ok();
  EXPECT_EQ(Finish(), Line("0400", {{47, "ARB PT"}}) + Separator() + Line("0000", {{0, "SNo."}}) +
                          Line("A600", {{1, "1"}}));
}

TEST_F(MatrixM, RemovingSequencesTakesTheirHeaderLinesAndLeavesTheUnit) {
  const std::string unit = Separator() + kTitles + Line("0500");
  Open(unit + kTitles + Line("A500") + Line("A800") + kTitles + Line("A500") + Separator());
  user.Click(kRemoveSequences);
  EXPECT_EQ(Finish(), unit + Separator());

  Open(unit + Line("0400") + Line("A600"));
  EXPECT_TRUE(user.IsEnabled(kInsertSequences));
}

TEST_F(MatrixM, OnlyTheFirstTwoDigitsOfACodeTellItsKind) {
  Open(Line("A300") + Line("A702") + Line("A900"));
  user.Click(kInsertMode);
  SelectRow(1);
  EXPECT_EQ(Finish(), Line("A300", {{1, "1"}}) + Line("A702", {{1, "2"}}) +
                          Line("A702", {{1, "3"}}) + Line("A900"));
}

TEST_F(MatrixM, AMissingGraphicsLibraryIsToldAndTheEditGoesOn) {
  Open(Line("0300"));
  EXPECT_FALSE(user.IsVisible(kGraphics));
  user.Cancel();

  const std::string path = "C:\\QVR\\Grafik\\QVR_GrafikM.dll";
  Open(Line("C000"));
  user.Click(kGraphics);
  EXPECT_EQ(user.ConfirmMessage(), "Fehler: AfxLoadLibrary - Kein Zugriff auf -> " + path);
  loader.libraries[path] = {};
  user.Click(kGraphics);
  EXPECT_EQ(user.ConfirmMessage(),
            "Fehler: GetProcAddress - Funktion nicht gefunden in -> " + path);
  EXPECT_EQ(Finish(), Line("C000"));
}

}  // namespace
}  // namespace qvr::testing
