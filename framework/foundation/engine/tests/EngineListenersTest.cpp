/*
 * Checks that a listener attaches to an engine event at most once, passes each invoke on to its
 * own handlers, and copes with either side being destroyed first. The tests raise the event
 * directly and read the outcome from a shared Counter. The particle test takes the longer way
 * round: stepping the world ends the playback, and the component turns that stop into its own
 * event.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/foundation/engine/EngineEventListener.h"
#include "framework/foundation/engine/ParticleListener.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"
#include "platform/particles/ParticleSystem.h"

namespace {

using varnel::EngineEventListener;

// All three handlers add to the same calls count, so a test that binds more than one of them sees
// the total. Only HitWith writes last.
struct Counter : platform::LifetimeToken {
    int calls = 0;
    int last = 0;
    void Hit() { ++calls; }
    void HitWith(int v) {
        ++calls;
        last = v;
    }
    void Stopped(varnel::ParticleListener&) { ++calls; }
};

TEST(EngineEventListener, RegistersOnceAndForwardsToItsHandlers) {
    platform::EngineEvent<> event;
    EngineEventListener<> listener;
    Counter counter;
    listener.onInvoked().Add<&Counter::Hit>(counter);
    listener.Unregister();  // not registered: nothing
    listener.Register(event);
    listener.Register(event);
    EXPECT_EQ(1, event.RuntimeListenerCount());
    event.Invoke();
    EXPECT_EQ(1, counter.calls);

    Counter late;
    listener.onInvoked().Add<&Counter::Hit>(late);  // handlers added after registering are reached too
    event.Invoke();
    EXPECT_EQ(1, late.calls);

    listener.Unregister();
    EXPECT_EQ(0, event.RuntimeListenerCount());
    event.Invoke();
    // The counter was bound for the first two invokes; the third comes after Unregister and must
    // leave it at 2.
    EXPECT_EQ(2, counter.calls);
}

TEST(EngineEventListener, OneArgumentFormPassesTheValue) {
    platform::EngineEvent<int> event;
    EngineEventListener<int> listener;
    Counter counter;
    listener.onInvoked().Add<&Counter::HitWith>(counter);
    listener.RegisterTry(event);
    listener.RegisterTry(event);
    EXPECT_EQ(1, event.RuntimeListenerCount());
    event.Invoke(7);
    EXPECT_EQ(1, counter.calls);
    EXPECT_EQ(7, counter.last);
    listener.UnregisterTry();
    listener.UnregisterTry();
    EXPECT_FALSE(listener.WasRegistered());
}

TEST(EngineEventListener, AListenerDeletedByAnEarlierHandlerIsSkipped) {
    // Both forms, each deleted by the handler that runs before it in the same invoke.
    Counter counter;
    platform::EngineEvent<> plain;
    auto plainListener = std::make_unique<EngineEventListener<>>();
    plainListener->onInvoked().Add<&Counter::Hit>(counter);
    // Added before plainListener registers, so it runs first and destroys a listener that the same
    // invoke has yet to reach.
    plain.AddListener(
        platform::Delegate<void()>::FromLambda(nullptr, "deletes", [&] { plainListener.reset(); }));
    plainListener->Register(plain);
    plain.Invoke();

    platform::EngineEvent<int> valued;
    auto valuedListener = std::make_unique<EngineEventListener<int>>();
    valuedListener->onInvoked().Add<&Counter::HitWith>(counter);
    valued.AddPersistentListener(
        platform::Delegate<void(int)>::FromLambda(nullptr, "deletes", [&](int) { valuedListener.reset(); }));
    // The deleting handler sits in the persistent list and this one in the runtime list, so the
    // skip has to work across both.
    valuedListener->RegisterTry(valued);
    valued.Invoke(3);

    EXPECT_EQ(counter.calls, 0);
}

TEST(EngineEventListener, EitherSideMayGoFirst) {
    platform::EngineEvent<int> event;
    {
        EngineEventListener<int> listener;
        listener.RegisterTry(event);
        const EngineEventListener<int> copy = listener;  // a copy is not registered
        EXPECT_FALSE(copy.WasRegistered());
    }
    // Leaving the block destroyed the listener without an explicit unregister, so its destructor
    // must have removed the entry.
    EXPECT_EQ(0, event.RuntimeListenerCount());

    EngineEventListener<int> listener;
    {
        auto shortLived = std::make_unique<platform::EngineEvent<int>>();
        listener.RegisterTry(*shortLived);
    }
    listener.UnregisterTry();  // the event is gone: nothing to remove from
    EXPECT_FALSE(listener.WasRegistered());
}

TEST(ParticleListenerTest, ReRaisesTheStopOfItsObjectsParticleSystem) {
    platform::World world;
    platform::SceneObject* object = platform::SceneObject::Create("Burst");
    platform::ParticleSystem* particles = object->AddComponent<platform::ParticleSystem>();
    particles->SetLoop(false);
    // Shorter than the 0.1 step used below, so a single step after Play carries the system past
    // its end.
    particles->SetDuration(0.05f);
    particles->SetStopAction(platform::ParticleSystemStopAction::Callback);
    varnel::ParticleListener* listener = object->AddComponent<varnel::ParticleListener>();
    listener->SetParticle(particles);
    EXPECT_EQ(particles, listener->Particle());

    world.Step(0.1f);  // without listeners nothing is raised
    Counter counter;
    listener->onParticleStopped().Add<&Counter::Stopped>(counter);
    particles->Play();
    world.Step(0.1f);
    // Exactly one stop: the step made before Play had no handler bound and adds nothing.
    EXPECT_EQ(1, counter.calls);
}

}  // namespace
