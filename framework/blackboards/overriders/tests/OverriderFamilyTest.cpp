/*
 * Checks, in a world made for testing, how overriders that hold floats, engine objects, signalling
 * collections and pools reach a blackboard, and what becomes of them when a template is copied.
 * The appliers are driven by stepping the world or activating their object; elsewhere the tests
 * call ApplyOverrides themselves and read the variable back through its key. Two questions recur:
 * whether a variable shares the overrider's collection or merely equals it, and whether a
 * reference inside a copied hierarchy follows the copy while one to the outside stays put.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/InheritedScriptableVariableBlackboard.h"
#include "framework/blackboards/VariableBlackboard.h"
#include "framework/blackboards/overriders/SignalingOverriders.h"
#include "framework/blackboards/vbos/EngineObjectVBOLists.h"
#include "framework/blackboards/vbos/ObjectPushers.h"
#include "framework/blackboards/vbos/PoolingVBO.h"
#include "framework/blackboards/vbos/TypedVBOLists.h"
#include "framework/blackboards/vbos/VBOAppliers.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using ObjectRef = platform::Ref<SceneObject>;

template <class TKey>
TKey* MakeKey(const std::string& id) {
    // The one string serves as both asset name and _id, so a test that expects a key's ID can use
    // the text given here.
    return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
}

class OverriderFamilyTest : public platform::testing::WorldFixture {
  protected:
    // Two float lists on one object: the first sets health and speed, the second health again.
    SceneObject* FloatPresets() {
        SceneObject* presets = SceneObject::Create("Presets");
        auto* first = presets->AddComponent<FloatVBOList>();
        first->_variables.push_back({{{}, {healthKey, 1.0f}}, false});
        first->_variables.push_back({{{}, {speedKey, 4.0f}}, false});
        // Health is set twice on purpose: run in component order it ends at 2, in reverse it would
        // end at 1. Speed stands in the first list alone, so a 4 proves that list ran too.
        presets->AddComponent<FloatVBOList>()->_variables.push_back({{{}, {healthKey, 2.0f}}, false});
        return presets;
    }
    float Value(IVariableBlackboard& board, floatCVK& key) {
        // Reading goes through the interface's boxed variable, so the helper takes any
        // IVariableBlackboard. The type unboxed has to match the key's, here float.
        return board.GetBoxed(key).BoxedValue().Unbox<float>();
    }

    // gtest builds a new fixture for each test, so these keys and the board do not carry values
    // from one test to the next.
    floatCVK* healthKey = MakeKey<floatCVK>("Health");
    floatCVK* speedKey = MakeKey<floatCVK>("Speed");
    ConfigurableBlackboard* board = SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
};

TEST_F(OverriderFamilyTest, AGlobalApplierAppliesTheOverridersInComponentOrderToSceneBlackboardsOnly) {
    auto* boardKey = platform::DataAsset::Create<BlackboardKey>(
        "Game", [](BlackboardKey& k) { k._blackboardId = "Game"; });
    // The applier gets no pointer to the board; it holds just the key, so the board has to be
    // registered under that key before the step.
    GlobalBlackboardKeeper::Add(*boardKey, *board);
    SceneObject* object = SceneObject::Create("Applier");
    auto* applier = object->AddComponent<GlobalVBOApplier>();
    applier->_blackboardKey = boardKey;
    applier->_overriderObject = FloatPresets();
    // Nothing here calls the applier directly: the world's step gives it the chance to run, so the
    // values are read after it.
    Step();
    EXPECT_FLOAT_EQ(Value(*board, *healthKey), 2.0f) << "the later overrider wins";
    EXPECT_FLOAT_EQ(Value(*board, *speedKey), 4.0f);

    // An asset blackboard is no scene blackboard: it receives nothing.
    auto* asset = platform::DataAsset::Create<ScriptableConfigurableBlackboard>("Asset");
    // On a blackboard that is no BaseVariableBlackboard the cast in TryApplyAllTypes gives null,
    // which leaves the general ApplyOverrides, and that ignores its argument.
    ApplyOverridersOf(FloatPresets(), *asset);
    EXPECT_FALSE(asset->HasKey(*healthKey, false));
}

TEST_F(OverriderFamilyTest, AHierarchyApplierFindsItsBlackboardOrSaysItFoundNone) {
    // The first four flags set up the scene and the last two are the outcome: applied means a
    // blackboard was found and written, logged means the error appeared. No row has both.
    struct Case {
        const char* name;
        bool firstInParents;
        bool boardAbove;
        bool authored;
        bool optional;
        bool applied;
        bool logged;
    };
    // In the third row the search of the parents is on, no board is above and an authored one is
    // set: the search result still counts, so Blackboard() is null, the authored board stays
    // unwritten and one error is logged. The fourth row differs by the optional flag alone, which
    // silences that error.
    const Case cases[] = {
        {"authored", false, false, true, false, true, false},
        {"nearest above", true, true, false, false, true, false},
        {"none above replaces the authored one", true, false, true, false, false, true},
        {"none above, optional", true, false, true, true, false, false},
        {"none authored", false, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is compared as a whole list below, so an error left over from the row before
        // would fail this one.
        log.Clear();
        SceneObject* parent = SceneObject::Create("Parent");
        auto* above = parent->AddComponent<ConfigurableBlackboard>();
        if (!c.boardAbove) {
            // The component has to be gone before the applier looks upwards in this same pass,
            // hence the immediate form of destruction.
            platform::DestroyImmediate(above);
            above = nullptr;
        }
        // This board sits on an object of its own, outside the applier's parents, so a search
        // upwards cannot reach it by accident.
        auto* authored = SceneObject::Create("Authored")->AddComponent<ConfigurableBlackboard>();
        SceneObject* object = SceneObject::Create("Applier", &parent->GetTransform());
        // The object is inactive while the applier's fields are filled in. The checks follow its
        // activation without a step in between, so the applier does its work during
        // SetActive(true) and must find the fields set by then.
        object->SetActive(false);
        auto* applier = object->AddComponent<HierarchyVBOApplier>();
        applier->_firstInParents = c.firstInParents;
        applier->_markAsOptional = c.optional;
        if (c.authored) applier->_varnelBlackboard = authored;
        applier->_overriderObject = FloatPresets();
        object->SetActive(true);

        // Compared just in rows that expect an application. In the other rows it may be null or
        // name a board the applier was not given.
        IVariableBlackboard* expected =
            c.firstInParents ? static_cast<IVariableBlackboard*>(above) : authored;
        EXPECT_EQ(applier->Blackboard() != nullptr, c.applied);
        if (c.applied) {
            EXPECT_EQ(applier->Blackboard(), expected);
            EXPECT_FLOAT_EQ(Value(*expected, *healthKey), 2.0f);
        }
        EXPECT_EQ(authored->HasKey(*healthKey, false), c.applied && !c.firstInParents)
            << "the authored blackboard is written only when it is the one applied to";
        // Comparing the full list proves both that the message appears once and that the quiet
        // rows log nothing.
        EXPECT_EQ(log.Errors(), c.logged ? std::vector<std::string>{"No Blackboard Found! Applier = Applier"}
                                         : std::vector<std::string>{});
    }
}

TEST_F(OverriderFamilyTest, SignalingOverridersHandTheirOwnCollectionsToTheVariables) {
    auto* element = SceneObject::Create("Element");
    auto* added = SceneObject::Create("Added");

    // A signalling list: taken in from its authored elements, then shared with the variable.
    auto* listKey = MakeKey<SignalingListGameObjectCVK>("Signalled");
    auto* overrider =
        SceneObject::Create("Lists")
            ->AddComponent<SignalingListVBO<ObjectRef, ObjectRef, SignalingListGameObjectCVK>>();
    overrider->_key = listKey;
    overrider->_list->_concreteList = {element};
    // The apply step puts the shared list into a new variable and then initialises it, which is
    // when the authored element is taken in. Elements therefore have to be authored before this
    // call.
    overrider->ApplyOverrides(*board);
    auto held = board->Get(*listKey)->Value();
    // Two shared pointers are equal when they point at one object, so this checks identity and not
    // equal content.
    EXPECT_EQ(held, overrider->_list.Shared());
    ASSERT_EQ(held->Count(), 1);
    held->Add(added);
    // One authored element plus the one added through the variable makes 2, seen from the
    // overrider's side.
    EXPECT_EQ(overrider->_list->Count(), 2);

    // One list object under two keys: a plain list and the signalling list itself.
    auto* plainKey = MakeKey<IListGameObjectCVK>("Plain");
    auto* twinKey = MakeKey<SignalingListGameObjectCVK>("Twin");
    auto* twin = SceneObject::Create("Twin")->AddComponent<GameObjectSignalingListVBO>();
    twin->_listCVK = plainKey;
    twin->_signalingListCVK = twinKey;
    twin->_signalingList->_concreteList = {element};
    twin->ApplyOverrides(*board);
    // The addition goes in through the signalling key and is looked for through the plain key:
    // element stays at index 0 and added lands at index 1, which two separate lists could not
    // show.
    board->Get(*twinKey)->Value()->Add(added);
    const auto plain = board->Get(*plainKey)->Value();
    ASSERT_EQ(plain->Count(), 2);
    EXPECT_EQ(plain->At(1).Get(), added);

    // A signalling dictionary the same way.
    auto* mapKey = MakeKey<GenericKeyGameObjectDictionaryCVK>("Map");
    auto* mapped = MakeKey<GenericKey>("Door");
    using Map = SignalingDictionaryVBO<GenericKeyGameObjectDictionaryCVK, platform::Ref<GenericKey>,
                                       ObjectRef, platform::Ref<GenericKey>, ObjectRef>;
    auto* mapper = SceneObject::Create("Map")->AddComponent<Map>();
    mapper->_key = mapKey;
    // The pair is authored as a setup, so the dictionary holds it as an entry after its
    // initialisation, which ApplyOverrides triggers.
    mapper->_dictionary->_setups.push_back({mapped, element});
    mapper->ApplyOverrides(*board);
    auto dictionary = board->Get(*mapKey)->Value();
    EXPECT_EQ(dictionary, mapper->_dictionary.Shared());
    EXPECT_TRUE(dictionary->ContainsKey(mapped));
}

TEST_F(OverriderFamilyTest, APoolingOverriderWritesItsPoolsOnlyAsAPusher) {
    auto* soKey = MakeKey<IScriptableObjectPoolCVK>("SO");
    auto* goKey = MakeKey<IGameObjectPoolKeeperCVK>("GO");
    SceneObject* object = SceneObject::Create("Pools");
    auto* overrider = object->AddComponent<PoolingVBO>();
    overrider->_scriptableObjectPoolCVK = soKey;
    overrider->_gameObjectPoolCVK = goKey;
    overrider->_scriptableObjectPool = object->AddComponent<GeneralScriptableObjectPool>();
    overrider->_gameObjectPool = object->AddComponent<PMDefaultHandledGameObjectPool>();

    // As long as _isPusher is not set the variables are still created, which is why Get can be
    // dereferenced below, but they hold null and the pool gets no factory.
    overrider->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*soKey)->Value().Get(), nullptr);
    EXPECT_EQ(board->Get(*goKey)->Value().Get(), nullptr);
    EXPECT_EQ(overrider->_gameObjectPool->DefaultFactory, nullptr);

    // The same overrider is applied again over the null variables, so the second round also shows
    // that existing variables take the pools as their value.
    overrider->_isPusher = true;
    overrider->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*soKey)->Value().Get(), overrider->_scriptableObjectPool.Get());
    EXPECT_EQ(board->Get(*goKey)->Value().Get(), overrider->_gameObjectPool.Get());
    EXPECT_NE(overrider->_gameObjectPool->DefaultFactory, nullptr);
}

TEST_F(OverriderFamilyTest, ObjectListsWriteTheirValuesAndFollowACopyIntoItsHierarchy) {
    auto* idKey = MakeKey<stringCVK>("Door");
    auto* tag = MakeKey<GenericKey>("door-7");
    auto* ids = board->GetSceneObject()->AddComponent<GenericKeyToStringVBOList>();
    ids->_variables.push_back({idKey, tag});
    // The entry with the null key asset comes last and names the same variable, so writing it
    // would have replaced "door-7".
    ids->_variables.push_back({idKey, nullptr});
    ids->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*idKey)->Value(), "door-7") << "the ID, and an entry without a key asset skipped";

    // Applied twice, the collider set is written anew with equal content.
    auto* setKey = MakeKey<HashSetColliderCVK>("Hits");
    auto* collider = SceneObject::Create("Hit")->AddComponent<platform::BoxCollider>();
    auto* sets = board->GetSceneObject()->AddComponent<HashSetColliderVBO>();
    sets->_key = setKey;
    sets->_value = {collider, collider};
    sets->ApplyOverrides(*board);
    // The variable's value is copied out here, so the comparison after the second application is
    // between the contents of two sets, not between objects. The collider authored twice counts
    // once in the set, hence the size of 1.
    const auto first = board->Get(*setKey)->Value();
    sets->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*setKey)->Value(), first);
    EXPECT_EQ(first.size(), 1u);

    // A copied template's lists point into the copy where the original's pointed into its own.
    platform::Template* prefab = platform::Template::Create("Entity");
    SceneObject* root = prefab->Root();
    SceneObject* own = SceneObject::Create("Own", &root->GetTransform());
    SceneObject* outside = SceneObject::Create("Outside");
    auto* objectKey = MakeKey<GameObjectCVK>("Object");
    auto* objects = root->AddComponent<GameObjectVBOList>();
    // One entry points into the template and one out of it, so the copy has to change the first
    // reference and keep the second.
    objects->_variables = {{objectKey, own}, {objectKey, outside}};
    auto* transforms = root->AddComponent<TransformVBOList>();
    auto* pointKey = MakeKey<TransformCVK>("Point");
    transforms->_transforms = {{pointKey, &own->GetTransform()}};

    SceneObject* copy = platform::Instantiate(prefab);
    // Own is the root's single child, so child 0 of the copy is its counterpart.
    SceneObject* copiedOwn = copy->GetTransform().GetChild(0)->GetSceneObject();
    auto* copiedObjects = copy->GetComponent<GameObjectVBOList>();
    ASSERT_NE(copiedObjects, nullptr);
    EXPECT_EQ(copiedObjects->_variables[0].Value.Get(), copiedOwn);
    EXPECT_EQ(copiedObjects->_variables[1].Value.Get(), outside);
    // The remapping must work on the copy's entries alone; the template's own entry has to stay as
    // it was for later copies.
    EXPECT_EQ(objects->_variables[0].Value.Get(), own);
    // The transforms are checked through the board: what arrives there is the copied child's
    // transform, so the reference was already remapped when the list was applied.
    copy->GetComponent<TransformVBOList>()->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*pointKey)->Value().Get(), &copiedOwn->GetTransform());
}

TEST_F(OverriderFamilyTest, ACopiedApplierPointsIntoTheCopyAndACopiedSignalingOverriderOwnsItsList) {
    platform::Template* prefab = platform::Template::Create("Entity");
    SceneObject* root = prefab->Root();
    SceneObject* presets = SceneObject::Create("Presets", &root->GetTransform());
    auto* local = root->AddComponent<VariableBlackboard>();
    auto* hierarchy = root->AddComponent<HierarchyVBOApplier>();
    hierarchy->_markAsOptional = true;
    hierarchy->_varnelBlackboard = local;
    hierarchy->_overriderObject = presets;
    auto* global = root->AddComponent<GlobalVBOApplier>();
    global->_overriderObject = presets;
    auto* twin = presets->AddComponent<GameObjectSignalingListVBO>();
    // The list's element is the very object its overrider sits on, so in a copy the element has to
    // become the copied object.
    twin->_signalingList->_concreteList = {presets};
    auto* pointsKey = MakeKey<ListTransformCVK>("Points");
    auto* pusher = root->AddComponent<ObjectPusher>();
    pusher->_isListPush = true;
    pusher->_variableCVK = pointsKey;

    SceneObject* copy = platform::Instantiate(prefab);
    SceneObject* copiedPresets = copy->GetTransform().GetChild(0)->GetSceneObject();
    auto* copiedHierarchy = copy->GetComponent<HierarchyVBOApplier>();
    EXPECT_TRUE(copiedHierarchy->_markAsOptional);
    EXPECT_EQ(copiedHierarchy->_varnelBlackboard.Get(), copy->GetComponent<VariableBlackboard>());
    EXPECT_EQ(copiedHierarchy->_overriderObject.Get(), copiedPresets);
    EXPECT_EQ(copy->GetComponent<GlobalVBOApplier>()->_overriderObject.Get(), copiedPresets);
    auto* copiedTwin = copiedPresets->GetComponent<GameObjectSignalingListVBO>();
    // The copy needs a list object of its own. RemapRefs rewrites the elements in place, so a
    // shared list would have its elements redirected in the template as well.
    EXPECT_NE(copiedTwin->_signalingList.Shared(), twin->_signalingList.Shared());
    EXPECT_EQ(copiedTwin->_signalingList->_concreteList, std::vector<ObjectRef>{copiedPresets});
    auto* copiedPusher = copy->GetComponent<ObjectPusher>();
    EXPECT_TRUE(copiedPusher->_isListPush);
    // The key is an asset outside the copied hierarchy, so the copy refers to the same one.
    EXPECT_EQ(copiedPusher->_variableCVK.Get(), pointsKey);
    EXPECT_FALSE(copiedPusher->IsPushed());
}

}  // namespace
}  // namespace varnel
