#pragma once
// One row of the scrolling escape levels: the car (case 2), the boat (case 5) and the train
// (case 6) share one design and differ only in what this row says.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics.h"

namespace levels {

inline constexpr int kCourseLength = 19;

// A scenery layer: four pieces A, B, A, B laid 960 apart from the left edge 0, moving left by
// `speed` points a step; with no second picture, one picture laid at (0, top) that never moves.
struct SceneryLayer {
    const char* first;
    const char* second;  // nullptr: a fixed picture
    double top;
    int speed;
};

// From `distance` on, the obstacles move `speed` points a step; the last band reached holds.
struct SpeedBand {
    int distance;
    int speed;
};

enum class ScrollControlKind { Jump, Move, Defuse };

// Where the obstacles' heights come from: the course's own, the generator seeded afresh, or the
// app's running sequence.
enum class Heights { Course, Seeded, Running };

// What becomes of the vehicle at the crash.
enum class VehicleAtCrash {
    HiddenAfterDelay,   // hidden with the overlay's coming, no explosion
    ExplodesOnIt,       // hidden at once; the explosion centred on it
    ExplodesWhereLaid,  // hidden at once; the explosion shown where it was laid
};

enum class WorldAtCrash { PausedAfterDelay, StoppedAtOnce };

struct ScrollingMember {
    int caseNumber;

    // Scenery drawn under the vehicle, and over the obstacles.
    std::vector<SceneryLayer> behind;
    std::vector<SceneryLayer> inFront;
    // The invisible ground the vehicle rests on, if it has one (left, top, width, height).
    bool hasGround;
    engine::Box ground;
    // The world keeps its default gravity, or has none.
    bool gravity;

    const char* vehicle;
    double vehicleX, vehicleY;  // laid at (top-left)
    engine::BodyType vehicleBody;
    const char* vehicleName;
    // Whom the vehicle chases, seen ahead on the road and always as far off: drawn over the
    // scenery behind and under the vehicle and the obstacles; no body, no tap. nullptr: no one.
    const char* ahead;
    double aheadX, aheadY;  // laid at (top-left)

    const char* obstacle;
    const char* obstacleName;
    const char* defusedName;  // what a defused obstacle is called; nullptr where none is
    engine::BodyType obstacleBody;
    std::array<double, kCourseLength> courseLeft;
    std::array<double, kCourseLength> courseTop;  // read when the heights are the course's
    Heights heights;
    int lowestCentreY, highestCentreY;  // the range of drawn centre heights

    std::int64_t stepMs;
    int startSpeed;
    std::vector<SpeedBand> speedBands;
    int winDistance;

    ScrollControlKind control;
    const char* tapSurface;  // the picture that takes the steering taps; nullptr where none

    // Crash reports count only from this distance on.
    int crashFrom;
    int crashCutoffMs;
    bool saysGameOver;  // on the console
    bool backStaysAtCrash;
    VehicleAtCrash vehicleAtCrash;
    const char* explosion;  // nullptr where none
    double explosionX, explosionY;
    bool obstaclesHiddenAtCrash;
    WorldAtCrash worldAtCrash;
    std::int64_t crashDelayMs;

    // The win: the tap surface hidden and a wait before leaving, or leaving at once.
    std::int64_t winDelayMs;
    // The counter's picture ("box": "count_box.png"), nullptr for none: it counts the obstacles
    // defused where the control defuses them, else those left behind the vehicle.
    const char* counted = nullptr;
    // An obstacle drawn at a height that reaches the vehicle within this many steps of the one
    // before keeps that one's height, so the lane that passes one passes both: a child who dodges
    // only the nearest has time to. 0: every obstacle keeps its own height.
    int sharedLaneSteps = 0;
};

extern const std::array<ScrollingMember, 3> kScrollingLevels;

}  // namespace levels
