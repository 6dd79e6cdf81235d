// A monkey at the screen: bounded runs of random taps (mostly on what takes taps, some anywhere),
// bursts of taps before the next frame, back keys and waits, started on every scene over a fresh
// save, one with everything open and one with random rows. A run fails when a screen leaves
// anything behind after its teardown, when the game shows no scene, or when anything throws;
// the sanitizer build adds memory and undefined-behaviour errors. Seeded, so every run is the
// same each time (DETECTIVE_MONKEY_SEED picks another seed); a failing run is shrunk to the
// shortest script that still fails, and printed as a runner script.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game_harness.h"

namespace {

using store::Table;
using testing_support::GameHarness;

struct Action {
    enum class Kind { Tap, Key, Wait } kind;
    double x = 0, y = 0;
    long long ms = 0;
    std::string line() const {
        std::ostringstream out;
        if (kind == Kind::Tap) out << "tap " << x << " " << y;
        if (kind == Kind::Key) out << "key back";
        if (kind == Kind::Wait) out << "wait " << ms;
        return out.str();
    }
};

enum class Save { Fresh, AllOpen, Random };

struct MonkeyRun {
    std::string scene;
    Save save;
    unsigned seed;
    std::vector<Action> actions;
};

constexpr int kActionsPerRun = 120;
constexpr long long kWaits[] = {0, 33, 100, 250, 600, 1500, 4000};

// Sets the save's rows as the run asks, before the first scene reads them.
void prepareSave(GameHarness& game, Save save, std::mt19937& dice) {
    if (save == Save::Fresh) return;
    game.seedSave();
    for (Table table : {Table::GameMenu, Table::GameOne})
        for (const auto& row : game.save().read(table)) {
            int value = save == Save::AllOpen ? 1 : static_cast<int>(dice() % 2);
            // Everything open: every case read and every level open, the sound as seeded.
            if (save == Save::AllOpen && row.name.rfind("intro_", 0) == 0) value = 0;
            if (save == Save::AllOpen && row.name == "sound") value = row.value;
            game.save().set(table, row.name, value);
        }
}

// The centre of a shown object with a tap handler, if the screen has one.
bool somethingToTap(const GameHarness& game, std::mt19937& dice, double& x, double& y) {
    std::vector<engine::DisplayObject*> all, live;
    game.engine().root()->collect(all);
    for (auto* o : all)
        if (o->shown() && o->hasTapHandler()) live.push_back(o);
    if (live.empty()) return false;
    const engine::Point c = live[dice() % live.size()]->bounds().centre();
    x = c.x;
    y = c.y;
    return true;
}

// What the monkey does next: one tap (mostly on something that takes taps), sometimes with more
// taps before the next frame on or near the same spot, a back key, or a wait.
std::vector<Action> inventStep(const GameHarness& game, std::mt19937& dice) {
    const unsigned roll = dice() % 100;
    if (roll >= 60) return {{Action::Kind::Wait, 0, 0, kWaits[dice() % std::size(kWaits)]}};
    if (roll >= 55) return {{Action::Kind::Key}};
    Action tap{Action::Kind::Tap};
    if (roll < 10 || !somethingToTap(game, dice, tap.x, tap.y)) {
        tap.x = dice() % 960;
        tap.y = dice() % 640;
    }
    std::vector<Action> step = {tap};
    if (dice() % 6 == 0)
        for (unsigned extra = 1 + dice() % 4; extra > 0; --extra)
            step.push_back({Action::Kind::Tap, tap.x + dice() % 9 - 4.0, tap.y + dice() % 9 - 4.0});
    return step;
}

// Plays `run`; with `invent`, makes up its actions as it goes (from `run.seed`) and records them.
// Returns what went wrong, or empty.
std::string play(MonkeyRun& run, bool invent) {
    std::mt19937 dice(run.seed);
    GameHarness game;
    std::string problem;
    game.engine().director().setLeftoverReport(
        [&problem](const std::string& scene, const std::string& what) {
            if (problem.empty())
                problem = "scene " + scene + " left behind after its teardown: " + what;
        });
    engine::SceneRegistry registry;
    app::registerAllScenes(registry);
    auto goesOn = [&] { return problem.empty() && !game.engine().exited(); };
    auto perform = [&](const Action& a) {
        if (a.kind == Action::Kind::Tap) game.tap(a.x, a.y);
        if (a.kind == Action::Kind::Key) game.key("back");
        if (a.kind == Action::Kind::Wait) game.wait(a.ms);
        if (goesOn() && !registry.find(game.scene()))
            problem = "no known scene shows after \"" + a.line() + "\"";
    };
    try {
        prepareSave(game, run.save, dice);
        game.startAt(run.scene);
        if (!invent) {
            for (const Action& a : run.actions)
                if (goesOn()) perform(a);
            return problem;
        }
        while (goesOn() && run.actions.size() < kActionsPerRun)
            for (const Action& a : inventStep(game, dice)) {
                run.actions.push_back(a);
                if (goesOn()) perform(a);
            }
    } catch (const std::exception& e) {
        problem = std::string("threw: ") + e.what();
    }
    return problem;
}

// The shortest script found that still fails: chunks of actions taken away while it does.
MonkeyRun shrink(MonkeyRun failing) {
    for (std::size_t chunk = failing.actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t at = 0; at + chunk <= failing.actions.size();) {
            MonkeyRun candidate = failing;
            candidate.actions.erase(candidate.actions.begin() + at,
                                    candidate.actions.begin() + at + chunk);
            if (!play(candidate, false).empty())
                failing = candidate;
            else
                at += chunk;
        }
        if (chunk == 1) break;
    }
    return failing;
}

std::string scriptOf(const MonkeyRun& run) {
    static const char* saves[] = {"a fresh save", "everything open", "random rows"};
    std::string out = "# --scene " + run.scene + " --clock 1700000000, " +
                      saves[static_cast<int>(run.save)] + ", seed " + std::to_string(run.seed) +
                      "\n";
    for (const Action& a : run.actions) out += a.line() + "\n";
    return out;
}

TEST(Monkey, RandomPlayOverEveryScreenAndSaveLeavesNothingBehind) {
    const char* seedSetting = std::getenv("DETECTIVE_MONKEY_SEED");
    const unsigned base =
        seedSetting ? static_cast<unsigned>(std::strtoul(seedSetting, nullptr, 10)) : 20261223u;
    engine::SceneRegistry registry;
    app::registerAllScenes(registry);
    int runs = 0, failures = 0;
    long long taps = 0, virtualMs = 0;
    const auto names = registry.names();
    for (std::size_t k = 0; k < names.size(); ++k) {
        MonkeyRun run{names[k], static_cast<Save>(k % 3), base + static_cast<unsigned>(k), {}};
        const std::string problem = play(run, true);
        ++runs;
        for (const Action& a : run.actions) {
            if (a.kind == Action::Kind::Tap) ++taps;
            if (a.kind == Action::Kind::Wait) virtualMs += a.ms;
        }
        if (problem.empty()) continue;
        ++failures;
        MonkeyRun shortest = shrink(run);
        const std::string why = play(shortest, false);
        ADD_FAILURE() << problem << "\nthe shortest script that still fails (" << why << "):\n"
                      << scriptOf(shortest);
    }
    std::cout << "[monkey] seed " << base << ": " << runs << " runs, " << taps << " taps, "
              << virtualMs / 3600000.0 << " virtual hours of waits, " << failures << " failures\n";
}

}  // namespace
