/*
 * Drives the appliers that turn hits, trigger contacts and collisions into combat effects, without
 * running any physics. Each test wires an applier state to a hand-made event source, enters it
 * with the hero, raises events and reads what the effects recorded. The order is the same
 * throughout: set the fields and bind the blackboard keys, then CheckoutEnter, then raise. Several
 * tests raise once more after CheckoutExit to show that the applier has let go of its source. The
 * later tests use an effect that writes every entry into one list, so that the order between
 * effects can be checked as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/combat/tests/EffectApplierFixture.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/relations/RelationObject.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"

namespace varnel {
namespace {

using testing::HandCollisions;
using testing::HandHits;
using testing::Recorder;

// Appliers that answer hits and contacts.
class HitEffectAppliersTest : public testing::EffectApplierFixture {};

// Three enemies are hit in turn. Only the one with an enabled collider and a completed
// initialization adds a target; switching off either condition leaves the counter empty.
TEST_F(HitEffectAppliersTest, ADetectorListHitAppliesOnlyToALiveEnabledMain) {
    auto* hits = platform::SceneObject::Create("Hits")->AddComponent<HandHits>();
    // The state reaches its detectors through a blackboard key whose value is a shared vector of
    // references, so the vector is bound before the state is entered.
    auto* list = Bind<ListHitDetectionStateCVK>(
        "hitStates", std::make_shared<std::vector<platform::Ref<HitDetectionState>>>(
                         std::vector<platform::Ref<HitDetectionState>>{hits}));
    auto* state = State<ApplyEffectsOnDetectorListHitState>();
    state->_stateList.Key = list;
    state->_effectApplyHandler._instantEffects = {Field(counter)};
    state->CheckoutEnter(hero);
    struct Case {
        bool colliderEnabled;
        bool initialized;
        bool applied;
    };
    for (Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        // Cleared on each pass, so the expected size is 0 or 1 for this enemy alone and not a
        // running total.
        counter->targets.clear();
        // A new enemy per case keeps the initialization of one case from carrying over into the
        // next.
        testing::StillActor* enemy = Enemy("Enemy");
        if (c.initialized) enemy->InitializeIfNot();
        auto* collider = enemy->GetSceneObject()->GetComponent<platform::BoxCollider>();
        collider->SetEnabled(c.colliderEnabled);
        DetectionEventArg hit;
        hit.ColliderOwner = enemy;
        hit.Collider = collider;
        hits->onHit().Raise(hit);
        EXPECT_EQ(counter->targets.size(), c.applied ? 1u : 0u) << c.colliderEnabled << c.initialized;
    }
    state->CheckoutExit();
    counter->targets.clear();
    // This enemy meets both conditions, enabled and initialized, so an empty counter can only come
    // from the state having been left.
    testing::StillActor* enemy = Enemy("Late");
    enemy->InitializeIfNot();
    DetectionEventArg hit;
    hit.ColliderOwner = enemy;
    hit.Collider = enemy->GetSceneObject()->GetComponent<platform::BoxCollider>();
    hits->onHit().Raise(hit);
    EXPECT_TRUE(counter->targets.empty()) << "no longer listening";
}

// The applier counts by main and not by collider. With two colliders on one enemy the total goes 1
// on the first entry, stays 1 while either is inside, goes to 2 after both have left and one
// returns, and to 3 after the state is left and entered again.
TEST_F(HitEffectAppliersTest, TheTriggerApplierCountsAMainOnceWhileAnyOfItsCollidersIsInside) {
    auto* detectorObject = platform::SceneObject::Create("Trigger");
    detectorObject->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    auto* detector = detectorObject->AddComponent<TriggerDetector>();
    auto* state = State<OnTriggerDetectorEnterApplyEffect>();
    state->_triggerDetector = detector;
    state->_instantEffects = {Field(counter)};
    testing::StillActor* enemy = Enemy("Enemy");
    // The arm is a child of the enemy with a collider of its own, which gives the same main a
    // second way into the trigger.
    auto* second = platform::SceneObject::Create("Arm", &enemy->GetSceneObject()->GetTransform())
                       ->AddComponent<platform::BoxCollider>();
    // Raises the detector's event directly. Both colliders report the same CollidedMain, and that
    // is what ties their contacts together.
    auto contact = [&](bool enter, platform::Collider* collider) {
        TriggerEventArgs args;
        args.Detector = detector;
        args.OtherCollider = collider;
        args.HasCollidedMain = true;
        args.CollidedMain = enemy;
        (enter ? detector->onArgTriggerEnter() : detector->onArgTriggerExit()).Raise(args);
    };
    platform::Collider* first = enemy->GetSceneObject()->GetComponent<platform::BoxCollider>();
    state->CheckoutEnter(hero);
    contact(true, first);
    contact(true, second);
    EXPECT_EQ(counter->targets.size(), 1u);
    // The first collider leaves and returns while the arm is inside, so the main never fully left
    // and the effect must not run again.
    contact(false, first);
    contact(true, first);
    EXPECT_EQ(counter->targets.size(), 1u) << "the arm stayed inside";
    contact(false, first);
    contact(false, second);
    // Both colliders were outside just before this, so the enemy counts as newly entered although
    // a different collider brings it in.
    contact(true, second);
    EXPECT_EQ(counter->targets.size(), 2u);
    EXPECT_EQ(counter->targets.back(), enemy);

    // The arm is still inside here and no exit is raised for it. If the state kept its record
    // across CheckoutExit, the next entry would look like a second collider of a known main and
    // the total would stay at 2.
    state->CheckoutExit();
    state->CheckoutEnter(hero);
    contact(true, first);
    EXPECT_EQ(counter->targets.size(), 3u) << "leaving forgot the mains inside";
}

// Here the source resolves to the hero, the same main the effects run on, while the target is the
// owner of the collider that was hit.
TEST_F(HitEffectAppliersTest, APointHitRunsItsEffectsOnTheActorAndPlacesOnePooledObjectPerHit) {
    auto* relation = heroObject->AddComponent<RelationObject>();
    // The source is found by steps: the applier holds the stack definition, that holds this
    // relation, and the relation names the hero.
    relation->_mainObject = hero;
    auto* sourceStack = platform::SceneObject::Create("Source")->AddComponent<RelationStackDefinition>();
    sourceStack->_relationObject = relation;
    auto* pools = platform::SceneObject::Create("Pools")->AddComponent<PMDefaultHandledGameObjectPool>();
    auto* spark = platform::SceneObject::Create("Spark");
    spark->AddComponent<GOPoolMember>();
    spark->SetActive(false);
    pools->TryAddPool(pools->GetTransform(), spark, {}, 2);
    auto* hits = platform::SceneObject::Create("Hits")->AddComponent<HandHits>();
    auto* recorder = platform::DataAsset::Create<Recorder>("Recorder");
    auto* state = State<ApplyEffectStateOnPointHit>();
    state->_state = hits;
    state->_sourceStack = sourceStack;
    state->_instantEffects = {recorder};
    state->_prefab = spark;
    state->_pool.Key =
        Bind<IGameObjectPoolKeeperCVK>("pool", platform::InterfaceRef<IGameObjectPoolKeeper>(pools));
    state->CheckoutEnter(hero);
    testing::StillActor* enemy = Enemy("Enemy");
    // Collects the positions of the active children under the pool's transform. Inactive children
    // are passed over, so pooled objects that are not in use do not count as placed.
    auto activeSparks = [&] {
        std::vector<platform::Vector3> placed;
        platform::Transform& parent = *pools->GetTransform();
        for (int i = 0; i < parent.ChildCount(); ++i)
            if (parent.GetChild(i)->GetSceneObject()->ActiveSelf())
                placed.push_back(parent.GetChild(i)->Position());
        return placed;
    };
    // Nothing is handed back to the pool between the two hits, so the second has to place another
    // object: after x = 1 and x = 2 both positions are present, in child order.
    for (float x : {1.0f, 2.0f}) {
        DetectionEventArg hit;
        hit.ColliderOwner = enemy;
        hit.Collider = enemy->GetSceneObject()->GetComponent<platform::BoxCollider>();
        hit.HitFrameInfo.HitPoint = {x, 0, 0};
        hit.HitFrameInfo.FrameDirection = {0, 0, 1};
        hits->onHit().Raise(hit);
        EXPECT_EQ(recorder->ranOn, hero);
        EXPECT_EQ(recorder->source, hero);
        EXPECT_EQ(recorder->target, enemy);
        EXPECT_EQ(recorder->data.Point, platform::Vector3(x, 0, 0));
        EXPECT_EQ(recorder->data.OtherCollider, hit.Collider);
    }
    // One effect and two hits give two entries; the checks inside the loop only see the data of
    // the latest one.
    EXPECT_EQ(recorder->entries, 2);
    EXPECT_EQ(activeSparks(), (std::vector<platform::Vector3>{{1, 0, 0}, {2, 0, 0}}));
    state->CheckoutExit();
}

// Both appliers get the same plain and boss-only effects and the same untagged enemy. The main
// collision applier skips the boss-only effect and adds its stack, giving 1, 0, 1, while the self
// applier runs both authored effects and gives 1, 1, 0.
TEST_F(HitEffectAppliersTest, OnlyTheMainCollisionApplierFiltersByTagAndAddsItsStack) {
    auto* collisions = platform::SceneObject::Create("Collisions")->AddComponent<HandCollisions>();
    auto* plain = platform::DataAsset::Create<Recorder>("Plain");
    auto* bossOnly = platform::DataAsset::Create<Recorder>("BossOnly");
    auto* stacked = platform::DataAsset::Create<Recorder>("Stacked");
    EffectStateField bossField = Field(bossOnly);
    bossField.ApplicableGameObjectTag = Key("Boss");
    auto* stack = platform::DataAsset::Create<EffectStack>(
        "Stack", [&](auto& s) { s.InstantEffects = {Field(stacked)}; });
    auto* stackKey = Bind<EffectStackCVK>("stack", platform::Ref<EffectStack>(stack));
    auto* onMain = State<ApplyEffectsOnMainCollisionDetectorHitState>();
    onMain->_effectStack.Key = stackKey;
    auto* onSelf = State<ApplySelfEffectsOnTriggerEnterState>();
    for (CollisionApplierState* state : std::initializer_list<CollisionApplierState*>{onMain, onSelf}) {
        // The cast goes sideways, from the state interface to the type that holds the authored
        // fields, so that one loop can set up both appliers.
        auto* authored = dynamic_cast<CollisionApplierAuthored*>(state);
        authored->_mainCollisionState = collisions;
        authored->_instantEffects = {Field(plain), bossField};
    }
    struct Case {
        MonoStateComponent* state;
        bool colliderEnabled;
        int plain, bossOnly, stacked;
    };
    for (const Case& c :
         {Case{onMain, true, 1, 0, 1}, Case{onMain, false, 0, 0, 0}, Case{onSelf, true, 1, 1, 0}}) {
        // The recorders are shared by all cases, so their counts start again from zero before
        // each.
        for (Recorder* r : {plain, bossOnly, stacked}) r->entries = 0;
        testing::StillActor* enemy = Enemy("Enemy");
        auto* collider = enemy->GetSceneObject()->GetComponent<platform::BoxCollider>();
        collider->SetEnabled(c.colliderEnabled);
        c.state->CheckoutEnter(hero);
        CollisionEventArgs args;
        args.Collision.collider = collider;
        args.Collision.relativeVelocity = {0, 0, 2};
        args.SetCollidedMain(enemy);
        collisions->onUniqueEnter().Raise(args);
        c.state->CheckoutExit();
        // The same event is raised again after the exit. The counts below are those of a single
        // raise, so they fail if the applier either misses the first or still hears the second.
        collisions->onUniqueEnter().Raise(args);
        const std::string label = c.state->TypeName() + (c.colliderEnabled ? "" : " disabled");
        EXPECT_EQ(plain->entries, c.plain) << label;
        EXPECT_EQ(bossOnly->entries, c.bossOnly) << label;
        EXPECT_EQ(stacked->entries, c.stacked) << label;
        // With the collider disabled nothing ran, and the recorder could still hold the details of
        // the case before, so they are checked only where an entry is expected.
        if (c.plain) {
            EXPECT_EQ(plain->ranOn, hero) << label;
            EXPECT_EQ(plain->target, enemy) << label;
            // The direction is the relative velocity brought to unit length: (0, 0, 2) becomes (0,
            // 0, 1).
            EXPECT_EQ(plain->data.EffectDirection, platform::Vector3(0, 0, 1)) << label;
        }
    }
}

// A positional effect that notes, per entry, its name, source, target, the main it ran on and
// the positional data it was given.
class Noting : public platform::Cloneable<Noting, PositionalEffectState> {
  public:
    struct Entry {
        std::string name;
        IMainBehaviour* source;
        IMainBehaviour* target;
        IMainBehaviour* ranOn;
        varnel::PositionalEffectData data;
    };
    // Static, so that any instance, cloned or authored, writes into the same list. It must point
    // at a vector before an effect is entered, because OnAnyEnter uses it without a null test.
    static inline std::vector<Entry>* entries = nullptr;

  protected:
    void OnAnyEnter() override {
        // The values follow the member order of Entry. Three of them share one pointer type, so
        // swapping them would still compile and would mix up source, target and the main it ran
        // on.
        entries->push_back({Name(), Source(), Target(), Main(), PositionalEffectData()});
    }
};

// Makes the source a different main from the one the effects run on: the source definition sits on
// the hero's object but points at the ally's relation. A test expecting the ally therefore shows
// that the definition was followed.
class NotingAppliersTest : public HitEffectAppliersTest {
  protected:
    // The ally and the source are created by their member initializers, which run before this
    // body, so both can be used here. The static list is aimed at this fixture's own vector,
    // giving each test an empty one.
    NotingAppliersTest() {
        Noting::entries = &entries;
        auto* relations = heroObject->AddComponent<RelationObject>();
        relations->_mainObject = hero;
        ally->GetSceneObject()->AddComponent<RelationObject>()->_mainObject = ally;
        source->_relationObject = ally->GetSceneObject()->GetComponent<RelationObject>();
    }
    Noting* Effect(const std::string& name) { return platform::DataAsset::Create<Noting>(name); }
    // Names in the order in which the effects were entered, which is what the order checks
    // compare.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Noting::Entry& entry : entries) names.push_back(entry.name);
        return names;
    }

    std::vector<Noting::Entry> entries;
    testing::StillActor* ally = Enemy("Ally");
    RelationStackDefinition* source = heroObject->AddComponent<RelationStackDefinition>();
};

TEST_F(NotingAppliersTest, APointHitRunsTheEffectsOnTheActorAndPlacesTheTemplateAtTheHitPoint) {
    testing::StillActor* enemy = Enemy("Enemy");
    auto* keeper = platform::SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    // No pool is added for the spark in this test; the keeper is given a factory and still has to
    // place an object when the hit arrives.
    keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
    platform::SceneObject* spark = platform::Template::Create("Spark")->Root();
    spark->AddComponent<GOPoolMember>();
    auto* hits = platform::SceneObject::Create("Hand")->AddComponent<HandHits>();
    auto* applier = State<ApplyEffectStateOnPointHit>();
    applier->_state = hits;
    applier->_sourceStack = source;
    Noting* slash = Effect("Slash");
    PositionalEffectData authored;
    // Authored on the effect itself. The hit supplies the point, direction and collider, and this
    // field must come through unchanged.
    authored.SourcePoint = {9, 9, 9};
    slash->SetPositionalEffectData(authored);
    applier->_instantEffects = {slash, Effect("Bleed")};
    applier->_prefab = spark;
    applier->_pool.Key =
        Bind<IGameObjectPoolKeeperCVK>("pool", platform::InterfaceRef<IGameObjectPoolKeeper>(keeper));
    applier->CheckoutEnter(hero);
    DetectionEventArg hit;
    hit.ColliderOwner = enemy;
    hit.Collider = enemy->GetComponent<platform::BoxCollider>();
    hit.HitFrameInfo.HitPoint = {1, 2, 3};
    hit.HitFrameInfo.FrameDirection = {0, 0, 1};
    // Unlike both the hit point and the authored source point, so a mix-up between the three would
    // show in the checks.
    hit.HitFrameInfo.HitFrameCenter = {5, 5, 5};
    hits->onHit().Raise(hit);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Slash", "Bleed"}));
    const Noting::Entry& first = entries.front();
    EXPECT_EQ(first.source, ally);
    EXPECT_EQ(first.target, enemy);
    EXPECT_EQ(first.ranOn, hero);
    EXPECT_EQ(first.data.Point, platform::Vector3(1, 2, 3));
    EXPECT_EQ(first.data.EffectDirection, platform::Vector3(0, 0, 1));
    EXPECT_EQ(first.data.OtherCollider.Get(), hit.Collider.Get());
    EXPECT_EQ(first.data.SourcePoint, platform::Vector3(9, 9, 9)) << "left as it was on the asset";
    // Exactly one member is expected, so the template's own member does not appear in this search
    // and the one found is the placed object.
    const std::vector<GOPoolMember*> placed = platform::FindObjectsOfType<GOPoolMember>();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed.front()->GetTransform()->Position(), platform::Vector3(1, 2, 3));
    applier->CheckoutExit();
    hits->onHit().Raise(hit);
    // Still the two entries of the first hit, one per effect.
    EXPECT_EQ(entries.size(), 2u);
}

TEST_F(NotingAppliersTest, AMainCollisionAppliesTheTagFilteredEffectsThenTheStacksOnce) {
    testing::StillActor* enemy = Enemy("Enemy");
    auto* contacts = platform::SceneObject::Create("Body")->AddComponent<HandCollisions>();
    auto* applier = State<ApplyEffectsOnMainCollisionDetectorHitState>();
    applier->_mainCollisionState = contacts;
    applier->_sourceRelation = source;
    EffectStateField bossOnly = Field(Effect("BossOnly"));
    bossOnly.ApplicableMainTag = Key("Boss");
    EffectStateField conditioned = Field(Effect("Conditioned"));
    conditioned.ConditionID = "never";
    applier->_instantEffects = {bossOnly, conditioned, Field(Effect("Push"))};
    auto* stack = platform::DataAsset::Create<EffectStack>(
        "Stack", [&](EffectStack& s) { s.InstantEffects = {Field(Effect("Stacked"))}; });
    applier->_effectStack.Key = Bind<EffectStackCVK>("stack", platform::Ref<EffectStack>(stack));
    applier->CheckoutEnter(hero);
    CollisionEventArgs args;
    args.Collision.collider = enemy->GetComponent<platform::BoxCollider>();
    args.Collision.relativeVelocity = {0, 0, 4};
    // The single contact point becomes the Point of the positional data, while the direction comes
    // from the relative velocity, (0, 0, 4) brought to unit length.
    args.Collision.contacts.push_back({});
    args.Collision.contacts.back().point = {1, 0, 2};
    args.SetCollidedMain(enemy);
    contacts->onUniqueEnter().Raise(args);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Conditioned", "Push", "Stacked"}))
        << "tag filters apply, conditions do not, the stack's come last";
    // Stops the test here on a wrong count, since the lines below index into the list. Entry 1 is
    // Push, the second effect to run.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].source, ally);
    EXPECT_EQ(entries[1].target, enemy);
    EXPECT_EQ(entries[1].ranOn, hero);
    EXPECT_EQ(entries[1].data.Point, platform::Vector3(1, 0, 2));
    EXPECT_EQ(entries[1].data.EffectDirection, platform::Vector3(0, 0, 1));
    args.Collision.collider->SetEnabled(false);
    contacts->onUniqueEnter().Raise(args);
    EXPECT_EQ(entries.size(), 3u) << "a disabled collider applies nothing";
    // Enabled again before the exit, so that the last raise is ignored because the state was left
    // and not because of the collider.
    args.Collision.collider->SetEnabled(true);
    applier->CheckoutExit();
    contacts->onUniqueEnter().Raise(args);
    EXPECT_EQ(entries.size(), 3u) << "no longer listening";
}

}  // namespace
}  // namespace varnel
