// The built Varnelle.exe, opened as data, and its resources' bytes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace resources_tests {

using Bytes = std::vector<BYTE>;

// <build>/app/Varnelle.exe, found from this test program's own place in <build>/tests.
std::wstring VarnelleExePath();

// The program mapped as a data file (resources only, no code run); FreeLibrary when done.
class VarnelleData {
  public:
    VarnelleData();
    ~VarnelleData();
    VarnelleData(const VarnelleData &) = delete;
    VarnelleData &operator=(const VarnelleData &) = delete;

    HMODULE module() const { return module_; }
    // The resource's bytes, empty when there is none.
    Bytes Resource(LPCSTR type, LPCSTR name) const;

  private:
    HMODULE module_;
};

// Names ("#id" for integer ids, or the string) of every resource of a type, in the module's order.
std::vector<std::string> ResourceNames(HMODULE module, LPCSTR type);

// Languages in which a resource exists.
std::vector<WORD> ResourceLanguages(HMODULE module, LPCSTR type, LPCSTR name);

// Little-endian reads that tolerate any alignment.
WORD Word(const Bytes &bytes, size_t offset);
DWORD Dword(const Bytes &bytes, size_t offset);

} // namespace resources_tests
