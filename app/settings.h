// The program's two settings.
#pragma once

// The forum of the Tevaro community; the link label shows it without the trailing "/".
constexpr const wchar_t* ForumAddress = L"https://bbs.tevaro.cn/";
// Shown after "QQ：" on the about window.
constexpr const wchar_t* ContactNumber = L"283746150";
