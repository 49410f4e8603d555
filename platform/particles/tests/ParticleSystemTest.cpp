/*
 * Tests the particle system's run clock, stop notifications, lingering particles and the remapping
 * of its mesh sources on a copy. Two helper components listen for stops: one counts them, the
 * other writes its name to a shared journal and can destroy a component from inside the callback.
 * The tests build their objects in the fixture's world, then step it by fixed frame times or call
 * Play and Stop directly, so the expected states follow from simple sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class StopCounter final : public Behaviour, public IParticleSystemStoppedHandler {
  public:
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};

// Notes its name when the system stops, then destroys what it was given.
class StopNoter final : public Behaviour, public IParticleSystemStoppedHandler {
  public:
    void OnParticleSystemStopped() override {
        journal->push_back(name);
        // The pointer is emptied before the destruction starts, so nothing is read from this
        // object afterwards when the target is the noter itself.
        if (destroys) DestroyImmediate(std::exchange(destroys, nullptr));
    }
    std::vector<std::string>* journal = nullptr;
    std::string name;
    Component* destroys = nullptr;
};

class ParticleSystemTest : public testing::WorldFixture {};

TEST_F(ParticleSystemTest, AStopHandlerDestroyedByAnEarlierOneHearsNothingAndTheOthersHearOnce) {
    struct Case {
        const char* name;
        // Index into the noters in the order they were added, which is also the order they are
        // expected to hear the stop.
        int destroyed;  // by the first handler
        std::vector<std::string> heard;
    };
    // A noter that destroys itself has already written its name, so three names remain. When the
    // first destroys the second, the second is skipped as destroyed and the third must still be
    // reached.
    const Case cases[] = {
        {"itself", 0, {"first", "second", "third"}},
        {"the second", 1, {"first", "third"}},
    };
    for (const Case& c : cases) {
        // Fresh for each case; the noters hold its address, so their object is destroyed at the
        // end of the same pass.
        std::vector<std::string> journal;
        SceneObject* object = SceneObject::Create("Sparks");
        ParticleSystem* particles = object->AddComponent<ParticleSystem>();
        particles->SetStopAction(ParticleSystemStopAction::Callback);
        std::vector<StopNoter*> noters;
        for (const char* name : {"first", "second", "third"}) {
            noters.push_back(object->AddComponent<StopNoter>());
            noters.back()->journal = &journal;
            noters.back()->name = name;
        }
        noters[0]->destroys = noters[static_cast<size_t>(c.destroyed)];
        // Started by hand, since no frame is stepped here and Stop notifies only when the system
        // was playing.
        particles->Play();
        particles->Stop();
        EXPECT_EQ(c.heard, journal) << c.name;
        DestroyImmediate(object);
    }
}

TEST_F(ParticleSystemTest, ANonLoopingRunStopsAtItsDurationAndNotifiesWithTheCallbackAction) {
    SceneObject* object = SceneObject::Create("Sparks");
    ParticleSystem* particles = object->AddComponent<ParticleSystem>();
    particles->SetLoop(false);
    particles->SetDuration(0.1f);
    particles->SetStopAction(ParticleSystemStopAction::Callback);
    StopCounter* counter = object->AddComponent<StopCounter>();
    // One step of 0.05 s leaves the clock short of the 0.1 s duration; the two further steps carry
    // it past the end.
    Step(1, 0.05f);
    EXPECT_TRUE(particles->IsPlaying());
    Step(2, 0.05f);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(1, counter->stops);
    // More frames after the end must not notify again, because Update returns early while the
    // system isn't playing.
    Step(3, 0.05f);
    EXPECT_EQ(1, counter->stops);

    // The same counter stays attached, so an unchanged count shows that the None action keeps a
    // real stop silent.
    particles->SetStopAction(ParticleSystemStopAction::None);
    particles->Play();
    particles->Stop();
    EXPECT_EQ(1, counter->stops);
}

TEST_F(ParticleSystemTest, LoopingSystemsPlayUntilStopped) {
    SceneObject* object = SceneObject::Create("Smoke");
    ParticleSystem* particles = object->AddComponent<ParticleSystem>();
    particles->SetDuration(0.1f);
    particles->SetStopAction(ParticleSystemStopAction::Callback);
    StopCounter* counter = object->AddComponent<StopCounter>();
    // Ten steps of 0.05 s make 0.5 s, five times the duration, yet a looping system must still be
    // playing.
    Step(10, 0.05f);
    EXPECT_TRUE(particles->IsPlaying());
    particles->Stop();
    // The second call finds the system no longer playing and must not reach the counter.
    particles->Stop();
    EXPECT_EQ(1, counter->stops);
}

TEST_F(ParticleSystemTest, ACopysMeshSourcesPointIntoTheCopyAndOutsideSourcesStay) {
    SceneObject* body = SceneObject::Create("Body");
    auto* outside = body->AddComponent<SkinnedMeshRenderer>();
    SceneObject* blast = SceneObject::Create("Blast");
    auto* own = blast->AddComponent<MeshRenderer>();
    auto* particles = blast->AddComponent<ParticleSystem>();
    // One source lies on the object being copied and the other on a separate object, so a single
    // copy shows both outcomes of the remapping.
    particles->Shape().meshRenderer = own;
    particles->Shape().skinnedMeshRenderer = outside;
    SceneObject* copy = Instantiate(blast);
    const ParticleSystemShape& shape = copy->GetComponent<ParticleSystem>()->Shape();
    EXPECT_EQ(shape.meshRenderer.Get(), copy->GetComponent<MeshRenderer>());
    EXPECT_EQ(shape.skinnedMeshRenderer.Get(), outside);
}

TEST_F(ParticleSystemTest, AStoppedSystemCountsAsStoppedOnceItsParticlesAreGoneOrCleared) {
    ParticleSystem* particles = SceneObject::Create("Dust")->AddComponent<ParticleSystem>();
    particles->SetStartLifetime(0.1f);
    // The first frame runs Start, which begins the run because playing on awake is the default.
    Step();
    EXPECT_FALSE(particles->IsStopped()) << "it plays on awake";
    particles->Stop();
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_FALSE(particles->IsStopped()) << "its particles still live";
    // Three steps of 0.05 s outlast the 0.1 s lifetime that the stop left lingering.
    Step(3, 0.05f);
    EXPECT_TRUE(particles->IsStopped());

    particles->Play();
    particles->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(particles->IsStopped());
    particles->Play();
    // This plain stop sets the lingering time, and the clearing stop after it must reset it
    // although the system no longer plays.
    particles->Stop();
    particles->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(particles->IsStopped()) << "a clear after a stop ends the lingering particles";
}

}  // namespace
}  // namespace platform
