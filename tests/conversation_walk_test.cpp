// Every story intro, level-C intro and end screen walked through each of its steps: which line
// and which character show after each count, the drawing order, the music, the rows written on
// entry and the scene reached at the leave count.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "feedback_pictures.h"
#include "game_harness.h"

namespace {

using store::Table;
using testing_support::GameHarness;

// One conversation screen and what the walk expects of it. The step list also sets the length of
// the walk: one tap follows each step and the last tap must reach `next`, so a screen with three
// steps is left on the third tap.
struct Member {
    const char* scene;
    const char* background;
    const char* order;  // the kinds of pictures, bottom to top
    // Two tokens split by one space: the line, "d" and its number or "-" for none, then the
    // character or "-" for none. "- hero" is a character before any line, "d5 -" a line with
    // nobody beside it.
    std::vector<const char*>
        steps;  // shown on entry, then after each tap: "d2 mole", "- hero", "d5 -"
    const char* next;
    std::vector<const char*> writes;  // rows set to 1 on entry, as "table row"
};

// What a group of screens has in common. The constants below fill it by position, so a new field
// has to be added to each of them in the same place.
struct Family {
    bool enteredByTap;
    const char* size;  // character pictures
    const char* music;
    bool tapHint;
    // The returned prefix has to end in "d", because linePicture() appends just the number:
    // "game_2_intro_d" and "d3" give "game_2_intro_d3.png".
    std::string (*linePrefix)(const std::string& scene);
};

std::string sceneAndD(const std::string& scene) { return scene + "_d"; }
// "game_4_b_end" says its lines in "game_4_b_d1.png" and on.
std::string levelBAndD(const std::string& scene) {
    // Cuts the four characters of "_end", so "game_4_b_end" becomes "game_4_b_d". A scene name
    // with another ending would lose the wrong characters.
    return scene.substr(0, scene.size() - 4) + "_d";
}

// The hero's files are named "murek", so "hero" and "small" give "murek_small.png"; other names go
// into the file name unchanged.
std::string characterPicture(const std::string& who, const std::string& size) {
    return (who == "hero" ? std::string("murek") : who) + "_" + size + ".png";
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// The flags of both save tables at one moment, so that the state before entry can be compared with
// the state after it.
struct Snapshot {
    std::map<std::string, int> rows;  // "table row" -> flag
};

// The table's name is part of the key, so a row name found in both tables would keep two separate
// entries.
Snapshot snapshot(GameHarness& game) {
    Snapshot s;
    for (Table t : {Table::GameMenu, Table::GameOne})
        for (const auto& r : game.save().read(t))
            s.rows[std::string(t == Table::GameMenu ? "game_menu " : "game_one ") + r.name] =
                r.value;
    return s;
}

// Walks one screen from entry to leaving. A failed ASSERT inside a helper ends that helper alone,
// and run() carries on with its next check; one in run() itself ends this screen's walk, and the
// calling loop goes on to the next member.
class ConversationWalk {
  public:
    ConversationWalk(const Family& family, const Member& member)
        : family_(family), member_(member) {}

    void run() {
        SCOPED_TRACE(member_.scene);
        GameHarness game;
        game.seedSave();
        game.standIn(member_.next);
        // Taken after the save is seeded and before the screen is entered. The rows are written on
        // entry, so a later snapshot would already hold them and no change would show.
        const Snapshot before = snapshot(game);
        if (family_.enteredByTap) {
            game.enterByTap(member_.scene);
        } else {
            game.startAt(member_.scene);
        }
        // The checks below describe this screen, so they would mean nothing if entry had ended up
        // elsewhere.
        ASSERT_EQ(game.scene(), member_.scene);

        expectWrites(before, snapshot(game));
        EXPECT_EQ(orderOf(game), member_.order);
        // Looks at hidden pictures too: the line pictures are expected to exist from entry on, in
        // number order, whichever of them is showing.
        EXPECT_EQ(linePictures(game), expectedLinePictures());
        EXPECT_EQ(game.playing(1), family_.music);
        EXPECT_DOUBLE_EQ(game.mixer().volume(1), 0.75);

        // Each round checks the current step and then taps, so step i is what shows after i taps.
        // With four steps the rounds check 0, 1, 2 and 3 taps, and the fourth tap leaves.
        for (std::size_t i = 0; i < member_.steps.size(); ++i) {
            SCOPED_TRACE(i == 0 ? std::string("on entry") : "after tap " + std::to_string(i));
            // Faces are set apart because the step strings don't say which lines have one. The
            // remaining pictures must match the step exactly.
            const auto [faces, others] = facesApart(withoutFeedback(game.shownImages()));
            EXPECT_EQ(others, expectedShown(member_.steps[i]));
            expectFaceOfTheSpeakerAlone(faces, member_.steps[i]);
            game.wait(100);
            game.tap(700, 200);
            // The last tap is left out here, since it is the one that should change the scene;
            // that is checked after the loop.
            if (i + 1 < member_.steps.size()) {
                ASSERT_EQ(game.scene(), member_.scene);
            }
        }
        EXPECT_EQ(game.scene(), member_.next);
        EXPECT_EQ(game.console().back(), member_.next);
        EXPECT_EQ(game.playing(1), "") << "the music stops on leaving";
    }

  private:
    // The faces laid over a character's picture for its look, apart from the other pictures.
    static std::pair<std::vector<std::string>, std::vector<std::string>> facesApart(
        const std::vector<std::string>& shown) {
        // The other pictures are sorted because expectedShown() sorts its list as well; this
        // comparison is about which pictures show, while orderOf() checks the drawing order.
        std::vector<std::string> faces, others;
        for (const auto& file : shown)
            (file.find("_face_") != std::string::npos ? faces : others).push_back(file);
        return {faces, sorted(others)};
    }

    // At most one face shows, and only over the character shown at that step.
    void expectFaceOfTheSpeakerAlone(const std::vector<std::string>& faces,
                                     const std::string& step) const {
        // The message is built only when the check fails, so front() and back() are not called on
        // an empty list.
        ASSERT_LE(faces.size(), 1u) << faces.front() << " and " << faces.back();
        // No face is a valid result: a line may use the look already drawn in the character's own
        // picture.
        if (faces.empty()) return;
        const std::string who = step.substr(step.find(' ') + 1);
        ASSERT_NE(who, "-") << faces.front() << " shows with no character";
        const std::string picture = characterPicture(who, family_.size);
        // Drops ".png" and tests how the face's name begins: for "murek_small.png" it must start
        // with "murek_small_face_".
        EXPECT_EQ(faces.front().rfind(picture.substr(0, picture.size() - 4) + "_face_", 0), 0u)
            << faces.front() << " over " << picture;
    }

    std::string linePicture(const std::string& token) const {
        return family_.linePrefix(member_.scene) + token.substr(1) + ".png";
    }

    // Builds the full list for a step, so an extra picture fails as surely as a missing one. With
    // the tap hint, "- hero" gives five files: background, skip button, shadow, hint and the hero.
    std::vector<std::string> expectedShown(const std::string& step) const {
        std::istringstream in(step);
        std::string line, who;
        in >> line >> who;
        std::vector<std::string> out = {member_.background, "skip_btn.png", "main_bg_shadow.png"};
        if (family_.tapHint) out.push_back("tap.png");
        if (line != "-") out.push_back(linePicture(line));
        if (who != "-") out.push_back(characterPicture(who, family_.size));
        return sorted(out);
    }

    // The highest line number in the steps is taken as the number of line pictures. atoi stops at
    // the space, so "d7 rat" counts as 7, and steps starting with "-" are passed over.
    std::vector<std::string> expectedLinePictures() const {
        int lines = 0;
        for (const char* step : member_.steps)
            if (step[0] == 'd') lines = std::max(lines, std::atoi(step + 1));
        std::vector<std::string> out;
        for (int k = 1; k <= lines; ++k) out.push_back(linePicture("d" + std::to_string(k)));
        return out;
    }

    std::vector<std::string> linePictures(const GameHarness& game) const {
        std::vector<std::string> out;
        const std::string prefix = family_.linePrefix(member_.scene);
        for (auto* image : game.images())
            if (image->file().rfind(prefix, 0) == 0) out.push_back(image->file());
        return out;
    }

    // An unknown file gets a kind holding its own name, so a stray picture breaks the order check
    // and is named in the failure.
    std::string kindOf(const std::string& file) const {
        if (file == member_.background) return "bg";
        if (file.rfind(family_.linePrefix(member_.scene), 0) == 0) return "lines";
        if (file == "skip_btn.png") return "skip";
        if (file == "main_bg_shadow.png") return "shade";
        if (file == "tap.png") return "tap";
        if (file.ends_with(std::string("_") + family_.size + ".png")) return "cast";
        if (file.find(std::string("_") + family_.size + "_face_") != std::string::npos)
            return "cast";
        return "other:" + file;
    }

    // Neighbours of one kind merge into one word, so five line pictures in a row read as "lines".
    // A kind that returns after another is listed again, which shows a picture drawn outside its
    // group. Feedback pictures are skipped before the comparison and so don't split a run.
    std::string orderOf(const GameHarness& game) const {
        std::string out, last;
        for (auto* image : game.images()) {
            if (isFeedbackPicture(image->file())) continue;
            const std::string kind = kindOf(image->file());
            if (kind == last) continue;
            out += (out.empty() ? "" : " ") + kind;
            last = kind;
        }
        return out;
    }

    // Compares whole tables, not just the listed rows: an unlisted row that changes on entry fails
    // too, and an empty list means that entry may change nothing.
    void expectWrites(const Snapshot& before, const Snapshot& after) const {
        std::map<std::string, int> expected = before.rows;
        for (const char* row : member_.writes) {
            ASSERT_EQ(before.rows.count(row), 1u) << row;
            EXPECT_EQ(before.rows.at(row), 0) << row << " is 0 in a fresh save, so the write shows";
            expected[row] = 1;
        }
        EXPECT_EQ(after.rows, expected);
    }

    // References, not copies: the family and member must outlive the walk. The tests build each
    // walk as a temporary and run it in the same statement, while both still exist.
    const Family& family_;
    const Member& member_;
};

const Family kStoryIntro = {true, "big", "game_menu_conv_start.mp3", true, sceneAndD};
const Family kLevelCIntro = {true, "small", "game_menu_conv_start.mp3", true, sceneAndD};
// The one family whose line files leave "_end" out of their names; level C's end screens keep it,
// as in "game_2_c_end_d3.png".
const Family kLevelBEnd = {false, "small", "game_menu_conv_start.mp3", true, levelBAndD};
const Family kLevelCEnd = {false, "small", "game_in_conv_end.mp3", true, sceneAndD};

TEST(ConversationWalk, StoryIntrosShowLineOneAtOnceAndLeaveForTheirCaseMenu) {
    // Two drawing orders are in use: the first intro has its lines beneath the characters, the
    // other five have them on top of everything else.
    const char* linesUnder = "bg lines cast skip shade tap";
    const char* linesOnTop = "bg cast skip shade tap lines";
    const std::vector<Member> members = {
        {"game_1_intro",
         "main_bg.png",
         linesUnder,
         {"d1 chief", "d2 mole", "d3 chief", "d4 chief", "d5 hero"},
         "game_1_menu",
         {}},
        {"game_2_intro",
         "main_bg.png",
         linesOnTop,
         {"d1 mole", "d2 mole", "d3 hero", "d4 hero"},
         "game_2_menu",
         {}},
        {"game_3_intro",
         "main_bg.png",
         linesOnTop,
         {"d1 chief", "d2 chief", "d3 mole", "d4 hero"},
         "game_3_menu",
         {}},
        {"game_4_intro",
         "main_bg.png",
         linesOnTop,
         {"d1 chief", "d2 chief", "d3 mole", "d4 chief", "d5 hero", "d6 hero"},
         "game_4_menu",
         {}},
        {"game_5_intro",
         "game_5_menu_bg.png",
         linesOnTop,
         {"d1 hero", "d2 fox", "d3 mole"},
         "game_5_menu",
         {}},
        {"game_6_intro",
         "main_bg.png",
         linesOnTop,
         {"d1 chief", "d2 mole", "d3 hero"},
         "game_6_menu",
         {}},
    };
    for (const Member& m : members) ConversationWalk(kStoryIntro, m).run();
}

TEST(ConversationWalk, LevelCIntrosNeedOneTapForLineTwoAndLeaveForTheHelpScreen) {
    // Shared by the six screens. In the first one, step "d5 -" also demands that no face shows, as
    // there is no character for it to lie on.
    const char* order = "bg lines cast skip shade tap";
    // The opening tap counts as 1 and changes nothing, so line 1 is listed once.
    const std::vector<Member> members = {
        {"game_1_c_intro",
         "game_1_c_conv_bg.png",
         order,
         {"d1 hero", "d2 hero", "d3 rat", "d4 rat", "d5 -", "d6 mole", "d7 rat"},
         "game_1_c_help",
         {}},
        {"game_2_c_intro",
         "game_2_c_conv.png",
         order,
         {"d1 hero", "d2 raccoon", "d3 mole", "d4 hero"},
         "game_2_c_help",
         {}},
        {"game_3_c_intro",
         "game_3_c_conv.png",
         order,
         {"d1 hero", "d2 fox", "d3 mole", "d4 hero"},
         "game_3_c_help",
         {}},
        {"game_4_c_intro",
         "game_4_c_conv.png",
         order,
         {"d1 hero", "d2 rat", "d3 mole"},
         "game_4_c_help",
         {}},
        {"game_5_c_intro",
         "game_5_c_conv.png",
         order,
         {"d1 fox", "d2 mole", "d3 hero"},
         "game_5_c_help",
         {}},
        {"game_6_c_intro",
         "game_6_c_conv.png",
         order,
         {"d1 hero", "d2 raccoon", "d3 mole"},
         "game_6_c_help",
         {}},
    };
    for (const Member& m : members) ConversationWalk(kLevelCIntro, m).run();
}

TEST(ConversationWalk, LevelBEndsOpenLevelCOnEntryAndLeaveForTheCaseMenu) {
    const char* order = "bg lines cast skip shade tap";
    // Each screen sets its own case's level C row in the game_one table. The last has a single
    // line, so its first tap already leaves.
    const std::vector<Member> members = {
        {"game_1_b_end",
         "game_1_b_conv_bg.png",
         order,
         {"d1 mole", "d2 hero", "d3 hero"},
         "game_1_menu",
         {"game_one game_1_c"}},
        {"game_2_b_end",
         "game_2_conv.png",
         order,
         {"d1 hero", "d2 hero", "d3 hero", "d4 chief", "d5 chief", "d6 hero"},
         "game_2_menu",
         {"game_one game_2_c"}},
        {"game_3_b_end",
         "game_3_conv.png",
         order,
         {"d1 hero", "d2 mole", "d3 hero"},
         "game_3_menu",
         {"game_one game_3_c"}},
        {"game_4_b_end",
         "game_4_conv.png",
         order,
         {"d1 hero", "d2 mole", "d3 hero", "d4 mole", "d5 hero", "d6 chief", "d7 chief"},
         "game_4_menu",
         {"game_one game_4_c"}},
        {"game_5_b_end",
         "game_5_conv.png",
         order,
         {"d1 hero", "d2 mole"},
         "game_5_menu",
         {"game_one game_5_c"}},
        {"game_6_b_end",
         "game_6_conv.png",
         order,
         {"d1 hero"},
         "game_6_menu",
         {"game_one game_6_c"}},
    };
    for (const Member& m : members) ConversationWalk(kLevelBEnd, m).run();
}

TEST(ConversationWalk, LevelCEndsOpenTheNextCaseWhereTheLevelDidNotAndLeaveForTheCaseBoard) {
    // Five of the six screens draw the skip button beneath the characters; the sixth has it above
    // them and spells out its own order.
    const char* skipUnder = "bg lines skip cast shade tap";
    const std::vector<Member> members = {
        {"game_1_c_end",
         "game_1_c_conv_bg.png",
         skipUnder,
         {"- hero", "d1 hero", "d2 chief", "d3 mole", "d4 hero"},
         "game_menu",
         {}},
        {"game_2_c_end",
         "game_2_c_conv.png",
         skipUnder,
         {"d1 hero", "d2 hero", "d3 raccoon", "d4 raccoon"},
         "game_menu",
         {}},
        {"game_3_c_end",
         "game_3_c_conv.png",
         skipUnder,
         {"d1 hero", "d2 fox", "d3 mole"},
         "game_menu",
         {"game_menu game_4"}},
        {"game_4_c_end",
         "game_4_c_conv.png",
         skipUnder,
         {"d1 hero", "d2 hero", "d3 rat", "d4 chief"},
         "game_menu",
         {"game_menu game_5"}},
        {"game_5_c_end",
         "game_5_conv.png",
         skipUnder,
         {"d1 chief", "d2 hero", "d3 hero"},
         "game_menu",
         {"game_menu game_6"}},
        {"game_6_c_end",
         "game_6_c_conv.png",
         "bg lines cast skip shade tap",
         {"d1 chief", "d2 chief", "d3 hero"},
         "game_menu",
         {}},
    };
    for (const Member& m : members) ConversationWalk(kLevelCEnd, m).run();
}

}  // namespace
