// The leak check: fill the process's GDI handle table with throw-away brushes, leaving a small
// headroom, so that any object a cycle leaks soon makes creation fail.
#pragma once

#include <windows.h>

#include <vector>

namespace testing_support {

class GdiHeadroom {
  public:
    explicit GdiHeadroom(int headroom) {
        for (;;) {
            HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
            if (!brush) break;
            brushes_.push_back(brush);
        }
        for (int i = 0; i < headroom && !brushes_.empty(); ++i) {
            DeleteObject(brushes_.back());
            brushes_.pop_back();
        }
    }
    ~GdiHeadroom() {
        for (HBRUSH brush : brushes_) DeleteObject(brush);
    }
    GdiHeadroom(const GdiHeadroom&) = delete;
    GdiHeadroom& operator=(const GdiHeadroom&) = delete;

    // How many more objects can be made, counting no further than `limit` (all freed at once).
    static int Free(int limit) {
        std::vector<HBRUSH> probe;
        while (static_cast<int>(probe.size()) < limit) {
            HBRUSH brush = CreateSolidBrush(RGB(3, 2, 1));
            if (!brush) break;
            probe.push_back(brush);
        }
        for (HBRUSH brush : probe) DeleteObject(brush);
        return static_cast<int>(probe.size());
    }
    // True when `count` more objects can still be made.
    static bool CanAllocate(int count) { return Free(count) == count; }
    std::size_t Filled() const { return brushes_.size(); }

  private:
    std::vector<HBRUSH> brushes_;
};

} // namespace testing_support
