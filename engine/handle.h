#pragma once
// Definitions in, handles out: everything a scene registers (timer, tween, listener) is a record
// owned by the engine and reached through a handle that knows when the record is gone, so a stale
// handle is a harmless no-op.

#include <cstdint>
#include <memory>

namespace engine {

// Which scene created a thing; the director checks after each teardown that nothing of the old
// owner is left.
using Owner = std::uint64_t;

struct Record {
    virtual ~Record() = default;
    bool alive = true;
    Owner owner = 0;
};

class Handle {
  public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Record> record) : record_(std::move(record)) {}

    // Ends the timer, tween or listener; nothing happens when it has already ended.
    void cancel() {
        if (auto r = record_.lock()) r->alive = false;
        record_.reset();
    }
    bool active() const {
        auto r = record_.lock();
        return r && r->alive;
    }

  private:
    std::weak_ptr<Record> record_;
};

}  // namespace engine
