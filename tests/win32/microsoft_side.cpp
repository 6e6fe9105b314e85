// Compiled by clang for Microsoft's ABI, without any header of a platform: a counted string with a
// manager, passed by value wherever the compiler sees fit to put it.

#include "tests/win32/microsoft_side.h"

extern "C" void* malloc(unsigned long long size);

namespace {

struct Header;

struct Manager {
  virtual Header* Allocate(int capacity, int character_size);
  virtual void Free(Header* header);
  virtual Header* Reallocate(Header*, int, int) { return nullptr; }
  virtual Header* Empty() { return Allocate(0, 1); }
  virtual Manager* Clone() { return this; }
};

struct Header {
  Manager* manager;
  int length;
  int capacity;
  int references;

  char* characters() { return reinterpret_cast<char*>(this + 1); }
};

constinit Manager host_manager;
int live_strings = 0;

Header* Manager::Allocate(int capacity, int character_size) {
  auto* header = static_cast<Header*>(malloc(sizeof(Header) + (capacity + 1) * character_size));
  *header = {this, 0, capacity, 1};
  ++live_strings;
  return header;
}

// The memory stays, so that a second release is counted rather than a crash.
void Manager::Free(Header*) { --live_strings; }

}  // namespace

class String {
 public:
  String(Manager* manager, const char* text, int repeats = 1) {
    int length = 0;
    while (text[length] != '\0') ++length;
    Header* made = manager->Allocate(length * repeats, 1);
    characters_ = made->characters();
    while (made->length < length * repeats) {
      characters_[made->length] = text[made->length % length];
      ++made->length;
    }
    characters_[made->length] = '\0';
  }

  String(const String& other) : characters_(other.characters_) { ++header()->references; }

  ~String() {
    if (--header()->references <= 0) header()->manager->Free(header());
  }

  Header* header() const { return reinterpret_cast<Header*>(characters_) - 1; }

 private:
  char* characters_;
};

void MicrosoftCallForText(void (*function)(), const char* text, char* result, int size) {
  const String kept(&host_manager, text);
  const String returned = reinterpret_cast<String (*)(String)>(function)(kept);
  int i = 0;
  for (; i < returned.header()->length && i < size - 1; ++i) {
    result[i] = returned.header()->characters()[i];
  }
  result[i] = '\0';
}

void MicrosoftCallWithTexts(void (*function)(), const char* a, const char* b, const char* c) {
  reinterpret_cast<void (*)(String, String, String)>(function)(
      String(&host_manager, a), String(&host_manager, b), String(&host_manager, c));
}

int MicrosoftLiveStrings() { return live_strings; }

// An export as an outside library has it, which uses its caller's manager.
extern "C" String MicrosoftRepeat(String text) {
  return String(text.header()->manager->Clone(), text.header()->characters(), 2);
}
