/*
 * Runs spike lines and their fissures through a pool and checks how many are laid, how long they
 * stay and whom they report. The fixture builds one fissure template, Line retrieves a line that
 * lays it, and Fissures lists those currently out. Reported hits collect in hits through a
 * listener on hitEvent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/InteractionArgs.h"
#include "game/abilities/DamageAppliers.h"
#include "game/abilities/projectiles/SpikeBehaviour.h"
#include "game/abilities/ranged/tests/GatedLog.h"
#include "game/abilities/tests/AbilityScene.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

using testing::kFrame;

class SpikesTest : public platform::testing::WorldFixture {
  protected:
    SpikesTest() {
        testing::EnableGatedLog();
        keeper = testing::MakeKeeper();
        hitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
        hitEvent->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
            &token, 1, [this](const varnel::MainToMainInteractionArgs& args) { hits.push_back(args); }));
        fissure = platform::Template::Create("Fissure");
        SceneObject* root = fissure->Root();
        auto* member = root->AddComponent<varnel::GOPoolMember>();
        SceneObject* detector = SceneObject::Create("Detector", &root->GetTransform());
        detector->AddComponent<MainTriggerDetector>();
        auto* spike = root->AddComponent<SpikeFissure>();
        spike->_pooled = true;
        spike->_poolMember = member;
        // ReturnAfter sends the fissure back through this reference, while _pooled and _poolMember
        // are fields of the base; both references name the same member.
        spike->_goPoolMember = member;
        // Set on the template and turned into the copy's own child by RemapRefs.
        spike->_detectorObject = detector;
        spike->_physicalHitEvent = hitEvent;
    }
    // A spike line out of the pool at the origin facing +z, its pool configured.
    SpikeBehaviour* Line(int number, float interval) {
        platform::Template* made = platform::Template::Create("Spikes");
        SceneObject* root = made->Root();
        auto* member = root->AddComponent<varnel::GOPoolMember>();
        auto* line = root->AddComponent<SpikeBehaviour>();
        line->_member = member;
        line->Number = number;
        line->Frequency = 2.0f;
        line->UseObjectForward = true;
        line->FXSpawn = fissure;
        // Any value above 0 arms the fissures; they stay for two seconds all the same.
        line->LifeTime = 1.0f;
        line->TimeSpawn = interval;
        SceneObject* copy = keeper->Retrieve(root);
        auto* spikes = copy->GetComponent<SpikeBehaviour>();
        // Spawn lays nothing while GOPool is null, so the copy needs it before Begin.
        spikes->GOPool = keeper;
        return spikes;
    }
    static std::vector<SpikeFissure*> Fissures() { return platform::FindObjectsOfType<SpikeFissure>(); }

    varnel::PMDefaultHandledGameObjectPool* keeper = nullptr;
    varnel::MainToMainEventSignalContainer* hitEvent = nullptr;
    platform::Template* fissure = nullptr;
    std::vector<varnel::MainToMainInteractionArgs> hits;
    platform::LifetimeToken token;
};

// Number 1 lays nothing and Number 4 lays three. Lines without an interval are finished when Begin
// returns, so they get 0 frames; the timed line of four gets 25 frames to lay its three fissures
// and go back.
TEST_F(SpikesTest, ALineLaysOneFissureFewerThanItsNumberAndGoesBackToItsPool) {
    struct Case {
        int number;
        float interval;
        int frames;
    } cases[] = {{1, 0.0f, 0}, {4, 0.0f, 0}, {1, 0.1f, 1}, {4, 0.1f, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " every " + std::to_string(c.interval));
        log.Clear();
        SpikeBehaviour* line = Line(c.number, c.interval);
        line->Begin();
        Step(c.frames, kFrame);
        const std::vector<SpikeFissure*> laid = Fissures();
        ASSERT_EQ(laid.size(), static_cast<size_t>(c.number - 1));
        EXPECT_FALSE(line->GetSceneObject()->ActiveSelf()) << "back in its pool";
        for (size_t i = 0; i < laid.size(); ++i)
            EXPECT_NEAR(laid[i]->GetSceneObject()->GetTransform().Position().x, 0.0f, 0.05f);
        // Only the path without an interval logs its positions: with a spacing of 2 they are z 0,
        // 2 and 4.
        if (c.interval == 0.0f && c.number == 4) {
            std::vector<std::string> spawned;
            for (int i = 0; i < 3; ++i) spawned.push_back("Spawned " + Vector3(0, 0, 2.0f * i).ToString());
            EXPECT_EQ(log.Messages(), spawned);
        }
        Step(99, kFrame);
        // A timed line laid its fissures at different moments during its 25 frames, so the first
        // may already be back in the pool; those laid at once share one start.
        if (c.interval == 0.0f) {
            EXPECT_EQ(Fissures().size(), laid.size()) << "each fissure stays 2 s";
        }
        Step(10, kFrame);
        EXPECT_TRUE(Fissures().empty());
    }
}

// The owner has to be set before Begin, because Spawn passes it on to the fissure at that moment.
// The detector's event is raised by hand, so neither main needs a collider.
TEST_F(SpikesTest, AnArmedFissureHitsEveryMainButItsOwnerThatEntersIt) {
    SpikeBehaviour* line = Line(2, 0.0f);
    SceneObject* ownerObject = SceneObject::Create("Owner");
    auto* owner = ownerObject->AddComponent<testing::AbilityUser>();
    owner->InitializeIfNot();
    SceneObject* otherObject = SceneObject::Create("Other");
    auto* other = otherObject->AddComponent<testing::AbilityUser>();
    other->InitializeIfNot();
    line->SetCurrentAbilityUser(owner);
    line->Begin();
    ASSERT_EQ(Fissures().size(), 1u);
    SpikeFissure* laid = Fissures()[0];
    EXPECT_EQ(laid->Owner(), owner);
    auto* detector = laid->GetSceneObject()->GetComponentInChildren<MainTriggerDetector>();
    ASSERT_NE(detector, nullptr);
    EXPECT_TRUE(detector->GetSceneObject()->ActiveSelf());
    detector->onTriggerEnterMain().Raise(owner);
    detector->onTriggerEnterMain().Raise(other);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Target.Get(), other);
    EXPECT_EQ(hits[0].Source.Get(), owner);
    Step(110, kFrame);
    EXPECT_FALSE(laid->GetSceneObject()->ActiveSelf());
    // ActiveSelf reads the detector's own switch, so this shows that OnReturnPool turned it off,
    // not merely that its parent is inactive.
    EXPECT_FALSE(detector->GetSceneObject()->ActiveSelf()) << "the detector is off in the pool";
}

}  // namespace
}  // namespace qv
