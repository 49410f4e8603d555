/*
 * Runs the damage appliers against agents in a small scene and checks who is affected, how often
 * and by how much. Some raise a physical hit event, which the tests collect in a list; others
 * lower a keyed attribute directly, report a main or give an agent a new destination. Most
 * contacts are made by raising a detector's event or calling its collision callback with a chosen
 * collider, so they do not depend on where the physics finds an overlap; the overlap appliers work
 * while the world steps. The states must be entered with an owner before they react, and that
 * owner becomes the source of their hits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/detection/ColliderOwnerPointer.h"
#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/events/RodiEventKey.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "game/abilities/DamageAppliers.h"
#include "game/agents/AIAgentDataSet.h"
#include "game/content/TwoAgentsScene.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using varnel::MainToMainInteractionArgs;

class DamageAppliersTest : public platform::testing::WorldFixture {
  protected:
    DamageAppliersTest() {
        hitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
        hitEvent->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
            &token, 1, [&](const MainToMainInteractionArgs& args) { hits.push_back(args); }));
        owner = scene.Agent("Owner", {0, 0.5f, 0}, "Untagged");
    }
    // Builds a state and a trigger detector on one object at the origin, at the agents' height of
    // 0.5. Each call replaces the fixture's detector, so that field belongs to the state built
    // last. The state is not connected to it; the test does that where it is needed.
    template <class T>
    T* State(const std::string& name) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        object->GetTransform().SetPosition({0, 0.5f, 0});
        detector = object->AddComponent<varnel::TriggerDetector>();
        return object->AddComponent<T>();
    }
    // An agent with a body that does not fall, named in its own blackboard as the pushed transform.
    PooledAgent* Target(const std::string& name, platform::Vector3 at, const std::string& tag = "Untagged") {
        PooledAgent* target = scene.Agent(name, at, tag, [](AgentManifest& m) {
            // Without gravity, the velocity read later holds nothing but the push.
            m.GetSceneObject()->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
        });
        varnel::VActorExtension::GetBlackboard(*target)->SetValueOrCreateNewAndSet(
            *pushed, platform::Boxed(platform::Ref<platform::Transform>(target->GetTransform())));
        return target;
    }
    // Picks the box by type, so an agent that also carries a sphere still answers with its box.
    // The agent must have one, as the result is dereferenced unchecked.
    static platform::Collider& Body(PooledAgent* agent) {
        return *agent->GetComponent<platform::BoxCollider>();
    }
    static float Health(PooledAgent* agent) {
        return agent->GetDataSet<varnel::RodiNumericAttributeDataSet>("Health").Current();
    }
    static platform::Vector3 Velocity(PooledAgent* agent) {
        return agent->GetComponent<platform::Rigidbody>()->Velocity();
    }

    TwoAgentsScene scene;
    varnel::TransformCVK* pushed = SceneKey<varnel::TransformCVK>("Pushed");
    varnel::MainToMainEventSignalContainer* hitEvent = nullptr;
    varnel::TriggerDetector* detector = nullptr;
    PooledAgent* owner = nullptr;
    std::vector<MainToMainInteractionArgs> hits;
    // Declared last and so destroyed first: the listeners registered with it write into hits,
    // which still exists at that point.
    platform::LifetimeToken token;
};

TEST_F(DamageAppliersTest, TheTriggerHitsOnceThenWaitsItsDelayAndTestsEachColliderForItsTag) {
    auto* state = State<QVDoDamageOnTrigger>("Spikes");
    state->_detector = detector;
    state->_physicalHitEvent = hitEvent;
    state->_nextDamageDelay = 0.5f;
    PooledAgent* target = Target("Target", {0, 0.5f, 2});
    state->CheckoutEnter(owner);
    detector->onTriggerEnter().Raise(Body(target));
    ASSERT_EQ(1u, hits.size());
    EXPECT_EQ(owner, hits[0].Source.Get());
    EXPECT_EQ(owner, hits[0].Applier.Get());
    EXPECT_EQ(target, hits[0].Target.Get());
    EXPECT_TRUE(log.Contains("Damage done to " + target->GetTransform()->ToString()));
    // The probes lie at 0.4 and 0.6 s and not on the 0.5 s delay, where rounding in the summed 0.1
    // s steps would decide the result.
    Step(4, 0.1f);
    detector->onTriggerEnter().Raise(Body(target));
    EXPECT_EQ(1u, hits.size()) << "0.4 s after the hit";
    Step(2, 0.1f);
    detector->onTriggerEnter().Raise(Body(target));
    EXPECT_EQ(2u, hits.size()) << "0.6 s after the hit";

    // Lets the delay of the second hit run out, so that from here on the tag check alone can
    // refuse a contact.
    Step(6, 0.1f);
    state->_doTagCheck = true;
    state->_damageAllowedTransformTags = {"Enemy"};
    // The check reads the tag of the transform, so it is given at creation and not added to the
    // main with AddTag as in the other tests.
    PooledAgent* enemy = Target("Enemy", {0, 0.5f, 3}, "Enemy");
    log.Clear();
    detector->onTriggerEnter().Raise(Body(target));
    EXPECT_EQ(2u, hits.size()) << "a collider without the tag";
    // Raised right after the refused contact with no step between them: a refusal does not start
    // the delay, or this hit would be missing.
    detector->onTriggerEnter().Raise(Body(enemy));
    EXPECT_EQ(3u, hits.size()) << "a collider with it";
    EXPECT_EQ((std::vector<std::string>{"Damage done to " + target->GetTransform()->ToString(),
                                        "Damage done to " + enemy->GetTransform()->ToString()}),
              log.Messages())
        << "each entering collider is logged before any test";
}

TEST_F(DamageAppliersTest, TheCollisionPushGrowsWithTheDistanceFromThePivotAndAlwaysLiftsTheSame) {
    auto* state = State<QVDoDamageOnCollisionState>("Blade");
    state->_detector = detector;
    state->_physicalHitEvent = hitEvent;
    state->_targetedTransformCVK = pushed;
    // The push is this power times the offset from the pivot: 3 x 1 = 3 for the near target and 3
    // x 2 = 6 for the far one, while the lift stays 3 for both. Pivot and targets share the height
    // 0.5, so none of the upward speed comes from the offset.
    state->_forcePower = 3;
    state->_forcePivot = state->GetTransform();
    PooledAgent* near = Target("Near", {0, 0.5f, 1});
    PooledAgent* far = Target("Far", {0, 0.5f, 2});
    PooledAgent* dead = Target("Dead", {5, 0.5f, 2});
    // Out of the physics contacts, so only the pushes move them.
    for (PooledAgent* target : {near, far, dead}) Body(target).SetEnabled(false);
    near->AddTag("Living");
    far->AddTag("Living");
    state->CheckoutEnter(owner);
    for (PooledAgent* target : {near, far, dead}) detector->onTriggerEnter().Raise(Body(target));
    // The push is read back as velocity, so one physics step has to pass first.
    Step(1, 0.02f);
    EXPECT_EQ(platform::Vector3(0, 3, 3), Velocity(near));
    EXPECT_EQ(platform::Vector3(0, 3, 6), Velocity(far));
    EXPECT_EQ(platform::Vector3::zero, Velocity(dead)) << "not living";
    // The target without the Living tag gets neither a push nor a hit.
    ASSERT_EQ(2u, hits.size());
    EXPECT_EQ(owner, hits[0].Source.Get()) << "no hit info source: the state's main";
}

// The window hooks of the collision damage, open to the test.
class WindowDamage : public QVMomentWindowCollisionDamage {
  public:
    using QVMomentWindowCollisionDamage::OnBeginStartFX;
    using QVMomentWindowCollisionDamage::OnFinalizeCurrentFX;
};

TEST_F(DamageAppliersTest, TheWindowDamageHitsOnlyWhileOpenAndNeverWithAnEmptyAnyList) {
    // The detector sits on the owner and the state is given no reference to it: contacts reach the
    // state through the main it is entered with, so the detector must be there before the entry.
    auto* collisions = owner->GetSceneObject()->AddComponent<varnel::CollisionDetector>();
    auto* state = platform::SceneObject::Create("Window")->AddComponent<WindowDamage>();
    auto* key = platform::DataAsset::Create<varnel::RodiEventKey>(
        "HitKey", [](varnel::RodiEventKey& k) { k._id = "WindowHit"; });
    state->_physicalHitEvent._eventKey = key;
    // With a global address the listener belongs to no particular main, which is why null is
    // passed in the registration below.
    state->_physicalHitEvent._addressType = varnel::RodiEventAddressType::Global;
    state->_physicalHitEvent.Register(
        nullptr, varnel::MainToMainEventSignalContainer::Action::FromLambda(
                     &token, 2, [&](MainToMainInteractionArgs args) { hits.push_back(args); }));
    PooledAgent* target = Target("Target", {0, 0.5f, 1});
    target->AddTag("Enemy");
    platform::Collision collision;
    collision.collider = &Body(target);
    struct Case {
        const char* name;
        std::vector<std::string> any;
        bool open;
        size_t hits;
    };
    // An empty any list accepts no target at all; it does not mean that every target will do.
    const Case cases[] = {
        {"open with the tag listed", {"Enemy"}, true, 1},
        {"closed", {"Enemy"}, false, 0},
        {"an empty any list", {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hits.clear();
        // One state serves all cases, so its tag list is rebuilt each time.
        state->_anyExistTagsOnTarget.clear();
        for (const std::string& tag : c.any) state->_anyExistTagsOnTarget.push_back(SceneKey(tag));
        state->CheckoutEnter(owner);
        if (c.open) state->OnBeginStartFX();
        // Every case makes two contacts, one here and one after the window has been finalized. The
        // open case therefore expects 1 hit and not 2, and the closed case also shows that
        // finalizing a window that never began does no harm to the count.
        collisions->OnCollisionEnter(collision);
        state->OnFinalizeCurrentFX();
        collisions->OnCollisionEnter(collision);
        state->CheckoutExit();
        // Stops the test on a wrong count, so hits[0] below is not read from an empty list.
        ASSERT_EQ(c.hits, hits.size());
        if (c.hits) {
            EXPECT_EQ(owner, hits[0].Source.Get());
            EXPECT_EQ(owner, hits[0].Applier.Get()) << "the main the state runs on";
        }
    }
}

TEST_F(DamageAppliersTest, DirectAppliersLowerTheKeyedAttributeOfApplicableMainsOnly) {
    PooledAgent* goblin = Target("Goblin", {0, 0.5f, 1}, "Untagged");
    PooledAgent* friendly = Target("Friendly", {0, 0.5f, 1.5f}, "Untagged");
    // Both agents are created as Untagged and this tag goes to the main, which is where this
    // applier looks.
    goblin->AddTag("Enemy");
    auto* state = State<TriggerDamagerApplyState>("Lava");
    state->_damagedAttributeKey = SceneKey("Health");
    state->_damageApplicableMainTags = {SceneKey("Enemy")};
    state->_damage = 15;
    state->_triggerDetector = detector;
    // The first contact comes before the entry and must cost nothing; the same contact after it
    // takes 15 from 100.
    detector->onTriggerEnter().Raise(Body(goblin));
    EXPECT_FLOAT_EQ(100, Health(goblin)) << "not entered";
    state->CheckoutEnter(owner);
    detector->onTriggerEnter().Raise(Body(goblin));
    detector->onTriggerEnter().Raise(Body(friendly));
    EXPECT_FLOAT_EQ(85, Health(goblin));
    EXPECT_FLOAT_EQ(100, Health(friendly));
}

TEST_F(DamageAppliersTest, AnOverlapCostsOnceForEveryColliderOfAMainInRangeEachPhysicsStep) {
    PooledAgent* goblin = Target("Goblin", {0, 0.5f, 1});
    goblin->AddTag("Enemy");
    // A second collider beside the box. Each physics step now finds the goblin twice and costs it
    // 2 x 1, so five steps would leave 90.
    goblin->GetSceneObject()->AddComponent<platform::SphereCollider>()->SetRadius(0.3f);
    platform::SceneObject* object = platform::SceneObject::Create("Gas");
    // Kept inactive while its fields are filled, so that the applier first becomes active with its
    // key, tags, radius and mask complete.
    object->SetActive(false);
    auto* applier = object->AddComponent<OverlapSphereDamagerApplier>();
    applier->_damagedAttributeKey = SceneKey("Health");
    applier->_damageApplicableMainTags = {SceneKey("Enemy")};
    applier->_damage = 1;
    applier->_radius = 3;
    // The mask holds one bit per layer, so the layer number has to be shifted and not assigned.
    applier->_layerMask = 1 << kBodyLayer;
    object->SetActive(true);
    auto& health = goblin->GetDataSet<varnel::RodiNumericAttributeDataSet>("Health");
    int steps = 0;
    // Counts the physics steps that really ran, so the expected loss does not assume one per
    // frame.
    varnel::StaticUpdater::onFixedUpdate.Add(varnel::UpdateAction::FromLambda(&token, 4, [&] { ++steps; }));
    Step(5, 0.02f);
    ASSERT_GT(steps, 0);
    EXPECT_FLOAT_EQ(100 - 2.0f * static_cast<float>(steps), health.Current());
    platform::Destroy(object);
    // One more step passes before the reference value is taken, so the check does not depend on
    // whether the applier gets a last step after Destroy.
    Step(1, 0.02f);
    const float after = health.Current();
    Step(3, 0.02f);
    EXPECT_FLOAT_EQ(after, health.Current()) << "destroyed";
}

TEST_F(DamageAppliersTest, TheMainTriggerReportsOwnersThroughItsFilters) {
    PooledAgent* goblin = Target("Goblin", {0, 0.5f, 1}, "Enemy");
    PooledAgent* friendly = Target("Friendly", {0, 0.5f, 1.5f}, "Enemy");
    goblin->AddTag("NormalEnemy");
    platform::SceneObject* object = platform::SceneObject::Create("Fissure");
    object->SetActive(false);
    auto* fissure = object->AddComponent<MainTriggerDetector>();
    // Two filters follow each other: the tag on the collider, then the tags of the main that owns
    // it. All three colliders below pass the first. The friendly agent fails the second, and the
    // rock has no main to report.
    fissure->_allowedColliderTags = {"Enemy"};
    fissure->_allowedMainTags = {SceneKey("NormalEnemy")};
    object->SetActive(true);
    std::vector<varnel::IMainBehaviour*> entered;
    fissure->onTriggerEnterMain().Add(&token, 3,
                                      [&](varnel::IMainBehaviour* main) { entered.push_back(main); });
    fissure->OnTriggerEnter(Body(goblin));
    fissure->OnTriggerEnter(Body(friendly));
    fissure->OnTriggerEnter(*scene.Box("Rock", {0, 0, 9}, {1, 1, 1}, 0, "Enemy"));
    EXPECT_EQ(std::vector<varnel::IMainBehaviour*>{goblin}, entered);
}

TEST_F(DamageAppliersTest, ACopyCarriesTheAuthoredDelayButNotTheUsesState) {
    auto* state = State<QVDoDamageOnTrigger>("Spikes");
    state->_physicalHitEvent = hitEvent;
    state->_nextDamageDelay = 0.5f;
    state->CheckoutEnter(owner);
    ASSERT_TRUE(state->CanDoDamage());
    // Copied while the original is entered and ready to do damage, the moment at which state of
    // the running use would show up in the copy.
    auto* copy = platform::Instantiate(state->GetSceneObject())->GetComponent<QVDoDamageOnTrigger>();
    EXPECT_FLOAT_EQ(0.5f, copy->_nextDamageDelay);
    EXPECT_EQ(hitEvent, copy->_physicalHitEvent.Get());
    EXPECT_FALSE(copy->CanDoDamage()) << "a fresh copy waits for its entry";
}

TEST_F(DamageAppliersTest, ACopyOfATemplateHearsItsOwnDetectorsAndPushesFromItsOwnPivot) {
    platform::Template* made = platform::Template::Create("Can");
    platform::SceneObject* root = made->Root();
    auto* triggers = root->AddComponent<varnel::TriggerDetector>();
    auto* collisions = root->AddComponent<varnel::CollisionDetector>();
    // The pivot is a child one unit behind the root, so a copy brings its own along, and a
    // reference to it has to be redirected to the child in the copy.
    platform::Transform* pivot =
        &platform::SceneObject::Create("Pivot", &root->GetTransform())->GetTransform();
    pivot->SetLocalPosition({0, 0, -1});
    auto* blade = root->AddComponent<QVDoDamageOnCollisionState>();
    blade->_detector = triggers;
    blade->_physicalHitEvent = hitEvent;
    blade->_targetedTransformCVK = pushed;
    blade->_forcePower = 3;
    blade->_forcePivot = pivot;
    blade->_explosionPosition = pivot;
    auto* spikes = root->AddComponent<QVDoDamageOnTrigger>();
    spikes->_detector = triggers;
    spikes->_forcePivot = pivot;
    spikes->_explosionPosition = pivot;
    // These two are not entered later; they are here to check that their detector references are
    // redirected as well.
    root->AddComponent<TriggerDamagerApplyState>()->_triggerDetector = triggers;
    root->AddComponent<CollisionDamagerApplyState>()->_collisionDetector = collisions;

    platform::SceneObject* copy = platform::Instantiate(made, {10, 0.5f, 0}, platform::Quaternion::identity);
    auto* ownTriggers = copy->GetComponent<varnel::TriggerDetector>();
    platform::Transform* ownPivot = copy->GetTransform().Find("Pivot");
    // Without this the comparisons below could pass with null on both sides.
    ASSERT_NE(ownPivot, nullptr);
    auto* copyBlade = copy->GetComponent<QVDoDamageOnCollisionState>();
    auto* copySpikes = copy->GetComponent<QVDoDamageOnTrigger>();
    EXPECT_EQ(copySpikes->_detector.Get(), ownTriggers);
    EXPECT_EQ(copySpikes->_forcePivot.Get(), ownPivot);
    EXPECT_EQ(copySpikes->_explosionPosition.Get(), ownPivot);
    EXPECT_EQ(copyBlade->_explosionPosition.Get(), ownPivot);
    EXPECT_EQ(copy->GetComponent<TriggerDamagerApplyState>()->_triggerDetector.Get(), ownTriggers);
    EXPECT_EQ(copy->GetComponent<CollisionDamagerApplyState>()->_collisionDetector.Get(),
              copy->GetComponent<varnel::CollisionDetector>());

    PooledAgent* target = Target("Target", {10, 0.5f, 1});
    Body(target).SetEnabled(false);
    target->AddTag("Living");
    copyBlade->CheckoutEnter(owner);
    // Goes to the template's detector. A copy that kept the authored reference would count a hit
    // here.
    triggers->onTriggerEnter().Raise(Body(target));
    EXPECT_TRUE(hits.empty()) << "the template's detector is not the copy's";
    ownTriggers->onTriggerEnter().Raise(Body(target));
    ASSERT_EQ(1u, hits.size());
    Step(1, 0.02f);
    // The copy stands at z 0 with its pivot at -1 and the target is at 1, so the offset is 2 and
    // the speed 3 x 2 = 6.
    EXPECT_EQ(platform::Vector3(0, 3, 6), Velocity(target)) << "pushed from the copy's pivot, 2 behind it";
}

TEST_F(DamageAppliersTest, ACollisionCostsAnApplicableMainHittingAtTheThresholdSpeedOrFaster) {
    PooledAgent* goblin = Target("Goblin", {0, 0.5f, 1});
    PooledAgent* friendly = Target("Friendly", {0, 0.5f, -1});
    goblin->AddTag("Enemy");
    platform::SceneObject* rock = platform::SceneObject::Create("Rock");
    auto* rockCollider = rock->AddComponent<platform::BoxCollider>();
    // Authored owners: none for the rock, each agent for its own body.
    rock->AddComponent<varnel::ColliderOwnerPointer>();
    rock->AddComponent<varnel::CollisionDetectable>();
    for (PooledAgent* target : {goblin, friendly}) {
        target->GetSceneObject()->AddComponent<varnel::ColliderOwnerPointer>()->_initialOwner = target;
        target->GetSceneObject()->AddComponent<varnel::CollisionDetectable>();
    }
    platform::SceneObject* wall = platform::SceneObject::Create("Wall");
    auto* collisions = wall->AddComponent<varnel::CollisionDetector>();
    auto* state = wall->AddComponent<CollisionDamagerApplyState>();
    state->_damagedAttributeKey = SceneKey("Health");
    state->_damageApplicableMainTags = {SceneKey("Enemy")};
    state->_damage = 10;
    state->_collisionDetector = collisions;
    // The speed goes in as a negative z, so a hit at the threshold shows that its size is compared
    // and not a signed component. The threshold of 5 is the state's own default, as the test does
    // not set it.
    auto hit = [&](platform::Collider& collider, float speed) {
        platform::Collision collision;
        collision.collider = &collider;
        collision.relativeVelocity = {0, 0, -speed};
        collisions->OnCollisionEnter(collision);
    };
    state->CheckoutEnter(owner);
    struct Case {
        const char* name;
        platform::Collider* collider;
        float speed;
        float goblin;
        float friendly;
    };
    // Health is not restored between the cases, so their order matters: the second takes the
    // goblin from 100 to 90, and the later ones expect it to stay there.
    const Case cases[] = {
        {"below the threshold", &Body(goblin), 4.9f, 100, 100},
        {"at the threshold", &Body(goblin), 5, 90, 100},
        {"not applicable", &Body(friendly), 9, 90, 100},
        {"an owner that is no main", rockCollider, 9, 90, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hit(*c.collider, c.speed);
        EXPECT_FLOAT_EQ(c.goblin, Health(goblin));
        EXPECT_FLOAT_EQ(c.friendly, Health(friendly));
    }
    state->CheckoutExit();
    // Fast enough to cost 10 more if the state were still listening.
    hit(Body(goblin), 9);
    EXPECT_FLOAT_EQ(90, Health(goblin)) << "left";
    EXPECT_TRUE(hits.empty()) << "no physical hit";
}

TEST_F(DamageAppliersTest, TheDestinationSetterSendsApplicableAgentsInRangeToOneOfItsPoints) {
    auto* pathfinding = Made<QVPathfindingState>("Pathfinding");
    auto* other = Made<QVPathfindingState>("OtherPathfinding");
    auto agent = [&](const std::string& name, platform::Vector3 at, QVPathfindingState* mover) {
        PooledAgent* made = scene.Agent(
            name, at, "Untagged", [mover](AgentManifest& m) { m._agentAIData.PathfindingState = mover; });
        return made;
    };
    // Each bystander fails for one reason: the friendly agent is in range but lacks the tag, the
    // far one has the tag but stands at 9 with a radius of 3. Both share one pathfinding state, so
    // a single untouched destination clears them both.
    PooledAgent* goblin = agent("Goblin", {0, 0.5f, 2}, pathfinding);
    PooledAgent* friendly = agent("Friendly", {0, 0.5f, -2}, other);
    PooledAgent* far = agent("Far", {9, 0.5f, 0}, other);
    goblin->AddTag("Enemy");
    far->AddTag("Enemy");
    std::vector<platform::Vector3> points = {{20, 0, 0}, {-20, 0, 5}};
    auto* state = Made<OverlapSphereDestinationSetterState>("Fear");
    for (platform::Vector3 at : points) {
        platform::SceneObject* point = platform::SceneObject::Create("Point");
        point->GetTransform().SetPosition(at);
        state->_destinationPoints.emplace_back(&point->GetTransform());
    }
    state->_damageApplicableMainTags = {SceneKey("Enemy")};
    state->_radius = 3;
    state->_layerMask = 1 << kBodyLayer;
    // Taken before the entry, since the state may give out destinations from then on.
    const platform::Vector3 untouched = other->Pathfinding().destination();
    // A fixed seed makes the draws the same in every run, so the check that both points were
    // chosen cannot fail by chance.
    platform::Random::InitState(7);
    state->CheckoutEnter(owner);
    std::vector<int> chosen(points.size());
    for (int frame = 0; frame < 20; ++frame) {
        // The destination is drawn again while the state is active, which is why the choice is
        // recorded frame by frame and not just once.
        Step();
        const platform::Vector3 destination = pathfinding->Pathfinding().destination();
        const auto found = std::find(points.begin(), points.end(), destination);
        ASSERT_NE(points.end(), found) << "frame " << frame;
        // The assertion above guarantees that a point was found, so this index is within the list.
        ++chosen[static_cast<size_t>(found - points.begin())];
    }
    EXPECT_GT(chosen[0], 0) << "each point can be drawn";
    EXPECT_GT(chosen[1], 0);
    EXPECT_TRUE(goblin->GetDataSet<AIAgentDataSet>().DestinationOverrided);
    EXPECT_FALSE(friendly->GetDataSet<AIAgentDataSet>().DestinationOverrided) << "not applicable";
    EXPECT_FALSE(far->GetDataSet<AIAgentDataSet>().DestinationOverrided) << "out of range";
    EXPECT_TRUE(untouched.ExactlyEquals(other->Pathfinding().destination())) << "no destination given";

    state->CheckoutExit();
    // Set by hand to a place that is none of the points: if the state were still drawing, three
    // frames would replace it.
    pathfinding->Pathfinding().SetDestination({1, 1, 1});
    Step(3);
    EXPECT_EQ(platform::Vector3(1, 1, 1), pathfinding->Pathfinding().destination()) << "left";
}

}  // namespace
}  // namespace qv
