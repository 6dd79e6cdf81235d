/*
 * Holds the game's six cases and decides which table the rest of the game reads. playedCases gives
 * the built-in table unless a CasesInPlace object has pointed inPlace at another one. Each table
 * checks its numbering as it is built, because lookups turn a case number straight into an index.
 * The current choice is one pointer shared by the whole program, so a change shows at the next
 * playedCases call.
 */
#include "game/case_table.h"

#include <string>

#include "game/name_check.h"

namespace game {

namespace {

using enum PuzzleKind;
using enum QuizKind;
using enum ActionKind;
using enum NextCaseOpens;

// Built on the first call and kept until the program ends, so references to its rows stay good. A
// table put in place before that call delays the building, and with it the numbering check.
const CaseTable& gameCases() {
    static const CaseTable table({
        {.number = 1,
         .shortName = "Robot",
         .title = "Case 1: The broken robot",
         .actionLabel = "Robots!",
         .colour = CaseColour::Teal,
         .puzzle = Swap,
         .quiz = ShadowMatch,
         .action = Robot,
         .thanks = "duck_conv.png",
         .conversation = "game_1_b_conv_bg.png",
         .actionConversation = "game_1_c_conv_bg.png",
         .boardSpot = {173, 91},
         .nextCaseOpens = OnWin,
         .takesBackKey = true,
         .puzzleLeavesJingleChannel = true,
         .quizMusicVolume = 0.5},
        {.number = 2,
         .shortName = "Car",
         .title = "Case 2: The car chase",
         .actionLabel = "Car chase",
         .colour = CaseColour::Red,
         .puzzle = Rotation,
         .quiz = Option,
         .action = Car,
         .thanks = "pig_conv.png",
         .conversation = "game_2_conv.png",
         .actionConversation = "game_2_c_conv.png",
         .boardSpot = {387, 91},
         .nextCaseOpens = OnWin},
        {.number = 3,
         .shortName = "Eggs",
         .title = "Case 3: The hen's eggs",
         .actionLabel = "Eggs",
         .colour = CaseColour::Amber,
         .puzzle = Sliding,
         .quiz = Option,
         .action = Egg,
         .thanks = "hen_conv.png",
         .conversation = "game_3_conv.png",
         .actionConversation = "game_3_c_conv.png",
         .boardSpot = {602, 91},
         .nextCaseOpens = OnEndScreen},
        {.number = 4,
         .shortName = "Bombs",
         .title = "Case 4: Bombs in the room",
         .actionLabel = "Bombs",
         .colour = CaseColour::Purple,
         .puzzle = Swap,
         .quiz = ShadowMatch,
         .action = Bomb,
         .thanks = "rino_conv.png",
         .conversation = "game_4_conv.png",
         .actionConversation = "game_4_c_conv.png",
         .boardSpot = {173, 315},
         .nextCaseOpens = OnEndScreen},
        {.number = 5,
         .shortName = "Boat",
         .title = "Case 5: The boat at sea",
         .actionLabel = "Boat",
         .colour = CaseColour::Blue,
         .puzzle = Rotation,
         .quiz = Option,
         .action = Boat,
         .thanks = "fox_conv.png",
         .conversation = "game_5_conv.png",
         .actionConversation = "game_5_c_conv.png",
         .boardSpot = {387, 315},
         .nextCaseOpens = OnWinAndEndScreen},
        {.number = 6,
         .shortName = "Train",
         .title = "Case 6: The train",
         .actionLabel = "Train",
         .colour = CaseColour::Green,
         .puzzle = Sliding,
         .quiz = Option,
         .action = Train,
         .thanks = "bear_conv.png",
         .conversation = "game_6_conv.png",
         .actionConversation = "game_6_c_conv.png",
         .boardSpot = {602, 315},
         .nextCaseOpens = OnWin},
    });
    return table;
}

// Null means the game's own cases are played. It only borrows the table it points to.
const CaseTable* inPlace = nullptr;

}  // namespace

// Entry k must carry number k + 1, since at() finds rows by position: a table numbered 1, 3 is
// reported at entry 2.
CaseTable::CaseTable(std::vector<CaseDefinition> cases) : cases_(std::move(cases)) {
    for (int k = 0; k < count(); ++k)
        if (cases_[k].number != k + 1)
            unknownName("case table: entry " + std::to_string(k + 1) + " is numbered " +
                        std::to_string(cases_[k].number));
}

const CaseDefinition& CaseTable::at(int number) const {
    if (!has(number)) {
        unknownName("the game asked for case " + std::to_string(number) +
                    ", which it does not have");
        // Reached when the report returns, so callers still get a real row: with six cases,
        // numbers 0 and 7 both give case 1.
        return cases_.front();
    }
    return cases_[number - 1];
}

const CaseTable& playedCases() { return inPlace ? *inPlace : gameCases(); }

// The old pointer is saved before the new one is set. Only the address is kept, so the table must
// outlive this object.
CasesInPlace::CasesInPlace(const CaseTable& table) : before_(inPlace) { inPlace = &table; }
// Nested replacements must end in reverse order, or an outer table's pointer would be put back too
// late.
CasesInPlace::~CasesInPlace() { inPlace = before_; }

}  // namespace game
