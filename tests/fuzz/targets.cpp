/*
 * Feeds outside bytes to the program's readers and checks promises about what they return. Where
 * several controls share a run function, it strips leading bytes that choose one, then passes the
 * rest on, with in-memory files and libraries and a simulated user where they are needed. Each run
 * function has a partner that builds seeds, which must put the same choice bytes in front in the
 * same order. The lists of controls are built once, on first use, and shared between inputs.
 */
#include "tests/fuzz/targets.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "blocks/640m/library.h"
#include "blocks/640t/library.h"
#include "blocks/m32/library.h"
#include "blocks/smart_m/library.h"
#include "blocks/zevoro_d/library.h"
#include "editor/common/list_editor.h"
#include "editor/common/value_list.h"
#include "mastercam/common/join.h"
#include "mastercam/common/merge.h"
#include "mastercam/controls/addins.h"
#include "tests/editor/all/editors.h"
#include "tests/encoder/all/encoders.h"
#include "tests/support/lines.h"
#include "tests/support/test_platform.h"

namespace qvr::testing {
namespace {

using Strings = std::vector<std::string>;

// Throws instead of returning a result, because the callers count exceptions: a broken promise is
// noticed even if code on the way out catches it.
void Require(bool holds, const char* promise) {
  if (!holds) throw std::logic_error(promise);
}

bool IsWholeLine(std::string_view line) { return line.size() == kLineWidth; }

// Where one target serves several controls, the input's first byte chooses.
template <typename Control>
const Control& TakeChoice(const std::vector<Control>& controls, std::string_view& input) {
  // The cast keeps bytes above 0x7F from becoming negative, and the remainder makes any byte a
  // valid index: with four controls, byte 6 chooses index 2. An empty input chooses index 0. The
  // list must not be empty.
  const size_t index = input.empty() ? 0 : static_cast<uint8_t>(input[0]) % controls.size();
  input = Mid(input, 1);
  return controls[index];
}

// The reverse of TakeChoice, for an index that is below the number of controls and fits a byte.
// Where calls are nested, the outermost index is taken first.
std::string Choosing(size_t index, std::string_view rest) {
  return static_cast<char>(index) + std::string(rest);
}

template <typename Dll, size_t Count>
auto DescribeAll(const Dll (&dlls)[Count]) {
  std::vector<decltype(dlls[0].describe())> controls;
  for (const Dll& dll : dlls) controls.push_back(dll.describe());
  return controls;
}

const std::vector<encoder::Encoder>& Encoders() {
  static const auto encoders = DescribeAll(kEncoderDlls);
  return encoders;
}

// FuzzBlock derives an editor's index from its address in this vector, so it must stay one object
// that does not change after the first call.
const std::vector<editor::Editor>& Editors() {
  static const auto editors = DescribeAll(kEditorDlls);
  return editors;
}

const std::vector<mastercam::Description>& Addins() {
  static const std::vector addins = {mastercam::Addin640MT(), mastercam::Addin640MTPro(),
                                     mastercam::Addin640M(), mastercam::AddinT2()};
  return addins;
}

void FuzzProgram(std::string_view input) {
  static const encoder::Settings settings = {GermanKeywordTexts()};
  const encoder::Encoder& encoder = TakeChoice(Encoders(), input);
  std::string file;
  // A true result ends the run without a check; only a program that was encoded must hold the
  // promise below.
  if (EncodeProgram(encoder, settings, input, Left(input, 70), file)) return;
  Require(file.size() >= encoder.format.header_size + encoder.format.record_size,
          "a program file has a record");
}

Strings ProgramSeeds() {
  Strings seeds;
  for (size_t i = 0; i < Encoders().size(); ++i) {
    const std::string program = FullProgram(Encoders()[i], Encoders()[i].lines.size());
    // Cuts the program into pieces of four lines, the 1 being the line end: ten lines give seeds
    // of four, four and two lines.
    for (size_t start = 0; start < program.size(); start += 4 * (kLineWidth + 1)) {
      seeds.push_back(Choosing(i, Mid(program, start, 4 * (kLineWidth + 1))));
    }
  }
  return seeds;
}

// What a user may type or paste into a field: a sign or a point alone, a star, letters, a number
// beyond any field, a character outside ASCII.
constexpr std::string_view kEntries[] = {"",     "-",           ".",     "*",   "?",   "abc",
                                         "1e99", "99999999999", "1.2.3", "-0.", "\xE4"};

// Does one thing that the topmost window allows, but leaves the list editor open.
void ActAtRandom(User& user, std::minstd_rand& random, int list_editor) {
  if (user.screen().message) return user.CloseWindow();
  std::vector<ControlState> usable = user.screen().controls;
  // Keeps what a user could operate. In the list editor, controls with ids up to kCancel are
  // dropped because they would close it; in a dialog on top they stay, so that it can be confirmed
  // or cancelled. At least one control must remain for the choice below.
  std::erase_if(usable, [&](const ControlState& control) {
    const bool closes_editor = user.DialogId() == list_editor && control.id <= ui::kCancel;
    return !control.enabled || !control.visible || closes_editor ||
           control.kind == ui::Kind::kLabel || control.kind == ui::Kind::kGroupBox;
  });
  // Left to chance, few steps would open a line, and few lines be confirmed.
  const ui::ControlId preferred = user.DialogId() == list_editor ? usable[0].id : ui::kOk;
  auto control =
      std::find_if(usable.begin(), usable.end(), [&](auto& c) { return c.id == preferred; });
  // The preferred control is kept one time in three; otherwise the choice is even among the usable
  // ones, and may fall on it again.
  if (control == usable.end() || random() % 3 != 0)
    control = usable.begin() + random() % usable.size();

  // A control with rows gets one chosen. An empty list or combo box goes to the next branch, where
  // the list box only receives a key.
  if (!control->items.empty()) {
    user.Focus(control->id);
    if (user.Focused() == control->id)
      user.ChooseRow(control->id, random() % control->items.size());
  } else if (control->kind == ui::Kind::kEdit || control->kind == ui::Kind::kComboBox ||
             control->kind == ui::Kind::kListBox) {
    // Entering a field may open a dialog on top, which then has the focus.
    user.Focus(control->id);
    if (user.Focused() != control->id) return;
    if (control->kind == ui::Kind::kListBox || control->read_only || random() % 2 == 0) {
      user.Press(ui::Key::k9);
    } else {
      user.Enter(control->id, std::string(kEntries[random() % std::size(kEntries)]));
    }
  } else {
    user.Click(control->id);
  }
}

void FuzzBlock(std::string_view input) {
  static const std::vector<editor::Texts> all_texts = [] {
    FakeLoader loader;
    std::vector<editor::Texts> texts;
    for (const editor::Editor& editor : Editors()) texts.push_back(editor.load_texts(loader, {}));
    return texts;
  }();
  // Hashes the whole input before TakeChoice removes its first byte. The steps thus depend on
  // nothing but the input, and a failing one can be replayed.
  std::minstd_rand random(std::hash<std::string_view>()(input));
  const editor::Editor& editor = TakeChoice(Editors(), input);
  // TakeChoice returns a reference into Editors(), so the distance from its start is the index,
  // which all_texts shares because it was filled in that order.
  const editor::Texts& texts = all_texts[&editor - Editors().data()];

  std::optional<BlockText> result;
  TestPlatform test;
  test.user.Start([&] {
    result = EditBlock(test.platform(), editor, texts, input, editor::Caller::kHostEditor);
  });
  // The walk may end with dialogs on top. They are closed until the list editor is topmost again,
  // and only then does OK end it, so that the lambda can set the result.
  for (int step = 0; step < 20; ++step) ActAtRandom(test.user, random, editor.ids.dialog);
  while (test.user.DialogId() != editor.ids.dialog) test.user.CloseWindow();
  test.user.Ok();

  const std::vector<std::string_view> before = SplitBlock(input);
  const std::vector<std::string_view> after = SplitBlock(result.value());
  // Only a block without CR whose lines have the full width is held to the promises; other input
  // must merely cause no exception.
  const bool was_well_formed =
      input.find('\r') == std::string_view::npos && std::ranges::all_of(before, IsWholeLine);
  Require(!was_well_formed || std::ranges::all_of(after, IsWholeLine), "lines keep their length");
  const auto units = [&](std::string_view text) {
    return editor::Block(editor.kinds, text).Count(editor::LineKind::kUnit);
  };
  Require(!was_well_formed || units(*result) == units(input), "no unit line is lost");
}

Strings BlockSeeds() {
  Strings seeds;
  for (size_t i = 0; i < Editors().size(); ++i) {
    const editor::LineTypes& types = Editors()[i].line_types;
    for (size_t unit = 0; unit < types.size(); ++unit) {
      // Pairs each type with its mirror image in the list: of five types, the first meets the last
      // and the third meets itself.
      const std::string other = Line(types[types.size() - 1 - unit].code);
      seeds.push_back(
          Choosing(i, Line("0000") + Line(types[unit].code) + Line("0000") + other + Separator()));
    }
  }
  return seeds;
}

// The same bytes as configuration, machine list, tool file and material file.
void FuzzDataFiles(std::string_view input) {
  static const editor::Texts texts = {{}, GermanKeywordTexts()};
  MemoryFileSystem files;
  files.Put(QvrPath("QVR.cfg"), input);
  ReadConfiguration(files);
  Require(ReadMachineList(files, QvrPath("QVR.cfg")).size() <= 100, "at most 100 machines");
  for (const std::string& name : editor::ReadMaterialData(input)) {
    Require(name.size() <= 8 && name.find('\n') == std::string::npos, "a material fits a line");
  }
  for (const editor::Editor& editor : Editors()) {
    if (editor.data.tool_file.empty()) continue;
    files.Put(editor.data.folder + editor.data.tool_file, input);
    Require(editor.load_tools(files, texts, 0x20).size() <= 199, "at most 199 tools");
  }
}

Strings DataFileSeeds() {
  return {"[Common]\r\nLang|ENG\r\nSpec|INCH\r\n[Ende]\r\n[Maschinen]\r\nM1|D:\\M1\\\r\n[Ende]\r\n",
          std::string(252, '\0') + std::string(256, '\4') + std::string(1100, '\1')};
}

// The join's only dialog is the message about a macro that it cannot use.
void FuzzMacro(std::string_view input) {
  const mastercam::Description& description = TakeChoice(Addins(), input);
  TestPlatform test;
  test.files.Put("C:\\macro", input);
  test.files.Put(description.files.TemplateFile(),
                 Line("0000") + Line(description.frame.end_unit_code));
  // The export writes nothing and only reports success; the template that it should have written
  // has already been stored above.
  test.loader.libraries[description.libraries.blocks.library]["BauVava"] =
      FakeLoader::NumberExport([](int) { return 1; });
  test.user.Start([&] {
    const std::optional<mastercam::Rows> rows =
        JoinMacroProgram(mastercam::Addin(description, test.platform()), {"C:\\macro"}).rows;
    Require(!rows || std::ranges::all_of(*rows, IsWholeLine), "a joined program has whole lines");
  });
}

Strings MacroSeeds() {
  const BlockText macro = Separator() + Line("0000") + Line("1000", {{0, "1"}}) + Line("0000") +
                          Line("5000") + Separator() + "*\n";
  return {Choosing(0, macro), Choosing(1, macro), Choosing(2, macro), Choosing(3, WithCrLf(macro))};
}

// After the control, two bytes choose the unit and its plane.
void FuzzGeometryResult(std::string_view input) {
  static const TextTable keywords = GermanKeywordTexts();
  const mastercam::Description& description = TakeChoice(Addins(), input);
  const mastercam::Unit& unit = TakeChoice(description.units, input);
  if (unit.shapes.empty()) return;
  // Braced initializers are evaluated in order, so the plane's byte is already gone when the
  // length of the rest decides xy_ausgabe.
  const mastercam::Options options = {
      .request_plane = std::string(TakeChoice(unit.shapes, input).plane),
      .xy_ausgabe = input.size() % 2 == 0};
  constexpr char kHex[] = "0123456789ABCDEF";
  // Turns the unit's first type into a row code: 0x3F gives "3F00".
  const std::string code = {kHex[unit.types.first / 16], kHex[unit.types.first % 16], '0', '0'};
  const mastercam::Rows block =
      mastercam::ReadTemplate(Separator() + Line("0000") + Line(code) + Line("0000"));
  const mastercam::Rows merged = MergeGeometryResult(description, keywords, options, block,
                                                     mastercam::ReadGeometryResult(input));
  Require(std::ranges::all_of(merged, IsWholeLine), "a merged block has whole lines");
}

Strings GeometryResultSeeds() {
  mastercam::ChainBuffer chain;
  chain.OpenChain();
  for (const std::string_view tag : {"LINIE", "UEBER", "RECHTS", "LINKS", "CPT-XZ", "INDEX"}) {
    chain.Add(tag, {1, 2, 3, 4, 5});
  }
  chain.CloseChain();
  Strings seeds;
  for (size_t i = 0; i < Addins().size(); ++i) {
    for (size_t unit = 0; unit < Addins()[i].units.size(); ++unit) {
      seeds.push_back(Choosing(i, Choosing(unit, Choosing(0, chain.Result().value_or("")))));
    }
  }
  return seeds;
}

const std::vector<blocks::BlockLibrary>& BlockLibraries() {
  static const std::vector libraries = {blocks::SmartMLibrary(), blocks::M32Library(),
                                        blocks::M640Library(), blocks::ZevoroDLibrary(),
                                        blocks::T640Library()};
  return libraries;
}

// After the library, a byte chooses the caller and four give the block type that it asks for.
void FuzzBlockType(std::string_view input) {
  const blocks::BlockLibrary& library = TakeChoice(BlockLibraries(), input);
  const auto caller = Left(input, 1) == "\1" ? blocks::Caller::kAddIn : blocks::Caller::kHost;
  const std::string_view little_endian = Left(Mid(input, 1), 4);
  uint32_t bytes = 0;
  // Goes from the last byte to the first, so that the first ends up lowest: 02 01 gives 0x01, then
  // 0x0102 = 258. Missing bytes count as zero. The cast keeps high bytes from spreading their
  // sign.
  for (size_t i = little_endian.size(); i-- > 0;) bytes = bytes << 8 | uint8_t(little_endian[i]);
  const auto block_type = static_cast<int32_t>(bytes);

  TestPlatform test;
  const blocks::Texts texts = LoadLanguageTexts(library, test.files, test.loader);
  bool written = false;
  test.user.Start(
      [&] { written = WriteBlockTemplate(test.platform(), library, texts, caller, block_type); });
  test.user.CloseAll();  // the chooser, which type 0 opens
  // A type that is listed, but not for this caller, counts as not listed: the library must then
  // write nothing.
  const bool is_listed = std::ranges::any_of(library.types, [&](const blocks::BlockType& type) {
    return type.number == block_type && Includes(type.audience, caller);
  });
  Require(written == is_listed,
          "a library writes the template of each type it lists, and no other");
}

Strings BlockTypeSeeds() {
  Strings seeds;
  for (size_t i = 0; i < BlockLibraries().size(); ++i) {
    // Tried besides the listed numbers. Each number goes in with both callers, so a library with
    // ten types yields 26 seeds.
    std::vector<int32_t> numbers = {-1, 2, 256};
    for (const blocks::BlockType& type : BlockLibraries()[i].types) numbers.push_back(type.number);
    for (const int32_t number : numbers) {
      std::string little_endian;
      for (int shift = 0; shift < 32; shift += 8) little_endian += char(uint32_t(number) >> shift);
      for (const char caller : {'\0', '\1'}) seeds.push_back(Choosing(i, caller + little_endian));
    }
  }
  return seeds;
}

// The fuzzer finds a target by the name of the corpus folder, the replay test by the start of a
// file name. An input whose name begins with block_type is therefore replayed by block too.
constexpr FuzzTarget kTargets[] = {
    {"program", FuzzProgram, ProgramSeeds},
    {"block", FuzzBlock, BlockSeeds},
    {"data_files", FuzzDataFiles, DataFileSeeds},
    {"macro", FuzzMacro, MacroSeeds},
    {"geometry_result", FuzzGeometryResult, GeometryResultSeeds},
    {"block_type", FuzzBlockType, BlockTypeSeeds},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

}  // namespace qvr::testing
