// Prints one string of a Windows program's version resource as Windows reads it, in UTF-8:
// what Explorer shows in the file's properties.
//
// Usage: file_version_probe FILE NAME, for example NAME = LegalCopyright. Exits 1 when the file
// has no version resource or no such string in the resource's first language.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const char* text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), size);
    wide.resize(size - 1);
    return wide;
}

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), size, nullptr, nullptr);
    narrow.resize(size - 1);
    return narrow;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: file_version_probe FILE NAME\n");
        return 2;
    }
    const std::wstring file = Wide(argv[1]);
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), nullptr);
    std::vector<char> info(size);
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, info.data())) {
        std::fprintf(stderr, "%s has no version resource\n", argv[1]);
        return 1;
    }
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void**>(&translations), &length) ||
        length < sizeof(Translation)) {
        std::fprintf(stderr, "%s names no language of its strings\n", argv[1]);
        return 1;
    }
    wchar_t path[64];
    swprintf(path, 64, L"\\StringFileInfo\\%04x%04x\\", translations->language,
             translations->codePage);
    const std::wstring query = path + Wide(argv[2]);
    wchar_t* value = nullptr;
    if (!VerQueryValueW(info.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) ||
        length == 0) {
        std::fprintf(stderr, "%s has no string %s\n", argv[1], argv[2]);
        return 1;
    }
    const std::string text = Utf8(value);
    std::printf("%s\n", text.c_str());
    return 0;
}
