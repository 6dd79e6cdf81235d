// Level C: the robot, egg, bomb, car, boat and train levels.

#include <string>

#include "catalogue.h"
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

void drawLoadingBackground(Canvas& c) {
    drawPlace(c, Place::ToyShop, whole(kScreen), true);
    c.fillAll(kInk.withAlpha(0.0));
    c.roundedRect(180, 300, 600, 200, 30);
    c.fillPreserve(kCream.withAlpha(0.95));
    c.strokeWith(kInk, 5);
    TextStyle s;
    s.size = 50;
    s.colour = kInk;
    c.text("The robots are coming...", 200, 310, 560, 80, s);
}

// The room of the bomb level; the mat, cupboard and picture are pictures of their own.
void drawRoom(Canvas& c) {
    drawPlace(c, Place::Room, whole({kRoom.w, kRoom.h}));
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
            [](Canvas& c) { drawPlace(c, Place::ToyShop, whole(kBoard)); });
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
    out.add("game_3_c_bg.png", kBoard,
            [](Canvas& c) { drawPlace(c, Place::HenYard, whole(kBoard), true); });
    out.add("game_3_c_egg.png", kEgg,
            [](Canvas& c) { drawProp(c, Prop::Egg, whole(kEgg), PropStyle::Colour); });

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
    out.add("game_2_c_car.png", kCar, [](Canvas& c) { drawCar(c, whole(kCar), kRed); });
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
    out.add("train_explode.png", kTrain,
            [](Canvas& c) { drawSplat(c, whole(kTrain), kPink); });
}

}  // namespace assetgen
