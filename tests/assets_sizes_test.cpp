// The generated pictures have the sizes the screens' rules depend on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "assets_pixels.h"

namespace {

using asset_tests::assetPath;
using asset_tests::Pixels;

// Both sides start at 0, so the {} that pngSize returns for an unreadable file is a size no real
// picture has, and an exact size check on it fails.
struct Size {
    int w = 0, h = 0;
};

// A box in screen points. right() and bottom() are the first column and row past it, so a box at x
// 150 that is 133 wide ends at 283 and its last column is 282.
struct Rect {
    int x, y, w, h;
    int right() const { return x + w; }
    int bottom() const { return y + h; }
};

// The full size the screens place: the frame table's for a picture stored trimmed, else the
// width and height from the PNG's header chunk; (0, 0) when the file is no PNG.
Size pngSize(const std::string& name) {
    std::ifstream in(assetPath(name), std::ios::binary);
    unsigned char head[24] = {};
    // A missing file and one shorter than 24 bytes both leave the stream in a failed state, so the
    // single !in test below covers them along with any file that is not a PNG.
    in.read(reinterpret_cast<char*>(head), sizeof head);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(signature, signature + 8, head) ||
        std::string(head + 12, head + 16) != "IHDR")
        return {};
    // The table is asked only after the file itself has proved to be a PNG, so a picture that is
    // listed but was never made still comes back as (0, 0) and not with its listed size.
    if (auto f = asset_tests::assetFrames().find(name); f != asset_tests::assetFrames().end())
        return {f->second.w, f->second.h};
    // PNG stores its numbers with the highest byte first, whatever the machine's own order. The
    // header chunk's data starts at byte 16: four bytes of width, then four of height, which are
    // the last of the 24 read.
    auto be32 = [&](int at) {
        return int(uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 |
                   uint32_t(head[at + 2]) << 8 | head[at + 3]);
    };
    return {be32(16), be32(20)};
}

// The box of a picture's full size at its place on the screen, transparent margins included. A
// file that is no PNG gives a box with no width or height at (x, y).
Rect placed(const std::string& name, int x, int y) {
    Size s = pngSize(name);
    return {x, y, s.w, s.h};
}

// Boxes that only share an edge or a corner do not overlap: a piece 133 wide at x 150 ends at 283,
// and one starting at 283 is clear of it.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Shared edges still count as inside, so a box is inside itself. The order of the arguments
// matters: the inner box comes first.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

std::string str(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.w) +
           " x " + std::to_string(r.h);
}

// Puts a number into a file name: n("game_", 2, "_menu_bg.png") gives game_2_menu_bg.png, and
// without a suffix n("select_", 2) gives select_2.png.
std::string n(const std::string& prefix, int k, const std::string& suffix = ".png") {
    return prefix + std::to_string(k) + suffix;
}

// Compares full sizes, so two pictures trimmed differently in storage still match. The check does
// not end the test, so one run reports every wrong picture in a list.
void expectSize(const std::string& name, int w, int h) {
    Size s = pngSize(name);
    EXPECT_TRUE(s.w == w && s.h == h)
        << name << " is " << s.w << " x " << s.h << ", wanted " << w << " x " << h;
}

