// What a child feels: the time from a click in the game's window to the first changed screen,
// for a first visit and a revisit of each kind of tap, beside the frame budget; the share of a
// core the case board (whose glow moves) and the still screens take; and the memory the game
// owns (anonymous) over the walk, apart from the system's OpenGL driver's libraries.
//   xvfb-run -a -s "-screen 0 960x640x24" build/bench/detective_tap_latency build/detective [RUNS]
// Sounds go through SDL's dummy device, so they are decoded as on a machine with a sound card.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "process_use.h"
#include "x_window.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// One tap of the walk: on the topmost shown object showing `image`, or at a point. A step with
// a label is timed; its first time in the walk is the first visit, later ones revisits. A step
// with `cpuOf` then measures that screen's share of a core while nothing is touched.
struct Step {
    std::string image;
    int x = 0, y = 0;
    std::string label;
    int settleMs = 1500;
    std::string cpuOf;
};

const int kStoryLines = 5;

Step on(std::string image, std::string label = "", int settleMs = 1500) {
    Step s;
    s.image = std::move(image);
    s.label = std::move(label);
    s.settleMs = settleMs;
    return s;
}

Step at(int x, int y, std::string label = "", int settleMs = 1500) {
    Step s;
    s.x = x;
    s.y = y;
    s.label = std::move(label);
    s.settleMs = settleMs;
    return s;
}

std::vector<Step> walk() {
    std::vector<Step> steps;
    auto story = [&steps](const std::string& label) {
        for (int line = 0; line < kStoryLines; ++line)
            steps.push_back(at(700, 200, line == 0 ? label : "", 1000));
    };
    auto round = [&](const std::string& start, bool firstTime) {
        steps.push_back(on(start, "New game"));
        if (firstTime) steps.back().cpuOf = "case board";
        steps.push_back(on("game_1_btn.png", "a case on the board", 1000));
        // The first time the case opens on its story; later on its menu, whose button tells it.
        if (!firstTime) steps.push_back(on("intro_btn.png", "", 1000));
        story("a conversation tap");
        steps.back().settleMs = 1500;
        if (firstTime) steps.back().cpuOf = "case menu";
        steps.push_back(on("game_1_a.png", "a level on the case menu"));
        steps.push_back(at(900, 20));  // the help's tap, on no piece of the level
        steps.push_back(on("game_menubtn.png"));
        steps.push_back(on("back_btn.png"));
        steps.push_back(on("back_btn.png"));
    };
    round("newgame.png", true);
    // After a game has begun, the main menu's first button continues it.
    round("continue.png", false);
    return steps;
}

constexpr int kSplashMs = 6500;
constexpr int kCpuSeconds = 5;
constexpr int kLearnMs = 700;        // pixels that change on their own in this long are not counted
constexpr int kChangedPixels = 400;  // a tap's answer changes at least this many others
constexpr int kGiveUpMs = 2000;

struct Point {
    int x, y;
};

// Where each step's tap lands, in the game's content points, found by the same walk run headless
// with a dump before each tap on a picture.
std::optional<std::vector<Point>> plan(const std::string& game, const std::vector<Step>& steps,
                                       const fs::path& work) {
    std::ofstream script(work / "plan.script");
    script << "wait " << kSplashMs << "\n";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].image.empty())
            script << "dump " << (work / std::to_string(i)).string() << "\n";
        if (steps[i].image.empty())
            script << "tap " << steps[i].x << " " << steps[i].y << "\n";
        else
            script << "tap-on " << steps[i].image << "\n";
        script << "wait " << steps[i].settleMs << "\n";
    }
    script.close();
    const std::string command = game + " --headless --data-dir " + (work / "plan_data").string() +
                                " --script " + (work / "plan.script").string() + " >/dev/null";
    if (std::system(command.c_str()) != 0) {
        std::cerr << "the walk does not run headless: " << command << "\n";
        return std::nullopt;
    }
    std::vector<Point> points;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].image.empty()) {
            points.push_back({steps[i].x, steps[i].y});
            continue;
        }
        const auto dump = nlohmann::json::parse(std::ifstream(work / std::to_string(i)));
        const auto& objects = dump["objects"];
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            if ((*it).value("image", nlohmann::json()) != steps[i].image ||
                (*it)["alpha"].get<double>() <= 0)
                continue;
            points.push_back({(*it)["x"].get<int>() + (*it)["w"].get<int>() / 2,
                              (*it)["y"].get<int>() + (*it)["h"].get<int>() / 2});
            break;
        }
    }
    return points;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Clicks and waits for the first grab that differs from the screen before it, apart from the
// pixels that moved by themselves while it was watched; milliseconds, or -1 when nothing changed.
double clickToChange(bench::XWindow& window, Point p) {
    const std::vector<std::uint32_t> before = window.grab();
    std::vector<bool> moving(before.size(), false);
    for (const auto learnStart = Clock::now(); msSince(learnStart) < kLearnMs;) {
        const auto& now = window.grab();
        for (std::size_t i = 0; i < now.size(); ++i) moving[i] = moving[i] || now[i] != before[i];
    }
    // The window shows the content unscaled at the Xvfb size the benchmark asks for.
    const auto clicked = Clock::now();
    window.click(p.x, p.y);
    while (msSince(clicked) < kGiveUpMs) {
        const auto& now = window.grab();
        int changed = 0;
        for (std::size_t i = 0; i < now.size(); ++i) changed += !moving[i] && now[i] != before[i];
        if (changed >= kChangedPixels) return msSince(clicked);
    }
    return -1;
}

