#pragma once
// The machines of the story: robots, the car, the boat, the train and what flies or floats.

#include <optional>

#include "canvas.h"
#include "draw_characters.h"
#include "sizes.h"

namespace assetgen {

enum class RobotState { Happy, Broken, Popping };

void drawRobot(const Canvas& c, Box box, RobotState state);
// Who sits at the wheel of a car, the head showing at its side window.
struct Driver {
    Species who;
    Mood mood = Mood::Happy;
};
void drawCar(const Canvas& c, Box box, const Rgba& body,
             const std::optional<Driver>& driver = std::nullopt);
void drawBoat(const Canvas& c, Box box);
void drawTrain(const Canvas& c, Box box);
void drawRocket(const Canvas& c, Box box);  // a paint rocket flying to the left
void drawCrate(const Canvas& c, Box box);
// A harmless burst of paint and stars filling the box.
void drawSplat(const Canvas& c, Box box, const Rgba& paint);

}  // namespace assetgen
