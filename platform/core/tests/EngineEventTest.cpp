/*
 * Checks EngineEvent, which keeps persistent and runtime listeners apart. Invoke calls the
 * persistent ones first, and a copy takes only those along. A handle follows the event when it is
 * moved and reads as absent once it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/EngineEvent.h"

namespace platform {
namespace {

struct Recorder : platform::LifetimeToken {
    std::vector<std::string> calls;
    void Authored(int v) { calls.push_back("authored " + std::to_string(v)); }
    void Runtime(int v) { calls.push_back("runtime " + std::to_string(v)); }
};

using IntEvent = EngineEvent<int>;

TEST(EngineEvent, PersistentListenersRunBeforeRuntimeOnes) {
    Recorder recorder;
    IntEvent event;
    event.AddListener(IntEvent::DelegateType::Bind<&Recorder::Runtime>(recorder));
    // Added after the runtime listener, so the expected order can come only from the kind of
    // listener and not from the order of registration.
    event.AddPersistentListener(IntEvent::DelegateType::Bind<&Recorder::Authored>(recorder));
    event.Invoke(3);
    EXPECT_EQ((std::vector<std::string>{"authored 3", "runtime 3"}), recorder.calls);

    EXPECT_TRUE(event.RemoveListener(IntEvent::DelegateType::Bind<&Recorder::Runtime>(recorder)));
    // The delegate is built afresh and matched by owner and method; the first removal left nothing
    // to match, so this one reports false.
    EXPECT_FALSE(event.RemoveListener(IntEvent::DelegateType::Bind<&Recorder::Runtime>(recorder)));
}

TEST(EngineEvent, CopiesKeepOnlyTheAuthoredWiring) {
    Recorder recorder;
    IntEvent event;
    event.AddPersistentListener(IntEvent::DelegateType::Bind<&Recorder::Authored>(recorder));
    event.AddListener(IntEvent::DelegateType::Bind<&Recorder::Runtime>(recorder));
    IntEvent copy = event;
    EXPECT_EQ(1, copy.PersistentListenerCount());
    EXPECT_EQ(0, copy.RuntimeListenerCount());
}

TEST(EngineEvent, HandlesFollowMovesAndReadAbsentOnceTheEventIsGone) {
    IntEvent::Handle handle;
    {
        IntEvent event;
        handle = event.GetHandle();
        EXPECT_EQ(&event, handle.Get());
        // The handle now has to lead to moved. Both events end with this scope, after which the
        // handle must be empty.
        IntEvent moved = std::move(event);
        EXPECT_EQ(&moved, handle.Get());
    }
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace platform
