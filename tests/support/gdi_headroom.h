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
    // True when `count` more objects can still be made (and are freed again at once).
    static bool CanAllocate(int count) {
        std::vector<HBRUSH> probe;
        for (int i = 0; i < count; ++i) {
            HBRUSH brush = CreateSolidBrush(RGB(3, 2, 1));
            if (!brush) break;
            probe.push_back(brush);
        }
        const bool ok = static_cast<int>(probe.size()) == count;
        for (HBRUSH brush : probe) DeleteObject(brush);
        return ok;
    }
    std::size_t Filled() const { return brushes_.size(); }

  private:
    std::vector<HBRUSH> brushes_;
};

} // namespace testing_support