TEST(AssetSizes, FullScreenPicturesAre960By640) {
    std::vector<std::string> names = {"splash_bg.png",
                                      "main_bg.png",
                                      "main_bg_shadow.png",
                                      "game_bg.png",
                                      "try_again.png",
                                      "loading_bg.png",
                                      "game_5_c_bg.png",
                                      "game_1_b_conv_bg.png",
                                      "game_1_c_conv_bg.png",
                                      "murek_big.png",
                                      "chief_big.png",
                                      "mole_big.png",
                                      "fox_big.png",
                                      "murek_small.png",
                                      "mole_small.png",
                                      "chief_small.png",
                                      "fox_small.png",
                                      "rat_small.png",
                                      "raccoon_small.png",
                                      "duck_conv.png",
                                      "pig_conv.png",
                                      "hen_conv.png",
                                      "rino_conv.png",
                                      "fox_conv.png",
                                      "bear_conv.png",
                                      "swap_help.png",
                                      "rotate_help.png",
                                      "arrange_help.png",
                                      "shadow_select_help.png",
                                      "shadow_click_help.png",
                                      "robo_help.png",
                                      "car_help.png",
                                      "egg_help.png",
                                      "bomb_help.png",
                                      "boat_help.png",
                                      "train_help.png",
                                      "game_2_c_hill_1_bg.png",
                                      "game_2_c_grass_2_bg.png",
                                      "game_6_c_rail_1_bg.png"};
    for (int c = 1; c <= 6; ++c) {
        names.push_back(n("game_", c, "_menu_bg.png"));
        names.push_back(n("game_", c, "_a_preview.png"));
        // Case 1's two conversation backgrounds have names of another form and stand in the list
        // above; cases 2 to 6 follow this pattern.
        if (c > 1) {
            names.push_back(n("game_", c, "_conv.png"));
            names.push_back(n("game_", c, "_c_conv.png"));
        }
    }
    // How many numbered pictures each case has, with case c at index c - 1. The fourth intro
    // entry, 6, stands for game_4_intro_d1.png to game_4_intro_d6.png. A picture added beyond a
    // count goes unchecked here until the count is raised.
    const int intro[] = {5, 4, 4, 6, 3, 3}, cIntro[] = {7, 4, 4, 3, 3, 3},
              bEnd[] = {3, 6, 3, 7, 2, 1}, cEnd[] = {4, 4, 3, 4, 3, 3};
    for (int c = 1; c <= 6; ++c) {
        std::string p = n("game_", c, "_");
        for (int k = 1; k <= intro[c - 1]; ++k) names.push_back(n(p + "intro_d", k));
        for (int k = 1; k <= cIntro[c - 1]; ++k) names.push_back(n(p + "c_intro_d", k));
        for (int k = 1; k <= bEnd[c - 1]; ++k) names.push_back(n(p + "b_d", k));
        for (int k = 1; k <= cEnd[c - 1]; ++k) names.push_back(n(p + "c_end_d", k));
    }
    for (const auto& name : names) expectSize(name, 960, 640);
}

TEST(AssetSizes, MainMenuControlsFitTheirPlaces) {
    for (const char* name :
         {"newgame.png", "continue.png", "sound_on.png", "sound_off.png", "reset.png"}) {
        // The buttons share a left edge, so centring on 480 fixes their width: 325 + 310 / 2 =
        // 480. Dividing by 2.0 keeps the half point, so a width of 311 gives 480.5 and fails where
        // whole-number division would let it pass.
        Rect r = placed(name, 325, 267);
        EXPECT_EQ(r.x + r.w / 2.0, 480) << name << " is not centred on x 480";
        EXPECT_LE(r.h, 120) << name << " reaches the button below";
    }
    EXPECT_LE(placed("reset.png", 325, 507).bottom(), 640);
    // The same sum makes the title 390 wide, and the line below leaves it at most 267 - 72 = 195
    // of height.
    EXPECT_EQ(placed("menu_title.png", 285, 72).x + pngSize("menu_title.png").w / 2.0, 480);
    EXPECT_LE(placed("menu_title.png", 285, 72).bottom(), 267) << "title reaches the first button";
    // Both dialogs use the same yes and no pictures at the same places, so the buttons have to fit
    // inside each of them. Centring from x 202 makes a dialog 556 wide.
    for (const char* dialog : {"reset_bg.png", "exit_bg.png"}) {
        Rect d = placed(dialog, 202, 221);
        EXPECT_EQ(d.x + d.w / 2.0, 480) << dialog;
        Rect yes = placed("reset_yes.png", 260, 382), no = placed("reset_no.png", 500, 382);
        EXPECT_TRUE(inside(yes, d)) << "yes " << str(yes) << " outside " << dialog << " " << str(d);
        EXPECT_TRUE(inside(no, d)) << "no " << str(no) << " outside " << dialog << " " << str(d);
        EXPECT_FALSE(overlap(yes, no));
    }
    EXPECT_FALSE(overlap(placed("exit_btn.png", 30, 30), placed("menu_title.png", 285, 72)));
}

