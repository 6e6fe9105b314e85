#pragma once

namespace qvr::ui {

// A key of the keyboard, whatever character it gives. The values are Windows' virtual-key codes.
enum class Key {
  kNone = 0,
  kBackspace = 0x08,
  kTab = 0x09,
  kEnter = 0x0D,
  kEscape = 0x1B,
  kLeft = 0x25,
  kRight = 0x27,
  kDown = 0x28,
  kDelete = 0x2E,
  k0 = 0x30,
  k9 = 0x39,
  kA = 0x41,
  kZ = 0x5A,
  kKeypad0 = 0x60,
  kKeypad9 = 0x69,
  kKeypadMinus = 0x6D,
  kKeypadDecimal = 0x6E,
  kComma = 0xBC,
  kMinus = 0xBD,
  kPeriod = 0xBE,
};

constexpr bool IsDigit(Key key) {
  return (key >= Key::k0 && key <= Key::k9) || (key >= Key::kKeypad0 && key <= Key::kKeypad9);
}

constexpr bool IsLetter(Key key) { return key >= Key::kA && key <= Key::kZ; }

}  // namespace qvr::ui
