/*
 * Runs the puzzles whose pieces already lie in place but are turned, one table row per case. A tap
 * adds a quarter turn to the piece's angle in turns_ and copies it to the picture. A timed look at
 * those angles hands over to the puzzle frame's completion once all are zero.
 */
#include "levels/puzzle/rotation_puzzle.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "case/case_names.h"
#include "engine/geometry.h"
#include "game/register_family.h"
#include "game/scene_names.h"
#include "game/screen.h"
#include "levels/puzzle/puzzle_frame.h"
#include "levels/puzzle/puzzle_layout.h"

namespace levels {

namespace {

constexpr int kPieces = static_cast<int>(layout::RotationPieces().size());

struct RotationRow {
    int caseNumber;
    const char* board;
    engine::Point boardAt;
    layout::RotationPieces places;
};

const std::vector<RotationRow> kRotationPuzzles = {
    {2, "game_2_a_bg.png", {42, 42}, layout::kRotationCase2},
    {5, "game_5_a_bg.png", {46, 43}, layout::kRotationCase5},
};

// Clockwise degrees each piece starts at, the same in both cases.
constexpr std::array<std::array<int, kPieces>, 3> kStartTurns = {{
    {90, 270, 180, 270, 90, 180, 0, 90},
    {270, 180, 90, 90, 180, 90, 270, 180},
    {180, 90, 270, 90, 180, 0, 180, 270},
}};

constexpr int kQuarter = 90;
constexpr int kWhole = 360;
constexpr std::int64_t kCheckMs = 100;

class RotationPuzzle : public PuzzleFrame {
  public:
    RotationPuzzle(engine::Engine& engine, const RotationRow& row)
        : PuzzleFrame(engine, row.caseNumber) {
        addBackground();
        image(row.board, row.boardAt.x, row.boardAt.y);
        addMenuButton();
        addPreviewButton();
        for (int k = 1; k <= kPieces; ++k) {
            const layout::Corner& at = row.places[k - 1];
            auto piece =
                addControl(cases::caseScene(row.caseNumber, "a_" + std::to_string(k) + ".png"),
                           at.x, at.y, [this, k] { piece_fn(k); });
            // Turns about its own centre without leaving its place.
            piece->anchor = engine::Anchor::Centre;
            // With a centre anchor, x and y name the middle, so half the size is added: a piece
            // 100 wide laid at 150 moves to x 200 and covers the same spot.
            piece->x += piece->width() / 2;
            piece->y += piece->height() / 2;
            pieces_[k - 1] = piece;
        }
        addPreviewAndConversation(Conversation::UnderPreview);

        // A draw of 1 to 3 becomes index 0 to 2. Start angles must be multiples of 90, or quarter
        // turns could never bring a piece back to 0.
        turns_ = kStartTurns[freshRandom().between(1, 3) - 1];
        for (int k = 0; k < kPieces; ++k) pieces_[k]->rotation = turns_[k];
        // Comes after the angles are set, because turns_ begins all zero, which allUpright would
        // take for solved.
        startPlay([this] { return allUpright(); }, kCheckMs);
    }

  private:
    void piece_fn(int k) {
        int& turn = turns_[k - 1];
        // The remainder keeps angles within 0 to 270: 270 + 90 = 360 becomes 0, the one value
        // allUpright accepts.
        turn = (turn + kQuarter) % kWhole;
        pieces_[k - 1]->rotation = turn;
    }

    bool allUpright() const {
        for (int turn : turns_)
            if (turn != 0) return false;
        return true;
    }

    std::array<std::shared_ptr<engine::Image>, kPieces> pieces_;
    std::array<int, kPieces> turns_{};
};

}  // namespace

void registerRotationPuzzles(engine::SceneRegistry& registry) {
    app::registerLevelFamily<RotationPuzzle>(registry, kRotationPuzzles, LevelKind::A);
}

}  // namespace levels
