/*
 * Tests how a vacuum cleaner catches and swallows victims, and how a trigger sends the player to
 * occupy a prop. In the first part a victim is reported to the trigger by a direct call, and each
 * cleaner Update then sorts it into the mechanic's detected, confirmed and irreversible sets by
 * its place in the cone and its distance. The cleaner stands at the origin facing +z, so a victim
 * straight ahead is as far away as its z. The second part steps whole frames instead, because its
 * results depend on a cooldown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "game/abilities/props/OccupiableProps.h"
#include "game/abilities/props/Vacuum.h"
#include "game/abilities/props/tests/PropsWorld.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "platform/animation/Animator.h"

namespace qv {
namespace {

using platform::Vector3;

// What a victim carries: its model, its disable receiver and its health.
class VictimManifest : public platform::Cloneable<VictimManifest, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, character);
        InstallData(main, disable);
        // Installed under a key because the mechanic's _health is set to the Dictionary install
        // type with this same key. If the two differed, the mechanic would not find the victim's
        // health.
        InstallDictionaryDataElement(main, "Health", health);
    }
    CharacterDataSet character;
    varnel::RodiDisableReceiverDataSet disable;
    varnel::RodiNumericAttributeDataSet health{50.0f, 50.0f, -200.0f};
};

class VacuumTest : public testing::PropsWorld {
  protected:
    VacuumTest() {
        // Tests compare a victim's active disable with this very template, so the pointer shows
        // whether the mechanic's disable is in force.
        disable = platform::Template::Create("Sucked");
        disable->Root()->AddComponent<varnel::RodiCharacterDisableObject>();
        bag = Shown("Bag")->AddComponent<platform::SkinnedMeshRenderer>();
    }
    // The cleaner at the origin facing +z, with a trigger of the radius.
    QVMain* Cleaner(float complete, float irreversible, float radius = 20.0f) {
        // The radius is the outermost of three distances that must grow from the mouth. With the
        // usual arguments they are 2 for complete, 5 for irreversible and 20 for the trigger.
        platform::SceneObject* zone = Shown("Zone", false);
        zone->AddComponent<platform::SphereCollider>()->SetRadius(radius);
        auto* trigger = zone->AddComponent<varnel::TriggerDetector>();
        QVMain* cleaner = Prop<QVVacuumCleanerManifest>("Cleaner", [&](QVVacuumCleanerManifest& m) {
            m._vacuumData.DataSet._trigger = trigger;
            m._vacuumData.DataSet._completeVacuumDistance = complete;
            m._vacuumData.DataSet._irreversibleDistance = irreversible;
            m._vacuumData.DataSet._reversibleForceRange = {1.0f, 1000.0f};
            m._vacuumCleanerEffectData.DataSet._vacuumFillingRenderer = bag;
            // A fill of 0.1 falls on this range at 10, which is the blend shape weight the
            // distance test expects.
            m._vacuumCleanerEffectData.DataSet._fillRange = {0.0f, 100.0f};
        });
        mechanic = State<QVVacuumMechanicState>("Mechanic");
        mechanic->_disablePrefab = disable;
        mechanic->_disappearCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        mechanic->_health._installType = varnel::DataSetInstallType::Dictionary;
        mechanic->_health._dictionaryKey = Key("Health");
        // A victim needs at least one allowed tag and none of the forbidden ones, so Enemy
        // together with Boss is turned away.
        mechanic->_allowedIfAnyExistTags = {Key("Enemy")};
        mechanic->_notAnyMustExistsTags = {Key("Boss")};
        // The local variable hides the member of the same name, so the member has to be reached
        // through this.
        this->trigger = trigger;
        return cleaner;
    }
    // A victim whose hips stand at the point.
    QVMain* Victim(const std::string& name, Vector3 at, const std::vector<std::string>& tags = {"Enemy"}) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        object->GetTransform().SetPosition(at);
        // Tags, collider and manifest are added while the object is inactive, so that they are
        // present when InitializeIfNot runs.
        object->SetActive(false);
        auto* victim = object->AddComponent<QVMain>();
        victim->_useDataSets = true;
        for (const std::string& tag : tags) victim->_tagList.push_back(Key(tag));
        object->AddComponent<platform::SphereCollider>();
        auto* manifest = object->AddComponent<VictimManifest>();
        object->SetActive(true);
        victim->InitializeIfNot();
        platform::SceneObject* model = platform::SceneObject::Create(name + "Model");
        // The hips are an object of their own, not a child of the victim's. Tests can therefore
        // move the root to change the place in the cone, or the hips to change the distance,
        // without one dragging the other along.
        platform::SceneObject* hips = platform::SceneObject::Create(name + "Hips");
        hips->GetTransform().SetPosition(at);
        auto* body = hips->AddComponent<platform::Rigidbody>();
        // Without gravity the hips' velocity comes from the vacuum's pull alone, and the measured
        // distances stay exact.
        body->SetUseGravity(false);
        auto* animator = model->AddComponent<platform::Animator>();
        animator->SetBoneTransform(platform::HumanBodyBones::Hips, &hips->GetTransform());
        auto* humanoid = model->AddComponent<QVHumanoidCharacter>();
        humanoid->_rigidbodies = {body};
        humanoid->_animator = animator;
        model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
        // Handed over last, when the humanoid already has its animator and its rigid body.
        manifest->character.SetCharacterInstance(model);
        return victim;
    }
    void Enter(QVMain* victim) {
        // Calling the detector directly needs no physics step, so nothing moves between placing a
        // victim and detecting it.
        trigger->OnTriggerEnter(*victim->GetSceneObject()->GetComponent<platform::SphereCollider>());
    }
    platform::Rigidbody* HipsOf(QVMain* victim) {
        // Victim gives the humanoid exactly one body, the hips, so index 0 is the one.
        return victim->GetDataSet<CharacterDataSet>().HumanoidCharacterInstance()->Rigidbodies()[0].Get();
    }
    platform::Template* DisableOf(QVMain* victim) {
        return victim->GetDataSet<varnel::RodiDisableReceiverDataSet>().ActiveDisablePrefab();
    }

    platform::Template* disable;
    platform::SkinnedMeshRenderer* bag;
    // Both stay null until Cleaner has run, and Enter dereferences the trigger, so a test must
    // make its cleaner before a victim enters.
    varnel::TriggerDetector* trigger = nullptr;
    QVVacuumMechanicState* mechanic = nullptr;
};

TEST_F(VacuumTest, BrokenDistancesAreReportedOnceAndEqualOnesShrinkWithoutNaN) {
    QVMain* cleaner = Cleaner(10.0f, 10.0f);
    // Read before the mechanic is entered, so the report has to come from setting up the cleaner.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Vacuum distances must grow from the mouth: complete 10.000000, irreversible "
                                "10.000000, trigger radius 20.000000"}));
    mechanic->CheckoutEnter(cleaner);
    QVMain* victim = Victim("Goon", {0, 0, 10});
    Enter(victim);
    cleaner->Update();
    // With both marks at 10 and the victim at 10, a ratio over the gap between them would be 0 /
    // 0, which is NaN. The expected scale is 0.01, the same as at the complete mark with proper
    // distances.
    const float scale = HipsOf(victim)->GetSceneObject()->GetTransform().LocalScale().x;
    EXPECT_FALSE(std::isnan(scale));
    EXPECT_FLOAT_EQ(scale, 0.01f);
}

TEST_F(VacuumTest, TheTagsDecideWhoIsDetectedAndTheLogSaysWhy) {
    QVMain* cleaner = Cleaner(2.0f, 5.0f);
    mechanic->CheckoutEnter(cleaner);
    log.Clear();
    // A main's object takes its place among the existing mains as its name.
    QVMain* goon = Victim("Goon", {0, 0, 8});
    QVMain* chief = Victim("Chief", {0, 0, 8}, {"Enemy", "Boss"});
    QVMain* crate = Victim("Crate", {0, 0, 8}, {});
    // Cleared again once the victims exist, so the exact list below holds nothing but what the
    // three entries log.
    log.Clear();
    for (QVMain* victim : {goon, chief, crate}) Enter(victim);
    const std::string g = goon->GetSceneObject()->Name();
    const std::string c = chief->GetSceneObject()->Name();
    // The goon passes on Enemy. The chief passes on Enemy too but is then refused for Boss, which
    // gives two lines after its entry. The crate has no allowed tag and gets no line beyond its
    // entry, so one victim remains detected.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Owner entered " + g, "Passed " + g + " due to Enemy",
                                                        "Owner entered " + c, "Passed " + c + " due to Enemy",
                                                        "Not passed " + c + " due to Boss",
                                                        "Owner entered " + crate->GetSceneObject()->Name()}));
    EXPECT_EQ(mechanic->Detected()->Count(), 1u);
}

TEST_F(VacuumTest, TheConeEdgeConfirmsAndLeavingItFreesAReversibleVictim) {
    QVMain* cleaner = Cleaner(2.0f, 5.0f);
    // An angle of 0 closes the cone to a line. A victim at (0, 0, 8) is exactly on it, while one
    // at (0.5, 0, 8) is about 3.6 degrees off and stays out.
    cleaner->GetDataSet<QVVacuumDataSet>()._vacuumAngle = 0.0f;
    mechanic->CheckoutEnter(cleaner);
    QVMain* ahead = Victim("Ahead", {0, 0, 8});
    QVMain* aside = Victim("Aside", {0.5f, 0, 8});
    Enter(ahead);
    Enter(aside);
    cleaner->Update();
    EXPECT_TRUE(mechanic->Confirmed()->Contains(ahead)) << "straight ahead lies on a closed cone's edge";
    EXPECT_FALSE(mechanic->Confirmed()->Contains(aside));
    EXPECT_EQ(DisableOf(ahead), disable);
    // At 8 the victim is beyond the irreversible distance of 5, so leaving the cone must take back
    // its disable as well as its confirmation.
    ahead->GetTransform()->SetPosition({3, 0, 8});
    cleaner->Update();
    EXPECT_FALSE(mechanic->Confirmed()->Contains(ahead));
    EXPECT_EQ(DisableOf(ahead), nullptr);
}

TEST_F(VacuumTest, DistancesAreExactAtTheIrreversibleAndCompleteMarks) {
    QVMain* cleaner = Cleaner(2.0f, 5.0f);
    mechanic->CheckoutEnter(cleaner);
    QVMain* victim = Victim("Goon", {0, 0, 5});
    Enter(victim);
    cleaner->Update();
    EXPECT_TRUE(mechanic->Irreversible()->Contains(victim)) << "at exactly the irreversible distance";
    EXPECT_LE(HipsOf(victim)->Velocity().Magnitude(), 10.0f + 1e-4f) << "the pull is capped";
    // The lower bound shows a real pull close to the cap of 10. A victim that was not pulled at
    // all would satisfy the upper bound alone.
    EXPECT_GT(HipsOf(victim)->Velocity().Magnitude(), 9.0f);

    // The two marks behave differently: a distance equal to the irreversible one already counts,
    // but the victim is swallowed only below the complete one. At exactly 2 it is still held,
    // shrunk to 0.01, and at 1.9 it is gone from the sets.
    HipsOf(victim)->SetPosition({0, 0, 2});
    cleaner->Update();
    EXPECT_TRUE(mechanic->Irreversible()->Contains(victim)) << "at exactly the complete distance";
    EXPECT_FLOAT_EQ(HipsOf(victim)->GetSceneObject()->GetTransform().LocalScale().x, 0.01f);

    HipsOf(victim)->SetPosition({0, 0, 1.9f});
    cleaner->Update();
    EXPECT_FALSE(mechanic->Irreversible()->Contains(victim));
    EXPECT_FALSE(mechanic->Detected()->Contains(victim));
    // Health is not stopped at zero: the victim was built with 50, 50 and -200, and it reads -100
    // once swallowed.
    EXPECT_FLOAT_EQ(victim->GetDataSet<varnel::RodiNumericAttributeDataSet>("Health").Current(), -100.0f);
    EXPECT_FLOAT_EQ(mechanic->DesiredFillValue(), 0.1f);
    EXPECT_TRUE(victim->GetSceneObject()->ActiveSelf()) << "hidden one frame later";
    // Gives time both for the delayed hiding and for the bag to swell to its desired fill.
    Step(8);
    EXPECT_FALSE(victim->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(bag->GetBlendShapeWeight(0), 10.0f, 1e-3f) << "a tenth of the bag after the fill step";
}

TEST_F(VacuumTest, AnIrreversibleVictimLeavingTheTriggerKeepsItsDisable) {
    QVMain* cleaner = Cleaner(2.0f, 5.0f);
    mechanic->CheckoutEnter(cleaner);
    QVMain* victim = Victim("Goon", {0, 0, 4});
    Enter(victim);
    cleaner->Update();
    ASSERT_TRUE(mechanic->Irreversible()->Contains(victim));
    // A reversible victim loses its disable when it is let go. One past the point of no return
    // drops out of the set here but must stay disabled.
    trigger->OnTriggerExit(*victim->GetSceneObject()->GetComponent<platform::SphereCollider>());
    EXPECT_FALSE(mechanic->Irreversible()->Contains(victim));
    EXPECT_EQ(DisableOf(victim), disable);
    mechanic->CheckoutExit();
}

// Puts the player, with a collider and hand-installed targeting and usage data, in front of a
// plain occupiable prop. Being sent means that the prop is the player's target and the desire to
// use an ability is raised.
class OccupyOnTriggerTest : public testing::PropsWorld {
  protected:
    OccupyOnTriggerTest() {
        player->GetSceneObject()->AddComponent<platform::SphereCollider>();
        MBInstall(targeting);
        varnel::MBDataSetManifest::InstallDictionaryDataElement(*player, "BaseBody", usage);
        zone = Shown("Zone", false)->AddComponent<varnel::TriggerDetector>();
        cleaner = Prop<QVBaseOccupiedObjectManifest>("Cleaner");
        occupy = State<QVVacuumOccupyOnTrigger>("Occupy");
        occupy->_detector = zone;
        occupy->_occupyCooldown = 1.0f;
    }
    void MBInstall(AgentTargetingDataSet& data) { varnel::MBDataSetManifest::InstallData(*player, data); }
    void PlayerEnters() {
        zone->OnTriggerEnter(*player->GetSceneObject()->GetComponent<platform::SphereCollider>());
    }
    // Whether the player was sent at the cleaner since the last call.
    bool Sent() {
        // Reads the two signs and then clears them, so a second call returns true only if the
        // player was sent again in the meantime.
        const bool sent = usage.IsDesireUseAbility() && targeting.CurrentTarget() == cleaner;
        usage.SetIsDesireUseAbility(false);
        targeting.SetCurrentTarget(nullptr);
        return sent;
    }

    // Member initializers run before the constructor's body, so both references are bound by the
    // time the body installs them on the player.
    AgentTargetingDataSet& targeting = Keep<AgentTargetingDataSet>();
    AbilityUsageDataSet& usage = Keep<AbilityUsageDataSet>();
    varnel::TriggerDetector* zone;
    QVMain* cleaner;
    QVVacuumOccupyOnTrigger* occupy;
};

TEST_F(OccupyOnTriggerTest, ThePlayerIsTakenOnceOrAgainAfterTheCooldown) {
    for (bool once : {true, false}) {
        SCOPED_TRACE(once);
        occupy->_onlyOccupyOnce = once;
        occupy->CheckoutEnter(cleaner);
        EXPECT_TRUE(zone->GetSceneObject()->ActiveSelf());
        // The player enters once per round and never leaves, so a second sending must come from
        // still being inside. It is absent after 30 more frames and, unless limited to once,
        // present after 70.
        PlayerEnters();
        Step();
        EXPECT_TRUE(Sent());
        Step(30);
        EXPECT_FALSE(Sent()) << "within the cooldown";
        Step(40);
        EXPECT_EQ(Sent(), !once);
        occupy->CheckoutExit();
        EXPECT_FALSE(zone->GetSceneObject()->ActiveSelf());
        // A fresh state keeps the second round free of the first one's cooldown and used-up
        // occupation. The constructor configured only the first state, so the detector and the
        // cooldown are set again.
        occupy = State<QVVacuumOccupyOnTrigger>("Occupy");
        occupy->_detector = zone;
        occupy->_occupyCooldown = 1.0f;
    }
}

TEST_F(OccupyOnTriggerTest, InsideAHostNothingHappensAndReEnteringWaitsForTheCooldown) {
    // Makes the player count as inside a host without running an inhale.
    PlayerData().SetHostMain(cleaner);
    occupy->CheckoutEnter(cleaner);
    PlayerEnters();
    Step();
    EXPECT_FALSE(Sent());
    PlayerData().SetHostMain(nullptr);
    // The refused attempt has started the cooldown too, so being free again does not get the
    // player sent at once.
    Step(10);
    EXPECT_FALSE(Sent()) << "the next attempt waits for the cooldown";
    occupy->CheckoutExit();
    // The cooldown outlives leaving and re-entering the state. The player is still held back 10
    // frames after re-entry and has been sent by frame 70.
    occupy->CheckoutEnter(cleaner);
    PlayerEnters();
    Step(10);
    EXPECT_FALSE(Sent()) << "re-entering the state waits too";
    Step(60);
    EXPECT_TRUE(Sent());
}

}  // namespace
}  // namespace qv
