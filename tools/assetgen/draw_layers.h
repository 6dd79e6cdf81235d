#pragma once
// The scrolling scenery of the car, boat and train levels. Each layer is drawn as one strip two
// screens wide whose right edge runs on into its left, then cut into its pieces A and B.

#include "canvas.h"

namespace assetgen {

enum class Layer { Hills, Trees, Road, Grass, PineTrees, Rails, SeaUpper, SeaLower };

// The strip of a layer, drawn on first use: 1920 wide, as tall as the layer's pieces.
const Canvas& layerStrip(Layer layer);
int layerHeight(Layer layer);

// The fixed sea of the boat level and its fixed middle band.
void drawSea(Canvas& c);
void drawSeaMiddle(Canvas& c);

}  // namespace assetgen
