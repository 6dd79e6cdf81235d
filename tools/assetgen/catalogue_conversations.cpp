// Conversation screens: line pictures, the cast, and the backgrounds they are told on.

#include <string>

#include "catalogue.h"
#include "draw_conversation.h"
#include "draw_scenes.h"
#include "draw_vehicles.h"

namespace assetgen {

using namespace sizes;

namespace {

// How many line pictures each conversation has, case 1 to 6, and on which stage it is told.
struct ConversationFamily {
    const char* infix;  // between "game_N_" and the line number
    int lines[6];
    Stage stage;
};

const ConversationFamily kFamilies[] = {
    {"intro_d", {5, 4, 4, 6, 3, 3}, Stage::Big},
    {"c_intro_d", {7, 4, 4, 3, 3, 3}, Stage::Small},
    {"b_d", {3, 6, 3, 7, 2, 1}, Stage::Small},
    {"c_end_d", {4, 4, 3, 4, 3, 3}, Stage::Small},
};

struct CastRow {
    const char* name;
    Species who;
    Stage stage;
};

const CastRow kCast[] = {
    {"murek_big.png", Species::Hero, Stage::Big},
    {"chief_big.png", Species::Chief, Stage::Big},
    {"mole_big.png", Species::Mole, Stage::Big},
    {"fox_big.png", Species::Fox, Stage::Big},
    {"murek_small.png", Species::Hero, Stage::Small},
    {"chief_small.png", Species::Chief, Stage::Small},
    {"mole_small.png", Species::Mole, Stage::Small},
    {"fox_small.png", Species::Fox, Stage::Small},
    {"rat_small.png", Species::Rat, Stage::Small},
    {"raccoon_small.png", Species::Raccoon, Stage::Small},
};

bool lineOf(const Story& story, const std::string& name, Line* line, std::string* error) {
    const Line* found = story.find(name);
    if (!found) {
        *error = "story.txt has no words for " + name;
        return false;
    }
    *line = *found;
    return true;
}

// Level C conversations happen where the action is. In case 1 the broken robot stands on the
// shop floor between the speakers, where neither of them hides it.
void drawActionConversationBackground(Canvas& c, int caseNumber) {
    if (caseNumber != 1) {
        drawPlace(c, placeOfCase(caseNumber), {0, 0, 960, 640}, View::Action);
        return;
    }
    drawPlace(c, Place::ToyShop, {0, 0, 960, 640});
    drawRobot(c, {385, 330, 190, 240}, RobotState::Broken);
}

}  // namespace

std::string thanksPicture(int caseNumber) {
    static const char* const kThanks[6] = {"duck_conv.png", "pig_conv.png", "hen_conv.png",
                                           "rino_conv.png", "fox_conv.png", "bear_conv.png"};
    return kThanks[caseNumber - 1];
}

std::string caseConversationBackground(int caseNumber) {
    return caseNumber == 1 ? "game_1_b_conv_bg.png"
                           : "game_" + std::to_string(caseNumber) + "_conv.png";
}

bool addConversationPictures(Catalogue& out, const Story& story, std::string* error) {
    for (const ConversationFamily& family : kFamilies)
        for (int n = 1; n <= 6; ++n)
            for (int k = 1; k <= family.lines[n - 1]; ++k) {
                std::string name =
                    "game_" + std::to_string(n) + "_" + family.infix + std::to_string(k) + ".png";
                Line line;
                if (!lineOf(story, name, &line, error)) return false;
                out.add(name, kScreen, [line, stage = family.stage](Canvas& c) {
                    drawSpeech(c, line.speaker, line.words, stage);
                });
            }
    for (const CastRow& row : kCast)
        out.add(row.name, kScreen,
                [who = row.who, stage = row.stage](Canvas& c) { drawCastMember(c, who, stage); });
    for (int n = 1; n <= 6; ++n) {
        Line line;
        const std::string thanks = thanksPicture(n);
        if (!lineOf(story, thanks, &line, error)) return false;
        Species who;
        if (!speciesFromName(line.speaker, &who)) {
            *error = "story.txt: " + thanks + " needs an animal speaker";
            return false;
        }
        out.add(thanks, kScreen, [line, who](Canvas& c) {
            drawCastMember(c, who, Stage::Big);
            drawSpeech(c, line.speaker, line.words, Stage::Big);
        });
    }
    // Backgrounds: the level A and B conversations happen at the case's place, level C's at the
    // place of the action.
    for (int n = 1; n <= 6; ++n) {
        std::string first = caseConversationBackground(n);
        std::string second =
            n == 1 ? "game_1_c_conv_bg.png" : "game_" + std::to_string(n) + "_c_conv.png";
        out.add(first, kScreen, [n](Canvas& c) { drawPlace(c, placeOfCase(n), {0, 0, 960, 640}); });
        out.add(second, kScreen, [n](Canvas& c) { drawActionConversationBackground(c, n); });
    }
    return true;
}

}  // namespace assetgen
