/*
 * Exercises the appliers, pushers and overriders on real scene objects inside a test world. The
 * fixture supplies one health key, preset objects, actors that record the health they see while
 * initialising, and appliers that stay asleep until woken. Most checks therefore come down to
 * which number a blackboard holds after a certain order of waking, initialising, pushing or
 * copying. The numbers differ between the cases of a test, so a value from the wrong source shows
 * up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/vbos/TypedVBOLists.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/overriders/ActorVBOAppliers.h"
#include "framework/mains/overriders/MainVBOs.h"
#include "framework/mains/overriders/VariableBlackboardPushers.h"
#include "framework/mains/relations/RelationObject.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/states/conditions/Conditions.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

// For keys that store their id in _id. BlackboardKey has a field of its own for this,
// _blackboardId, so the pusher test creates that key directly.
template <class TKey>
TKey* MakeKey(const std::string& id) {
    return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
}

// An actor that reads its health when its own initialisation runs.
class ReadingActor : public platform::Cloneable<ReadingActor, Actor> {
  public:
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }

    floatCVK* healthKey = nullptr;
    // Stays at -1 while no initialisation has found a health variable; the presets used here are
    // all positive, so the two cannot be confused.
    float healthAtInitializeAction = -1.0f;

  protected:
    // A missing variable is no error here: the field keeps its old value, which the test with the
    // destroyed applier relies on.
    void InitializeAction() override {
        if (IVariable<float>* health = VariableBlackboard().Get(*healthKey))
            healthAtInitializeAction = health->Value();
    }
};

// A blackboard whose overriders sit where the test says.
class LocatedBoard : public platform::Cloneable<LocatedBoard, ConfigurableBlackboard> {
  public:
    // Takes the object's transform, so the blackboard can find its overriders on an object other
    // than its own.
    void Locate(SceneObject& location) { _overriderLocation = &location.GetTransform(); }
};

class OverriderAppliersTest : public platform::testing::WorldFixture {
  protected:
    // An overrider object presetting health, on its own object.
    SceneObject* Presets(float value) {
        SceneObject* presets = SceneObject::Create("Presets");
        presets->AddComponent<FloatVBOList>()->_variables.push_back({{{}, {healthKey, value}}, false});
        return presets;
    }
    // An actor with its own blackboard, its object inactive until the caller wakes it.
    ReadingActor* MakeActor(const std::string& name) {
        SceneObject* object = SceneObject::Create(name);
        auto* board = object->AddComponent<LocatedBoard>();
        auto* actor = object->AddComponent<ReadingActor>();
        actor->healthKey = healthKey;
        // Wired by hand before any initialisation, since InitializeAction reads through
        // VariableBlackboard().
        actor->SetVariableBlackboard(board);
        return actor;
    }
    ActorVBOApplier* Applier(Actor* actor, SceneObject* presets) {
        SceneObject* object = SceneObject::Create("Applier");
        // Made inactive before the component is added, so that Awake waits until both references
        // below are set. Awake calls RequireActor first, which throws while _actor is empty.
        object->SetActive(false);
        auto* applier = object->AddComponent<ActorVBOApplier>();
        applier->_actor = actor;
        applier->_overriderObject = presets;
        return applier;
    }
    // Requires that health already exists on the actor's blackboard, because the result of the
    // lookup is dereferenced directly.
    float Health(Actor& actor) { return actor.VariableBlackboard().Get(*healthKey)->Value(); }

    // GoogleTest builds a new fixture object for each test, so each test gets its own key.
    // Presets, actors and lookups within a test have to share this one to meet in the same
    // variable.
    floatCVK* healthKey = MakeKey<floatCVK>("Health");
};

TEST_F(OverriderAppliersTest, AnActorApplierAppliesAtOnceOrAtTheActorsBlackboardReadyEvent) {
    // Already initialised: applied when the applier wakes, and it never listens.
    ReadingActor* ready = MakeActor("Ready");
    // Initialising first sends Awake down its direct path, where it calls Apply and returns before
    // _isListening is ever set.
    ready->InitializeIfNot();
    ActorVBOApplier* atWake = Applier(ready, Presets(3.0f));
    atWake->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(atWake->IsListening());
    EXPECT_EQ(atWake->Blackboard(), &ready->VariableBlackboard());
    EXPECT_FLOAT_EQ(Health(*ready), 3.0f);

    // Initialised later: applied once, before the actor's own initialisation reads it.
    ReadingActor* later = MakeActor("Later");
    ActorVBOApplier* waiting = Applier(later, Presets(7.0f));
    waiting->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(waiting->IsListening());
    // The blackboard pointer is filled in by Apply, so null here means that nothing has been
    // applied yet.
    EXPECT_EQ(waiting->Blackboard(), nullptr);
    later->InitializeIfNot();
    EXPECT_FALSE(waiting->IsListening());
    EXPECT_FLOAT_EQ(later->healthAtInitializeAction, 7.0f);
    // Replaces the applied 7 by 1 before the second initialisation. Had the applier stayed
    // subscribed, it would write 7 again and the actor would read 7 instead of 1.
    later->VariableBlackboard().Get(*healthKey)->SetValue(1.0f);
    later->Finish();
    later->InitializeIfNot();
    EXPECT_FLOAT_EQ(later->healthAtInitializeAction, 1.0f)
        << "a second initialisation is not overridden again";
}

TEST_F(OverriderAppliersTest, AnActorApplierDestroyedBeforeItsActorInitialisesAppliesNothing) {
    ReadingActor* actor = MakeActor("Actor");
    ActorVBOApplier* applier = Applier(actor, Presets(7.0f));
    applier->GetSceneObject()->SetActive(true);
    platform::Destroy(applier->GetSceneObject());
    // The step gives the destruction time to complete, OnDestroy included, before the actor raises
    // its event. If the subscription survived, the actor would read 7 rather than keep -1.
    Step();
    actor->InitializeIfNot();
    EXPECT_FLOAT_EQ(actor->healthAtInitializeAction, -1.0f) << "the actor's blackboard holds no health";
}

TEST_F(OverriderAppliersTest, AnApplierStateWritesIntoItsOwnOrTheRelatedBlackboardAndFinishesAtOnce) {
    ReadingActor* self = MakeActor("Self");
    ReadingActor* other = MakeActor("Other");
    auto* key = platform::DataAsset::Create<RelationKey>("Partner");
    auto* selfRelation = self->GetSceneObject()->AddComponent<RelationObject>();
    selfRelation->_mainObject = self;
    auto* otherRelation = other->GetSceneObject()->AddComponent<RelationObject>();
    otherRelation->_mainObject = other;
    // Links self's relation to other's under the Partner key, so the one-key stack used below
    // leads from self to other.
    selfRelation->_relationSetupList.push_back({key, otherRelation});

    // The first pass presets 4 and expects it on self; the second presets 5 and expects it on
    // other. Each pass builds its own object, state and overrider.
    for (bool toRelation : {false, true}) {
        SCOPED_TRACE(toRelation ? "to the relation" : "to its own");
        SceneObject* object = Presets(toRelation ? 5.0f : 4.0f);
        auto* relation = object->AddComponent<RelationStackDefinition>();
        // Set in both passes, but OnActorEnter reads the relation only when _toRelation is true.
        relation->_relationObject = selfRelation;
        relation->_relationStack = {key};
        auto* state = object->AddComponent<ActorVBOApplierState>();
        state->_toRelation = toRelation;
        state->_relation = relation;
        state->_vbo = object->GetComponent<FloatVBOList>();
        bool finished = false;
        state->onStateFinish().Add(this, toRelation ? 1 : 2, [&](IActorState*) { finished = true; });
        state->CheckoutEnter(self);
        // No step lies between entering and this check, so the state must have finished inside
        // CheckoutEnter.
        EXPECT_TRUE(finished);
        EXPECT_FLOAT_EQ(Health(toRelation ? *other : *self), toRelation ? 5.0f : 4.0f);
    }
}

TEST_F(OverriderAppliersTest, ABlackboardPusherCopiesValuesForItsOwnKeyAndCountsItsPushes) {
    auto* gameKey = platform::DataAsset::Create<BlackboardKey>(
        "Game", [](BlackboardKey& k) { k._blackboardId = "Game"; });
    auto* game = SceneObject::Create("Game")->AddComponent<ConfigurableBlackboard>();
    // Push looks its target up by key, so the global blackboard has to be registered before the
    // first push.
    GlobalBlackboardKeeper::Add(*gameKey, *game);
    ReadingActor* actor = MakeActor("Actor");
    auto* local = actor->GetSceneObject()->GetComponent<LocatedBoard>();
    // The local blackboard takes its presets from this separate object once it is initialised.
    // Nothing in the test initialises it directly; the pusher does so because _alsoInitializeVB is
    // set.
    local->Locate(*Presets(6.0f));

    auto* pushKey = platform::DataAsset::Create<ActionKey<>>("Push");
    auto* otherKey = platform::DataAsset::Create<ActionKey<>>("Other");
    SceneObject* object = SceneObject::Create("Pusher");
    auto* pusher = object->AddComponent<VariableBlackboardPusher>();
    pusher->_pushKey = pushKey;
    pusher->_blackboardKey = gameKey;
    pusher->_baseVariableBlackboard = local;
    pusher->_alsoInitializeVB = true;

    // A foreign key must do nothing at all: no count, and no health on the global blackboard.
    pusher->Invoke(*otherKey);
    EXPECT_EQ(pusher->PushedCount(), 0);
    EXPECT_FALSE(game->HasKey(*healthKey, false));
    pusher->Invoke(*pushKey);
    EXPECT_EQ(pusher->PushedCount(), 1);
    // This pointer is kept for the second push, which must write into the same global variable:
    // the 6 read through it now has to become 2 later.
    IVariable<float>* pushed = game->Get(*healthKey);
    ASSERT_NE(pushed, nullptr);
    EXPECT_FLOAT_EQ(pushed->Value(), 6.0f)
        << "the local blackboard was initialised with its overriders first";
    EXPECT_NE(pushed, local->Get(*healthKey)) << "values are copied, variables not shared";

    // A game-mode pusher pushes when the game mode initialises, then says so.
    local->Get(*healthKey)->SetValue(2.0f);
    auto* gameMode = object->AddComponent<GameModeVBPusher>();
    gameMode->_pusher = pusher;
    // This push calls InitializeStandard on the local blackboard a second time. The expected 2
    // shows that doing so does not bring back the preset 6.
    gameMode->OnGameModeInitialize(false);
    EXPECT_EQ(pusher->PushedCount(), 2);
    EXPECT_FLOAT_EQ(pushed->Value(), 2.0f);
    // The text names the scene object, which the pusher and the game-mode pusher share here.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Pushing Pusher"});
}

TEST_F(OverriderAppliersTest, AConditionDictionaryOverriderBuildsANewDictionaryAtEveryApplication) {
    auto* key = MakeKey<GameObjectToMonoConditionDictionaryCVK>("Conditions");
    SceneObject* object = SceneObject::Create("Entity");
    auto* board = object->AddComponent<ConfigurableBlackboard>();
    auto* overrider = object->AddComponent<GameObjectToMonoConditionDictionaryVBO>();
    overrider->_dictionary.Key = key;
    // The variable from the first application is still on the board at the second one, and this
    // option lets the field put a new dictionary in its place.
    overrider->_dictionary.CreateOptions = VariableCreateOptions::CanOverrideWhenExists;
    SceneObject* door = SceneObject::Create("Door");
    auto* open = door->AddComponent<MultiMonoCondition>();
    overrider->_initialData.push_back({door, open});

    overrider->ApplyOverrides(*board);
    // Holding a shared pointer keeps the first dictionary alive, so the second cannot be allocated
    // at the same address and the inequality below is meaningful.
    std::shared_ptr<GameObjectToMonoConditionDictionary> first = board->Get(*key)->Value();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(first->Entries().Find(platform::Ref<SceneObject>(door))->Get(), open);
    overrider->ApplyOverrides(*board);
    EXPECT_NE(board->Get(*key)->Value(), first);

    // The same door now appears twice: its first Add succeeds and its second throws, before
    // anything is installed.
    overrider->_initialData.push_back({door, open});
    EXPECT_THROW(overrider->ApplyOverrides(*board), platform::DuplicateKeyError);
}

TEST_F(OverriderAppliersTest,
       ACopyOfATemplateCarriesTheAuthoredFieldsIntoItsHierarchyAndNoneOfTheRunTimeState) {
    platform::Template* prefab = platform::Template::Create("Entity");
    SceneObject* root = prefab->Root();
    // A child of the root, so it is copied along with it and references to it can be redirected to
    // the copy's own child.
    SceneObject* presets = SceneObject::Create("Presets", &root->GetTransform());
    auto* actor = root->AddComponent<ReadingActor>();
    // An asset outside the hierarchy: the copy is expected to keep this very key, while references
    // to components and scene objects must change.
    auto* pushKey = platform::DataAsset::Create<ActionKey<>>("Push");
    auto* applier = root->AddComponent<ActorVBOApplier>();
    applier->_actor = actor;
    applier->_overriderObject = presets;
    auto* pusher = root->AddComponent<VariableBlackboardPusher>();
    pusher->_pushKey = pushKey;
    pusher->_alsoInitializeVB = true;
    auto* gameMode = root->AddComponent<GameModeVBPusher>();
    gameMode->_pusher = pusher;
    auto* state = root->AddComponent<ActorVBOApplierState>();
    state->_toRelation = true;
    state->_vbo = presets->AddComponent<FloatVBOList>();

    SceneObject* copy = platform::Instantiate(prefab);
    // Presets is the root's only child, hence index 0.
    SceneObject* copiedPresets = copy->GetTransform().GetChild(0)->GetSceneObject();
    auto* copiedApplier = copy->GetComponent<ActorVBOApplier>();
    EXPECT_EQ(copiedApplier->_actor.Get(), copy->GetComponent<ReadingActor>());
    EXPECT_EQ(copiedApplier->_overriderObject.Get(), copiedPresets);
    // Listening starts only in Awake, so the copy's Awake has run with its references already
    // remapped.
    EXPECT_TRUE(copiedApplier->IsListening()) << "the copy's own actor is not initialised: it listens anew";
    auto* copiedPusher = copy->GetComponent<VariableBlackboardPusher>();
    EXPECT_EQ(copiedPusher->_pushKey.Get(), pushKey);
    EXPECT_TRUE(copiedPusher->_alsoInitializeVB);
    EXPECT_EQ(copiedPusher->PushedCount(), 0);
    EXPECT_EQ(copy->GetComponent<GameModeVBPusher>()->_pusher.Get(), copiedPusher);
    auto* copiedState = copy->GetComponent<ActorVBOApplierState>();
    EXPECT_TRUE(copiedState->_toRelation);
    EXPECT_EQ(copiedState->_vbo.Get(), copiedPresets->GetComponent<FloatVBOList>());
}

TEST_F(OverriderAppliersTest, EachSingularOverriderOfTheMainsInstallsItsFieldByTheFieldsRules) {
    SceneObject* object = SceneObject::Create("Entity");
    auto* board = object->AddComponent<ConfigurableBlackboard>();
    // None of the five fields is given a key. Applying them must log one error each, five equal
    // messages in all, and throw nothing.
    std::vector<VariableBlackboardOverrider*> keyless{
        object->AddComponent<ActorVBO>(),           object->AddComponent<ActorEventVBO>(),
        object->AddComponent<ActorGroupVBO>(),      object->AddComponent<AnimatorMotionVBO>(),
        object->AddComponent<GameObjectGroupVBO>(),
    };
    for (VariableBlackboardOverrider* overrider : keyless) overrider->ApplyOverrides(*board);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>(keyless.size(), "Key is null! Entity ignoring this one!"));

    auto* actorKey = MakeKey<ActorCVK>("Target");
    auto* target = MakeActor("Target");
    // A second ActorVBO on the same object, this time with a key, shows the successful path for
    // one of the five types.
    auto* preset = object->AddComponent<ActorVBO>();
    preset->_field.Key = actorKey;
    preset->_field.InitialValue = target;
    preset->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*actorKey)->Value().Get(), target);
}

}  // namespace
}  // namespace varnel
