#pragma once
// The game's console lines go to standard output and nowhere else; diagnostics go to stderr.
// A console that does not write them out (an in-process test's) keeps them to be read instead;
// one that does keeps none, so a long run's memory does not grow with every line.

#include <cstdio>
#include <string>
#include <vector>

namespace engine {

class Console {
  public:
    explicit Console(bool echo = true) : echo_(echo) {}
    void line(const std::string& text) {
        if (!echo_) {
            lines_.push_back(text);
            return;
        }
        std::fputs(text.c_str(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    // The lines so far, when they are not written out.
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    bool echo_;
    std::vector<std::string> lines_;
};

}  // namespace engine
