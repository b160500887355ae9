/*
 * Checks the version resource of the built program in two ways: by parsing the raw block into a
 * tree, and by asking the system's version functions. The fixture loads the resource and parses it
 * before each of its tests, so the tests only walk the tree from its root. The last test needs no
 * fixture and reads the file by path. All of them need the program to be built beforehand.
 */
#include "tests/resources/varnelle_exe.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace resources_tests;

namespace {

// One entry of the version block as stored: key, type (1 text, 0 binary), value, children.
struct VersionNode {
    std::wstring key;
    WORD type = 0;
    Bytes value;
    std::vector<VersionNode> children;
};

// Rounds up to a multiple of 4: 5 becomes 8, while 8 stays 8. Offsets count from the start of the
// block, so nested entries must be aligned with block offsets and not with offsets of their own.
size_t Align4(size_t offset) {
    return (offset + 3) & ~size_t(3);
}

// Reads the entry at `offset`; false when its lengths do not fit the block.
bool ReadNode(const Bytes &block, size_t offset, size_t limit, VersionNode &node) {
    // An entry starts with three words: total length, value length and type. The total covers the
    // children too, which is why it bounds everything read below.
    const size_t length = Word(block, offset);
    const size_t valueLength = Word(block, offset + 2);
    node.type = Word(block, offset + 4);
    const size_t end = offset + length;
    // A length below the 6-byte header is refused, which also keeps the child loop moving: a zero
    // length would leave it at the same offset.
    if (length < 6 || end > limit) return false;
    size_t at = offset + 6;
    for (; at + 2 <= end && Word(block, at) != 0; at += 2)
        node.key += wchar_t(Word(block, at));
    // Steps over the key's null, then over the padding before the value.
    at = Align4(at + 2);
    // Text values give their length in characters and binary ones in bytes: 5 characters of text
    // take 10 bytes, a binary length of 4 takes 4.
    const size_t valueBytes = node.type == 1 ? valueLength * 2 : valueLength;
    if (at + valueBytes > end) return false;
    node.value.assign(block.begin() + at, block.begin() + at + valueBytes);
    // Whatever is left up to the end is children. A child's own length leads to the next one,
    // rounded up because the padding between siblings is not part of that length.
    for (at = Align4(at + valueBytes); at < end; at = Align4(at + Word(block, at))) {
        node.children.emplace_back();
        // The parent's end is the child's limit, so a child that runs past its parent fails the
        // whole parse.
        if (!ReadNode(block, at, end, node.children.back())) return false;
    }
    return true;
}

std::vector<std::wstring> Keys(const VersionNode &node) {
    std::vector<std::wstring> keys;
    for (const VersionNode &child : node.children)
        keys.push_back(child.key);
    return keys;
}

// A text value up to its terminating null; "<no terminator>" when it has none.
std::wstring Text(const VersionNode &node) {
    std::wstring text;
    // The bound takes whole characters only, so an odd last byte is ignored.
    for (size_t i = 0; i + 1 < node.value.size(); i += 2) {
        wchar_t c = wchar_t(Word(node.value, i));
        if (c == 0) return text;
        text += c;
    }
    // An empty value ends here too, so a missing string cannot pass for an empty one.
    return L"<no terminator>";
}

class VersionInfo : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the tree
        // without checking it again.
        ASSERT_NE(exe.module(), nullptr) << "build Varnelle first";
        block = exe.Resource(RT_VERSION, MAKEINTRESOURCEA(VS_VERSION_INFO));
        ASSERT_FALSE(block.empty());
        ASSERT_TRUE(ReadNode(block, 0, block.size(), root));
    }
    VarnelleData exe;
    Bytes block;
    VersionNode root;
};

TEST_F(VersionInfo, IsOneResourceInChineseSimplified) {
    // VS_VERSION_INFO is the integer id 1, hence "#1".
    EXPECT_EQ(ResourceNames(exe.module(), RT_VERSION), std::vector<std::string>{"#1"});
    EXPECT_EQ(ResourceLanguages(exe.module(), RT_VERSION, MAKEINTRESOURCEA(1)),
              std::vector<WORD>{MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)});
}

