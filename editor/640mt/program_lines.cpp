// The lines that shape the program rather than the part: M codes, end, transfer and sub-program.

#include "editor/640mt/tables.h"

namespace qvr::editor::mt640 {
namespace {

// clang-format off
// M CODE
LineDialog DLG_03Ein() { return matrix_t::DLG_07Ein().Without({Wert2}); }

// ENDE
LineDialog DLG_05Ein() {
  return LineDialog(3003, Text(1405), {375, 70})
      //     key    column    id    caption
      .Fixed(       {8, 9},   3022, Caption(3030, {6, 11}))
      .Combo(Wert2, {17, 10}, 3023, Caption(3031), {"0", "1"})
      .Combo(Wert3, {27, 10}, 3026, Caption(3032), {"0", "1", "2"})
      .Edit( Wert4, {37, 10}, 3025, Caption(3033), kInteger)
      .Combo(Wert5, {47, 10}, 3027, Caption(3034), {"0", "1"})
      .Edit( Wert6, {57, 10}, 3024, Caption(3035), kInteger)
      .Edit( Wert7, {67, 10}, 3028, Caption(3036))
      .WithoutTab();
}

// TRS: the workpiece is handed over, or moved. Only a handing over has a direction.
LineDialog DLG_08Ein() {
  return LineDialog(11009, Text(1571), {375, 70})
      .Fixed(       {6, 3},   6073, Caption(6072, {8, 9}))
      .Combo(Wert2, {10, 4},  6079, kNoCaption, {"FTL", "WEL", "BEW", "FTLi"})
      .Edit( Wert3, {17, 10}, 6081, Caption(6075))
      .Combo(Wert4, {27, 10}, 6082, Caption(6076), {}, Entries({"1->2", "2->1"}, Is(Wert2, {"FTL", "FTLi"})))
      .Edit( Wert5, {37, 10}, 6083, Caption(6077))
      .Edit( Wert6, {47, 10}, 6084, Caption(6078))
      .Edit( Wert7, {57, 10}, 6085, Caption(6080))
      .AllFieldsTake(kInteger)
      .OnChoice(Wert2, [](Form& form) { form.Clear({Wert4}); })
      .Always(BlankAndLock(Wert4, Is(Wert2, {"BEW"})));
}
// clang-format on

// SEP
LineDialog DLG_09Ein() { return matrix_t::DLG_13Ein(); }

// UNTER PR
LineDialog DLG_0BEin() { return matrix_t::DLG_05Ein().Amend(Wert3, Column{27, 10}); }

LineDialog DLG_49Seq() { return matrix_t::DLG_05Seq(); }

}  // namespace

Rule BlankAndLock(FieldKey key, Is is) {
  return [key, condition = Condition(is)](Form& form) {
    const bool holds = form.Holds(condition);
    if (holds) form.Clear({key});
    form.Disable({key}, holds);
  };
}

LineTypes ProgramLines() {
  return {
      {"0300", DLG_03Ein}, {"0500", DLG_05Ein}, {"0800", DLG_08Ein},
      {"0900", DLG_09Ein}, {"0B00", DLG_0BEin}, {"4900", DLG_49Seq},
  };
}

}  // namespace qvr::editor::mt640