TEST(AssetSizes, CaseBoardAndCaseMenuOverlaysMatchTheirButtons) {
    // Three columns and two rows, filled row by row: case 5 has index 4, so column 4 % 3 = 1 and
    // row 4 / 3 = 1 put it at (387, 315).
    const int boardX[] = {173, 387, 602}, boardY[] = {91, 315};
    std::vector<Rect> cases;
    for (int c = 1; c <= 6; ++c)
        cases.push_back(
            placed(n("game_", c, "_btn.png"), boardX[(c - 1) % 3], boardY[(c - 1) / 3]));
    // The first case's button is the measure for the overlays and for the other five buttons, so a
    // new button size means redrawing all of them together.
    Size button = pngSize("game_1_btn.png");
    for (const char* overlay :
         {"case_closed.png", "game_lock_btn.png", "game_menu_glow_1.png", "game_menu_glow_2.png",
          "game_menu_glow_3.png", "game_menu_glow_4.png"})
        expectSize(overlay, button.w, button.h);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].w, button.w);
        EXPECT_EQ(cases[i].h, button.h);
        for (size_t j = i + 1; j < cases.size(); ++j)
            EXPECT_FALSE(overlap(cases[i], cases[j]))
                << "case buttons " << i + 1 << " and " << j + 1;
        EXPECT_FALSE(overlap(cases[i], placed("back_btn.png", 785, 540)));
    }
    // With the three levels at these places the screen's right edge sets the tightest limit on
    // their width: 960 - 675 = 285, against 287 and 288 between neighbours.
    const int levelX[] = {100, 387, 675};
    Size level = pngSize("game_1_a.png");
    for (const char* overlay : {"game_x_lock.png", "game_in_glow_1.png", "game_in_glow_2.png",
                                "game_in_glow_3.png", "game_in_glow_4.png"})
        expectSize(overlay, level.w, level.h);
    for (int c = 1; c <= 6; ++c) {
        std::vector<Rect> levels;
        for (int l = 0; l < 3; ++l) {
            // 'a' + l is an int, so it is turned back into a char before it joins the string; l
            // from 0 to 2 gives _a, _b and _c.
            std::string name = n("game_", c, std::string("_") + char('a' + l) + ".png");
            expectSize(name, level.w, level.h);
            levels.push_back(placed(name, levelX[l], 150));
        }
        // Neighbours are enough: the three have one size and stand in order from left to right, so
        // the first cannot reach the third without crossing the second.
        EXPECT_FALSE(overlap(levels[0], levels[1]));
        EXPECT_FALSE(overlap(levels[1], levels[2]));
        EXPECT_LE(levels[2].right(), 960);
        EXPECT_FALSE(overlap(levels[0], placed("intro_btn.png", 0, 540)));
        EXPECT_FALSE(overlap(levels[2], placed("back_btn.png", 785, 540)));
        // Checking the middle level covers the other two. All three share their top and height,
        // and the title, centred on 480, lies above the middle one, so a title reaching down to
        // any level would meet this one.
        EXPECT_FALSE(overlap(placed(n("game_", c, "_title.png"), 169, 41), levels[1]));
        EXPECT_EQ(placed(n("game_", c, "_title.png"), 169, 41).x +
                      pngSize(n("game_", c, "_title.png")).w / 2.0,
                  480);
    }
}

TEST(AssetSizes, ScreenEdgeControlsStayOnScreen) {
    struct Place {
        const char* name;
        int x, y;
    };
    // The back button is listed at both heights it is used at. The lower place is the stricter:
    // from (785, 540) there is room for 175 x 100 before the screen's edge.
    const Place places[] = {{"back_btn.png", 785, 540}, {"back_btn.png", 785, 100},
                            {"intro_btn.png", 0, 540},  {"skip_btn.png", 0, 550},
                            {"tap.png", 0, 598},        {"exit_btn.png", 30, 30},
                            {"loading_1.png", 217, 399}};
    for (const Place& p : places) {
        Rect r = placed(p.name, p.x, p.y);
        EXPECT_TRUE(inside(r, {0, 0, 960, 640})) << p.name << " at " << str(r);
    }
    // The tap hint keeps clear of the last rows, which a phone's corners and gesture bar hide.
    EXPECT_LE(placed("tap.png", 0, 598).bottom(), 630);
    Rect bar = placed("loading_1.png", 217, 399);
    EXPECT_EQ(bar.x + bar.w / 2.0, 480);
    // All the frames are drawn at one place, so equal sizes keep every one of them centred as the
    // first is: 217 + 526 / 2 = 480.
    for (int f = 2; f <= 4; ++f) expectSize(n("loading_", f), bar.w, bar.h);
}