TEST_F(VersionInfo, FixedPart) {
    EXPECT_EQ(root.key, L"VS_VERSION_INFO");
    // Fatal, because the copy below reads exactly this many bytes.
    ASSERT_EQ(root.value.size(), sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed;
    memcpy(&fixed, root.value.data(), sizeof fixed);
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    // The high word is the major number and the low word the minor one, so this is 1.0.
    EXPECT_EQ(fixed.dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed.dwFileVersionLS, 0u);
    EXPECT_EQ(fixed.dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed.dwProductVersionLS, 0u);
    EXPECT_EQ(fixed.dwFileFlagsMask, 0u);
    EXPECT_EQ(fixed.dwFileFlags, 0u);
    EXPECT_EQ(fixed.dwFileOS, DWORD(VOS__WINDOWS32));
    EXPECT_EQ(fixed.dwFileType, DWORD(VFT_APP));
    EXPECT_EQ(fixed.dwFileSubtype, 0u);
    EXPECT_EQ(fixed.dwFileDateMS, 0u);
    EXPECT_EQ(fixed.dwFileDateLS, 0u);
}

TEST_F(VersionInfo, OneStringTableWithExactlyTheSixStringsInOrder) {
    // Fatal, as the children are indexed right after; the order decides which index holds the
    // strings.
    ASSERT_EQ(Keys(root), (std::vector<std::wstring>{L"StringFileInfo", L"VarFileInfo"}));
    const VersionNode &strings = root.children[0];
    // The key joins language 0804 and code page 04B0 in hex, the same pair that the translation
    // entry stores as two numbers.
    ASSERT_EQ(Keys(strings), std::vector<std::wstring>{L"080404B0"});

    const std::vector<std::pair<std::wstring, std::wstring>> expected = {
        {L"CompanyName", L"Osterlind软件工作室。"},
        {L"ProductName", L"Varnelle"},
        {L"FileVersion", L"1.00"},
        {L"ProductVersion", L"1.00"},
        {L"InternalName", L"Varnelle"},
        {L"OriginalFilename", L"Varnelle.exe"},
    };
    std::vector<std::pair<std::wstring, std::wstring>> actual;
    for (const VersionNode &entry : strings.children[0].children) {
        EXPECT_EQ(entry.type, 1) << "text value";
        actual.emplace_back(entry.key, Text(entry));
    }
    // Comparing whole vectors catches an extra, missing or reordered string as well as a wrong
    // one.
    EXPECT_EQ(actual, expected);
}

TEST_F(VersionInfo, OneTranslationChineseSimplifiedUnicode) {
    ASSERT_EQ(Keys(root).size(), 2u);
    const VersionNode &vars = root.children[1];
    ASSERT_EQ(Keys(vars), std::vector<std::wstring>{L"Translation"});
    const VersionNode &translation = vars.children[0];
    EXPECT_EQ(translation.type, 0) << "binary value";
    ASSERT_EQ(translation.value.size(), 4u);
    EXPECT_EQ(Word(translation.value, 0), 0x0804);
    EXPECT_EQ(Word(translation.value, 2), 0x04B0);
}

// What Explorer shows comes through the system's own reader of the block.
TEST(VersionInfoThroughTheSystem, ReadsTheChineseCompanyName) {
    const std::wstring path = VarnelleExePath();
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_NE(size, 0u) << "build Varnelle first";
    std::vector<BYTE> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

    void *value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", &value, &length));
    // Four bytes are one language and code page pair, so a second translation would fail here.
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(static_cast<WORD *>(value)[0], 0x0804);
    EXPECT_EQ(static_cast<WORD *>(value)[1], 0x04B0);

    ASSERT_TRUE(
        VerQueryValueW(info.data(), L"\\StringFileInfo\\080404B0\\CompanyName", &value, &length));
    EXPECT_EQ(std::wstring(static_cast<wchar_t *>(value)), L"Osterlind软件工作室。");
}

} // namespace
