// Every thing a child can tap, on every screen, takes taps over at least a finger's width on its
// shorter side, however small it is drawn; the dump shows the larger area where it differs from
// the drawn box.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/headless/dump.h"
#include "game_harness.h"

namespace {

using testing_support::GameHarness;

std::string describe(const engine::DisplayObject& o) {
    if (o.kind() == engine::DisplayObject::Kind::Image)
        return static_cast<const engine::Image&>(o).file();
    if (o.kind() == engine::DisplayObject::Kind::Text)
        return static_cast<const engine::Text&>(o).text();
    return "a group";
}

TEST(TapTargetSize, EveryTappableThingOnEveryScreenIsAFingerWide) {
    GameHarness names;
    for (const std::string& name : names.registry().names()) {
        GameHarness game;
        game.startAt(name);
        // At entry and once what shows after a moment (a level's first things, a help page's
        // sign) is there.
        for (int look = 0; look < 2; ++look, game.wait(1000)) {
            std::vector<engine::DisplayObject*> all;
            game.engine().root()->collect(all);
            for (const engine::DisplayObject* o : all) {
                if (!o->shown() || !o->hasTapHandler()) continue;
                const engine::Box area = game.engine().tapTargets().areaOf(*o);
                EXPECT_GE(std::min(area.w, area.h), app::kFingerPoints)
                    << name << ": " << describe(*o) << " takes taps over " << area.w << " x "
                    << area.h;
            }
        }
    }
}

TEST(TapTargetSize, TheDumpShowsTheAreaWhereItDiffersFromTheDrawnBox) {
    GameHarness game;
    game.startAt("game_4_c");
    const engine::DumpJson dump = engine::dumpState(game.engine());
    int grown = 0;
    for (const auto& o : dump["objects"]) {
        const bool small = std::min(o["w"].get<double>(), o["h"].get<double>()) < 64;
        if (!o["tappable"].get<bool>() || !small) {
            EXPECT_FALSE(o.contains("hit")) << o["image"];
            continue;
        }
        ASSERT_TRUE(o.contains("hit")) << o["image"];
        const auto& hit = o["hit"];
        EXPECT_GE(std::min(hit["w"].get<double>(), hit["h"].get<double>()), 64) << o["image"];
        // Around the drawn box's middle.
        EXPECT_DOUBLE_EQ(hit["x"].get<double>() + hit["w"].get<double>() / 2,
                         o["x"].get<double>() + o["w"].get<double>() / 2);
        ++grown;
    }
    EXPECT_GT(grown, 0) << "the bomb level's small bombs";
}

}  // namespace
