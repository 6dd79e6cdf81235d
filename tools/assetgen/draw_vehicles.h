#pragma once
// The machines of the story: robots, the car, the boat, the train and what flies or floats.

#include "canvas.h"
#include "sizes.h"

namespace assetgen {

enum class RobotState { Happy, Broken, Popping };

void drawRobot(const Canvas& c, Box box, RobotState state);
void drawCar(const Canvas& c, Box box, const Rgba& body);
void drawBoat(const Canvas& c, Box box);
void drawTrain(const Canvas& c, Box box);
void drawRocket(const Canvas& c, Box box);  // a paint rocket flying to the left
void drawCrate(const Canvas& c, Box box);
// A harmless burst of paint and stars filling the box.
void drawSplat(const Canvas& c, Box box, const Rgba& paint);

}  // namespace assetgen
