// How the characters look and move while they speak: every line has a look that fits its words,
// the one spoken to stands across from the speaker, and the speaker alone bobs while its line
// lasts, with the sound on or off.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "case/conversation.h"
#include "case/line_looks.h"
#include "case/speaker_bob.h"
#include "feedback_pictures.h"
#include "game/tap_hint.h"
#include "game_harness.h"

namespace {

using cases::Look;
using cases::Who;
using store::Table;
using testing_support::GameHarness;

std::string linePicture(const cases::ConversationScript& script, int line) {
    return script.linePrefix + std::to_string(line) + ".png";
}

TEST(LineLooks, EveryLineHasALookAndItsListenerStandsAcrossFromTheSpeaker) {
    std::set<std::string> said;
    std::map<Who, std::set<Look>> looksOf;
    for (const auto& script : cases::allConversations()) {
        SCOPED_TRACE(script.scene);
        for (int k = 1; k <= static_cast<int>(script.speakers.size()); ++k) {
            const std::string line = linePicture(script, k);
            const Who speaker = script.speakers[k - 1];
            said.insert(line);
            const auto look = cases::lookOfLine(line);
            ASSERT_TRUE(look) << line << " has no look";
            looksOf[speaker].insert(look->speaker);
            if (look->listener == Who::Nobody) continue;
            looksOf[look->listener].insert(look->listenerLook);
            // Drawn in the line picture at the listener's own place: only the small stage
            // leaves room for two, and there the hero stands alone on the right.
            EXPECT_EQ(script.castSize, cases::CastSize::Small) << line;
            EXPECT_NE(look->listener, speaker) << line;
            EXPECT_NE(look->listener == Who::Hero, speaker == Who::Hero)
                << line << ": speaker and listener would stand on one spot";
            EXPECT_NE(std::find(script.cast.begin(), script.cast.end(), look->listener),
                      script.cast.end())
                << line << ": the listener is none of the screen's characters";
        }
    }
    const auto listed = cases::linesWithLooks();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), said)
        << "the table names a line no conversation says";
    looksOf.erase(Who::Nobody);
    for (Who who : {Who::Hero, Who::Mole, Who::Chief, Who::Fox, Who::Rat, Who::Raccoon})
        EXPECT_GE(looksOf[who].size(), 3u) << cases::nameOf(who) << " has too few looks";
}

// The lines whose pictures contradicted their words, or left out whom they speak to.
TEST(LineLooks, LinesLookTheWayTheirWordsSay) {
    struct Case {
        const char* line;
        Look speaker;
        Who listener;
    };
    const Case cases[] = {
        {"game_2_c_end_d3.png", Look::Sad, Who::Hero},             // "I am sorry."
        {"game_1_c_intro_d7.png", Look::Sad, Who::Hero},           // "I am sorry, here is ..."
        {"game_4_c_end_d3.png", Look::Sad, Who::Hero},             // "I am sorry. Can I come ..."
        {"game_3_c_end_d2.png", Look::Sad, Who::Hero},             // "I am sorry, Hen."
        {"game_4_c_intro_d2.png", Look::Cheeky, Who::Hero},        // "It was only a joke!"
        {"game_2_c_intro_d2.png", Look::Cheeky, Who::Hero},        // "You can't catch me!"
        {"game_6_c_intro_d2.png", Look::Cheeky, Who::Hero},        // "here come my paint rockets!"
        {"game_1_c_intro_d1.png", Look::Glad, Who::Rat},           // "Hello, Rat."
        {"game_3_c_intro_d1.png", Look::Glad, Who::Fox},           // "Hello, Fox."
        {"game_4_c_intro_d1.png", Look::Worried, Who::Rat},        // "Rat, did you hide ..."
        {"game_2_c_intro_d1.png", Look::Worried, Who::Raccoon},    // "Stop, Raccoon!"
        {"game_6_c_intro_d1.png", Look::Surprised, Who::Raccoon},  // "Raccoon! Did you ..."
        {"game_2_c_end_d1.png", Look::Glad, Who::Raccoon},         // "We caught you, Raccoon!"
        {"game_3_intro_d1.png", Look::Sad, Who::Nobody},           // "Hen is crying."
        {"game_2_intro_d2.png", Look::Sad, Who::Nobody},           // "Pig is very sad."
    };
    for (const Case& c : cases) {
        const auto look = cases::lookOfLine(c.line);
        ASSERT_TRUE(look) << c.line;
        EXPECT_EQ(look->speaker, c.speaker) << c.line;
        EXPECT_EQ(look->listener, c.listener) << c.line;
    }
}

