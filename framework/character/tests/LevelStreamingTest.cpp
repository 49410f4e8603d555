/*
 * Plays the trigger volumes by hand to check how a streamer and its streamables follow each other.
 * The runner state switches the detectors on and listens to them. A collider that enters adds its
 * owner to the streamer's list for that range and sets the flag on the owner's streamable data.
 * That flag drives a tag on the owner and, through the additive state, enters or leaves the
 * range's own state, which writes to the journal. The tests call OnTriggerEnter and OnTriggerExit
 * directly, so no physics step is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/LevelStreaming.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/StateComponents.h"
#include "platform/physics/Collider.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::Key;

// Counts its entries and exits into the world's journal.
class JournalState : public platform::Cloneable<JournalState, MonoStateComponent> {
  public:
    // Has to be set before the first entry, since both hooks use it without a check. Additive does
    // so as it creates the states.
    testing::Journal* journal = nullptr;

  protected:
    void OnAnyEnter() override { journal->push_back("+" + Name()); }
    void OnAnyExit() override { journal->push_back("-" + Name()); }
};

// The character main is the streamer with three range volumes; streamables are actors of their own.
class LevelStreamingTest : public testing::CharacterWorld {
  protected:
    LevelStreamingTest() {
        // Each pair holds a pointer to one of the streamer's detector fields, so the loop fills
        // the streamer in before it is installed on the main.
        for (auto [field, name] : {std::pair{&streamer._farRangeDetector, "Far"},
                                   {&streamer._midRangeDetector, "Mid"},
                                   {&streamer._closeRangeDetector, "Close"}}) {
            SceneObject* volume = SceneObject::Create(name);
            volume->AddComponent<platform::SphereCollider>()->SetIsTrigger(true);
            *field = volume->AddComponent<TriggerDetector>();
        }
        MBDataSetManifest::InstallData(*main, streamer);
        runner = State<RodiSimpleLevelStreamerRunnerState>("Runner");
    }
    // The actor gets two colliders of different types so that one streamable can enter the same
    // volume twice. Part picks one of them by its type.
    testing::StillActor* Streamable(RodiSimpleLevelStreamableDataSet& data, const std::string& name) {
        SceneObject* object = SceneObject::Create(name);
        object->AddComponent<platform::BoxCollider>();
        object->AddComponent<platform::SphereCollider>();
        auto* actor = object->AddComponent<testing::StillActor>();
        data._insideFarRangeTag = Key("InFar");
        data._insideMidRangeTag = Key("InMid");
        data._insideCloseRangeTag = Key("InClose");
        MBDataSetManifest::InstallData(*actor, data);
        actor->InitializeIfNot();
        return actor;
    }
    template <class C>
    static platform::Collider& Part(testing::StillActor* actor) {
        return *actor->GetSceneObject()->GetComponent<C>();
    }
    // Wires a journalling state to each range and enters the additive state on the given actor.
    // Ranges the actor is already inside are therefore journalled before this returns.
    RodiSimpleLevelStreamableAdditiveState* Additive(testing::StillActor* actor) {
        auto* additive = State<RodiSimpleLevelStreamableAdditiveState>("Additive");
        for (auto [range, name] : {std::pair{&additive->_farRange, "far"},
                                   {&additive->_midRange, "mid"},
                                   {&additive->_closeRange, "close"}}) {
            auto* state = State<JournalState>(name);
            state->journal = &journal;
            range->_monoState = state;
        }
        additive->Initialize(State<GeneralScriptableObjectPool>("Pools"));
        additive->CheckoutEnter(actor);
        return additive;
    }

    // Keep belongs to a base class that is already built when this runs, and the constructor body
    // can then use the streamer.
    RodiSimpleLevelStreamerDataSet& streamer = Keep<RodiSimpleLevelStreamerDataSet>();
    RodiSimpleLevelStreamerRunnerState* runner = nullptr;
};

TEST_F(LevelStreamingTest, TwoCollidersInTheFarVolumeAreListedTwiceAndOneLeavingClearsTheFlag) {
    auto& data = Keep<RodiSimpleLevelStreamableDataSet>();
    testing::StillActor* piece = Streamable(data, "Piece");
    EXPECT_FALSE(streamer.FarRangeDetector()->GetSceneObject()->ActiveSelf()) << "off until the runner runs";
    runner->CheckoutEnter(main);
    EXPECT_TRUE(streamer.CloseRangeDetector()->GetSceneObject()->ActiveSelf());
    Additive(piece);
    TriggerDetector& far = *streamer.FarRangeDetector();
    far.OnTriggerEnter(Part<platform::BoxCollider>(piece));
    far.OnTriggerEnter(Part<platform::SphereCollider>(piece));
    // The list has an entry per collider, not per owner, so the piece stands in it twice. The flag
    // was already set by the box, so the far state is entered only once.
    EXPECT_EQ(streamer.FarRangeElements().size(), 2u);
    EXPECT_TRUE(piece->ContainsTag("InFar"));
    // One collider leaving removes one entry, 2 to 1, but clears the flag outright: the flag does
    // not count how many colliders are inside.
    far.OnTriggerExit(Part<platform::SphereCollider>(piece));
    EXPECT_FALSE(data.IsInsideFarRange()) << "though the box is still inside";
    EXPECT_FALSE(piece->ContainsTag("InFar"));
    EXPECT_EQ(streamer.FarRangeElements().size(), 1u);
    EXPECT_EQ(journal, (testing::Journal{"+far", "-far"}));
}

TEST_F(LevelStreamingTest, EnteringTheAdditiveStateInsideRangesEntersTheirStatesAtOnceInOrder) {
    auto& data = Keep<RodiSimpleLevelStreamableDataSet>();
    testing::StillActor* piece = Streamable(data, "Piece");
    // Close is set before mid, yet the journal shows mid first. On entry the states follow the
    // fixed order far, mid, close and not the order in which the flags were set.
    data.SetIsInsideCloseRange(true);
    data.SetIsInsideMidRange(true);
    RodiSimpleLevelStreamableAdditiveState* additive = Additive(piece);
    EXPECT_EQ(journal, (testing::Journal{"+mid", "+close"}));
    // Storing a flag that is already true changes nothing, so the mid state is not entered again.
    // The far flag is a real change and enters its state while the additive state runs.
    data.SetIsInsideMidRange(true);
    data.SetIsInsideFarRange(true);
    // Leaving uses the same fixed order as entering, so far goes first although it was entered
    // last.
    additive->CheckoutExit();
    EXPECT_EQ(journal, (testing::Journal{"+mid", "+close", "+far", "-far", "-mid", "-close"}));
    data.SetIsInsideFarRange(false);
    EXPECT_EQ(journal.size(), 6u) << "unsubscribed";
}

TEST_F(LevelStreamingTest, LeavingTheRunnerKeepsListsAndFlagsAndOwnersWithoutStreamablesAreIgnored) {
    auto& data = Keep<RodiSimpleLevelStreamableDataSet>();
    testing::StillActor* piece = Streamable(data, "Piece");
    // Two owners the runner must skip: Plain has an actor without streamable data, and Loose has a
    // collider without an actor.
    SceneObject* plain = SceneObject::Create("Plain");
    auto& plainCollider = *plain->AddComponent<platform::BoxCollider>();
    plain->AddComponent<testing::StillActor>()->InitializeIfNot();
    SceneObject* loose = SceneObject::Create("Loose");
    auto& looseCollider = *loose->AddComponent<platform::BoxCollider>();

    runner->CheckoutEnter(main);
    TriggerDetector& mid = *streamer.MidRangeDetector();
    mid.OnTriggerEnter(plainCollider);
    mid.OnTriggerEnter(looseCollider);
    mid.OnTriggerEnter(Part<platform::BoxCollider>(piece));
    EXPECT_EQ(streamer.MidRangeElements().size(), 1u);
    runner->CheckoutExit();
    EXPECT_FALSE(mid.GetSceneObject()->ActiveSelf());
    // The runner no longer listens, so this exit is lost: the piece stays listed and its flag
    // stays true.
    mid.OnTriggerExit(Part<platform::BoxCollider>(piece));
    EXPECT_EQ(streamer.MidRangeElements().size(), 1u);
    EXPECT_TRUE(data.IsInsideMidRange());
    // Entering again does not empty the lists. The stale entry from the first run remains, and the
    // sphere adds a second one for the same piece.
    runner->CheckoutEnter(main);
    mid.OnTriggerEnter(Part<platform::SphereCollider>(piece));
    EXPECT_EQ(streamer.MidRangeElements().size(), 2u) << "the next entry adds owners again";
}

}  // namespace
}  // namespace varnel
