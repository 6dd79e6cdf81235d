#pragma once
// Decodes files on a worker thread of its own, one at a time, in the order asked for, so what a
// screen will need is ready before it is built: pictures, and the window's sounds. The main
// thread takes a finished file, waits for the one being decoded, or takes a waiting one back to
// decode it itself, so no file is ever decoded twice. The worker only decodes; everything else
// stays on the main thread. Browsers without threads get no worker: nothing is decoded ahead
// there.

#include <SDL_surface.h>
#include <SDL_thread.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

// A product is made in the worker's own heap and freed from the main thread, where glibc keeps
// the freed pages for that heap rather than giving them back (about 10 MiB over a walk). A
// buffer this large (a decoded picture or sound, a texture's pixels) gets pages of its own
// instead, handed back when it is freed. glibc would raise the threshold itself once such a
// buffer was freed; fixed, it stays.
inline void giveLargeBuffersBackWhenFreed() {
#ifdef __GLIBC__
    static const bool set = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;
    (void)set;
#endif
}

// `Product` is a pointer to what a decode makes, null when it failed; `discard` frees one that
// nobody took.
template <class Product, void (*discard)(Product)>
class BasicBackgroundDecoder {
  public:
    // Runs on the worker; null when the file is missing or unreadable.
    using Decode = std::function<Product(const std::string& file)>;
    struct Finished {
        std::string file;
        Product product;  // null: the decode failed, and the taker says so
    };

    static bool supported() {
#ifdef __EMSCRIPTEN__
        return false;  // built without threads
#else
        return true;
#endif
    }

    explicit BasicBackgroundDecoder(Decode decode) : decode_(std::move(decode)) {
        giveLargeBuffersBackWhenFreed();
#ifndef __EMSCRIPTEN__
        // SDL keeps a failed decode's error text per thread; a thread SDL did not start hands
        // it back itself, or it outlives the worker.
        worker_ = std::thread([this] {
            work();
            SDL_TLSCleanup();
        });
#endif
    }
    // Lets the file being decoded finish, drops the waiting ones, frees what nobody took.
    ~BasicBackgroundDecoder() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            waiting_.clear();
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
        for (Finished& f : finished_)
            if (f.product) discard(f.product);
    }
    BasicBackgroundDecoder(const BasicBackgroundDecoder&) = delete;
    BasicBackgroundDecoder& operator=(const BasicBackgroundDecoder&) = delete;

    // Replaces the waiting files by `files`, in that order; one already being decoded or
    // finished is not asked for again.
    void request(const std::vector<std::string>& files) {
        {
            std::lock_guard lock(mutex_);
            waiting_.clear();
            for (const std::string& file : files) {
                const bool finished =
                    std::any_of(finished_.begin(), finished_.end(),
                                [&file](const Finished& f) { return f.file == file; });
                if (file != busy_ && !finished &&
                    std::find(waiting_.begin(), waiting_.end(), file) == waiting_.end())
                    waiting_.push_back(file);
            }
        }
        wake_.notify_all();
    }

    // For the main thread: a finished `file` is handed over in `product`, one being decoded is
    // waited for; one still waiting is taken off the queue for the caller to decode itself.
    enum class Claim { NotAsked, TakenBack, Decoded };
    Claim claim(const std::string& file, Product& product) {
        std::unique_lock lock(mutex_);
        product = nullptr;
        if (auto it = std::find(waiting_.begin(), waiting_.end(), file); it != waiting_.end()) {
            waiting_.erase(it);
            return Claim::TakenBack;
        }
        done_.wait(lock, [&] { return busy_ != file; });
        auto it = std::find_if(finished_.begin(), finished_.end(),
                               [&file](const Finished& f) { return f.file == file; });
        if (it == finished_.end()) return Claim::NotAsked;
        product = it->product;
        finished_.erase(it);
        return Claim::Decoded;
    }
    // Everything finished since the last call, oldest first; the caller owns the products.
    std::vector<Finished> takeFinished() {
        std::lock_guard lock(mutex_);
        return std::exchange(finished_, {});
    }

    // Until nothing waits and nothing is being decoded (tests, benchmarks).
    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return busy_.empty() && waiting_.empty(); });
    }

  private:
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) return;
            const std::string file = waiting_.front();
            waiting_.pop_front();
            busy_ = file;
            lock.unlock();
            Product product = decode_(file);
            lock.lock();
            finished_.push_back({file, product});
            busy_.clear();
            done_.notify_all();
        }
    }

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

// The pictures' decoder.
using BackgroundDecoder = BasicBackgroundDecoder<SDL_Surface*, SDL_FreeSurface>;

}  // namespace engine
