#include "win32/host_string.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

namespace qvr::win32 {
namespace {

struct Manager;

struct Header {
  const Manager* manager;
  int32_t length;
  int32_t capacity;
  int32_t references;
};
static_assert(sizeof(Header) == 24);

struct ManagerFunctions {
  Header* (*allocate)(const Manager*, int capacity, int character_size);
  void (*free)(const Manager*, Header*);
  Header* (*reallocate)(const Manager*, Header*, int capacity, int character_size);
  Header* (*empty)(const Manager*);
  const Manager* (*clone)(const Manager*);
};

struct Manager {
  const ManagerFunctions* functions;
};

Header* HeaderOf(HostString string) { return reinterpret_cast<Header*>(string.characters) - 1; }
char* CharactersOf(Header* header) { return reinterpret_cast<char*>(header + 1); }

Header* Reallocate(const Manager*, Header* header, int capacity, int character_size) {
  if (capacity < 0 || character_size <= 0) return nullptr;
  const size_t size = sizeof(Header) + (static_cast<size_t>(capacity) + 1) * character_size;
  header = static_cast<Header*>(std::realloc(header, size));
  if (header) header->capacity = capacity;
  return header;
}

Header* Allocate(const Manager* manager, int capacity, int character_size) {
  Header* header = Reallocate(manager, nullptr, capacity, character_size);
  if (!header) return nullptr;
  *header = {manager, 0, capacity, 1};
  std::char_traits<char>::assign(CharactersOf(header), character_size, '\0');
  return header;
}

// Our own manager has no state: even an empty string is allocated, and freed by its last user.
constexpr ManagerFunctions kOwnFunctions = {
    .allocate = Allocate,
    .free = [](const Manager*, Header* header) { std::free(header); },
    .reallocate = Reallocate,
    .empty = [](const Manager* manager) { return Allocate(manager, 0, sizeof(wchar_t)); },
    .clone = [](const Manager* manager) { return manager; },
};
constexpr Manager kOwnManager = {&kOwnFunctions};

HostString MakeString(const Manager* manager, std::string_view text) {
  if (text.size() >= size_t{std::numeric_limits<int32_t>::max()}) throw std::bad_alloc();
  const auto length = static_cast<int32_t>(text.size());
  Header* header = manager->functions->allocate(manager, length, 1);
  if (!header) throw std::bad_alloc();
  header->length = length;
  char* characters = CharactersOf(header);
  characters[text.copy(characters, text.size())] = '\0';
  return {characters};
}

}  // namespace

OwnedString::OwnedString(std::string_view text) : string_(MakeString(&kOwnManager, text)) {}

OwnedString::~OwnedString() {
  Header* header = HeaderOf(string_);
  if (--std::atomic_ref(header->references) <= 0) {
    header->manager->functions->free(header->manager, header);
  }
}

std::string_view OwnedString::text() const noexcept {
  return {string_.characters, static_cast<size_t>(HeaderOf(string_)->length)};
}

HostString OwnedString::Share() const noexcept {
  ++std::atomic_ref(HeaderOf(string_)->references);
  return string_;
}

HostString OwnedString::MakeSibling(std::string_view text) const {
  const Manager* manager = HeaderOf(string_)->manager;
  return MakeString(manager->functions->clone(manager), text);
}

}  // namespace qvr::win32
