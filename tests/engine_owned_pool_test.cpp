// The pool behind timers, tweens and listeners: walks that add, cancel and walk again under
// themselves, and the owner counts the director checks after each teardown.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/owned_pool.h"

namespace {

struct Entry : engine::Record {
    int id = 0;
};

// A pool of numbered records; each walk writes down the ids it reached, and a record's action
// (looked up by id) runs when the walk reaches it.
struct Pool {
    engine::OwnedPool<Entry> pool;
    std::vector<engine::Handle> handles;
    std::vector<std::function<void()>> actions;
    std::vector<int> reached;

    int add(engine::Owner owner = 1, std::function<void()> action = {}) {
        auto e = std::make_shared<Entry>();
        e->id = static_cast<int>(handles.size());
        handles.push_back(pool.add(e, owner));
        actions.push_back(std::move(action));
        return e->id;
    }
    void visit(Entry& e) {
        reached.push_back(e.id);
        if (auto action = actions[e.id]) action();
    }
    std::vector<int> walk() {
        reached.clear();
        pool.forEach([this](Entry& e) { visit(e); });
        return reached;
    }
    std::vector<int> walkWithLateComers() {
        reached.clear();
        pool.forEachWithLateComers([this](Entry& e) { visit(e); });
        return reached;
    }
};

using Ids = std::vector<int>;

TEST(OwnedPool, WalkSkipsWhatAnEarlierRecordCancelledAndKeepsWhatCancelledItself) {
    Pool p;
    p.add(1, [&] { p.handles[2].cancel(); });
    p.add(1, [&] { p.handles[1].cancel(); });  // its own turn still runs to the end
    p.add();
    p.add();
    EXPECT_EQ(p.walk(), (Ids{0, 1, 3}));
    EXPECT_EQ(p.walk(), (Ids{0, 3}));
    EXPECT_EQ(p.pool.count(), 2);
    EXPECT_FALSE(p.handles[1].active());
}

TEST(OwnedPool, RecordsAddedDuringAWalkWaitOrJoinByTheKindOfWalk) {
    for (const bool lateComers : {false, true}) {
        SCOPED_TRACE(lateComers ? "with late comers" : "plain walk");
        Pool p;
        p.add(1, [&] {
            if (p.handles.size() < 3) p.add(2);
        });
        p.add();
        const Ids first = lateComers ? p.walkWithLateComers() : p.walk();
        EXPECT_EQ(first, lateComers ? (Ids{0, 1, 2}) : (Ids{0, 1}));
        EXPECT_EQ(p.walk(), (Ids{0, 1, 2}));
    }
}

// A walk inside a walk by position, after a record has ended, must not close the gap under the
// outer walk: the record after the gap would be skipped.
TEST(OwnedPool, NestedWalkUnderALateComersWalkSkipsNothing) {
    Pool p;
    std::vector<int> inner;
    p.add(1, [&] { p.handles[1].cancel(); });
    p.add();
    p.add(1, [&] {
        if (!inner.empty()) return;
        inner.push_back(-1);
        p.pool.forEach([&](Entry& e) { inner.push_back(e.id); });
    });
    p.add();
    EXPECT_EQ(p.walkWithLateComers(), (Ids{0, 2, 3}));
    EXPECT_EQ(inner, (Ids{-1, 0, 2, 3}));
    EXPECT_EQ(p.pool.count(), 3);
}

TEST(OwnedPool, OwnerCountsFollowCancelsAndReAdding) {
    Pool p;
    p.add(1);
    p.add(2);
    p.add(1);
    EXPECT_EQ(p.pool.countOwnedBy(1), 2);
    EXPECT_EQ(p.pool.countOwnedBy(3), 0);

    // Owner 1 leaves: its records end, a stale handle cancelled twice is harmless.
    p.handles[0].cancel();
    p.handles[2].cancel();
    p.handles[2].cancel();
    EXPECT_EQ(p.pool.countOwnedBy(1), 0);
    EXPECT_EQ(p.pool.countOwnedBy(2), 1);

    // The same owner back (a scene entered again) is counted afresh, walked after the survivor.
    p.add(1);
    EXPECT_EQ(p.pool.countOwnedBy(1), 1);
    EXPECT_EQ(p.pool.count(), 2);
    EXPECT_EQ(p.walk(), (Ids{1, 3}));
}

}  // namespace