TEST(AssetSizes, LevelFrameControlsSitInTheBottomBorder) {
    // The menu button has two places: right of the preview button, which may then be at most 488 -
    // 384 = 104 wide, or alone in the middle, where 436 + 88 / 2 = 480. Both share y 542, so one
    // check of the lower edge serves for both.
    Rect preview = placed("game_previewbtn.png", 384, 542),
         menuA = placed("game_menubtn.png", 488, 542), menuB = placed("game_menubtn.png", 436, 542);
    EXPECT_FALSE(overlap(preview, menuA));
    EXPECT_EQ(menuB.x + menuB.w / 2.0, 480);
    EXPECT_LE(menuA.bottom(), 640);
    // Hearts stand 68 apart and must not touch.
    Size heart = pngSize("life_yes.png");
    EXPECT_LE(heart.w, 68);
    expectSize("life_no.png", heart.w, heart.h);
}

// The sizes follow from the grids: three by three cells of 291 x 160 make 873 x 480, and four by
// four of 218 x 120 make 872 x 480. The check that these tiles cover the frame's opening repeats
// the same numbers, so change them together.
TEST(AssetSizes, PuzzlePiecesHaveTheirCellSize) {
    for (int k = 1; k <= 9; ++k) expectSize(n("game_1_a", k), 291, 160);
    for (int k = 1; k <= 16; ++k) expectSize(n("game_4_a", k), 218, 120);
    expectSize("select.png", 291, 160);
    expectSize("select_2.png", 218, 120);
    for (int k = 1; k <= 9; ++k) expectSize(n("game_3_a", k), 146, 146);
    for (int k = 1; k <= 8; ++k) expectSize(n("game_6_a", k), 147, 147);
    for (int k = 1; k <= 8; ++k) {
        expectSize(n("game_2_a_", k), 133, 133);
        expectSize(n("game_5_a_", k), 133, 133);
    }
}

TEST(AssetSizes, RotationPiecesLieOnTheirBoard) {
    struct Member {
        std::string prefix, board;
        // Only the corner is used; the zeros are filler, because the board's size is read from its
        // picture.
        Rect boardAt;
        int places[8][2];
    };
    const Member members[] = {
        {"game_2_a_",
         "game_2_a_bg.png",
         {42, 42, 0, 0},
         {{150, 84},
          {416, 84},
          {682, 84},
          {283, 217},
          {549, 217},
          {150, 351},
          {416, 351},
          {682, 351}}},
        {"game_5_a_",
         "game_5_a_bg.png",
         {46, 43, 0, 0},
         {{147, 84},
          {413, 84},
          {680, 84},
          {281, 218},
          {547, 217},
          {147, 350},
          {413, 352},
          {680, 350}}},
    };
    // The places are tight, so moving one by a point can break the check. In the second set piece
    // 4 spans x 281 to 414 and ends at y 351; piece 7 starts at x 413, one point under it, and is
    // clear only because it starts at y 352.
    for (const Member& m : members) {
        Rect board = placed(m.board, m.boardAt.x, m.boardAt.y);
        EXPECT_TRUE(inside(board, {42, 42, 876, 484})) << m.board << " " << str(board);
        std::vector<Rect> pieces;
        for (int k = 0; k < 8; ++k) {
            pieces.push_back(placed(n(m.prefix, k + 1), m.places[k][0], m.places[k][1]));
            EXPECT_TRUE(inside(pieces.back(), board)) << m.prefix << k + 1;
        }
        for (int i = 0; i < 8; ++i)
            for (int j = i + 1; j < 8; ++j)
                EXPECT_FALSE(overlap(pieces[i], pieces[j])) << m.prefix << i + 1 << " " << j + 1;
    }
}

