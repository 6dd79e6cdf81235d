/*
 * Feeds one worker thread from a queue of file names and collects what it decodes. A name moves
 * from waiting_ to busy_ to finished_, and the one mutex guards all three along with stopping_.
 * request fills the queue and signals wake_; work signals done_ after each file, which releases
 * claim and waitUntilIdle.
 */
#include "engine/background_decoder.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

bool BackgroundDecoder::supported() {
#ifdef __EMSCRIPTEN__
    return false;  // built without threads
#else
    return true;
#endif
}

BackgroundDecoder::BackgroundDecoder(Decode decode) : decode_(std::move(decode)) {
#ifndef __EMSCRIPTEN__
    worker_ = std::thread([this] { work(); });
#endif
}

BackgroundDecoder::~BackgroundDecoder() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot test its condition, miss the change and then
        // sleep through the notify.
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_all();
    // The join comes before finished_ is read without the lock, since the worker may still be
    // adding its last file.
    if (worker_.joinable()) worker_.join();
    for (Finished& f : finished_)
        if (f.surface) SDL_FreeSurface(f.surface);
}

void BackgroundDecoder::request(const std::vector<std::string>& files) {
    {
        std::lock_guard lock(mutex_);
        waiting_.clear();
        for (const std::string& file : files) {
            const bool finished =
                std::any_of(finished_.begin(), finished_.end(),
                            [&file](const Finished& f) { return f.file == file; });
            // Asking for a, b, a while b is being decoded queues a once and b not at all.
            if (file != busy_ && !finished &&
                std::find(waiting_.begin(), waiting_.end(), file) == waiting_.end())
                waiting_.push_back(file);
        }
    }
    wake_.notify_all();
}

BackgroundDecoder::Claim BackgroundDecoder::claim(const std::string& file, SDL_Surface*& surface) {
    std::unique_lock lock(mutex_);
    surface = nullptr;
    if (auto it = std::find(waiting_.begin(), waiting_.end(), file); it != waiting_.end()) {
        waiting_.erase(it);
        return Claim::TakenBack;
    }
    // Waiting releases the mutex, which the worker needs to store its result. It adds to finished_
    // and clears busy_ under one lock, so the result is there on waking.
    done_.wait(lock, [&] { return busy_ != file; });
    auto it = std::find_if(finished_.begin(), finished_.end(),
                           [&file](const Finished& f) { return f.file == file; });
    if (it == finished_.end()) return Claim::NotAsked;
    // A failed decode also counts as Decoded, with a null surface.
    surface = it->surface;
    finished_.erase(it);
    return Claim::Decoded;
}

std::vector<BackgroundDecoder::Finished> BackgroundDecoder::takeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(finished_, {});
}

void BackgroundDecoder::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_.empty() && waiting_.empty(); });
}

void BackgroundDecoder::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        const std::string file = waiting_.front();
        waiting_.pop_front();
        busy_ = file;
        // Decoding runs unlocked, so request and claim are not held up by a long file.
        lock.unlock();
        SDL_Surface* surface = decode_(file);
        lock.lock();
        finished_.push_back({file, surface});
        busy_.clear();
        done_.notify_all();
    }
}

}  // namespace engine
