// The story file gives every conversation line to the speaker its screen shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Parses the story file into a map from picture name to speaker and words, then checks it against
// tables written out here. Each test calls readStory afresh, so none depends on another's state or
// order. The conversation table fixes who speaks and how many lines there are, a second one covers
// the thank-you pictures, and the last test bounds the word count of whatever was parsed.
struct Line {
    std::string speaker, words;
};

// A file that cannot be opened gives an empty map, so looking up a picture then fails. When a
// picture is listed twice, the later line wins.
std::map<std::string, Line> readStory() {
    std::ifstream in(std::string(DETECTIVE_SOURCE_DIR) + "/tools/assetgen/story.txt");
    std::map<std::string, Line> lines;
    auto trim = [](std::string s) {
        size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
        // Text of spaces alone must return early, because substr throws when it starts at npos.
        // For "  fox " b is 2 and e is 4, which keeps three characters.
        return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
    };
    for (std::string raw; std::getline(in, raw);) {
        if (raw.empty() || raw[0] == '#') continue;
        // With no bar at all, a is npos and a + 1 wraps to 0, so the second search finds nothing
        // either and the line is skipped. Bars after the second stay in the words.
        size_t a = raw.find('|'), b = raw.find('|', a + 1);
        if (b == std::string::npos) continue;
        lines[trim(raw.substr(0, a))] = {trim(raw.substr(a + 1, b - a - 1)),
                                         trim(raw.substr(b + 1))};
    }
    return lines;
}

// Who speaks each line, in order, as the conversation screens show them ("none" is the narrator).
struct Conversation {
    std::string prefix;
    std::string speakers;
};

// A speaker's position is the line's number: the second name under "game_1_intro_d" is checked
// against "game_1_intro_d2.png".
const Conversation kConversations[] = {
    {"game_1_intro_d", "chief mole chief chief hero"},
    {"game_2_intro_d", "mole mole hero hero"},
    {"game_3_intro_d", "chief chief mole hero"},
    {"game_4_intro_d", "chief chief mole chief hero hero"},
    {"game_5_intro_d", "hero fox mole"},
    {"game_6_intro_d", "chief mole hero"},
    {"game_1_c_intro_d", "hero hero rat rat none mole rat"},
    {"game_2_c_intro_d", "hero raccoon mole hero"},
    {"game_3_c_intro_d", "hero fox mole hero"},
    {"game_4_c_intro_d", "hero rat mole"},
    {"game_5_c_intro_d", "fox mole hero"},
    {"game_6_c_intro_d", "hero raccoon mole"},
    {"game_1_b_d", "mole hero hero"},
    {"game_2_b_d", "hero hero hero chief chief hero"},
    {"game_3_b_d", "hero mole hero"},
    {"game_4_b_d", "hero mole hero mole hero chief chief"},
    {"game_5_b_d", "hero mole"},
    {"game_6_b_d", "hero"},
    {"game_1_c_end_d", "hero chief mole hero"},
    {"game_2_c_end_d", "hero hero raccoon raccoon"},
    {"game_3_c_end_d", "hero fox mole"},
    {"game_4_c_end_d", "hero hero rat chief"},
    {"game_5_c_end_d", "chief hero hero"},
    {"game_6_c_end_d", "chief chief hero"},
};

TEST(AssetStory, EveryLineIsSpokenByItsScreensCharacter) {
    auto story = readStory();
    for (const Conversation& conv : kConversations) {
        std::istringstream speakers(conv.speakers);
        std::string speaker;
        for (int k = 1; speakers >> speaker; ++k) {
            std::string name = conv.prefix + std::to_string(k) + ".png";
            auto it = story.find(name);
            ASSERT_NE(it, story.end()) << name << " has no words";
            EXPECT_EQ(it->second.speaker, speaker == "none" ? "narrator" : speaker) << name;
        }
        std::string past =
            conv.prefix +
            std::to_string(std::count(conv.speakers.begin(), conv.speakers.end(), ' ') + 2) +
            ".png";
        EXPECT_EQ(story.count(past), 0u) << past << " is a line no screen shows";
    }
}

TEST(AssetStory, ThankYouLinesComeFromTheLevelAAnimals) {
    auto story = readStory();
    const std::pair<const char*, const char*> thanks[] = {
        {"duck_conv.png", "duck"},  {"pig_conv.png", "pig"}, {"hen_conv.png", "hen"},
        {"rino_conv.png", "rhino"}, {"fox_conv.png", "fox"}, {"bear_conv.png", "bear"}};
    for (auto [picture, animal] : thanks) {
        // This comes before the operator[] below, which would quietly insert an empty entry for an
        // absent picture.
        ASSERT_EQ(story.count(picture), 1u) << picture;
        EXPECT_EQ(story[picture].speaker, animal) << picture;
    }
}

TEST(AssetStory, LinesAreShortEnoughToReadAloudAndFitTheirBubble) {
    for (const auto& [picture, line] : readStory()) {
        std::istringstream words(line.words);
        int count = 0;
        for (std::string w; words >> w;) ++count;
        EXPECT_LE(count, 14) << picture << ": " << line.words;
        EXPECT_GT(count, 0) << picture;
    }
}

}  // namespace
