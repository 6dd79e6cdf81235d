#pragma once
// A fingerprint of what the stage shows: every shown object's picture or text, its place on
// screen and its opacity, and the fade veil. Two frames with the same fingerprint draw the same
// pixels, so the window redraws only when it changes.

#include <cstdint>

namespace engine {

class Engine;

std::uint64_t stageSignature(Engine& engine);

}  // namespace engine
