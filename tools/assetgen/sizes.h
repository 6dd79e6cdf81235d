#pragma once
// Every pixel size the generator draws to, in one table. The screens place these pictures at fixed
// points, so each size is chosen to make taps, overlaps, covers and growth work at those points.

namespace assetgen {

struct Size {
    int w, h;
};

struct Box {
    int x, y, w, h;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
};

namespace sizes {

inline constexpr Size kScreen{960, 640};

// The open middle of "game_bg.png": the play field the levels draw under or through the frame.
inline constexpr Box kPlayField{42, 42, 876, 484};

// Main menu: buttons at x 325 centred on x 480, one every 120 points from y 267.
inline constexpr Size kMenuButton{310, 100};
inline constexpr Size kMenuTitle{390, 170};  // at (285, 72), centred on x 480
// Dialogs at (202, 221), centred; yes at (260, 382) and no at (500, 382) inside them.
inline constexpr Size kDialog{556, 270};
inline constexpr Size kDialogButton{200, 84};
inline constexpr Size kExitButton{90, 90};     // at (30, 30)
inline constexpr Size kCornerButton{150, 80};  // back (785, 540), intro (0, 540), skip (0, 550)
inline constexpr Size kTapHint{960, 30};       // at (0, 598), along the bottom edge

// Case board: buttons 214 apart across and 224 down; lock, stamp and glow lie exactly on them.
inline constexpr Size kCaseButton{200, 210};
// Case menu: level buttons at x 100, 387, 675, y 150; lock and glow lie on them.
inline constexpr Size kLevelButton{250, 350};
inline constexpr Size kCaseTitle{622, 96};  // at (169, 41), centred on x 480

// Level frame controls in the bottom border: preview at x 384, menu at 488 (level A) or 436.
inline constexpr Size kFrameButton{88, 88};
inline constexpr Size kHeart{60, 56};  // 68 apart

// Swap puzzle: tiles exactly one cell pitch.
inline constexpr Size kSwapTile1{291, 160};
inline constexpr Size kSwapTile4{218, 120};
// Rotation puzzle: square pieces on a checkerboard of 133-point cells.
inline constexpr Size kRotationPiece{133, 133};
// Sliding puzzle: case 3 steps by 146 (one column step of 145), case 6 by 147.
inline constexpr Size kSlideTile3{146, 146};
inline constexpr Size kSlideTile6{147, 147};
// Boards and case pictures fill the play field from their corner.
inline constexpr Size kBoard{876, 484};

// Shadow-match quiz: shadow and right picture at (312, 108), options 178 apart from x 224.
inline constexpr Size kShadow{336, 262};
inline constexpr Size kShadowOption{160, 136};

// Option quiz prompt icons, at the prompt place of each screen.
inline constexpr Size kPromptIcon{150, 130};

// Robot level: 0.4 of 225 is 90 points wide at the start; grown to its full 0.8414 one placed at
// x 728 ends at x 917 and y 459, inside the play field. The broken and exploding robots match.
inline constexpr Size kRobot{225, 272};
inline constexpr Size kLoadingBar{526, 64};  // at (217, 399), centred on x 480

// Egg level: eggs laid 200 apart never touch, and the egg fills its picture (the level's body).
inline constexpr Size kEgg{104, 119};

// Car level: boxes laid at top 530 reach the road at 600; the car rests on the ground at 601.
inline constexpr Size kCar{170, 100};
inline constexpr Size kThiefCar{144, 85};  // ahead on the road, a little farther off
inline constexpr Size kBox{60, 70};

// Boat level: the bands split the sea picture at 213 and 427.
inline constexpr Size kBoat{170, 110};
inline constexpr Size kSeaBomb{70, 70};
inline constexpr Size kBoatExplosion{220, 180};
inline constexpr Size kUpperBand{960, 213};
inline constexpr Size kMiddleBand{960, 214};
inline constexpr Size kLowerBand{960, 213};

// Train level: the train, laid at y 329, spans the missiles' centre heights 329 to 550.
inline constexpr Size kTrain{310, 250};
inline constexpr Size kMissile{120, 56};  // big enough for a small finger at full speed

// Option quiz: the size of each option's shadow, found and wrong pictures by file number (their
// places are the game's, in levels/quiz/option_places.h), and the strips on the left and top
// that the drawing leaves clear where a neighbour's tap box reaches in. Every box is at least
// 60 x 60 and lies inside its case picture, and each thing is drawn where no other option takes
// the tap. In game_6_b the ticket (1) and the flag (7) stand so close that boxes of 60 x 60 must
// overlap: the ticket is drawn to the right of the flag's box, the flag below the ticket's.
struct OptionArt {
    int file;  // the number after "opt" in the file names
    Size size;
    int clearLeft = 0;
    int clearTop = 0;
};
inline constexpr OptionArt kOptions2[] = {
    {1, {150, 140}}, {2, {160, 140}}, {3, {110, 150}}, {4, {160, 200}}, {5, {190, 190}}};
inline constexpr OptionArt kOptions3[] = {{1, {150, 110}}, {2, {140, 140}}, {3, {180, 180}},
                                          {4, {150, 180}}, {5, {160, 160}}, {6, {100, 150}}};
inline constexpr OptionArt kOptions5[] = {{1, {90, 150}}, {2, {150, 140}}, {3, {150, 140}},
                                          {4, {90, 140}}, {5, {150, 120}}, {6, {150, 120}},
                                          {7, {150, 140}}};
inline constexpr OptionArt kOptions6[] = {
    {1, {200, 100}, 70, 0}, {2, {150, 130}}, {3, {150, 120}}, {5, {150, 110}}, {6, {150, 110}},
    {7, {80, 140}, 0, 51},  {8, {150, 80}},  {9, {110, 75}},  {10, {160, 160}}};

// Bomb level: every bomb's place and size; bombs 9 and 10 are the size of what covers them.
// None is smaller than a finger's 44 x 44 points; bomb 2's bottom edge lies under the cupboard.
inline constexpr Box kRoomBombs[] = {{404, 48, 50, 50},   {278, 275, 44, 44}, {423, 426, 60, 60},
                                     {192, 448, 50, 50},  {561, 376, 48, 48}, {650, 303, 50, 50},
                                     {595, 236, 50, 50},  {394, 378, 45, 45}, {302, 316, 90, 104},
                                     {302, 155, 140, 120}};
inline constexpr Box kRoom{43, 45, 875, 481};
inline constexpr Box kMat{347, 425, 220, 92};
inline constexpr Box kCupboard{302, 316, 90, 104};
inline constexpr Box kWallPicture{308, 165, 128, 104};
inline constexpr Box kWallPicturePlace{302, 155, 140, 120};

}  // namespace sizes
}  // namespace assetgen
