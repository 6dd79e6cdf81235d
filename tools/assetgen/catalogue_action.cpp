// Level C: the robot, egg, bomb, car, boat and train levels.

#include <string>

#include "catalogue.h"
#include "draw_characters.h"
#include "draw_controls.h"
#include "draw_layers.h"
#include "draw_props.h"
#include "draw_scenes.h"
#include "draw_vehicles.h"
#include "palette.h"

namespace assetgen {

using namespace palette;
using namespace sizes;

namespace {

Box whole(Size s) { return {0, 0, s.w, s.h}; }

void addLayer(Catalogue& out, const std::string& first, const std::string& second, Layer layer) {
    Size piece{960, layerHeight(layer)};
    out.add(first, piece, [layer](Canvas& c) { c.blitFrom(layerStrip(layer), 0, 0); });
    out.add(second, piece, [layer](Canvas& c) { c.blitFrom(layerStrip(layer), 960, 0); });
}

// Shown while the robot level gets ready; the loading bar lies at (217, 399).
void drawLoadingBackground(Canvas& c) {
    drawPlace(c, Place::ToyShop, whole(kScreen), View::Action);
    c.roundedRect(170, 310, 620, 190, 30);
    c.fillPreserve(kCream.withAlpha(0.95));
    c.strokeWith(kInk, 5);
    TextStyle s;
    s.size = 48;
    s.colour = kInk;
    c.text("Get ready! Robots are coming...", 190, 318, 580, 74, s);
}

// The room of the bomb level. The mat, cupboard and picture are pictures of their own; shelves
// and a table stand under the bombs in plain sight, so none floats on the wall.
void drawRoom(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_translate(cr, -kRoom.x, -kRoom.y);  // draw in screen points
    const double floorY = 392;
    cairo_rectangle(cr, kRoom.x, kRoom.y, kRoom.w, floorY - kRoom.y);
    c.verticalGradient(kRoom.y, floorY - kRoom.y, hex(0xf9dbe3), hex(0xf2c2cf));
    for (double y = 70; y < floorY; y += 48)
        for (double x = 60 + (int(y) / 48 % 2) * 24; x < kRoom.right(); x += 48) {
            c.ellipse(x, y, 4, 4);
            c.fillWith(kWhite.withAlpha(0.45));
        }
    cairo_rectangle(cr, kRoom.x, floorY, kRoom.w, kRoom.bottom() - floorY);
    c.fillWith(hex(0xc98b5a));
    for (double x = kRoom.x; x < kRoom.right() + 80; x += 80) {
        cairo_move_to(cr, x, floorY);
        cairo_line_to(cr, x - 50, kRoom.bottom());
    }
    c.strokeWith(kInk.withAlpha(0.15), 3);
    cairo_rectangle(cr, kRoom.x, floorY - 8, kRoom.w, 10);
    c.fillWith(kInk.withAlpha(0.25));
    // party bunting along the ceiling
    for (int i = 0; i < 14; ++i) {
        double x = 60 + i * 62;
        cairo_move_to(cr, x, 52);
        cairo_line_to(cr, x + 46, 52);
        cairo_line_to(cr, x + 23, 84);
        cairo_close_path(cr);
        c.fillPreserve(i % 3 == 0 ? kYellow : i % 3 == 1 ? kTeal : kOrange);
        c.strokeWith(kInk, 2);
    }
    auto shelf = [&](double x, double y, double w) {
        c.roundedRect(x, y, w, 12, 4);
        c.fillPreserve(kBrown);
        c.strokeWith(kInk, 3);
        for (double bx : {x + 12, x + w - 20}) {
            cairo_move_to(cr, bx, y + 12);
            cairo_line_to(cr, bx + 8, y + 30);
        }
        c.strokeWith(kInk, 4);
    };
    shelf(376, 90, 110);  // under bomb 1, whose paint pot ends at y 90
    shelf(246, 315, 76);  // under bomb 2, running behind the cupboard
    shelf(572, 286, 96);  // under bomb 7
    // a small table under bomb 6
    c.roundedRect(626, 353, 110, 14, 5);
    c.fillPreserve(kBrown.mix(kYellow, 0.2));
    c.strokeWith(kInk, 3);
    for (double lx : {636, 716}) {
        c.roundedRect(lx, 365, 10, 48, 3);
        c.fillPreserve(kBrown);
        c.strokeWith(kInk, 3);
    }
    // window and sofa
    c.roundedRect(760, 110, 130, 150, 10);
    c.fillPreserve(kSky);
    c.strokeWith(kInk, 5);
    drawCloud(c, 810, 160, 60);
    cairo_move_to(cr, 825, 110);
    cairo_line_to(cr, 825, 260);
    cairo_move_to(cr, 760, 185);
    cairo_line_to(cr, 890, 185);
    c.strokeWith(kInk, 5);
    c.roundedRect(70, 318, 180, 80, 22);
    c.fillPreserve(kPurple);
    c.strokeWith(kInk, 4);
    c.roundedRect(58, 290, 40, 110, 16);
    c.fillPreserve(kPurple);
    c.strokeWith(kInk, 4);
    c.roundedRect(222, 290, 40, 110, 16);
    c.fillPreserve(kPurple);
    c.strokeWith(kInk, 4);
    // a balloon, for Rhino's party
    c.ellipse(820, 330, 26, 32);
    c.fillPreserve(kRed);
    c.strokeWith(kInk, 3);
    cairo_move_to(cr, 820, 362);
    cairo_curve_to(cr, 810, 390, 830, 410, 818, 440);
    c.strokeWith(kInk, 2);
}

// The egg level's yard: Fox up in the tree with the eggs, and the soft grass along the bottom
// (the ground the eggs must not reach lies at y 510, here 468).
void drawEggYard(Canvas& c) {
    drawPlace(c, Place::HenYard, whole(kBoard), View::Action);
    // low enough in the crown that the frame never cuts the ears
    drawCharacter(c, Species::Fox, kBoard.w * 0.78, kBoard.h * 0.31, kBoard.h * 0.28, -1);
    cairo_rectangle(c.cr(), 0, 466, kBoard.w, kBoard.h - 466);
    c.fillWith(kGreen.mix(kInk, 0.2));
    for (int x = 20; x < kBoard.w; x += 70) {
        c.ellipse(x, 466, 6, 6);
        c.fillWith(x / 70 % 2 ? kYellow : kPink);
    }
}

// The falling egg fills its picture, since the level's body for it is the picture's rectangle:
// it meets the grass, and the finger, where the child sees it. The egg prop spans 76 x 87 units
// of its 100-unit square (outline included), its middle 4.25 units above the square's.
void drawFallingEgg(Canvas& c) {
    const double unit = (kEgg.w - 2) / 76.0;
    const int side = static_cast<int>(100 * unit) + 8;  // drawProp keeps 4 points inside its box
    drawProp(c, Prop::Egg,
             {kEgg.w / 2 - side / 2, static_cast<int>(kEgg.h / 2.0 + 4.25 * unit) - side / 2, side,
              side},
             PropStyle::Colour);
}

void drawMat(Canvas& c) {
    c.roundedRect(4, 8, c.width() - 8, c.height() - 16, 30);
    c.fillPreserve(kRed.mix(kYellow, 0.35));
    c.strokeWith(kInk, 4);
    c.roundedRect(16, 18, c.width() - 32, c.height() - 36, 22);
    c.strokeWith(kYellow, 4);
}

void drawCupboard(Canvas& c, bool open) {
    double w = c.width(), h = c.height();
    c.roundedRect(3, 3, w - 6, h - 6, 8);
    c.fillPreserve(kBrown);
    c.strokeWith(kInk, 4);
    if (open) {
        c.roundedRect(10, 10, w - 20, h - 20, 5);
        c.fillWith(kInk.mix(kBrown, 0.5));
        return;
    }
    cairo_move_to(c.cr(), w / 2, 8);
    cairo_line_to(c.cr(), w / 2, h - 8);
    c.strokeWith(kInk, 3);
    for (int s = -1; s <= 1; s += 2) {
        c.ellipse(w / 2 + s * 8, h / 2, 4, 4);
        c.fillWith(kYellow);
    }
}

void drawWallPicture(Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundedRect(3, 3, w - 6, h - 6, 6);
    c.fillPreserve(kYellow.mix(kOrange, 0.4));
    c.strokeWith(kInk, 4);
    drawPlace(c, Place::Farm, {14, 14, int(w - 28), int(h - 28)});
}

void drawPicturePlace(Canvas& c) {
    double w = c.width(), h = c.height();
    c.roundedRect(6, 6, w - 12, h - 12, 6);
    c.fillWith(kInk.withAlpha(0.12));
    c.ellipse(w / 2, 14, 4, 4);
    c.fillWith(kInk);
}

}  // namespace

void addActionPictures(Catalogue& out) {
    // Robot level
    out.add("game_1_c_bg.png", kBoard,
            [](Canvas& c) { drawPlace(c, Place::ToyShop, whole(kBoard), View::Action); });
    out.add("game_1_c_robo.png", kRobot,
            [](Canvas& c) { drawRobot(c, whole(kRobot), RobotState::Happy); });
    out.add("game_1_c_robo_broken.png", kRobot,
            [](Canvas& c) { drawRobot(c, whole(kRobot), RobotState::Broken); });
    out.add("game_1_c_robo_explode.png", kRobot,
            [](Canvas& c) { drawRobot(c, whole(kRobot), RobotState::Popping); });
    out.add("loading_bg.png", kScreen, drawLoadingBackground);
    for (int f = 1; f <= 4; ++f)
        out.add("loading_" + std::to_string(f) + ".png", kLoadingBar,
                [f](Canvas& c) { drawLoadingBar(c, f); });

    // Egg level
    out.add("game_3_c_bg.png", kBoard, drawEggYard);
    out.add("game_3_c_egg.png", kEgg, drawFallingEgg);

    // Bomb level
    out.add("game_4_c_bg.png", {kRoom.w, kRoom.h}, drawRoom);
    for (int k = 1; k <= 10; ++k) {
        Box b = kRoomBombs[k - 1];
        Size size{b.w, b.h};
        out.add("game_4_c_bomb_" + std::to_string(k) + ".png", size, [k, size](Canvas& c) {
            if (k == 9) drawCupboard(c, true);
            if (k == 10) drawPicturePlace(c);
            int side = std::min(size.w, size.h);
            drawProp(c, Prop::PaintBomb, {(size.w - side) / 2, (size.h - side) / 2, side, side},
                     PropStyle::Colour);
        });
    }
    out.add("game_4_c_mat.png", {kMat.w, kMat.h}, drawMat);
    out.add("game_4_c_left_cub_closed.png", {kCupboard.w, kCupboard.h},
            [](Canvas& c) { drawCupboard(c, false); });
    out.add("game_4_c_left_cub_empty.png", {kCupboard.w, kCupboard.h},
            [](Canvas& c) { drawCupboard(c, true); });
    out.add("game_4_c_pic.png", {kWallPicture.w, kWallPicture.h}, drawWallPicture);
    out.add("game_4_c_pic_empty.png", {kWallPicturePlace.w, kWallPicturePlace.h}, drawPicturePlace);

    // Car level
    addLayer(out, "game_2_c_hill_1_bg.png", "game_2_c_hill_2_bg.png", Layer::Hills);
    addLayer(out, "game_2_c_tree_1_bg.png", "game_2_c_tree_2_bg.png", Layer::Trees);
    addLayer(out, "game_2_c_road_1_bg.png", "game_2_c_road_2_bg.png", Layer::Road);
    addLayer(out, "game_2_c_grass_1_bg.png", "game_2_c_grass_2_bg.png", Layer::Grass);
    // The detective's own blue car, Murek at the wheel, chasing Pig's red one with Raccoon in it.
    out.add("game_2_c_car.png", kCar,
            [](Canvas& c) { drawCar(c, whole(kCar), kBlue, Driver{Species::Hero}); });
    out.add("game_2_c_thief_car.png", kThiefCar, [](Canvas& c) {
        drawCar(c, whole(kThiefCar), kRed, Driver{Species::Raccoon, Mood::Cheeky});
    });
    out.add("game_2_c_box.png", kBox, [](Canvas& c) { drawCrate(c, whole(kBox)); });

    // Boat level
    out.add("game_5_c_bg.png", kScreen, drawSea);
    out.add("game_5_c_bg2.png", kMiddleBand, drawSeaMiddle);
    addLayer(out, "game_5_c_1_bg1.png", "game_5_c_2_bg1.png", Layer::SeaUpper);
    addLayer(out, "game_5_c_1_bg2.png", "game_5_c_2_bg2.png", Layer::SeaLower);
    out.add("boat.png", kBoat, [](Canvas& c) { drawBoat(c, whole(kBoat)); });
    out.add("game_5_c_bomb.png", kSeaBomb,
            [](Canvas& c) { drawProp(c, Prop::PaintBomb, whole(kSeaBomb), PropStyle::Colour); });
    out.add("boat_explode.png", kBoatExplosion,
            [](Canvas& c) { drawSplat(c, whole(kBoatExplosion), kPink); });

    // Train level
    addLayer(out, "game_6_c_tree_1_bg.png", "game_6_c_tree_2_bg.png", Layer::PineTrees);
    addLayer(out, "game_6_c_rail_1_bg.png", "game_6_c_rail_2_bg.png", Layer::Rails);
    out.add("game_6_c_train.png", kTrain, [](Canvas& c) { drawTrain(c, whole(kTrain)); });
    out.add("game_6_c_mis.png", kMissile, [](Canvas& c) { drawRocket(c, whole(kMissile)); });
    out.add("train_explode.png", kTrain, [](Canvas& c) { drawSplat(c, whole(kTrain), kPink); });
}

}  // namespace assetgen
