#pragma once
// A fingerprint of what the stage shows: every shown object's picture or text, its place on
// screen and its opacity, and the fade veil. Two frames with the same fingerprint draw the same
// pixels, so the window redraws only when it changes.

#include <cstdint>

namespace engine {

class Engine;
class DisplayObject;

std::uint64_t stageSignature(Engine& engine);
// The same for one picture or text as it is drawn, with the opacity of its groups, so that two
// frames can tell which of their objects look as they did.
std::uint64_t lookOf(const DisplayObject& leaf, double alpha);
// The fade veil's, at an opacity.
std::uint64_t lookOfVeil(double veil);

}  // namespace engine
