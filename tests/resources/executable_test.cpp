/*
 * Checks two properties of the built program: that it carries no manifest resource, and that its
 * import directory names DLLs from a fixed list alone. The first goes through the module's
 * resources, the second reads the raw file and walks its PE headers. ReadFileBytes feeds
 * ImportedDlls, which uses FileOffset to turn image addresses into file positions and Upper to
 * match the list's spelling. The walk understands 32-bit images; for a file without those
 * signatures it gives an empty list, which the test's search for KERNEL32.DLL turns into a
 * failure.
 */
#include "tests/resources/varnelle_exe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <set>
#include <string>

using namespace resources_tests;

namespace {

// Without a manifest the program asks for no elevation and runs with its user's rights.
TEST(Executable, HasNoManifest) {
    VarnelleData exe;
    ASSERT_NE(exe.module(), nullptr) << "build Varnelle first";
    EXPECT_TRUE(ResourceNames(exe.module(), RT_MANIFEST).empty());
}

Bytes ReadFileBytes(const std::wstring &path) {
    Bytes bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    // The buffer already has its full size, so a short read would leave zeros at the end; clearing
    // it gives callers the same empty result as a file that did not open.
    if (!ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr) || read != bytes.size())
        bytes.clear();
    CloseHandle(file);
    return bytes;
}

// File offset of an address in the loaded image, or 0 when no section holds it.
size_t FileOffset(const Bytes &file, size_t sections, int count, DWORD rva) {
    for (int i = 0; i < count; ++i) {
        size_t at = sections + i * sizeof(IMAGE_SECTION_HEADER);
        DWORD address = Dword(file, at + 12), rawSize = Dword(file, at + 16);
        DWORD rawOffset = Dword(file, at + 20);
        // A section at address 0x1000 with raw offset 0x400 puts 0x1234 at 0x634. The raw size
        // bounds the test, since what lies beyond it has no bytes in the file.
        if (rva >= address && rva < address + rawSize) return rawOffset + (rva - address);
    }
    return 0;
}

std::wstring Upper(std::string name) {
    std::wstring upper;
    for (char c : name)
        upper += wchar_t(std::towupper(static_cast<unsigned char>(c)));
    return upper;
}

// The DLLs that the import directory names.
std::vector<std::wstring> ImportedDlls(const Bytes &file) {
    std::vector<std::wstring> dlls;
    if (Word(file, 0) != IMAGE_DOS_SIGNATURE) return dlls;
    size_t nt = Dword(file, offsetof(IMAGE_DOS_HEADER, e_lfanew));
    if (Dword(file, nt) != IMAGE_NT_SIGNATURE) return dlls;
    size_t optional = nt + 4 + sizeof(IMAGE_FILE_HEADER);
    if (Word(file, optional) != IMAGE_NT_OPTIONAL_HDR32_MAGIC) return dlls;
    int sectionCount = Word(file, nt + 4 + offsetof(IMAGE_FILE_HEADER, NumberOfSections));
    // The section table follows the optional header, whose size is read from the file header
    // because it is not fixed.
    size_t sections =
        optional + Word(file, nt + 4 + offsetof(IMAGE_FILE_HEADER, SizeOfOptionalHeader));
    DWORD importRva = Dword(file, optional + offsetof(IMAGE_OPTIONAL_HEADER32, DataDirectory) +
                                      IMAGE_DIRECTORY_ENTRY_IMPORT * sizeof(IMAGE_DATA_DIRECTORY));
    size_t at = FileOffset(file, sections, sectionCount, importRva);
    if (!at) return dlls;
    // The table has no count; a descriptor with a zero name ends it.
    for (;; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        DWORD nameRva = Dword(file, at + offsetof(IMAGE_IMPORT_DESCRIPTOR, Name));
        if (!nameRva) break;
        size_t name = FileOffset(file, sections, sectionCount, nameRva);
        if (!name) break;
        std::string text;
        while (name < file.size() && file[name])
            text += char(file[name++]);
        dlls.push_back(Upper(text));
    }
    return dlls;
}

// The static runtime leaves only DLLs that every Windows from 7 on has.
TEST(Executable, ImportsOnlySystemDlls) {
    const std::set<std::wstring> system = {
        L"KERNEL32.DLL", L"USER32.DLL",   L"GDI32.DLL",   L"MSIMG32.DLL",  L"OLEAUT32.DLL",
        L"OLE32.DLL",    L"COMCTL32.DLL", L"SHELL32.DLL", L"ADVAPI32.DLL", L"MSVCRT.DLL",
        L"COMDLG32.DLL", L"VERSION.DLL",  L"SHLWAPI.DLL", L"UXTHEME.DLL",  L"NTDLL.DLL",
    };
    Bytes file = ReadFileBytes(VarnelleExePath());
    ASSERT_FALSE(file.empty()) << "build Varnelle first";
    std::vector<std::wstring> dlls = ImportedDlls(file);
    // An empty list would pass the loop below without a single check.
    EXPECT_NE(std::find(dlls.begin(), dlls.end(), L"KERNEL32.DLL"), dlls.end());
    for (const std::wstring &dll : dlls)
        EXPECT_TRUE(system.count(dll)) << std::string(dll.begin(), dll.end());
}

} // namespace
