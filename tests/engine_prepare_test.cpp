// While a screen shows, the pictures the screens it can lead to show at once are decoded ahead on
// a worker thread, so a switch to one of them decodes nothing; nothing is ever decoded twice, the
// cache's budget holds, and a run without a window never decodes ahead.

#include <SDL.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/audio/simulated_mixer.h"
#include "engine/background_decoder.h"
#include "engine/engine.h"
#include "engine/picture_frames.h"
#include "engine/render.h"
#include "picture_folder.h"

namespace {

// The worker alone, with a decode that counts its calls and can be held at a gate, so a claim
// can meet a file in each of its states.
class CountingDecode {
  public:
    SDL_Surface* operator()(const std::string& file) {
        std::unique_lock lock(mutex_);
        ++calls_[file];
        busy_ = file;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        busy_.clear();
        return SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    }
    void waitUntilBusyWith(const std::string& file) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return busy_ == file; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    int calls(const std::string& file) {
        std::lock_guard lock(mutex_);
        return calls_[file];
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, int> calls_;
    std::string busy_;
    bool open_ = false;
};

using Claim = engine::BackgroundDecoder::Claim;

TEST(BackgroundDecoder, EachFileIsDecodedOnceWhoeverAsksFirst) {
    CountingDecode decode;
    engine::BackgroundDecoder decoder([&decode](const std::string& f) { return decode(f); });
    decoder.request({"busy.png", "waiting.png", "later.png"});
    decode.waitUntilBusyWith("busy.png");

    SDL_Surface* surface = nullptr;
    EXPECT_EQ(decoder.claim("waiting.png", surface), Claim::TakenBack)
        << "still waiting: the caller decodes it itself";
    EXPECT_EQ(surface, nullptr);
    EXPECT_EQ(decoder.claim("never.png", surface), Claim::NotAsked);
    decoder.request({"busy.png", "later.png"});  // asked again while being decoded

    // Being decoded: the claim waits for the worker rather than decoding it a second time.
    std::thread opener([&decode] { decode.open(); });
    EXPECT_EQ(decoder.claim("busy.png", surface), Claim::Decoded);
    opener.join();
    ASSERT_NE(surface, nullptr);
    SDL_FreeSurface(surface);

    decoder.waitUntilIdle();
    decoder.request({"later.png"});  // asked again once finished
    decoder.waitUntilIdle();
    EXPECT_EQ(decoder.claim("later.png", surface), Claim::Decoded) << "finished: handed over";
    SDL_FreeSurface(surface);
    EXPECT_TRUE(decoder.takeFinished().empty());
    for (const char* file : {"busy.png", "later.png"}) EXPECT_EQ(decode.calls(file), 1) << file;
    EXPECT_EQ(decode.calls("waiting.png"), 0);
}

TEST(BackgroundDecoder, ANewRequestReplacesWhatWaitsAndShutdownWithWorkQueuedIsClean) {
    CountingDecode decode;
    {
        engine::BackgroundDecoder decoder([&decode](const std::string& f) { return decode(f); });
        decoder.request({"first.png", "dropped.png"});
        decode.waitUntilBusyWith("first.png");
        decoder.request({"second.png", "third.png"});
        // Ends while one is being decoded and two wait; what it finishes nobody took is freed
        // (the sanitizer build's leak checker watches).
        std::thread opener([&decode] { decode.open(); });
        opener.join();
    }
    EXPECT_EQ(decode.calls("first.png"), 1);
    EXPECT_EQ(decode.calls("dropped.png"), 0);
}

// A small game of fixture scenes: a hub that can lead to two rooms, a room no table names, and a
// scene shown before the hub, whose picture the cache would like to keep.
class Showing : public engine::Scene {
  public:
    struct Plan {
        std::vector<std::string> shown, hidden, next, sounds;
    };
    Showing(engine::Engine& e, const Plan& plan) : engine::Scene(e) {
        for (const auto& f : plan.shown) image(f, 0, 0);
        for (const auto& f : plan.sounds) loadSound(f);
        for (const auto& f : plan.hidden) image(f, 0, 0, false);
        mayLeadTo(plan.next);
    }
    ~Showing() override { teardown(); }
    void leaveFor(const std::string& next, engine::Effect effect = engine::Effect::None) {
        teardown();
        goTo(next, effect);
    }
};

const std::map<std::string, Showing::Plan> kScenes = {
    {"old", {{"old.png"}, {}, {}, {}}},
    {"hub", {{"hub.png"}, {}, {"unlisted", "left", "right"}, {}}},
    {"left", {{"l1.png", "l2.png"}, {"l_hidden.png"}, {"hub"}, {"left.mp3", "l_voice.mp3"}}},
    {"right", {{"r1.png", "gone.png"}, {}, {"hub"}, {"right.mp3"}}},
    {"unlisted", {{"u.png"}, {}, {"hub"}, {"u.mp3"}}},
};

// What the build writes of the sounds each scene loads; `unlisted`'s is learned from the run.
constexpr const char* kSoundTable = "left left.mp3\nleft l_voice.mp3\nright right.mp3\n";

// The simulated mixer, keeping what it was last asked to decode ahead.
struct PreparingMixer : engine::SimulatedMixer {
    using engine::SimulatedMixer::SimulatedMixer;
    void prepare(const std::vector<std::string>& paths) override { prepared = paths; }
    std::vector<std::string> prepared;
};

// What the build writes beside the pictures; `unlisted` is learned from the run.
constexpr const char* kTable =
    "left l1.png\nleft l2.png\n\nright r1.png\nright gone.png\nnot a line\nright\n";

struct PreparedGame {
    explicit PreparedGame(std::int64_t budget, const char* table = kTable) : folder("prepare") {
        // Decoded bytes: hub 400, l1 800, l2 400, l_hidden 400, r1 200, u 400, old 400.
        for (auto [name, w, h] : {std::tuple{"hub.png", 10, 10}, std::tuple{"l1.png", 20, 10},
                                  std::tuple{"l2.png", 10, 10}, std::tuple{"l_hidden.png", 10, 10},
                                  std::tuple{"r1.png", 10, 5}, std::tuple{"u.png", 10, 10},
                                  std::tuple{"old.png", 10, 10}})
            EXPECT_TRUE(folder.write(name, w, h));
        if (table) std::ofstream(folder.path / engine::FirstFiles::kPictures) << table;
        if (table) std::ofstream(folder.path / engine::FirstFiles::kSounds) << kSoundTable;
        // r1 is stored trimmed: its 10 x 5 pixels lie within a picture of 40 x 20.
        std::ofstream(folder.path / engine::kPictureFrameTable) << "r1.png 40 20 5 5 10 5\n";
        for (const auto& [name, plan] : kScenes)
            registry.add(name, {nullptr, [&plan](engine::Engine& e) {
                                    return std::make_unique<Showing>(e, plan);
                                }});
        engine::DeviceSettings device;
        device.documentsDir = device.resourceDir = folder.path.string();
        device.clockSeconds = 0;
        device.virtualClock = true;
        engine = std::make_unique<engine::Engine>(registry, mixer, device,
                                                  engine::EngineConfig{false, {}, budget});
        engine->director().setLeftoverReport([](const std::string& scene, const std::string& what) {
            ADD_FAILURE() << scene << " left " << what;
        });
        target = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        stage = std::make_unique<engine::StageRenderer>(renderer, *engine,
                                                        engine::StageRenderer::Surfaces::LetGo);
    }
    ~PreparedGame() {
        stage.reset();
        engine.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    // The scene showing tears itself down and switches, as a screen leaves.
    void goTo(const std::string& scene) {
        if (auto* showing = static_cast<Showing*>(engine->director().current()))
            showing->leaveFor(scene);
        else
            engine->director().goTo(scene, engine::Effect::None);
    }
    // As the window does it: a step, the frame drawn, then textures of what was decoded ahead.
    void frame() {
        engine->step();
        stage->draw();
        stage->prepareTextures(1000);
    }
    // Switches, draws the first frame, and lets the worker finish what it was handed.
    void showAndPrepare(const std::string& scene) {
        goTo(scene);
        frame();
        images().waitForPreparation();
        frame();
    }
    engine::ImageLibrary& images() { return engine->images(); }

    PictureFolder folder;
    engine::SceneRegistry registry;
    PreparingMixer mixer{[](const std::string&) { return 1000; }};
    std::unique_ptr<engine::Engine> engine;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::StageRenderer> stage;
};

TEST(PreparedPictures, TheNextScenesFirstPicturesAreDecodedAheadAndTheSwitchDecodesNothing) {
    PreparedGame game(1 << 20);
    game.engine->prepareAhead();
    testing::internal::CaptureStderr();
    game.showAndPrepare("hub");
    const std::string said = testing::internal::GetCapturedStderr();

    auto& images = game.images();
    for (const char* file : {"l1.png", "l2.png", "r1.png"})
        EXPECT_TRUE(images.decoded(file)) << file;
    EXPECT_FALSE(images.holds("l_hidden.png")) << "hidden at first: not decoded ahead";
    EXPECT_FALSE(images.holds("u.png")) << "no table names it and it was never seen";
    EXPECT_FALSE(images.holds("gone.png")) << "no file: left to be reported when drawn";
    EXPECT_EQ(images.decodes().here, 1) << "the hub's own picture, drawn";
    EXPECT_EQ(images.decodes().ahead, 3);
    // Decoded ahead through the same path as when drawn: a trimmed picture keeps its frame.
    const engine::PictureFrame r1 = images.frameOf("r1.png");
    EXPECT_EQ(std::tuple(r1.w, r1.h, r1.x, r1.y, r1.cw, r1.ch), std::tuple(40, 20, 5, 5, 10, 5));
    auto count = [](const std::string& said, const std::string& what) {
        int n = 0;
        for (auto at = said.find(what); at != std::string::npos; at = said.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(said, "line 6"), 1) << said;
    EXPECT_EQ(count(said, "line 7"), 1) << said;
    EXPECT_EQ(count(said, "line 3"), 0) << "a blank line is no fault: " << said;

    testing::internal::CaptureStderr();
    for (const char* room : {"left", "hub", "right", "hub", "right"}) {
        game.goTo(room);
        game.frame();
    }
    const std::string later = testing::internal::GetCapturedStderr();
    // The missing picture still gets its placeholder and one message.
    int w = 0, h = 0;
    images.sizeOf("gone.png", w, h);
    EXPECT_EQ(w, engine::ImageLibrary::kPlaceholderSize);
    EXPECT_EQ(count(later, "missing picture"), 1) << later;
    EXPECT_EQ(count(later, "gone.png"), 1) << later;
    EXPECT_EQ(images.decodes().here, 2) << "every switch found its pictures ready but the missing";
}

// A switch with a fade hands the new screen's next scenes to the worker at its first frame,
// while the old screen still fades out beneath, not only once the fade is over.
TEST(PreparedPictures, AFadingSwitchPreparesFromItsFirstFrame) {
    PreparedGame game(1 << 20);
    game.engine->prepareAhead();
    game.showAndPrepare("old");
    static_cast<Showing*>(game.engine->director().current())->leaveFor("hub", engine::Effect::Fade);
    game.frame();
    game.images().waitForPreparation();
    game.frame();
    ASSERT_TRUE(game.engine->director().fading());
    for (const char* file : {"l1.png", "l2.png", "r1.png"})
        EXPECT_TRUE(game.images().decoded(file)) << file;
    EXPECT_TRUE(game.images().holds("old.png")) << "still shown by the fade";
}

// A scene whose files are still on their way is not prepared ahead; once they arrive it is,
// while the screen that leads there still shows.
TEST(PreparedPictures, AScenesPicturesAreDecodedAheadOnlyOnceItsPackIsThere) {
    PreparedGame game(1 << 20);
    game.registry.add(
        "left", {nullptr,
                 [](engine::Engine& e) { return std::make_unique<Showing>(e, kScenes.at("left")); },
                 {"late"}});
    game.engine->packs().comesLater("late");
    game.engine->prepareAhead();
    game.showAndPrepare("hub");
    EXPECT_TRUE(game.images().decoded("r1.png"));
    EXPECT_FALSE(game.images().holds("l1.png"));

    game.engine->packs().arrived("late");
    game.frame();
    game.images().waitForPreparation();
    game.frame();
    EXPECT_TRUE(game.images().decoded("l1.png"));
    EXPECT_TRUE(game.images().decoded("l2.png"));
}

TEST(PreparedPictures, WhatARunSawOnAFirstFrameIsPreparedTheNextTime) {
    PreparedGame game(500, nullptr);  // no table at all; a cache of about one picture
    game.engine->prepareAhead();
    testing::internal::CaptureStderr();
    for (const char* scene : {"hub", "unlisted", "old", "left"}) game.showAndPrepare(scene);
    EXPECT_EQ(game.images().decodes().here, 5) << "hub, u, old, l1, l2: none seen before";
    EXPECT_FALSE(game.images().holds("u.png")) << "let go by the cache";
    // The room left leads back to the hub, seen once, so the hub is ready; the hub leads to the
    // room seen first, now decoded ahead again.
    game.showAndPrepare("hub");
    EXPECT_TRUE(game.images().decoded("u.png"));
    game.showAndPrepare("unlisted");
    EXPECT_EQ(game.images().decodes().here, 5);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no table "), std::string::npos) << said;
}

// A picture asked for while it waits for the worker, or while the worker decodes it, is decoded
// exactly once: by whichever takes it first.
TEST(PreparedPictures, APictureDrawnBeforeItsTurnIsDecodedOnce) {
    PreparedGame game(1 << 20);
    game.engine->prepareAhead();
    game.showAndPrepare("old");
    game.goTo("hub");
    game.engine->step();  // l1, l2 and r1 handed to the worker; nothing waited for
    // Asked for at once, last first: each is waiting, being decoded or done, whatever the
    // worker has got to.
    for (auto [file, w] :
         {std::pair{"r1.png", 10}, std::pair{"l2.png", 10}, std::pair{"l1.png", 20}})
        EXPECT_EQ(game.images().surface(file)->w, w) << file;
    game.images().waitForPreparation();
    game.frame();
    const auto decodes = game.images().decodes();
    EXPECT_EQ(decodes.here + decodes.ahead, 5) << "old and the hub drawn; l1, l2, r1 once each";
}

// The pictures decoded ahead count in the cache's budget and are kept over older cached ones;
// what does not fit is not decoded ahead at all.
TEST(PreparedPictures, TheBudgetHoldsAndPreparedPicturesComeFirst) {
    PreparedGame game(1000);
    game.engine->prepareAhead();
    game.showAndPrepare("old");
    EXPECT_TRUE(game.images().holds("old.png"));
    game.showAndPrepare("hub");
    EXPECT_LE(game.images().cachedBytes(), game.images().cacheBudget());
    // l1 (800) first, l2 (400) does not fit beside it, r1 (200) does; old (400) gives way.
    EXPECT_TRUE(game.images().decoded("l1.png"));
    EXPECT_FALSE(game.images().decoded("l2.png"));
    EXPECT_TRUE(game.images().decoded("r1.png"));
    EXPECT_FALSE(game.images().holds("old.png"));
    for (const char* room : {"left", "hub", "right", "hub"}) {
        game.showAndPrepare(room);
        EXPECT_LE(game.images().cachedBytes(), game.images().cacheBudget()) << room;
    }
}

// The sounds the next screens load go to the mixer with their pictures, from the table and from
// what the run saw; a run that does not prepare hands it nothing.
TEST(PreparedSounds, TheNextScenesSoundsAreHandedToTheMixerMostWantedFirst) {
    const auto inFolder = [](PreparedGame& game, std::vector<std::string> files) {
        for (std::string& f : files) f = game.folder.path.string() + "/" + f;
        return files;
    };
    {
        PreparedGame game(1 << 20);
        game.showAndPrepare("hub");
        EXPECT_TRUE(game.mixer.prepared.empty());
    }
    PreparedGame game(1 << 20);
    game.engine->prepareAhead();
    game.showAndPrepare("hub");
    EXPECT_EQ(game.mixer.prepared, inFolder(game, {"left.mp3", "l_voice.mp3", "right.mp3"}));
    game.showAndPrepare("unlisted");
    EXPECT_TRUE(game.mixer.prepared.empty()) << "the hub loads no sound";
    game.showAndPrepare("hub");
    EXPECT_EQ(game.mixer.prepared,
              inFolder(game, {"u.mp3", "left.mp3", "l_voice.mp3", "right.mp3"}));
}

// Headless runs never decode ahead and never read the table.
TEST(PreparedPictures, NothingIsDecodedAheadUntilAskedFor) {
    PreparedGame game(1 << 20, nullptr);
    testing::internal::CaptureStderr();
    game.showAndPrepare("hub");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(game.images().preparing());
    EXPECT_FALSE(game.images().holds("l1.png"));
    EXPECT_EQ(game.images().decodes().ahead, 0);
}

// Shut down with the worker's queue full: the engine goes, the worker with it, nothing left.
TEST(PreparedPictures, ShutdownWithWorkQueuedIsClean) {
    PreparedGame game(1 << 20);
    game.engine->prepareAhead();
    game.goTo("hub");
    game.engine->step();
    game.stage.reset();
    game.engine.reset();
    SUCCEED();
}

}  // namespace
