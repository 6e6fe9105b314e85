#include "win32/loader.h"

#include <windows.h>

#include <array>

#include "win32/host_string.h"

namespace qvr::win32 {
namespace {

struct ModuleCloser {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleCloser>;

// The copies of a call's texts, which the callee releases. Up to four pointers travel in registers,
// so a callee that takes fewer than it is given never sees the rest.
class Arguments {
 public:
  explicit Arguments(const Library::Texts& texts) {
    std::array<std::optional<OwnedString>, kMaxTexts> strings;
    for (size_t i = 0; i < texts.size(); ++i) strings.at(i).emplace(texts[i]);
    for (size_t i = 0; i < texts.size(); ++i) copies_[i] = strings[i]->Share();
  }

  HostString* operator[](size_t index) { return &copies_[index]; }

 private:
  static constexpr size_t kMaxTexts = 3;
  std::array<HostString, kMaxTexts> copies_{};
};

class WindowsLibrary final : public Library {
 public:
  explicit WindowsLibrary(Module module) : module_(std::move(module)) {}

  std::optional<int> CallWithNumber(const std::string& name, int argument) override {
    const auto function = Find<int(int)>(name);
    if (!function) return std::nullopt;
    return function(argument);
  }

  std::optional<std::string> CallForText(const std::string& name, const Texts& texts) override {
    const auto function =
        Find<HostString*(HostString*, HostString*, HostString*, HostString*)>(name);
    if (!function) return std::nullopt;
    Arguments arguments(texts);
    HostString result{};
    function(&result, arguments[0], arguments[1], arguments[2]);
    return std::string(OwnedString(&result).text());
  }

  std::optional<Error> Call(const std::string& name, const Texts& texts) override {
    const auto function = Find<void(HostString*, HostString*, HostString*)>(name);
    if (!function) return std::nullopt;
    Arguments arguments(texts);
    SetLastError(ERROR_SUCCESS);
    function(arguments[0], arguments[1], arguments[2]);
    return Error{GetLastError()};
  }

 private:
  template <typename Function>
  Function* Find(const std::string& name) const {
    const auto untyped = reinterpret_cast<void (*)()>(GetProcAddress(module_.get(), name.c_str()));
    return reinterpret_cast<Function*>(untyped);
  }

  Module module_;
};

std::string ReadString(HMODULE module, int id) {
  // Without a buffer, the call points into the resource and so has no limit on the length.
  const wchar_t* wide = nullptr;
  const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&wide), 0);
  if (length <= 0) return {};
  std::string text(WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr), ' ');
  WideCharToMultiByte(CP_ACP, 0, wide, length, text.data(), static_cast<int>(text.size()), nullptr,
                      nullptr);
  return text.substr(0, text.find('\0'));
}

}  // namespace

std::unique_ptr<Library> WindowsLoader::Load(const std::string& path) {
  Module module(LoadLibraryA(path.c_str()));
  if (!module) return nullptr;
  return std::make_unique<WindowsLibrary>(std::move(module));
}

std::vector<std::string> WindowsLoader::ReadStrings(const std::string& path, int first_id,
                                                    int count) {
  std::vector<std::string> texts(count);
  if (const Module module{LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)}) {
    for (int i = 0; i < count; ++i) texts[i] = ReadString(module.get(), first_id + i);
  }
  return texts;
}

bool WindowsLoader::Start(const std::string& command_line) {
  constexpr UINT kLastErrorResult = 31;
  return WinExec(command_line.c_str(), SW_SHOW) > kLastErrorResult;
}

}  // namespace qvr::win32