TEST(ConversationLooks, TheSpeakersFaceForItsLineLiesOverItsPicture) {
    GameHarness game;
    game.startAt("game_2_c_end");
    EXPECT_TRUE(game.shown("murek_small.png"));  // line 1: the hero glad, as its picture is
    game.tap(700, 200);
    EXPECT_TRUE(game.shown("murek_small.png"));
    EXPECT_TRUE(game.shown("murek_small_face_worried.png"));  // "Why did you take Pig's car?"
    game.tap(700, 200);
    EXPECT_TRUE(game.shown("raccoon_small.png"));
    EXPECT_TRUE(game.shown("raccoon_small_face_sad.png"));  // "... I am sorry."
    EXPECT_FALSE(game.shown("murek_small_face_worried.png"));
    game.tap(700, 200);
    EXPECT_FALSE(game.shown("raccoon_small_face_sad.png"));  // line 4: glad, its picture's own
}

// Every frame's place of each shown picture, by file, over `ms` of virtual time.
std::map<std::string, std::vector<double>> placesOver(GameHarness& game, std::int64_t ms) {
    std::map<std::string, std::vector<double>> ys;
    for (std::int64_t t = 0; t < ms; t += 33) {
        game.wait(33);
        for (auto* image : game.images())
            if (image->shown() && !isFeedbackPicture(image->file()))
                ys[image->file()].push_back(image->y);
    }
    return ys;
}

TEST(ConversationLooks, TheSpeakerBobsWhileItsVoiceLastsAndTheOthersStayStill) {
    struct Case {
        const char* scene;
        bool byTap;
        const char* speaker;              // the start of its pictures' names, its face's too
        std::vector<const char*> voices;  // said one after another before the first tap
    };
    const Case cases[] = {
        {"game_4_c_intro", true, "murek_small", {"voices/game_4_c_intro_d1.mp3"}},
        // A won level's praise comes before the first line; the speaker says both.
        {"game_2_c_end",
         false,
         "murek_small",
         {"voices/praise_well_done.mp3", "voices/game_2_c_end_d1.mp3"}},
    };
    for (const Case& c : cases)
        for (int sound : {1, 0}) {
            SCOPED_TRACE(std::string(c.scene) + (sound ? ", sound on" : ", sound off"));
            GameHarness game;
            game.seedSave();
            game.setRow(Table::GameMenu, "sound", sound);
            if (c.byTap)
                game.enterByTap(c.scene);
            else
                game.startAt(c.scene);
            std::int64_t saidMs = 0;
            for (const char* voice : c.voices) {
                const std::int64_t ms = game.engine().audio().lengthMs(voice);
                ASSERT_GT(ms, 0) << voice;
                saidMs += ms;
            }

            for (const auto& [file, ys] : placesOver(game, saidMs - cases::SpeakerBob::kBeatMs)) {
                const auto [low, high] = std::minmax_element(ys.begin(), ys.end());
                if (file.rfind(c.speaker, 0) == 0) {
                    EXPECT_LT(*low, -cases::SpeakerBob::kRise / 2) << "the speaker rises";
                    EXPECT_GE(*low, -cases::SpeakerBob::kRise);
                    EXPECT_DOUBLE_EQ(*high, 0) << "and comes back down between beats";
                } else {
                    EXPECT_DOUBLE_EQ(*low, *high) << file << " moves while another speaks";
                }
            }
            game.wait(2 * cases::SpeakerBob::kBeatMs);
            for (const auto& [file, ys] : placesOver(game, 2 * cases::SpeakerBob::kBeatMs)) {
                const double rest = file == "skip_btn.png"         ? 550
                                    : file == app::kTapHintPicture ? app::kTapHintAt.y
                                                                   : 0;
                for (double y : ys)
                    EXPECT_DOUBLE_EQ(y, rest) << file << " is not still after the line";
            }
            EXPECT_EQ(game.scene(), c.scene) << "the bob never leaves the screen";
        }
}

TEST(ConversationLooks, ATapMidLineSetsTheSpeakerDownAndTheNextOneBobs) {
    GameHarness game;
    game.startAt("game_2_c_end");
    game.wait(cases::SpeakerBob::kBeatMs / 4);
    ASSERT_LT(game.find("murek_small.png")->y, 0);
    game.tap(700, 200);  // line 2, the hero's again, worried: its face bobs with it
    game.wait(cases::SpeakerBob::kBeatMs / 4);
    EXPECT_LT(game.find("murek_small.png")->y, 0);
    EXPECT_DOUBLE_EQ(game.find("murek_small_face_worried.png")->y, game.find("murek_small.png")->y)
        << "the face moves with its character";
    game.tap(700, 200);  // line 3, Raccoon's
    game.wait(cases::SpeakerBob::kBeatMs / 4);
    EXPECT_LT(game.find("raccoon_small.png")->y, 0);
    for (auto* image : game.images())
        if (image->file().rfind("murek_small", 0) == 0) {
            EXPECT_DOUBLE_EQ(image->y, 0) << image->file() << " was not set down";
        }
}

}  // namespace
