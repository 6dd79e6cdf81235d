#pragma once
// What the action level tests share: entering a level C screen from its help screen's tap with
// the screens it leads to stood in, stepping its frames while listening for any sound, and the
// save file's bytes, to tell whether the level wrote to it.

#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle_support.h"

namespace action_support {

using puzzle_support::imageOf;
using puzzle_support::indexOf;
using puzzle_support::tappable;
using testing_support::GameHarness;

class ActionGame {
  public:
    // Enters `scene` as its help screen does, with the sound setting saved as `soundOn` and
    // every scene it may leave for stood in; `prepare` may change the scenes before the entry.
    ActionGame(const std::string& scene, bool soundOn, const std::vector<std::string>& exits,
               const std::function<void(GameHarness&)>& prepare = nullptr) {
        game.setRow(store::Table::GameMenu, "sound", soundOn ? 1 : 0);
        for (const std::string& exit : exits) game.standIn(exit);
        if (prepare) prepare(game);
        saveAtEntry_ = saveBytes();
        entryFrame_ = game.engine().clock().frame();
        game.enterByTap(scene);
    }

    // Milliseconds since entry, on the frame clock.
    std::int64_t now() { return (game.engine().clock().frame() - entryFrame_) * 1000 / 30; }
    // One frame, noting every sound playing once it has run.
    void step() {
        game.engine().step();
        for (int channel = 1; channel <= 8; ++channel) {
            const std::string sound = game.playing(channel);
            if (!sound.empty()) heard_.insert(sound);
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Runs frames until `ms` after entry; a whole number of 100 ms is a frame exactly.
    void until(std::int64_t ms) {
        while (now() < ms) step();
    }
    // Runs frames until `done` holds, for at most `limitMs`; false if it never did.
    template <typename Done>
    bool until(Done done, std::int64_t limitMs) {
        const std::int64_t end = now() + limitMs;
        while (!done()) {
            if (now() >= end) return false;
            step();
        }
        return true;
    }

    const std::set<std::string>& heard() const { return heard_; }

    std::string saveBytes() {
        std::ifstream in(game.save().workingCopyPath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool saveUntouched() { return saveBytes() == saveAtEntry_; }

    GameHarness game;

  private:
    std::int64_t entryFrame_ = 0;
    std::string saveAtEntry_;
    std::set<std::string> heard_;
};

}  // namespace action_support
