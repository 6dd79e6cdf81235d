// The whole game from a fresh save through the real flow only: start-up, the splash, the main
// menu's new game, then every case in turn from the case board, every story and conversation
// read line by line, every help screen, every level won by taps decided from dumps, until the
// case board shows every case closed. Once with the sound on and once with it off; a screen
// that leaves anything behind after its teardown fails the test.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/pack_table.h"
#include "engine/headless/dump.h"
#include "engine/headless/script.h"
#include "game/scene_packs.h"
#include "game_harness.h"
#include "level_strategies.h"

namespace {

using strategies::Dumped;
using Strategy = std::function<std::string(const Dumped&)>;
// Makes a level's strategy afresh for each entry, since some remember what they saw.
using StrategyMaker = std::function<Strategy()>;

template <typename Kind>
StrategyMaker fresh() {
    return [] { return Strategy(Kind()); };
}
StrategyMaker always(Strategy s) {
    return [s] { return s; };
}

std::string sceneOf(int caseNumber, const std::string& rest) {
    return "game_" + std::to_string(caseNumber) + rest;
}

// How each level is won.
std::map<std::string, StrategyMaker> levelStrategies() {
    std::map<std::string, StrategyMaker> all;
    for (const auto& p : puzzle_support::puzzles()) {
        all[p.scene] = always([&p](const Dumped& d) {
            // Solved: the conversation, or the character on it, takes the tap back to the menu.
            for (const std::string& back : {p.conversation, p.character})
                if (strategies::canTap(d, back)) return "tap-on " + back + "\n";
            return strategies::solvePuzzle(d, p);
        });
    }
    for (const auto& q : quiz_support::shadowQuizzes())
        all[q.scene] = always([&q](const Dumped& d) { return strategies::answerShadowQuiz(d, q); });
    for (const auto& q : quiz_support::optionQuizzes())
        all[q.scene] = always(strategies::answerOptionQuiz);
    all["game_1_c"] = always(strategies::breakRobots);
    all["game_2_c"] = fresh<strategies::JumpEveryBox>();
    all["game_3_c"] = always(strategies::catchEggs);
    all["game_4_c"] = always(strategies::findBombs);
    all["game_5_c"] = fresh<strategies::SteerBetweenBombs>();
    all["game_6_c"] = always(strategies::defuseRockets);
    return all;
}

// No screen of the game keeps a player this long when the player does the right thing.
constexpr std::int64_t kStallMs = 5 * 60 * 1000;

// Where the packs of files come after the start: each arrives half a second after a screen
// starts waiting for it, and every file the game asks for must be in a pack that is there.
class LatePacks {
  public:
    explicit LatePacks(engine::Engine& engine) : engine_(engine) {
        engine::SceneRegistry registry;
        app::registerAllScenes(registry);
        table_ = app::packTable(registry, DETECTIVE_ASSET_DIR);
        for (const std::string& pack : game::latePacks()) engine.packs().comesLater(pack);
        engine.packs().onWanted([this](const std::string& pack) { wanted_.push_back(pack); });
        engine.watchFiles([this](const std::string& file) { check(file); });
    }
    bool anyWanted() const { return !wanted_.empty(); }
    void arrive() {
        for (const std::string& pack : wanted_) engine_.packs().arrived(pack);
        wanted_.clear();
    }
    const std::vector<std::string>& misplaced() const { return misplaced_; }

  private:
    void check(const std::string& file) {
        const std::string& scene = engine_.director().currentName();
        const auto placed = table_.find(file);
        if (placed == table_.end())
            misplaced_.push_back(file + ", asked for on " + scene + ", is in no pack");
        else if (placed->second != app::kFirstPack && !engine_.packs().there(placed->second))
            misplaced_.push_back(file + ", asked for on " + scene + ", is in " + placed->second +
                                 ", which has not arrived");
    }

    engine::Engine& engine_;
    std::map<std::string, std::string> table_;
    std::vector<std::string> wanted_;
    std::vector<std::string> misplaced_;
};

class Player {
  public:
    explicit Player(bool soundOn, bool packsLater = false)
        : soundOn_(soundOn), levels_(levelStrategies()) {
        if (packsLater) packs_.emplace(game_.engine());
        game_.start();
    }

    Dumped look() {
        return testing_support::readDumpText(engine::dumpText(engine::dumpState(game_.engine())),
                                             "the dump at frame " + std::to_string(frame()));
    }
    std::int64_t frame() const { return game_.engine().clock().frame(); }
    // Runs script lines as the runner does; a line that fails fails the test.
    void run(const std::string& script) {
        engine::ScriptError error;
        const auto commands = engine::parseScript(script, error);
        ASSERT_TRUE(commands) << error.message;
        std::ostringstream err;
        ASSERT_EQ(game_.session().run(*commands, err), 0) << err.str() << "in:\n" << script;
    }

