// The skin property set: the named window properties that hold all per-window state.
#pragma once

#include <windows.h>

#include <string>

constexpr const char* PropProcAddr = "PROCADDR";
constexpr const char* PropOldStyle = "OLDSTYLE";
constexpr const char* PropMouseFlag = "MOUSEFLAG";
constexpr const char* PropTimerId = "TIMERID";
constexpr const char* PropOldState = "OLDSTATE";
constexpr const char* PropAlphaLevel = "ALPHALEVEL";
constexpr const char* PropHdIndex = "HDINDEX";
constexpr const char* PropHmIndex = "HMINDEX";

// Visual states kept in "OLDSTATE"; for a push button also the digit of the face shown.
enum VisualState : LONG { StateNormal = 0, StateHot = 1, StatePressed = 2, StateDisabled = 3 };

// A missing key reads as 0. Values are stored as the property's handle-sized value.
inline LONG_PTR GetSkinProp(HWND window, const char* key) {
    return reinterpret_cast<LONG_PTR>(GetPropA(window, key));
}
inline void SetSkinProp(HWND window, const char* key, LONG_PTR value) {
    SetPropA(window, key, reinterpret_cast<HANDLE>(value));
}
inline void RemoveSkinProp(HWND window, const char* key) { RemovePropA(window, key); }

// The 32-bit value of a key, read as signed ("HDINDEX" -1 reads as -1).
inline LONG GetSkinLong(HWND window, const char* key) {
    return static_cast<LONG>(GetSkinProp(window, key));
}

// "HDC0".."HDC3" and "BMP0".."BMP3": prefix followed directly by the face digit.
inline std::string FaceKey(const char* prefix, int index) {
    return std::string(prefix) + static_cast<char>('0' + index);
}

inline bool IsAttached(HWND window) { return GetSkinProp(window, PropProcAddr) != 0; }
