#pragma once
// The game's console lines go to standard output and nowhere else; diagnostics go to stderr.

#include <cstdio>
#include <string>
#include <vector>

namespace engine {

class Console {
  public:
    explicit Console(bool echo = true) : echo_(echo) {}
    void line(const std::string& text) {
        lines_.push_back(text);
        if (echo_) {
            std::fputs(text.c_str(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        }
    }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    bool echo_;
    std::vector<std::string> lines_;
};

}  // namespace engine
