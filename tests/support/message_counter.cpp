#include "tests/support/message_counter.h"

#include <map>
#include <utility>

namespace testing_support {

namespace {

std::map<HWND, WNDPROC> originals;
std::map<std::pair<HWND, UINT>, int> counts;

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ++counts[{window, message}];
    return CallWindowProcA(originals[window], window, message, wParam, lParam);
}

} // namespace

void CountMessages(HWND window) {
    // A handle may come back for a new window: nothing of the old one's counts is kept.
    counts.erase(counts.lower_bound({window, 0}), counts.upper_bound({window, ~0u}));
    originals[window] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
}

int MessagesSeen(HWND window, UINT message) {
    const auto found = counts.find({window, message});
    return found == counts.end() ? 0 : found->second;
}

} // namespace testing_support
