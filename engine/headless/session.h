#pragma once
// Drives the engine on its virtual clock: no window, no sound device. Used by the runner's
// scripts and by in-process tests alike.

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/headless/script.h"

namespace engine {

class HeadlessSession {
  public:
    explicit HeadlessSession(Engine& engine) : engine_(engine) {}

    // Runs whole frames until the first frame whose time in whole milliseconds is at least the
    // time now plus `ms`, or until the app ended itself.
    void wait(long long ms);
    void tap(double x, double y) { engine_.tap(x, y); }
    void key(const std::string& name) { engine_.key(name); }
    // The advert client delivers `event` at once, as if the service had sent it.
    void advertEvent(AdvertEvent event) {
        engine_.adverts().post(std::move(event));
        engine_.deliverAdvertEvents();
    }
    // Taps the centre of the n-th topmost shown object showing `image`; false if none.
    bool tapOn(const std::string& image, int nth = 1);
    // The n-th topmost shown object showing `image`, or null.
    DisplayObject* findShown(const std::string& image, int nth = 1) const;

    std::string dumpJson() const;
    bool dump(const std::string& path) const;
    bool shot(const std::string& path);

    // Runs the commands in order. Returns the exit status: 0 when the script ran to its end or
    // the app ended itself, 3 when a command failed (with its line number on `err`).
    int run(const std::vector<ScriptCommand>& commands, std::ostream& err);

  private:
    Engine& engine_;
};

}  // namespace engine
