#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/animation/tests/AnimationFixture.h"
#include "framework/combat/EffectAppliers.h"
#include "framework/events/EventSignal.h"
#include "framework/fields/operations/FloatVariableOperatorComponent.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/relations/RelationObject.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"

namespace varnel {
namespace {

// An instant effect that counts the targets it was entered for.
class Counter : public platform::Cloneable<Counter, EffectState> {
  public:
    std::vector<IMainBehaviour*> targets;

  protected:
    void OnAnyEnter() override { targets.push_back(Target()); }
};

// A positional effect that records what it was last applied with.
class Recorder : public platform::Cloneable<Recorder, PositionalEffectState> {
  public:
    IMainBehaviour* ranOn = nullptr;
    IMainBehaviour* source = nullptr;
    IMainBehaviour* target = nullptr;
    varnel::PositionalEffectData data;
    int entries = 0;

  protected:
    void OnAnyEnter() override {
        ranOn = Main();
        source = Source();
        target = Target();
        data = PositionalEffectData();
        ++entries;
    }
};

// A hit-detection state whose hits the test raises.
class HandHits : public platform::Cloneable<HandHits, HitDetectionState> {
  public:
    HitEvent& onHit() override { return _onHit; }

  private:
    HitEvent _onHit;
};

// A main collision state whose first contacts the test raises.
class HandCollisions : public platform::Cloneable<HandCollisions, BaseCollisionMainDetectionState> {
  public:
    CollisionArgEvent& onUniqueEnter() override { return _onEnter; }
    CollisionArgEvent& onUniqueExit() override { return _onExit; }

  private:
    CollisionArgEvent _onEnter;
    CollisionArgEvent _onExit;
};

class EffectAppliersTest : public testing::AnimationFixture {
  protected:
    // A main with a collider of its own object.
    testing::StillActor* Enemy(const std::string& name) {
        auto* object = platform::SceneObject::Create(name);
        object->AddComponent<platform::BoxCollider>();
        auto* actor = object->AddComponent<testing::StillActor>();
        actor->SetVariableBlackboard(object->AddComponent<ConfigurableBlackboard>());
        return actor;
    }
    template <class TState>
    TState* State() {
        return platform::SceneObject::Create("Applier")->AddComponent<TState>();
    }
    // A lasting operation that adds 1 to the value at every frame.
    static GeneralFloatOperationEffect* AddingOnePerFrame(floatCVK* value) {
        return platform::DataAsset::Create<GeneralFloatOperationEffect>("AddOne", [&](auto& e) {
            e.Mode = FloatOperationMode::Persistent;
            e.Type = FloatOperationType::Add;
            e.DefaultModifier = 1.0f;
            e.ModifiedCVK = value;
        });
    }
    static EffectStateField Field(EffectState* effect) {
        EffectStateField field;
        field.AssetEffectState = effect;
        return field;
    }