    // What the player does next on what the dump shows; empty when the screen leads nowhere
    // the player can go.
    std::string decide(const Dumped& d) {
        const std::string& scene = d.scene;
        if (scene == "splash") return "wait 100\n";
        if (scene == "main_menu") {
            // The sound is set as wanted first, then a new game.
            if (!soundOn_ && strategies::canTap(d, "sound_on.png")) return "tap-on sound_on.png\n";
            if (strategies::canTap(d, "newgame.png")) return "tap-on newgame.png\nwait 100\n";
            return "wait 100\n";
        }
        if (scene == "game_menu") {
            const std::string button = sceneOf(closed_ + 1, "_btn.png");
            return strategies::canTap(d, button) ? "tap-on " + button + "\n" : "wait 100\n";
        }
        const int n = scene.size() > 6 ? scene[5] - '0' : 0;
        const std::string rest = n >= 1 && n <= 6 ? scene.substr(6) : "";
        if (rest == "_intro" || rest == "_c_intro" || rest == "_b_end" || rest == "_c_end") {
            if (rest == "_c_end") lastEnd_ = n;
            return "wait 200\ntap 700 200\n";
        }
        if (rest == "_a_help" || rest == "_b_help" || rest == "_c_help") {
            // The tap that opened it was its first; a second starts the level, unless the level
            // is not there yet and the help screen waits.
            if (helpTaps_[scene]++ > 3) return "";
            return "wait 200\ntap 480 320\n";
        }
        if (rest == "_menu") {
            for (const char* level : {"_c.png", "_b.png", "_a.png"}) {
                const std::string button = sceneOf(n, level);
                if (strategies::canTap(d, button)) return "tap-on " + button + "\n";
            }
            return "wait 100\n";
        }
        const auto level = levels_.find(scene);
        if (level == levels_.end()) return "";
        if (!playing_) playing_ = level->second();
        const std::string move = playing_(d);
        return move.empty() ? "wait 33\n" : move;
    }

    // Plays until the case board shows every case closed, or the player can go no further, or
    // `limitMs` of virtual time have passed.
    void play(std::int64_t limitMs) {
        std::string before;
        std::int64_t enteredMs = 0;
        while (game_.engine().clock().ms() < limitMs && !::testing::Test::HasFatalFailure()) {
            const Dumped d = look();
            if (packs_ && packs_->anyWanted()) {
                EXPECT_TRUE(d.json["waiting"].get<bool>()) << d.scene;
                run("wait 500\n");
                packs_->arrive();
                continue;
            }
            visited_.insert(d.scene);
            if (d.scene == before && game_.engine().clock().ms() - enteredMs > kStallMs) {
                stuck_ =
                    d.scene + " (no way on found in " + std::to_string(kStallMs / 1000) + " s)";
                lastDump_ = engine::dumpText(engine::dumpState(game_.engine()));
                return;
            }
            if (d.scene != before) {
                enteredMs = game_.engine().clock().ms();
                // Help screens count again on every visit, and a level starts from nothing.
                if (before.find("_help") != std::string::npos) helpTaps_.erase(before);
                playing_ = nullptr;
                // The case board after a case's last conversation: that case is closed.
                if (d.scene == "game_menu" && lastEnd_ > closed_) closed_ = lastEnd_;
                before = d.scene;
            }
            if (d.scene == "game_menu" && d.shownAll("case_closed.png").size() == 6) return;
            const std::string next = decide(d);
            if (next.empty()) {
                stuck_ = d.scene;
                lastDump_ = engine::dumpText(engine::dumpState(game_.engine()));
                return;
            }
            run(next);
        }
    }

    testing_support::GameHarness& game() { return game_; }
    const std::optional<LatePacks>& packs() const { return packs_; }
    const std::set<std::string>& visited() const { return visited_; }
    int closed() const { return closed_; }
    const std::string& stuck() const { return stuck_; }
    // The dump where the player found no way on.
    const std::string& lastDump() const { return lastDump_; }

  private:
    bool soundOn_;
    std::map<std::string, StrategyMaker> levels_;
    Strategy playing_;
    testing_support::GameHarness game_;
    std::optional<LatePacks> packs_;
    std::set<std::string> visited_;
    std::map<std::string, int> helpTaps_;
    int closed_ = 0;
    int lastEnd_ = 0;
    std::string stuck_;
    std::string lastDump_;
};

TEST(Playthrough, AFreshSaveToEveryCaseClosedWithTheSoundOnAndOff) {
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        const auto started = std::chrono::steady_clock::now();
        Player player(soundOn);
        player.play(4LL * 60 * 60 * 1000);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const auto seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::string visited;
        for (const auto& s : player.visited()) visited += s + " ";
        std::cout << (soundOn ? "[sound on] " : "[sound off] ") << player.visited().size()
                  << " scenes in " << player.game().engine().clock().ms() / 1000 << " s of play, "
                  << seconds << " s to run: " << visited << "\n";
        EXPECT_EQ(player.game().row(store::Table::GameMenu, "sound"), soundOn ? 1 : 0);

        EXPECT_EQ(player.stuck(), "") << "the player stopped on:\n" << player.lastDump();
        EXPECT_EQ(player.closed(), 6);
        engine::SceneRegistry registry;
        app::registerAllScenes(registry);
        for (const std::string& name : registry.names())
            if (name != "template") {
                EXPECT_TRUE(player.visited().count(name)) << name;
            }
        EXPECT_EQ(player.game().row(store::Table::GameMenu, "end"), 1);
        const Dumped board = player.look();
        EXPECT_EQ(board.scene, "game_menu");
        EXPECT_EQ(board.shownAll("case_closed.png").size(), 6u);
    }
}

// As in a browser on a slow line: every pack comes after the start, and each case waits for its
// own. The game plays to its end all the same, and no file is asked for before its pack is there.
TEST(Playthrough, WithThePacksComingLaterEveryFileAskedForIsInAPackThatHasArrived) {
    Player player(true, true);
    player.play(4LL * 60 * 60 * 1000);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(player.stuck(), "") << "the player stopped on:\n" << player.lastDump();
    EXPECT_EQ(player.closed(), 6);
    std::string misplaced;
    for (const std::string& line : player.packs()->misplaced()) misplaced += line + "\n";
    EXPECT_EQ(misplaced, "");
    for (const std::string& pack : game::latePacks())
        EXPECT_TRUE(player.game().engine().packs().there(pack)) << pack << " was never waited for";
}

}  // namespace