TEST(AssetSizes, ActionLevelPicturesMakeTheirRulesWork) {
    // The robot starts at 0.4 of its size, so its picture needs a width of at least 225 to give 90
    // points to tap.
    EXPECT_GE(pngSize("game_1_c_robo.png").w * 0.4, 90) << "the robot is too small to tap";
    Size robot = pngSize("game_1_c_robo.png");
    expectSize("game_1_c_robo_broken.png", robot.w, robot.h);
    expectSize("game_1_c_robo_explode.png", robot.w, robot.h);
    // Full size is 0.4 grown by the running sum 1.005, 1.010, ... up to the first factor of 1.08
    // or more; a robot at the rightmost place, grown so, stays in the frame's open middle.
    double full = 0.4, factor = 1;
    // The sum is run step by step because rounding decides where it stops. In ordinary double
    // arithmetic the sixteenth factor falls a hair short of 1.08, so a seventeenth of about 1.085
    // is applied too, and full ends near 0.84 instead of 0.78.
    do {
        factor += 0.005;
        full *= factor;
    } while (factor < 1.08);
    // From x 728 there are 190 points to the field's edge, and 190 / 0.84 allows a picture 225
    // wide. With the lower limit above, this leaves 225 as the only width that passes.
    EXPECT_LE(728 + robot.w * full, 42 + 876) << "a full-grown robot at x 728 leaves the field";
    EXPECT_LE(230 + robot.h * full, 42 + 484) << "a full-grown robot leaves the field";
    EXPECT_LE(pngSize("game_2_c_box.png").h, 70) << "the car cannot clear the boxes";
    Rect train = placed("game_6_c_train.png", 0, 329);
    EXPECT_LE(train.y, 329);
    EXPECT_GE(train.bottom(), 550) << "missiles low on the screen would pass under the train";
    expectSize("train_explode.png", train.w, train.h);
    for (const char* layer :
         {"game_2_c_hill_1_bg.png", "game_2_c_tree_2_bg.png", "game_2_c_road_1_bg.png",
          "game_6_c_tree_1_bg.png", "game_6_c_rail_2_bg.png", "game_5_c_1_bg1.png",
          "game_5_c_2_bg2.png", "game_5_c_bg2.png"})
        EXPECT_EQ(pngSize(layer).w, 960) << layer << " is not one piece width";
    // The bands of the sea: upper from 0, middle from 213, lower from 427, down to 640.
    EXPECT_LE(pngSize("game_5_c_1_bg1.png").h, 213 + 1);
    // The two lower bands must end exactly on their lines, which makes them 213 and 214 high; the
    // upper one may run one row into the middle band but no further.
    EXPECT_EQ(427 + pngSize("game_5_c_1_bg2.png").h, 640);
    EXPECT_EQ(213 + pngSize("game_5_c_bg2.png").h, 427);
}

// The egg level's eggs are laid 200, 300 or 400 points apart, with centres from x 100 to 800, and
// fall at up to 14 points a frame.
TEST(AssetSizes, EggsStartApartLieOverThePlayFieldAndAreEasyToHit) {
    const Size egg = pngSize("game_3_c_egg.png");
    EXPECT_LT(egg.h, 150) << "eggs laid 200 apart would touch from the start and lose at once";
    // A child's fingertip is about 12 mm, some 80 points on a phone held sideways.
    EXPECT_GE(egg.w, 80);
    EXPECT_GE(egg.h, 80);
    // At the outermost centres the whole egg still lies inside the frame's opening.
    EXPECT_GE(100 - egg.w / 2, 42);
    EXPECT_LE(800 + (egg.w + 1) / 2, 918);

    // A tap hits the picture's box, so the egg drawn must fill it: no see-through margin a
    // finger could land in beside the egg, and a solid middle.
    Pixels px("game_3_c_egg.png");
    // Stops the test here, because width() and alpha() read through the surface and cannot be
    // called without one.
    ASSERT_TRUE(px.surface);
    // The box starts inside out, so the first solid pixel sets all four sides. With no solid pixel
    // at all, left stays at the full width and the margin checks fail.
    int left = px.width(), right = -1, top = px.height(), bottom = -1;
    for (int y = 0; y < px.height(); ++y)
        for (int x = 0; x < px.width(); ++x)
            if (px.alpha(x, y) > 128) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // Each side may lose a twentieth: an egg 100 wide must have solid pixels at column 5 or before
    // and at column 94 or after.
    EXPECT_LE(left, px.width() / 20);
    EXPECT_GE(right, px.width() - 1 - px.width() / 20);
    EXPECT_LE(top, px.height() / 20);
    EXPECT_GE(bottom, px.height() - 1 - px.height() / 20);
    EXPECT_EQ(px.alpha(px.width() / 2, px.height() / 2), 255);
}

