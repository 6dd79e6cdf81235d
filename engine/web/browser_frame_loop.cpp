// The frame loop in a browser: the page calls us once per display refresh and the game steps at
// its own 30 frames a second, so nothing ever blocks the page. The page reaches the game through
// a few exported calls: the back gesture, and for tests the frames shown and the game's state.

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/headless/session.h"
#include "engine/sdl/window_backend.h"
#include "engine/web/browser_storage.h"

namespace engine {

namespace {

struct BrowserLoop {
    Window* window;
    Engine* engine;
    std::shared_ptr<void> owner;  // kept for as long as the page shows the game
    double startMs;
    std::int64_t frames = 0;
    std::int64_t shown = 0;
};

BrowserLoop* running = nullptr;

// A browser that falls behind (a busy phone, a tab in the background) gets at most this many
// game frames per call; beyond that the game slows down instead of racing to catch up.
constexpr std::int64_t kMostFramesPerCall = 2;

void endInPage() {
    emscripten_cancel_main_loop();
    EM_ASM({
        if (Module.onGameEnded) Module.onGameEnded();
    });
}

void browserFrame() {
    BrowserLoop& loop = *running;
    const double elapsedMs = emscripten_get_now() - loop.startMs;
    const auto due = static_cast<std::int64_t>(elapsedMs * FrameClock::kFramesPerSecond / 1000) + 1;
    if (due - loop.frames > kMostFramesPerCall) loop.frames = due - kMostFramesPerCall;
    if (loop.frames >= due) return;
    while (loop.frames < due) {
        if (!loop.window->step(*loop.engine)) return endInPage();
        ++loop.frames;
    }
    loop.window->present(*loop.engine);
    if (loop.shown++ == 0)
        EM_ASM({
            Module.firstFrameMs = performance.now();
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
}

}  // namespace

void Window::run(Engine& engine, std::shared_ptr<void> owner) {
    engine.device().onDocumentsWritten(saveDocumentsInBrowser);
    engine.device().setBackEndsApp(false);
    // A screen waits for a pack: the page fetches that one before the others.
    engine.packs().onWanted([](const std::string& pack) {
        EM_ASM(
            {
                if (Module.onPackWanted) Module.onPackWanted(UTF8ToString($0));
            },
            pack.c_str());
    });
    running = new BrowserLoop{this, &engine, std::move(owner), emscripten_get_now()};
    // Hands the loop to the browser; the code after the caller's call never runs.
    emscripten_set_main_loop(browserFrame, 0, 1);
}

}  // namespace engine

// The browser's back gesture, as the page hands it over, is the back key.
extern "C" EMSCRIPTEN_KEEPALIVE void detective_back() {
    if (engine::running) engine::running->engine->queueKey("back");
}

// Another tab of the game takes over: this one steps no more frames and writes nothing more.
extern "C" EMSCRIPTEN_KEEPALIVE void detective_stop() {
    if (engine::running) emscripten_cancel_main_loop();
}

extern "C" EMSCRIPTEN_KEEPALIVE double detective_frames_shown() {
    return engine::running ? static_cast<double>(engine::running->shown) : 0;
}

// The state as the runner's dump writes it; valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* detective_state() {
    static std::string state;
    state = engine::running ? engine::HeadlessSession(*engine::running->engine).dumpJson() : "{}";
    return state.c_str();
}

// The page's progress with the packs it was told come later, by their place on the command line:
// `fraction` of pack `index` has arrived, or all of it (its files are in place).
namespace {
const std::string* laterPack(int index) {
    if (!engine::running) return nullptr;
    const auto& named = engine::running->engine->packs().namedLater();
    return index >= 0 && index < static_cast<int>(named.size()) ? &named[index] : nullptr;
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void detective_pack_progress(int index, double fraction) {
    if (const std::string* pack = laterPack(index))
        engine::running->engine->packs().setProgress(*pack, fraction);
}

extern "C" EMSCRIPTEN_KEEPALIVE void detective_pack_arrived(int index) {
    if (const std::string* pack = laterPack(index)) engine::running->engine->packs().arrived(*pack);
}