    Counter* counter = platform::DataAsset::Create<Counter>("Counter");
};

TEST_F(EffectAppliersTest, ADetectorListHitAppliesOnlyToALiveEnabledMain) {
    auto* hits = platform::SceneObject::Create("Hits")->AddComponent<HandHits>();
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
        counter->targets.clear();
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
    testing::StillActor* enemy = Enemy("Late");
    enemy->InitializeIfNot();
    DetectionEventArg hit;
    hit.ColliderOwner = enemy;
    hit.Collider = enemy->GetSceneObject()->GetComponent<platform::BoxCollider>();
    hits->onHit().Raise(hit);
    EXPECT_TRUE(counter->targets.empty()) << "no longer listening";
}

TEST_F(EffectAppliersTest, TheTriggerApplierCountsAMainOnceWhileAnyOfItsCollidersIsInside) {
    auto* detectorObject = platform::SceneObject::Create("Trigger");
    detectorObject->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    auto* detector = detectorObject->AddComponent<TriggerDetector>();
    auto* state = State<OnTriggerDetectorEnterApplyEffect>();
    state->_triggerDetector = detector;
    state->_instantEffects = {Field(counter)};
    testing::StillActor* enemy = Enemy("Enemy");
    auto* second = platform::SceneObject::Create("Arm", &enemy->GetSceneObject()->GetTransform())
                       ->AddComponent<platform::BoxCollider>();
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
    contact(false, first);
    contact(true, first);
    EXPECT_EQ(counter->targets.size(), 1u) << "the arm stayed inside";
    contact(false, first);
    contact(false, second);
    contact(true, second);
    EXPECT_EQ(counter->targets.size(), 2u);
    EXPECT_EQ(counter->targets.back(), enemy);

    state->CheckoutExit();
    state->CheckoutEnter(hero);
    contact(true, first);
    EXPECT_EQ(counter->targets.size(), 3u) << "leaving forgot the mains inside";
}

TEST_F(EffectAppliersTest, TheBoolSwitchKeepsTheOperationsExactlyWhileItHoldsTheRequiredValue) {
    auto* value = Bind<floatCVK>("value", 0.0f);
    auto* floatOperator = heroObject->AddComponent<FloatVariableOperatorComponent>();
    floatOperator->InitializeIfNot();
    floatOperator->StartIfNot();
    auto* operatorKey = Bind<FloatVariableOperatorComponentCVK>(
        "operator", platform::Ref<FloatVariableOperatorComponent>(floatOperator));
    auto* switchKey = Bind<boolCVK>("switch", false);
    auto* effect = AddingOnePerFrame(value);
    auto* state = State<ApplyFloatEffectsOnBoolValueState>();
    state->_effects = {effect};
    state->_floatOperatorCVK = operatorKey;
    state->_boolValueCVK = switchKey;
    auto changesOverAFrame = [&] {
        const float before = value->Get(*board)->Value();
        Frames(1);
        return value->Get(*board)->Value() != before;
    };
    state->CheckoutEnter(hero);
    EXPECT_FALSE(changesOverAFrame()) << "off at entry";
    switchKey->Get(*board)->SetValue(true);
    EXPECT_TRUE(changesOverAFrame());
    switchKey->Get(*board)->SetValue(false);
    EXPECT_FALSE(changesOverAFrame());
    switchKey->Get(*board)->SetValue(true);
    EXPECT_TRUE(changesOverAFrame()) << "installed again";
    state->CheckoutExit();
    EXPECT_FALSE(changesOverAFrame()) << "removed on exit";
    state->CheckoutEnter(hero);
    EXPECT_TRUE(changesOverAFrame()) << "on at entry";
    state->CheckoutExit();
}

TEST_F(EffectAppliersTest, TheLingeringAdditionTakesBackWhatItAdded) {
    auto* health = Bind<floatCVK>("health", 10.0f);
    auto* bonus = Bind<floatCVK>("bonus", 3.0f);
    auto* ending = Bind<boolCVK>("ending", false);
    auto* effect = platform::DataAsset::Create<LingeringFloatAdditionEffect>("Boost", [&](auto& e) {
        e._modified.Key = health;
        e._modifier.Key = bonus;
        e._endingTriggerBool.Key = ending;
    });
    auto value = [&] { return health->Get(*board)->Value(); };
    // Ended by its duration, by the ending bool, and by its duration with the modifier changed.
    for (int round = 0; round < 3; ++round) {
        bonus->Get(*board)->SetValue(3.0f);
        effect->SetSource(hero);
        effect->CheckoutEnter(hero);
        EXPECT_FLOAT_EQ(value(), 13.0f);
        if (round == 1) {
            ending->Get(*board)->SetValue(!ending->Get(*board)->Value());
        } else {
            if (round == 2) bonus->Get(*board)->SetValue(8.0f);
            Frames(50);  // 5 s
            EXPECT_TRUE(effect->IsRunning());
            Frames(1);
        }
        EXPECT_TRUE(effect->IsFinished()) << round;
        effect->CheckoutExit();
        EXPECT_FLOAT_EQ(value(), 10.0f) << round;
    }
}

TEST_F(EffectAppliersTest, TheEventSignalEffectRaisesItsEventsInOrder) {
    std::vector<std::string> raised;
    auto* effect = platform::DataAsset::Create<EventSignalInstantEffect>("Signals");
    for (const char* name : {"First", "Second"}) {
        auto* signal = platform::DataAsset::Create<EventSignalContainer>(name);
        signal->SetEventSignal(std::make_shared<EventSignal>());
        signal->Register(EventAction::FromLambda(signal, name, [&raised, name] { raised.push_back(name); }));
        effect->_eventSignals.push_back(signal);
    }
    effect->CheckoutInstant(hero);
    EXPECT_EQ(raised, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(EffectAppliersTest, AnInteractionReachesItsHandlerWithItsApplierSourceTargetAndPlace) {
    auto* interaction = platform::DataAsset::Create<MainToMainEventSignalContainer>("Interaction");
    auto* signal = platform::DataAsset::Create<InteractionEventSignalInstantEffect>(
        "Signal", [&](auto& e) { e._eventSignals = {interaction}; });
    auto* recorder = platform::DataAsset::Create<Recorder>("Recorder");
    auto* handler = State<InteractionEventHandlerState>();
    handler->_handledInteractionEvent = interaction;
    handler->_effectApplyHandler._instantEffects = {Field(recorder)};
    testing::StillActor* target = Enemy("Target");
    testing::StillActor* applier = Enemy("Applier");
    signal->SetSource(hero);
    signal->SetTarget(target);
    signal->SetPositionalEffectData(testing::HitAt({1, 2, 3}, {0, 0, 1}));

    signal->CheckoutInstant(applier);
    EXPECT_EQ(recorder->entries, 0) << "no handler entered yet";
    handler->CheckoutEnter(hero);
    signal->CheckoutInstant(applier);
    EXPECT_EQ(recorder->entries, 1);
    EXPECT_EQ(recorder->ranOn, applier);
    EXPECT_EQ(recorder->source, hero);
    EXPECT_EQ(recorder->target, target);
    EXPECT_EQ(recorder->data.Point, platform::Vector3(1, 2, 3));
    EXPECT_EQ(recorder->data.EffectDirection, platform::Vector3(0, 0, 1));
    handler->CheckoutExit();
    signal->CheckoutInstant(applier);
    EXPECT_EQ(recorder->entries, 1) << "unregistered on exit";
}

TEST_F(EffectAppliersTest, TheOtherActorGetsTheOperationsOnlyWithTheTagAndAnOperator) {
    auto* targetKey = Bind<TransformCVK>("target", platform::Ref<platform::Transform>());
    auto* operatorKey = Key<FloatVariableOperatorComponentCVK>("otherOperator");
    auto* value = Key<floatCVK>("value");
    auto* effect = AddingOnePerFrame(value);
    auto* state = State<ApplyFloatEffectsToOther>();
    state->_ownerActor = hero;
    state->_otherActorOperatorCVK = operatorKey;
    state->_effects = {effect};
    state->_requiredTag = "Enemy";
    state->_currentTargetCVK = targetKey;
    struct Case {
        const char* tag;  // none: no tag container
        bool hasOperator;
        bool applied;
    };
    for (Case c : {Case{"Enemy", true, true}, Case{nullptr, true, false}, Case{"Friend", true, false},
                   Case{"Enemy", false, false}}) {
        testing::StillActor* other = Enemy("Other");
        platform::SceneObject* object = other->GetSceneObject();
        auto* otherBoard = object->GetComponent<ConfigurableBlackboard>();
        otherBoard->InsertVariable(*value, value->CreateVariable(0.0f));
        if (c.tag) object->AddComponent<TagContainer>()->_tagList = {c.tag};
        if (c.hasOperator) {
            auto* floatOperator = object->AddComponent<FloatVariableOperatorComponent>();
            floatOperator->InitializeIfNot();
            floatOperator->StartIfNot();
            otherBoard->InsertVariable(
                *operatorKey,
                operatorKey->CreateVariable(platform::Ref<FloatVariableOperatorComponent>(floatOperator)));
        }
        targetKey->Get(*board)->SetValue(&object->GetTransform());
        auto changesOverAFrame = [&] {
            const float before = value->Get(*otherBoard)->Value();
            Frames(1);
            return value->Get(*otherBoard)->Value() != before;
        };
        const std::string label =
            std::string(c.tag ? c.tag : "untagged") + (c.hasOperator ? "" : " no operator");
        state->CheckoutEnter(hero);
        EXPECT_EQ(changesOverAFrame(), c.applied) << label;
        EXPECT_EQ(state->Current(), c.applied ? other : nullptr) << label;
        if (c.applied) {
            std::unique_ptr<platform::Component> copy = state->Clone();
            auto& clone = dynamic_cast<ApplyFloatEffectsToOther&>(*copy);
            EXPECT_EQ(clone._ownerActor.Get(), hero);
            EXPECT_EQ(clone._otherActorOperatorCVK.Get(), operatorKey);
            EXPECT_EQ(clone._effects, state->_effects);
            EXPECT_EQ(clone._requiredTag, "Enemy");
            EXPECT_EQ(clone._currentTargetCVK.Get(), targetKey);
            EXPECT_EQ(clone.Current(), nullptr) << "a copy applies nothing yet";
        }
        state->CheckoutExit();
        EXPECT_FALSE(changesOverAFrame()) << label << ": stopped on exit";
        EXPECT_EQ(state->Current(), nullptr) << label;
    }
}

TEST_F(EffectAppliersTest, APointHitRunsItsEffectsOnTheActorAndPlacesOnePooledObjectPerHit) {
    auto* relation = heroObject->AddComponent<RelationObject>();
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
    auto activeSparks = [&] {
        std::vector<platform::Vector3> placed;
        platform::Transform& parent = *pools->GetTransform();
        for (int i = 0; i < parent.ChildCount(); ++i)
            if (parent.GetChild(i)->GetSceneObject()->ActiveSelf())
                placed.push_back(parent.GetChild(i)->Position());
        return placed;
    };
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
    EXPECT_EQ(recorder->entries, 2);
    EXPECT_EQ(activeSparks(), (std::vector<platform::Vector3>{{1, 0, 0}, {2, 0, 0}}));
    state->CheckoutExit();
}

TEST_F(EffectAppliersTest, OnlyTheMainCollisionApplierFiltersByTagAndAddsItsStack) {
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
        collisions->onUniqueEnter().Raise(args);
        const std::string label = c.state->TypeName() + (c.colliderEnabled ? "" : " disabled");
        EXPECT_EQ(plain->entries, c.plain) << label;
        EXPECT_EQ(bossOnly->entries, c.bossOnly) << label;
        EXPECT_EQ(stacked->entries, c.stacked) << label;
        if (c.plain) {
            EXPECT_EQ(plain->ranOn, hero) << label;
            EXPECT_EQ(plain->target, enemy) << label;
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
    static inline std::vector<Entry>* entries = nullptr;

  protected:
    void OnAnyEnter() override {
        entries->push_back({Name(), Source(), Target(), Main(), PositionalEffectData()});
    }
};

// A main collision state whose unique entries the test raises.
class Contacts : public platform::Cloneable<Contacts, BaseCollisionMainDetectionState> {
  public:
    CollisionArgEvent& onUniqueEnter() override { return _onUniqueEnter; }
    CollisionArgEvent& onUniqueExit() override { return _onUniqueExit; }

  private:
    CollisionArgEvent _onUniqueEnter;
    CollisionArgEvent _onUniqueExit;
};

class NotingAppliersTest : public EffectAppliersTest {
  protected:
    NotingAppliersTest() {
        Noting::entries = &entries;
        auto* relations = heroObject->AddComponent<RelationObject>();
        relations->_mainObject = hero;
        ally->GetSceneObject()->AddComponent<RelationObject>()->_mainObject = ally;
        source->_relationObject = ally->GetSceneObject()->GetComponent<RelationObject>();
    }
    Noting* Effect(const std::string& name) { return platform::DataAsset::Create<Noting>(name); }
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
    keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
    platform::SceneObject* spark = platform::Template::Create("Spark")->Root();
    spark->AddComponent<GOPoolMember>();
    auto* hits = platform::SceneObject::Create("Hand")->AddComponent<HandHits>();
    auto* applier = State<ApplyEffectStateOnPointHit>();
    applier->_state = hits;
    applier->_sourceStack = source;
    Noting* slash = Effect("Slash");
    PositionalEffectData authored;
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
    const std::vector<GOPoolMember*> placed = platform::FindObjectsOfType<GOPoolMember>();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed.front()->GetTransform()->Position(), platform::Vector3(1, 2, 3));
    applier->CheckoutExit();
    hits->onHit().Raise(hit);
    EXPECT_EQ(entries.size(), 2u);
}

TEST_F(NotingAppliersTest, AMainCollisionAppliesTheTagFilteredEffectsThenTheStacksOnce) {
    testing::StillActor* enemy = Enemy("Enemy");
    auto* contacts = platform::SceneObject::Create("Body")->AddComponent<Contacts>();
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
    args.Collision.contacts.push_back({});
    args.Collision.contacts.back().point = {1, 0, 2};
    args.SetCollidedMain(enemy);
    contacts->onUniqueEnter().Raise(args);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Conditioned", "Push", "Stacked"}))
        << "tag filters apply, conditions do not, the stack's come last";
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].source, ally);
    EXPECT_EQ(entries[1].target, enemy);
    EXPECT_EQ(entries[1].ranOn, hero);
    EXPECT_EQ(entries[1].data.Point, platform::Vector3(1, 0, 2));
    EXPECT_EQ(entries[1].data.EffectDirection, platform::Vector3(0, 0, 1));
    args.Collision.collider->SetEnabled(false);
    contacts->onUniqueEnter().Raise(args);
    EXPECT_EQ(entries.size(), 3u) << "a disabled collider applies nothing";
    args.Collision.collider->SetEnabled(true);
    applier->CheckoutExit();
    contacts->onUniqueEnter().Raise(args);
    EXPECT_EQ(entries.size(), 3u) << "no longer listening";
}

}  // namespace
}  // namespace varnel
