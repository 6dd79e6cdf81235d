#pragma once
// A screen family is one class and a table of members: this registers one screen per row, under
// the name the row gives, each built from the engine and its own copy of the row (the table may
// be a temporary).

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/scene_registry.h"
#include "game/level_kind.h"
#include "game/scene_names.h"
#include "game/screen.h"

namespace app {

// `nameOf(row)` is the row's scene name; `loadOf(row)`, where given, the load step that runs on
// every entry before the screen is built.
template <typename ScreenT, typename Rows, typename NameOf, typename LoadOf>
void registerFamily(engine::SceneRegistry& registry, const Rows& rows, NameOf nameOf,
                    LoadOf loadOf) {
    for (const auto& row : rows) registerScreen<ScreenT>(registry, nameOf(row), loadOf(row), row);
}

template <typename ScreenT, typename Rows, typename NameOf>
void registerFamily(engine::SceneRegistry& registry, const Rows& rows, NameOf nameOf) {
    registerFamily<ScreenT>(registry, rows, nameOf,
                            [](const auto&) { return std::function<void(engine::Engine&)>(); });
}

// A family of level screens, one row per case: each row is its case's level of `kind`.
template <typename ScreenT, typename Rows, typename... LoadOf>
void registerLevelFamily(engine::SceneRegistry& registry, const Rows& rows, game::LevelKind kind,
                         LoadOf... loadOf) {
    registerFamily<ScreenT>(
        registry, rows, [kind](const auto& row) { return scenes::level(row.caseNumber, kind); },
        loadOf...);
}

}  // namespace app
