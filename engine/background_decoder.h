#pragma once
// Decodes pictures on a worker thread of its own, one at a time, in the order asked for, so the
// pictures a screen will need are ready before it is built. The main thread takes a finished
// picture, waits for the one being decoded, or takes a waiting one back to decode it itself, so
// no picture is ever decoded twice. The worker only decodes; everything else stays on the main
// thread. Browsers without threads get no worker: nothing is decoded ahead there.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace engine {

class BackgroundDecoder {
  public:
    // Runs on the worker; null when the file is missing or unreadable.
    using Decode = std::function<SDL_Surface*(const std::string& file)>;
    struct Finished {
        std::string file;
        SDL_Surface* surface;  // null: the decode failed, and the taker says so
    };

    static bool supported();

    explicit BackgroundDecoder(Decode decode);
    // Lets the picture being decoded finish, drops the waiting ones, frees what nobody took.
    ~BackgroundDecoder();
    BackgroundDecoder(const BackgroundDecoder&) = delete;
    BackgroundDecoder& operator=(const BackgroundDecoder&) = delete;

    // Replaces the waiting files by `files`, in that order; one already being decoded or
    // finished is not asked for again.
    void request(const std::vector<std::string>& files);

    // For the main thread: a finished `file` is handed over in `surface`, one being decoded is
    // waited for; one still waiting is taken off the queue for the caller to decode itself.
    enum class Claim { NotAsked, TakenBack, Decoded };
    Claim claim(const std::string& file, SDL_Surface*& surface);
    // Everything finished since the last call, oldest first; the caller owns the surfaces.
    std::vector<Finished> takeFinished();

    // Until nothing waits and nothing is being decoded (tests, benchmarks).
    void waitUntilIdle();

  private:
    void work();

    Decode decode_;
    std::mutex mutex_;
    std::condition_variable wake_;  // new work, or the end
    std::condition_variable done_;  // a decode finished
    std::deque<std::string> waiting_;
    std::string busy_;  // empty: nothing being decoded
    std::vector<Finished> finished_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
