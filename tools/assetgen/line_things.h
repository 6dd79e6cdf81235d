#pragma once
// The things conversation lines talk about, drawn into their line pictures on the small stage:
// the speaker on the left stands at x 268, the hero on the right at x 790, feet on y 600; these
// keep to the room between them.

#include "canvas.h"

namespace assetgen {

// Yellow crumbs scattered round (x, y), with the bit of cheese they came from.
void cheeseCrumbs(const Canvas& c, double x, double y);
// The red screw in the paw of whoever stands on the left, held out when `givingBack`.
void redScrewInPaw(const Canvas& c, bool givingBack);
// Three little robots in a row, each bigger than the one before, with arrows saying they grow.
void robotsGrowing(const Canvas& c);
// A car going away down the farm road, a puff of dust behind it.
void carDrivingAway(const Canvas& c);
// Dust and speed lines behind the far car on the road, as it races off.
void carRacingOff(const Canvas& c);
// The detective's blue car on the road in front, ready for the chase.
void detectivesCar(const Canvas& c);
// Two boxes lying on the road.
void boxesOnTheRoad(const Canvas& c);
// All ten paint bombs found, piled up in the middle of the room.
void tenBombsPiled(const Canvas& c);
// The way home across the sea: the wake of a boat under sail, and the wind in the sail.
void sailingHome(const Canvas& c);

}  // namespace assetgen
