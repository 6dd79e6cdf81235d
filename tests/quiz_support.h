#pragma once
// The six level B quizzes as a player sees them: what each screen shows and where, which answer
// is right, the order a clock second leads to (worked out here from the drawing rule, not taken
// from the game), and how to enter a quiz as its help screen does.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "clock_search.h"
#include "engine/random.h"
#include "game_harness.h"

namespace quiz_support {

using testing_support::GameHarness;

struct Corner {
    double x, y;
};

// The order entered at `seconds` asks: the generator seeded with the whole seconds, three draws
// thrown away, one more from 1 to `count` thrown away, then each entry drawn until it is new.
inline std::vector<int> orderFor(std::int64_t seconds, int count) {
    engine::Random random;
    random.seed(seconds);
    for (int i = 0; i < 3; ++i) random.between(0, 1);
    random.between(1, count);
    std::vector<int> order;
    while (static_cast<int>(order.size()) < count) {
        const int next = random.between(1, count);
        bool fresh = true;
        for (int seen : order) fresh = fresh && seen != next;
        if (fresh) order.push_back(next);
    }
    return order;
}

// The first clock second from `from` whose order satisfies `wanted`.
inline std::int64_t clockWhere(int count,
                               const std::function<bool(const std::vector<int>&)>& wanted,
                               std::int64_t from = testing_support::kFirstClockSecond) {
    return testing_support::firstSecondWhere(
        [count, &wanted](std::int64_t s) { return wanted(orderFor(s, count)); }, from);
}

struct ShadowQuiz {
    std::string scene;
    int caseNumber;
    std::string prefix;  // of the set pictures
    std::array<int, 5> right;
    double musicVolume;
    std::string screen;
    Corner screenAt;
    std::string tryAgain;

    std::string menu() const { return "game_" + std::to_string(caseNumber) + "_menu"; }
    std::string end() const { return scene + "_end"; }
    std::string shadow(int set) const { return prefix + "set" + std::to_string(set) + "_sh.png"; }
    std::string rightPicture(int set) const {
        return prefix + "set" + std::to_string(set) + "_rgt.png";
    }
    std::string option(int set, int n) const {
        return prefix + "set" + std::to_string(set) + "_op" + std::to_string(n) + ".png";
    }
    // An option of the set that is not the right one.
    int wrong(int set, int nth = 1) const {
        for (int n = 1; n <= 3; ++n)
            if (n != right[set - 1] && --nth == 0) return n;
        return 0;
    }
};

inline const std::vector<ShadowQuiz>& shadowQuizzes() {
    static const std::vector<ShadowQuiz> all = {
        {"game_1_b",
         1,
         "",
         {2, 1, 1, 3, 1},
         0.5,
         "game_1_b_screen.png",
         {42, 42},
         "game_1_b_conv_bg.png"},
        {"game_4_b",
         4,
         "game_4_",
         {2, 3, 1, 2, 1},
         0.75,
         "game_4_b_screen.png",
         {42, 45},
         "game_4_conv.png"},
    };
    return all;
}

inline constexpr Corner kShadowAt{312, 108};
inline constexpr double kOptionX[3] = {224, 402, 581};
inline constexpr double kOptionY = 383;

struct OptionQuizCase {
    std::string scene;
    int caseNumber;
    std::vector<int> files;  // option k's file number is files[k - 1]
    std::vector<Corner> places;
    Corner prompt;
    double firstHeartX;
    Corner pictureAt;
    std::string tryAgain;

