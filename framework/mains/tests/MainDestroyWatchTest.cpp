/*
 * Checks a watch that calls back once when the main it is linked to is destroyed and is then
 * unlinked. A watch follows one main at a time, and watching another moves it. On destruction the
 * main raises its destroy event, then calls its watches from newest to oldest, then asks for its
 * data to be removed. The tests also change watches from inside callbacks, end them before their
 * main, copy them, and count allocations while moving them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/mains/MainDestroyWatch.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/AllocationCount.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using testing::StillActor;

class MainDestroyWatchTest : public platform::testing::WorldFixture {
  protected:
    static StillActor* Main(const std::string& name) {
        return platform::SceneObject::Create(name)->AddComponent<StillActor>();
    }
    // A callback that notes the destroyed main's name under `label`.
    MainDestroyWatch::Callback Note(const std::string& label) {
        // The label is captured by value because the callback runs long after this call has
        // returned.
        return MainDestroyWatch::Callback::FromLambda(
            this, label, [this, label](IMainBehaviour& main) { calls.push_back(label + ":" + main.Name()); });
    }

    std::vector<std::string> calls;
};

TEST_F(MainDestroyWatchTest, OnlyTheWatchedMainsDestructionCallsAndThenTheWatchEnds) {
    StillActor* first = Main("First");
    StillActor* second = Main("Second");
    MainDestroyWatch watch;
    watch.Watch(first, Note("w"));
    // Watching the second main ends the link to the first, so destroying the first calls nobody.
    watch.Watch(second, Note("w"));
    platform::DestroyImmediate(first->GetSceneObject());
    EXPECT_TRUE(calls.empty()) << "the watch moved away";
    EXPECT_EQ(second, watch.Watched());
    platform::DestroyImmediate(second->GetSceneObject());
    EXPECT_EQ((std::vector<std::string>{"w:Second"}), calls);
    EXPECT_EQ(nullptr, watch.Watched());
    // A null main is accepted and leaves the watch unlinked.
    watch.Watch(nullptr, Note("w"));
    EXPECT_EQ(nullptr, watch.Watched());
}

TEST_F(MainDestroyWatchTest, WatchesAreCalledBetweenTheDestroyEventAndTheDataRemoval) {
    StillActor* main = Main("Main");
    main->onDestroyMain().Add(this, "destroy", [&](IMainBehaviour&) { calls.push_back("onDestroyMain"); });
    main->requestRemoveData().Add(this, "data",
                                  [&](IMainBehaviour&) { calls.push_back("requestRemoveData"); });
    MainDestroyWatch watch;
    watch.Watch(main, Note("w"));
    platform::DestroyImmediate(main->GetSceneObject());
    // When a watch is called, listeners of the destroy event have already run, but removal of the
    // main's data has not been requested yet.
    EXPECT_EQ((std::vector<std::string>{"onDestroyMain", "w:Main", "requestRemoveData"}), calls);
}

TEST_F(MainDestroyWatchTest, ACallbackMayStopOrDropAnotherWatchOrWatchAgain) {
    StillActor* main = Main("Main");
    StillActor* next = Main("Next");
    MainDestroyWatch stopped, again;
    // Held by pointer so that a callback can end this watch's life in the middle of the calls.
    auto dropped = std::make_unique<MainDestroyWatch>();
    MainDestroyWatch first;
    // Watches are called newest first: `first` runs before the others.
    dropped->Watch(main, Note("dropped"));
    stopped.Watch(main, Note("stopped"));
    again.Watch(main, MainDestroyWatch::Callback::FromLambda(this, "again", [&](IMainBehaviour& gone) {
                    calls.push_back("again:" + gone.Name());
                    // Watching the dying main again from its own callback must not lead to a
                    // second call in the same destruction.
                    again.Watch(main, Note("again"));
                }));
    // Linked last, so called first. The full order would be first, again, stopped, dropped; by
    // stopping one and deleting another here, it takes out the last two before their turn.
    first.Watch(main, MainDestroyWatch::Callback::FromLambda(this, "first", [&](IMainBehaviour&) {
                    calls.push_back("first");
                    stopped.Stop();
                    dropped.reset();
                }));
    platform::DestroyImmediate(main->GetSceneObject());
    EXPECT_EQ((std::vector<std::string>{"first", "again:Main"}), calls) << "each once, the stopped ones not";
    // The watch is still usable after all this and follows a new main as usual.
    again.Watch(next, Note("again"));
    platform::DestroyImmediate(next->GetSceneObject());
    EXPECT_EQ("again:Next", calls.back());
}

TEST_F(MainDestroyWatchTest, AWatchGoneFirstLeavesItsMain) {
    StillActor* main = Main("Main");
    MainDestroyWatch kept;
    kept.Watch(main, Note("kept"));
    {
        // This watch dies at the end of the block while its main lives on, and has to unlink
        // itself, or the main would later call a watch that no longer exists.
        MainDestroyWatch gone;
        gone.Watch(main, Note("gone"));
    }
    // Copying does not link the copy to the main, so the destruction yields one "kept" call and
    // not two.
    MainDestroyWatch copy = kept;
    EXPECT_EQ(nullptr, copy.Watched()) << "a copy starts unlinked";
    platform::DestroyImmediate(main->GetSceneObject());
    EXPECT_EQ((std::vector<std::string>{"kept:Main"}), calls);
}

// A watcher bound by member, as the game's watchers are.
struct Counter : platform::LifetimeToken {
    // Counts calls only; all watches of the test share one counter through the same bound
    // callback.
    void OnDestroyed(IMainBehaviour&) { ++calls; }
    int calls = 0;
};

TEST_F(MainDestroyWatchTest, MovingAWatchBetweenMainsAllocatesNothing) {
    StillActor* mains[] = {Main("A"), Main("B"), Main("C")};
    std::vector<MainDestroyWatch> watches(8);
    Counter counter;
    // Bound before the count is taken, so only the moves themselves are measured.
    const auto callback = MainDestroyWatch::Callback::Bind<&Counter::OnDestroyed>(counter);
    const size_t before = platform::testing::AllocationCount();
    // Each round shifts every watch to the next main. In the last round, 9, watch i is on main (i
    // + 9) % 3, which equals i % 3, so watches 0, 3 and 6 end on the first main and give the 3
    // calls expected below.
    for (size_t round = 0; round < 10; ++round)
        for (size_t i = 0; i < watches.size(); ++i) watches[i].Watch(mains[(i + round) % 3], callback);
    EXPECT_EQ(before, platform::testing::AllocationCount());
    platform::DestroyImmediate(mains[0]->GetSceneObject());
    EXPECT_EQ(3, counter.calls) << "the watches left on the first main";
}

}  // namespace
}  // namespace varnel
