#pragma once
// The advert step every screen that carries one runs when it is loaded, before its constructor:
// initialise the advert client when the game has a publisher identifier, then, on a device,
// request the screen's kind of advert at the screen's corner, or, in the simulator, show the
// notice that stands in for adverts. Which screen asks for which kind is one table, read at
// registration, so a screen gets its step by being registered under its name.

#include <functional>
#include <optional>
#include <string>

#include "engine/adverts.h"
#include "engine/engine.h"

namespace app {

inline constexpr const char* kAdvertProvider = "admob";
inline constexpr const char* kAdvertListenerLine = "Message received from the ads library: ";
inline constexpr const char* kSimulatorNotice =
    "Please build for device or Xcode simulator to test this sample.";

// The kind of advert the scene of that name asks for on entry; none for the screens without the
// step (splash, template, help screens, level C intros) and for names the game does not have.
std::optional<engine::AdvertKind> advertKindOf(const std::string& scene);

// The step itself; start-up runs it with the full-screen kind.
void advertStep(engine::Engine& engine, engine::AdvertKind kind);

// `load` with the scene's advert step in front of it, if the scene has one.
std::function<void(engine::Engine&)> withAdvertStep(const std::string& scene,
                                                    std::function<void(engine::Engine&)> load);

}  // namespace app
