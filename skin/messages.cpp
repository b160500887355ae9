/*
 * Sign-extends each half: 0xFFFB reads as -5, not 65531.
 */
#include "skin/messages.h"

LONG LowWord(LONG value) { return static_cast<SHORT>(value & 0xFFFF); }
LONG HighWord(LONG value) { return static_cast<SHORT>((static_cast<ULONG>(value) >> 16) & 0xFFFF); }
