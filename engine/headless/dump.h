#pragma once
// The state a script's `dump` writes: one JSON object of the frame, the scene, everything drawn,
// the mixer's channels and what else runs. Readers look fields up by name, so a new field or
// section is added in dump.cpp without breaking them.

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Engine;

// Keys keep the order they were added in, so a dump reads top to bottom like the stage.
using DumpJson = nlohmann::ordered_json;

DumpJson dumpState(Engine& engine);

// The dump as text: one line per top-level field, and one line per entry of a list.
std::string dumpText(const DumpJson& state);

}  // namespace engine