// Where the bomb level lays its bombs and covers.
struct RoomPlace {
    std::string name;
    int x, y;
};
// The order matters. Entries 0 to 9 are bombs 1 to 10, so bomb k is found at k - 1, and the last
// three are the covers, found from index 10 on. A new entry in between shifts both.
const RoomPlace kRoomPlaces[] = {
    {"game_4_c_bomb_1.png", 404, 48},  {"game_4_c_bomb_2.png", 278, 275},
    {"game_4_c_bomb_3.png", 423, 426}, {"game_4_c_bomb_4.png", 192, 448},
    {"game_4_c_bomb_5.png", 561, 376}, {"game_4_c_bomb_6.png", 650, 303},
    {"game_4_c_bomb_7.png", 595, 236}, {"game_4_c_bomb_8.png", 394, 378},
    {"game_4_c_bomb_9.png", 302, 316}, {"game_4_c_bomb_10.png", 302, 155},
    {"game_4_c_mat.png", 347, 425},    {"game_4_c_left_cub_closed.png", 302, 316},
    {"game_4_c_pic.png", 308, 165},
};
// Bombs 3, 9 and 10 are left out: they belong to the mat, the cupboard and the picture on the
// wall.
const int kPlainBombs[] = {1, 2, 4, 5, 6, 7, 8};

TEST(AssetSizes, HiddenBombsLieWhollyUnderTheirCovers) {
    Rect bomb3 = placed("game_4_c_bomb_3.png", 423, 426),
         mat = placed("game_4_c_mat.png", 347, 425);
    EXPECT_TRUE(inside(bomb3, mat)) << "bomb 3 " << str(bomb3) << ", mat " << str(mat);
    // Bomb 9 shares the closed cupboard's corner, (302, 316), so equal sizes make their boxes the
    // same. Bomb 10 likewise shares its corner, (302, 155), with the empty place behind the
    // picture.
    Size cupboard = pngSize("game_4_c_left_cub_closed.png");
    expectSize("game_4_c_left_cub_empty.png", cupboard.w, cupboard.h);
    expectSize("game_4_c_bomb_9.png", cupboard.w, cupboard.h);
    Size place = pngSize("game_4_c_pic_empty.png");
    expectSize("game_4_c_bomb_10.png", place.w, place.h);
    EXPECT_TRUE(
        inside(placed("game_4_c_pic.png", 308, 165), placed("game_4_c_pic_empty.png", 302, 155)));
    EXPECT_FALSE(overlap(mat, placed("game_4_c_left_cub_closed.png", 302, 316)));
    for (const auto& [name, x, y] : kRoomPlaces)
        EXPECT_TRUE(inside(placed(name, x, y), {43, 45, 875, 481})) << name << " outside the room";
}

TEST(AssetSizes, EveryBombAndCoverIsATargetAFingerHits) {
    for (const auto& [name, x, y] : kRoomPlaces) {
        // This is the full size, with any transparent margin, so a small drawing can still pass by
        // standing in a larger picture.
        const Size s = pngSize(name);
        EXPECT_TRUE(s.w >= 44 && s.h >= 44) << name << " is " << s.w << " x " << s.h;
    }
}

