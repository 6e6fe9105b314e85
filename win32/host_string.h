// Strings as they cross the boundary to a host built with Microsoft's compiler and MFC, which
// passes its 8-bit CString by value. In that calling convention an argument arrives as a pointer to
// the caller's copy, which the callee releases, and a result goes into room whose address comes as
// a hidden first argument and is returned. Exports spell this out with plain pointers.
#pragma once

#include <string_view>

namespace qvr::win32 {

// A header with the length, a reference count and the string's manager lies before the characters.
struct HostString {
  char* characters;
};

// One reference to a host string, released at the end of its scope.
class OwnedString {
 public:
  // Takes over an argument that we were given or a result that we were returned.
  explicit OwnedString(const HostString* string) noexcept : string_(*string) {}

  // A new string from this module's own manager, to pass to another library.
  explicit OwnedString(std::string_view text);

  OwnedString(const OwnedString&) = delete;
  OwnedString& operator=(const OwnedString&) = delete;
  ~OwnedString();

  std::string_view text() const noexcept;

  // A further reference, which its receiver must release.
  HostString Share() const noexcept;

  // A new string from the same manager as this one, so that it outlives this module.
  HostString MakeSibling(std::string_view text) const;

 private:
  HostString string_;
};

}  // namespace qvr::win32
