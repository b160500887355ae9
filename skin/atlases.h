// The five skin atlases: small bitmaps built pixel by pixel in memory DCs at set-up.
#pragma once

#include <windows.h>

// Memory DCs, written only by BuildSkinAtlases; painters only copy out of them.
extern HDC ButtonFaceAtlas;   // 7 x 84: four 7 x 21 button faces (normal, hot, pressed, disabled)
extern HDC ComboButtonAtlas;  // 15 x 18: drop-down button faces and arrows
extern HDC CheckGlyphAtlas;   // 18 x 24: check mark, indeterminate square, option dot
extern HDC OptionCircleAtlas; // 13 x 52: four 13 x 13 option circles
extern HDC HeaderItemAtlas;   // 9 x 20: three 3 x 20 header items

// Makes the five atlases, in this order, and writes every pixel of each once.
void BuildSkinAtlases();
// Frees the five atlases in the order they were built (each DC, then its bitmap).
void FreeSkinAtlases();
