#pragma once
// Things the quizzes ask for and the levels show: one routine draws any of them in any style.

#include "canvas.h"
#include "sizes.h"

namespace assetgen {

enum class Prop {
    Gear,
    Spanner,
    Battery,
    Bulb,
    Magnet,  // the toy shop
    Teddy,
    Clock,
    Lamp,
    Vase,
    Book,  // Rhino's room
    Key,
    Cone,
    FuelCan,  // Pig's farm and the car
    Basket,
    Bucket,
    Sunflower,
    WateringCan,
    Boot,
    Umbrella,  // the hen yard
    Anchor,
    LifeRing,
    Fish,
    Shell,
    Starfish,
    Bottle,
    Flag,  // the beach
    Suitcase,
    Ticket,
    Lantern,
    Whistle,
    Ball,
    Hat,  // the station
    PaintBomb,
    Egg,
    Cheese,
    Screw
};

enum class PropStyle {
    Colour,  // the thing itself
    Shadow,  // a dark silhouette, as the quizzes show it before it is found
    Found,   // the thing with a happy glow behind it
    Wrong,   // the thing tinted red with a cross
    Icon,    // on a card, as the option quiz asks for it
};

void drawProp(const Canvas& c, Prop prop, Box box, PropStyle style);

}  // namespace assetgen