TEST(AssetSizes, ShadowSetsShareTheirPlaces) {
    // The ten sets differ only in their names: set1_sh.png without the prefix, game_4_set1_sh.png
    // with it.
    for (const std::string prefix : {"", "game_4_"})
        for (int s = 1; s <= 5; ++s) {
            std::string base = prefix + n("set", s, "_");
            Rect shadow = placed(base + "sh.png", 312, 108);
            expectSize(base + "rgt.png", shadow.w, shadow.h);
            Rect options[3];
            const int xs[] = {224, 402, 581};
            for (int o = 0; o < 3; ++o) {
                options[o] = placed(base + n("op", o + 1), xs[o], 383);
                EXPECT_FALSE(overlap(options[o], shadow)) << base << "op" << o + 1;
                EXPECT_TRUE(inside(options[o], {42, 42, 876, 484})) << base << "op" << o + 1;
                // One right mark and one wrong mark serve every option, so these two lines also
                // hold all thirty option pictures to a single size. The places allow at most 402 -
                // 224 = 178 of width and 526 - 383 = 143 of height.
                expectSize("right.png", options[o].w, options[o].h);
                expectSize("wrong.png", options[o].w, options[o].h);
            }
            EXPECT_FALSE(overlap(options[0], options[1]));
            EXPECT_FALSE(overlap(options[1], options[2]));
        }
}

TEST(AssetPixels, FrameIsOpenOverThePlayField) {
    Pixels frame("game_bg.png");
    ASSERT_TRUE(frame.surface) << IMG_GetError();
    // A grid of 19 rows by 21 columns samples the field rather than reading every pixel. The first
    // covered point ends the test, which spares up to 399 messages about one bad frame.
    for (int y = 50; y <= 518; y += 26)
        for (int x = 50; x <= 910; x += 43)
            ASSERT_EQ(frame.alpha(x, y), 0) << "frame covers (" << x << ", " << y << ")";
    for (auto [x, y] : {std::pair{10, 10}, {480, 20}, {950, 600}, {480, 600}, {20, 300}})
        EXPECT_EQ(frame.alpha(x, y), 255) << "border open at (" << x << ", " << y << ")";
}

// A bomb in plain sight may reach under a cover with its tap target, but nothing of it that is
// drawn lies there: a child sees every one of them whole.
TEST(AssetPixels, BombsInPlainSightShowWholeBesideTheCovers) {
    const RoomPlace* covers = &kRoomPlaces[10];
    for (int k : kPlainBombs) {
        const RoomPlace& place = kRoomPlaces[k - 1];
        Pixels bomb(place.name);
        ASSERT_TRUE(bomb.surface) << place.name;
        int drawnUnder = 0;
        for (int y = 0; y < bomb.surface->h; ++y)
            for (int x = 0; x < bomb.surface->w; ++x) {
                // Even the faintest pixel counts as drawn. Each is then tested as a box of one
                // point against the whole box of every cover, so a cover's own transparent margin
                // is out of bounds as well.
                if (bomb.alpha(x, y) == 0) continue;
                for (int c = 0; c < 3; ++c)
                    drawnUnder += inside({place.x + x, place.y + y, 1, 1},
                                         placed(covers[c].name, covers[c].x, covers[c].y));
            }
        EXPECT_EQ(drawnUnder, 0) << place.name << " is drawn partly under a cover";
    }
}

