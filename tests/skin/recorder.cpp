/*
 * Subclasses windows with a procedure that logs each message in one shared list and calls an
 * optional observer, then either answers the message itself or passes it to the procedure it
 * replaced, kept as a window property.
 */
#include "tests/skin/recorder.h"

namespace skin_tests {

namespace {

constexpr const char* OriginalProcKey = "TESTORIGPROC";

LRESULT CALLBACK RecorderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The last field notes whether the window carries PROCADDR as the message arrives.
    Recorded().push_back(
        {window, message, wParam, lParam, GetPropA(window, "PROCADDR") != nullptr});
    if (RecorderObserver) RecorderObserver(Recorded().back());
    // Read before WM_NCDESTROY removes the property, since that message must still reach the
    // replaced procedure.
    auto original = reinterpret_cast<WNDPROC>(GetPropA(window, OriginalProcKey));
    if (RecorderAnswersEverything ||
        (message >= RecorderProbeFirst && message <= RecorderProbeLast))
        return ProbeResult(message);
    if (message == WM_NCDESTROY) RemovePropA(window, OriginalProcKey);
    return CallWindowProcA(original, window, message, wParam, lParam);
}

} // namespace

bool RecorderAnswersEverything = false;
void (*RecorderObserver)(const RecordedMessage&) = nullptr;

std::vector<RecordedMessage>& Recorded() {
    static std::vector<RecordedMessage> messages;
    return messages;
}

int CountRecorded(HWND window, UINT message) {
    int count = 0;
    for (const RecordedMessage& m : Recorded())
        if (m.window == window && m.message == message) ++count;
    return count;
}

void InstallRecorder(HWND window) {
    LONG_PTR original =
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecorderProc));
    SetPropA(window, OriginalProcKey, reinterpret_cast<HANDLE>(original));
}

} // namespace skin_tests
