#pragma once
// What the build's tables about scenes share: each scene is entered in a headless runtime of its
// own, from a blank screen that shows and leaves nothing, under the seed's rows or with every row
// turned; the table is written whole before it takes the place of an old one.

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/headless/runtime.h"
#include "engine/scene_registry.h"

namespace app {

inline constexpr const char* kBlankScene = "probe_blank";

// A copy of `registry` with the blank screen in it.
engine::SceneRegistry withBlankScene(const engine::SceneRegistry& registry);

// Started on the blank screen with the wall clock at `clock`; `registry` has the blank screen.
std::unique_ptr<engine::HeadlessRuntime> probeRuntime(const engine::SceneRegistry& registry,
                                                      const std::string& assets, std::int64_t clock,
                                                      bool turned);

// Writes the table beside `path`, then puts it in place, so a failed build leaves no half
// table; the exit status, with the reason on stderr.
int writeTable(const std::string& path, const std::function<void(std::ostream&)>& write);

}  // namespace app