// The pictures that lie under the frame's open middle leave no gap in it.
TEST(AssetPixels, PlayFieldPicturesFillTheFramesOpening) {
    Pixels frame("game_bg.png");
    ASSERT_TRUE(frame.surface) << IMG_GetError();
    // The corner starts at the far end of the screen so that any open pixel pulls it in; the size
    // is filled in after the scan. A frame with no opening would leave a negative size here.
    Rect hole{960, 640, 0, 0};
    int right = 0, bottom = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 960; ++x)
            if (frame.alpha(x, y) < 255) {
                hole.x = std::min(hole.x, x);
                hole.y = std::min(hole.y, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    hole.w = right - hole.x;
    hole.h = bottom - hole.y;
    struct Under {
        std::string name;
        int x, y;
    };
    const Under unders[] = {{"game_1_b_screen.png", 42, 42}, {"game_4_b_screen.png", 42, 45},
                            {"game_2_b_bg.png", 42, 42},     {"game_3_b_bg.png", 42, 43},
                            {"game_5_b_bg.png", 42, 43},     {"game_6_b_bg.png", 42, 42},
                            {"game_2_a_bg.png", 42, 42},     {"game_5_a_bg.png", 46, 43},
                            {"game_3_a_bg.png", 42, 42},     {"game_6_a_bg.png", 42, 42},
                            {"game_1_c_bg.png", 42, 42},     {"game_3_c_bg.png", 42, 42},
                            {"game_4_c_bg.png", 43, 45}};
    for (const Under& u : unders) {
        Rect r = placed(u.name, u.x, u.y);
        // The opening is the inner box here and the picture the outer one, the reverse of the
        // checks that keep a picture inside the field.
        EXPECT_TRUE(inside(hole, r))
            << u.name << " " << str(r) << " leaves part of the opening " << str(hole) << " bare";
    }
    // The swap puzzles have no board: their tiles cover the opening.
    EXPECT_TRUE(inside(hole, {43, 44, 3 * 291, 3 * 160}));
    // Both tile grids end at x 916 and y 524: 43 + 873 and 44 + 872 across, 44 + 480 down. A frame
    // opened wider than that needs larger tiles.
    EXPECT_TRUE(inside(hole, {44, 44, 4 * 218, 4 * 120}));
}

TEST(AssetPixels, PuzzlePiecesAreCutFromThePreview) {
    struct Cut {
        std::string name;
        int x, y, preview;
    };
    // The places follow from the cell sizes: game_4_a6 is in the second column and row, so 44 +
    // 218 = 262 and 44 + 120 = 164. Reading a pixel checks no bounds, so a place plus its piece
    // must stay within the preview; the furthest here ends at (916, 524).
    const Cut cuts[] = {{"game_1_a1.png", 43, 44, 1},    {"game_1_a9.png", 625, 364, 1},
                        {"game_4_a6.png", 262, 164, 4},  {"game_4_a16.png", 698, 404, 4},
                        {"game_2_a_4.png", 283, 217, 2}, {"game_5_a_8.png", 680, 350, 5},
                        {"game_3_a5.png", 407, 211, 3},  {"game_6_a8.png", 406, 358, 6},
                        {"game_2_a_bg.png", 42, 42, 2},  {"game_5_a_bg.png", 46, 43, 5}};
    for (const Cut& cut : cuts) {
        Pixels piece(cut.name), preview(n("game_", cut.preview, "_a_preview.png"));
        ASSERT_TRUE(piece.surface && preview.surface) << cut.name;
        int differ = 0;
        // Every seventh pixel in both directions is compared, 42 x 23 for a piece of 291 x 160.
        // Colour and opacity must match exactly, so pieces and preview have to come from the same
        // drawing.
        for (int y = 0; y < piece.surface->h; y += 7)
            for (int x = 0; x < piece.surface->w; x += 7)
                differ += piece.at(x, y) != preview.at(cut.x + x, cut.y + y);
        EXPECT_EQ(differ, 0) << cut.name << " does not match its place in the preview";
    }
}

TEST(AssetPixels, ConversationPicturesAreTransparentWhereTheBackgroundShows) {
    for (const char* name :
         {"game_1_intro_d1.png", "game_3_c_end_d2.png", "murek_big.png", "rat_small.png",
          "duck_conv.png", "main_bg_shadow.png", "try_again.png"}) {
        Pixels p(name);
        ASSERT_TRUE(p.surface) << name;
        int clear = 0, total = 0;
        // The grid has 40 rows of 60 points, so more than 800 of the 2400 must be less than fully
        // opaque; a half-transparent shade passes as well as an empty area. The fixed limits rely
        // on these pictures being 960 x 640 in full size.
        for (int y = 0; y < 640; y += 16)
            for (int x = 0; x < 960; x += 16, ++total) clear += p.alpha(x, y) < 255;
        EXPECT_GT(clear, total / 3) << name << " hides the background";
    }
}

}  // namespace
