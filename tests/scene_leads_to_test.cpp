// Every screen says which scenes it can lead to, so that a window can decode their pictures
// while it shows; the table the build writes knows what each scene shows in its first frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/first_files.h"
#include "game_harness.h"

namespace {

using testing_support::GameHarness;

TEST(LeadsTo, EveryScreenNamesRegisteredScenesAndTheTableKnowsItsFirstFrame) {
    engine::FirstFiles table(DETECTIVE_ASSET_DIR, engine::FirstFiles::kPictures);
    GameHarness names;
    for (const std::string& name : names.registry().names()) {
        GameHarness game;
        game.startAt(name);
        const engine::Scene* scene = game.engine().director().current();
        // The empty scene new screens start from goes nowhere.
        if (name != "template") {
            EXPECT_FALSE(scene->leadsTo().empty()) << name;
        }
        for (const std::string& next : scene->leadsTo())
            EXPECT_NE(game.registry().find(next), nullptr) << name << " -> " << next;
        game.wait(34);
        const std::vector<std::string>& listed = table.of(name);
        for (const std::string& picture : game.shownImages())
            EXPECT_NE(std::find(listed.begin(), listed.end(), picture), listed.end())
                << name << " shows " << picture
                << " in its first frame; the table does not list it";
    }
}

// One way out of a screen of each family: where it went is among the scenes it named.
TEST(LeadsTo, EachFamilyLeavesForAScreenItNamed) {
    struct Case {
        const char* scene;
        std::function<void(GameHarness&)> leave;
    };
    auto tapOn = [](const char* picture) {
        return [picture](GameHarness& g) { ASSERT_TRUE(g.tapOn(picture)) << picture; };
    };
    const Case cases[] = {
        {"splash", [](GameHarness& g) { g.wait(5000); }},
        {"main_menu", tapOn("newgame.png")},
        {"game_menu", tapOn("game_1_btn.png")},
        {"game_1_menu", tapOn("game_1_a.png")},
        {"game_1_menu", tapOn("back_btn.png")},
        {"game_1_a_help",
         [](GameHarness& g) {
             g.tap(480, 320);
             g.tap(480, 320);
         }},
        {"game_1_intro", tapOn("skip_btn.png")},
        {"game_1_b", tapOn("game_menubtn.png")},
        {"game_1_a", tapOn("game_menubtn.png")},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.startAt(c.scene);
        game.wait(100);
        const std::vector<std::string> named = game.engine().director().current()->leadsTo();
        c.leave(game);
        EXPECT_NE(game.scene(), c.scene) << c.scene << " did not leave";
        EXPECT_NE(std::find(named.begin(), named.end(), game.scene()), named.end())
            << c.scene << " went to " << game.scene() << ", which it did not name";
    }
}

}  // namespace
