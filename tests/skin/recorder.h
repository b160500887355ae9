// A recording window procedure, installed before the engine attaches, so that the engine's
// "previous procedure" is one the test can watch.
#pragma once

#include <windows.h>

#include <vector>

namespace skin_tests {

struct RecordedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool attachedAtTheTime; // "PROCADDR" present when the message arrived
};

std::vector<RecordedMessage>& Recorded();
// How many recorded messages of this number reached the window.
int CountRecorded(HWND window, UINT message);

// Replaces the window's procedure with a recorder that passes everything on to the original.
// Messages in the range RecorderProbeFirst..RecorderProbeLast are answered by the recorder
// itself with ProbeResult(message), so tests can see results come back unchanged.
void InstallRecorder(HWND window);
// While set, the recorder answers every message itself with ProbeResult(message).
extern bool RecorderAnswersEverything;
// While set, called with each message as it is recorded, before it goes on: a test can read
// what other windows show at that moment.
extern void (*RecorderObserver)(const RecordedMessage&);
constexpr UINT RecorderProbeFirst = WM_APP + 100;
constexpr UINT RecorderProbeLast = WM_APP + 200;
constexpr LRESULT ProbeResult(UINT message) { return 0x5A000000 + message; }

} // namespace skin_tests
