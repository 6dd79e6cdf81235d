#pragma once
// The game's window on an X server, as a child's finger meets it: clicks through XTest (real
// pointer events, not sent events), and the window's pixels read back through shared memory,
// fast enough to catch the first frame that changes.

#include <sys/types.h>

#include <cstdint>
#include <vector>

namespace bench {

class XWindow {
  public:
    // Waits up to `timeoutMs` for a mapped top-level window of process `pid`; null on timeout.
    static XWindow* find(pid_t pid, int timeoutMs);
    ~XWindow();

    int width() const { return width_; }
    int height() const { return height_; }
    // A press and release of the left button at a point of the window.
    void click(int x, int y);
    // The window's pixels now, one 32-bit value each.
    const std::vector<std::uint32_t>& grab();

  private:
    struct Impl;
    explicit XWindow(Impl* impl, int width, int height);
    Impl* impl_;
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace bench