    int count() const { return static_cast<int>(files.size()); }
    std::string menu() const { return "game_" + std::to_string(caseNumber) + "_menu"; }
    std::string end() const { return scene + "_end"; }
    std::string picture(int k, const std::string& part) const {
        return scene + "_opt" + std::to_string(files[k - 1]) + "_" + part + ".png";
    }
    std::string shadow(int k) const { return picture(k, "bk"); }
    std::string found(int k) const { return picture(k, "rt"); }
    std::string wrong(int k) const { return picture(k, "wr"); }
    std::string icon(int k) const { return picture(k, "icon"); }
};

inline const std::vector<OptionQuizCase>& optionQuizzes() {
    static const std::vector<OptionQuizCase> all = {
        {"game_2_b",
         2,
         {1, 2, 3, 4, 5},
         {{188, 358}, {490, 372}, {69, 355}, {731, 132}, {190, 133}},
         {740, 380},
         70,
         {42, 42},
         "game_2_conv.png"},
        {"game_3_b",
         3,
         {1, 2, 3, 4, 5, 6},
         {{540, 410}, {552, 258}, {226, 306}, {390, 90}, {52, 61}, {432, 355}},
         {710, 330},
         100,
         {42, 43},
         "game_3_conv.png"},
        {"game_5_b",
         5,
         {1, 2, 3, 4, 5, 6, 7},
         {{280, 46}, {374, 91}, {374, 243}, {280, 243}, {56, 400}, {280, 400}, {119, 243}},
         {710, 72},
         70,
         {42, 43},
         "game_5_conv.png"},
        {"game_6_b",
         6,
         {1, 2, 3, 5, 6, 7, 8, 9, 10},
         {{121, 324},
          {484, 180},
          {640, 280},
          {587, 411},
          {388, 411},
          {111, 373},
          {388, 324},
          {364, 244},
          {121, 120}},
         {676, 60},
         70,
         {42, 42},
         "game_6_conv.png"},
    };
    return all;
}

inline const OptionQuizCase& optionQuiz(const std::string& scene) {
    for (const OptionQuizCase& q : optionQuizzes())
        if (q.scene == scene) return q;
    throw std::runtime_error("no option quiz " + scene);
}

// The k-th image of `file` in the scene, shown or not.
inline engine::Image* imageOf(const GameHarness& game, const std::string& file, int nth = 1) {
    for (engine::Image* i : game.images())
        if (i->file() == file && --nth == 0) return i;
    return nullptr;
}

inline bool tappable(const GameHarness& game, const std::string& file) {
    const engine::Image* i = imageOf(game, file);
    return i && i->hasTapHandler();
}

inline double alphaOf(const GameHarness& game, const std::string& file) {
    const engine::Image* i = imageOf(game, file);
    return i ? i->alpha : -1;
}

// Enters the quiz as its help screen does, on the clock second `seconds`, with the case menu and
// the end screen standing in for the real ones.
inline void enterQuiz(GameHarness& game, const std::string& scene, const std::string& menu,
                      std::int64_t seconds, bool soundOn = true) {
    game.setRow(store::Table::GameMenu, "sound", soundOn ? 1 : 0);
    game.standIn(menu);
    game.standIn(scene + "_end");
    game.setClock(seconds);
    game.enterByTap(scene);
}

// The console lines after the scene's name, as numbers.
inline std::vector<int> orderOnConsole(const GameHarness& game, const std::string& scene,
                                       int count) {
    const auto& lines = game.console();
    std::vector<int> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != scene) continue;
        out.clear();
        for (std::size_t j = i + 1; j < lines.size() && j <= i + count; ++j)
            out.push_back(std::stoi(lines[j]));
    }
    return out;
}

inline int indexOf(const GameHarness& game, const std::string& file) {
    const auto all = game.images();
    for (std::size_t k = 0; k < all.size(); ++k)
        if (all[k]->file() == file) return static_cast<int>(k);
    return -1;
}

// Every image of the scene, bottom to top, shown or not.
inline std::vector<std::string> fileOrder(const GameHarness& game) {
    std::vector<std::string> out;
    for (const engine::Image* i : game.images()) out.push_back(i->file());
    return out;
}

inline bool anythingSounds(const GameHarness& game) {
    for (int c = 1; c <= engine::Mixer::kChannels; ++c)
        if (!game.playing(c).empty()) return true;
    return false;
}

// The try-again overlay shows over everything, and nothing but its background takes taps.
inline void expectTryAgainOnTop(GameHarness& game, const std::string& background) {
    EXPECT_EQ(alphaOf(game, background), 1);
    EXPECT_EQ(alphaOf(game, "try_again.png"), 1);
    const auto all = game.images();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all.back()->file(), "try_again.png");
    EXPECT_EQ(all[all.size() - 2]->file(), background);
    EXPECT_TRUE(tappable(game, background));
    EXPECT_FALSE(tappable(game, "try_again.png"));
    EXPECT_FALSE(tappable(game, "game_menubtn.png"));
    EXPECT_EQ(game.mixer().state(1), engine::ChannelState::Paused);
}

// On a quiz just entered with the sound on: the music plays twice, then stays silent while the
// screen waits.
inline void expectMusicTwiceThenSilence(GameHarness& game, const std::string& scene) {
    const std::int64_t length = game.mixer().lengthOf(game.mixer().soundOn(1));
    ASSERT_GT(length, 0);
    game.wait(length + 500);
    EXPECT_EQ(game.playing(1), "main_menu_Case_1_2.mp3");
    game.wait(length);
    EXPECT_EQ(game.playing(1), "");
    EXPECT_EQ(game.scene(), scene);
}

// Runs exactly n frames (a frame is 1000/30 ms).
inline void waitFrames(GameHarness& game, int n) { game.wait(n * 1000LL / 30); }

// Taps the point, wherever it lies.
inline void tapAt(GameHarness& game, const Corner& at) { game.tap(at.x, at.y); }

}  // namespace quiz_support