struct RunResult {
    std::map<std::string, std::vector<double>> taps;  // first visit, then revisits
    std::map<std::string, double> cpuPercent;
    bench::Memory peak;
};

void notePeak(bench::Memory& peak, pid_t pid) {
    const bench::Memory m = bench::memoryOf(pid);
    peak.residentKiB = std::max(peak.residentKiB, m.residentKiB);
    peak.anonymousKiB = std::max(peak.anonymousKiB, m.anonymousKiB);
    peak.driverFileKiB = std::max(peak.driverFileKiB, m.driverFileKiB);
}

double cpuPercentOver(pid_t pid, int seconds, bench::Memory& peak) {
    const double before = bench::cpuSeconds(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    notePeak(peak, pid);
    return (bench::cpuSeconds(pid) - before) * 100000 / msSince(start);
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::optional<RunResult> runOnce(const std::string& game, const std::vector<Step>& steps,
                                 const std::vector<Point>& points, const fs::path& work, int run) {
    const fs::path data = work / ("run" + std::to_string(run));
    fs::create_directories(data);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::freopen("/dev/null", "w", stdout);
        execl(game.c_str(), game.c_str(), "--data-dir", data.c_str(), nullptr);
        _exit(127);
    }
    RunResult result;
    std::unique_ptr<bench::XWindow> window(bench::XWindow::find(pid, 10000));
    if (!window) {
        std::cerr << "the game's window did not show\n";
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return std::nullopt;
    }
    sleepMs(kSplashMs);
    result.cpuPercent["main menu (still)"] = cpuPercentOver(pid, kCpuSeconds, result.peak);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].label.empty()) {
            window->click(points[i].x, points[i].y);
        } else {
            result.taps[steps[i].label].push_back(clickToChange(*window, points[i]));
        }
        sleepMs(steps[i].settleMs);
        notePeak(result.peak, pid);
        if (!steps[i].cpuOf.empty())
            result.cpuPercent[steps[i].cpuOf] = cpuPercentOver(pid, kCpuSeconds, result.peak);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return result;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

std::string figures(const std::vector<double>& v) {
    std::string out;
    char buf[32];
    for (double x : v) {
        std::snprintf(buf, sizeof buf, "%s%.1f", out.empty() ? "" : " ", x);
        out += buf;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: detective_tap_latency GAME [RUNS]\n";
        return 2;
    }
    const std::string game = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    const fs::path work = fs::temp_directory_path() / ("tap_latency." + std::to_string(getpid()));
    fs::create_directories(work);
    const std::vector<Step> steps = walk();
    const auto points = plan(game, steps, work);
    if (!points || points->size() != steps.size()) {
        std::cerr << "a tap of the walk found no picture to press\n";
        fs::remove_all(work);
        return 1;
    }
    std::vector<RunResult> results;
    for (int run = 0; run < runs; ++run)
        if (auto r = runOnce(game, steps, *points, work, run)) results.push_back(*r);
    fs::remove_all(work);
    if (results.empty()) return 1;

    std::printf("click to first changed screen, ms (median of %zu runs; frame budget %.1f ms)\n",
                results.size(), 1000.0 / 30);
    for (const auto& [label, first] : results.front().taps) {
        for (std::size_t visit = 0; visit < first.size(); ++visit) {
            std::vector<double> each;
            for (const RunResult& r : results) each.push_back(r.taps.at(label)[visit]);
            std::printf("  %-26s %-8s %6.1f   (%s)\n", label.c_str(),
                        visit == 0 ? "first" : "revisit", median(each), figures(each).c_str());
        }
    }
    std::printf("share of a core with nothing touched, %% (median)\n");
    for (const auto& [screen, unused] : results.front().cpuPercent) {
        std::vector<double> each;
        for (const RunResult& r : results) each.push_back(r.cpuPercent.at(screen));
        std::printf("  %-26s %6.1f   (%s)\n", screen.c_str(), median(each), figures(each).c_str());
    }
    std::vector<double> anon, rss, driver;
    for (const RunResult& r : results) {
        anon.push_back(r.peak.anonymousKiB / 1024.0);
        rss.push_back(r.peak.residentKiB / 1024.0);
        driver.push_back(r.peak.driverFileKiB / 1024.0);
    }
    std::printf("peak memory over the walk, MiB (median)\n");
    std::printf("  %-26s %6.1f   (%s)\n", "the game's own (anonymous)", median(anon),
                figures(anon).c_str());
    std::printf("  %-26s %6.1f   (%s)\n", "driver's libraries (files)", median(driver),
                figures(driver).c_str());
    std::printf("  %-26s %6.1f   (%s)\n", "all resident", median(rss), figures(rss).c_str());
    return 0;
}
