/*
 * Locates the built program relative to the running test executable, maps it as data and copies
 * resource bytes out of it. A failed load leaves a null module, which callers check before using
 * the resource functions. The enumerators collect names and languages through callbacks, and the
 * two readers pick integers out of the copied bytes.
 */
#include "tests/resources/varnelle_exe.h"

#include <cstring>

namespace resources_tests {

std::wstring VarnelleExePath() {
    wchar_t self[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    // With the test at C:\b\tests\t.exe, the first erase leaves C:\b\tests, the second C:\b, and
    // the result is C:\b\app\Varnelle.exe.
    std::wstring path(self, length);
    path.erase(path.find_last_of(L"\\/")); // <build>\tests
    path.erase(path.find_last_of(L"\\/")); // <build>
    return path + L"\\app\\Varnelle.exe";
}

VarnelleData::VarnelleData()
    : module_(LoadLibraryExW(VarnelleExePath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}

VarnelleData::~VarnelleData() {
    if (module_) FreeLibrary(module_);
}

Bytes VarnelleData::Resource(LPCSTR type, LPCSTR name) const {
    HRSRC found = FindResourceA(module_, name, type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module_, found);
    const BYTE *data = static_cast<const BYTE *>(LockResource(loaded));
    if (!data) return {};
    // Copied, so the bytes stay usable after the module is freed.
    return Bytes(data, data + SizeofResource(module_, found));
}

namespace {

std::string NameText(LPCSTR name) {
    // An integer id is carried in the pointer itself, so reading it as a string would touch an
    // invalid address; id 1 becomes "#1".
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
    return name;
}

BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names) {
    reinterpret_cast<std::vector<std::string> *>(names)->push_back(NameText(name));
    // TRUE asks the system for the next name; FALSE would end the list early.
    return TRUE;
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR languages) {
    reinterpret_cast<std::vector<WORD> *>(languages)->push_back(language);
    return TRUE;
}

} // namespace

std::vector<std::string> ResourceNames(HMODULE module, LPCSTR type) {
    std::vector<std::string> names;
    EnumResourceNamesA(module, type, CollectName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

std::vector<WORD> ResourceLanguages(HMODULE module, LPCSTR type, LPCSTR name) {
    std::vector<WORD> languages;
    EnumResourceLanguagesA(module, type, name, CollectLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

WORD Word(const Bytes &bytes, size_t offset) {
    WORD value = 0;
    // Out of range gives 0 instead of a failure: in 6 bytes, offset 4 is read and offset 5 yields
    // 0.
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

DWORD Dword(const Bytes &bytes, size_t offset) {
    DWORD value = 0;
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

} // namespace resources_tests
