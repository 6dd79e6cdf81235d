#pragma once
// The cases of the game, one definition each: what its three levels are, who and what its
// screens show, where it stands on the case board, and when its won level C opens the next case.
// Every family's per-case rows, the save's rows, the advert names and the help pages are made
// from this table, so a new case is one more entry here (and its art and story).

#include <optional>
#include <vector>

namespace game {

enum class PuzzleKind { Swap, Rotation, Sliding };
enum class QuizKind { ShadowMatch, Option };
enum class ActionKind { Robot, Car, Egg, Bomb, Boat, Train };

// When a won level C opens the next case: as the level is won, as its end conversation opens,
// or asked at both (the second finds it open and writes nothing).
enum class NextCaseOpens { OnWin, OnEndScreen, OnWinAndEndScreen };

// The colour the generator draws a case's cards, title and menu board in.
enum class CaseColour { Teal, Red, Amber, Purple, Blue, Green };

struct BoardSpot {
    double x;
    double y;
};

struct CaseDefinition {
    int number;
    // What the generator writes on the case's pictures: its card on the case board, its case
    // menu's title, and its level C card.
    const char* shortName;
    const char* title;
    const char* actionLabel;
    CaseColour colour;
    PuzzleKind puzzle;
    QuizKind quiz;
    ActionKind action;
    const char* thanks;              // the animal who thanks the detective for the solved puzzle
    const char* conversation;        // the puzzle's conversation; level B's try-again and end
    const char* actionConversation;  // level C's intro, try-again and end
    BoardSpot boardSpot;             // the top-left corner of its button on the case board
    NextCaseOpens nextCaseOpens;
    // The first case's menu and story keep the back key from the screens after them, as the
    // phone game did; the others leave it alone.
    bool takesBackKey = false;
    // Case 1's puzzle leaves the jingle's channel at whatever volume it had; its quiz plays the
    // music at half volume.
    bool puzzleLeavesJingleChannel = false;
    std::optional<double> quizMusicVolume = std::nullopt;
};

class CaseTable {
  public:
    // Cases in the order they are played; numbers count up from 1.
    explicit CaseTable(std::vector<CaseDefinition> cases);

    const std::vector<CaseDefinition>& cases() const { return cases_; }
    int count() const { return static_cast<int>(cases_.size()); }
    bool has(int number) const { return number >= 1 && number <= count(); }
    // A case the table does not have is a fault of the game (see game/name_check.h); the first
    // case stands in for it.
    const CaseDefinition& at(int number) const;
    bool isLast(int number) const { return number == count(); }

  private:
    std::vector<CaseDefinition> cases_;
};

// The cases this run plays: the game's own, unless a table has been put in their place.
const CaseTable& playedCases();

// Puts `table` in place of the played cases for this object's lifetime: a test's own cases.
class CasesInPlace {
  public:
    explicit CasesInPlace(const CaseTable& table);
    ~CasesInPlace();
    CasesInPlace(const CasesInPlace&) = delete;
    CasesInPlace& operator=(const CasesInPlace&) = delete;

  private:
    const CaseTable* before_;
};

}  // namespace game
