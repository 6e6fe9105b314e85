/*
 * Runs a whole add-in against in-memory files, a fake loader and a simulated user, so that tests
 * can work its dialogs and read what it lists and writes. A test calls Start first; NewCycle then
 * sets the template that the fake block library writes when the button asks for it, while
 * LoadCycle goes through the file dialog.
 */
#pragma once

#include <gtest/gtest.h>

#include "mastercam/common/main_loop.h"
#include "mastercam/controls/addins.h"
#include "standins/drawing/drawing.h"
#include "tests/mastercam/controls.h"
#include "tests/support/lines.h"
#include "tests/support/test_platform.h"

namespace qvr::testing {

using Strings = std::vector<std::string>;

// A block up to its unit row.
inline BlockText UnitRows(std::string_view code, std::initializer_list<PlacedText> unit = {}) {
  return Separator() + Line("0000", {{0, "ENr."}}) + Line(code, unit);
}

inline std::string BlockFile(const BlockText& block) { return WithCrLf(block + "*\n"); }

// An add-in whose block library writes the templates that the test has put into `templates`.
class AddinTest : public ::testing::Test, public TestPlatform {
 protected:
  void TearDown() override { user.CloseAll(); }

  // Without picks the add-in gets no CAD host at all; an empty text still gives it a drawing.
  void Start(mastercam::Description addin, std::optional<std::string> picks = "") {
    // The earlier run still refers to the description and the drawing, so it must end before they
    // are replaced.
    user.CloseAll();
    description = std::move(addin);
    // Keeps an export that the test has set beforehand.
    loader.libraries[description.libraries.blocks.library].try_emplace("BauVava", BlockExport());
    drawing.emplace(picks.value_or(""));
    user.Start([this, cad = picks ? &drawing->table() : nullptr] {
      mastercam::RunMainLoop(description, platform(), cad);
    });
  }

  FakeLoader::NumberExport BlockExport() {
    return [this](int type) {
      if (!templates.contains(type)) return 0;
      files.Put(description.files.TemplateFile(), BlockFile(templates[type]));
      return 1;
    };
  }

  void NewCycle(const BlockText& block) {
    templates[0] = block;
    user.Click(kNewCycle);
  }

  void LoadCycle(const std::string& file) {
    files.Put("C:\\macro", file);
    user.Click(kLoadCycle);
    user.NameFile("C:\\macro");
  }

  // The rows of the block dialog or the result dialog.
  BlockText Listed() const {
    const Strings rows = user.Items(kRows), codes = user.Items(kCodes);
    BlockText block;
    for (size_t i = 0; i < rows.size(); ++i) block += rows[i] + codes.at(i) + "\n";
    return block;
  }

  std::optional<std::string> WorkFile(std::string_view name) {
    return files.Read(WorkFilePath(name));
  }

  mastercam::Description description;
  std::map<int, BlockText> templates;
  std::optional<standins::Drawing> drawing;
};

}  // namespace qvr::testing
