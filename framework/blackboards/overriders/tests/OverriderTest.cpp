/*
 * Checks the rules by which overriders write to a blackboard: which collections they share, what
 * an absent key does, when a present variable is replaced, and in what order forwarded overriders
 * run. The first fixture puts overriders on the object of a board that applies them as it
 * initialises; the second uses a separate board and mostly applies overriders by hand, with a
 * recording overrider to show the order. The last tests cover the object overriders that empty
 * themselves, the typed lists, and an asset blackboard with its decoration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/InheritedScriptableVariableBlackboard.h"
#include "framework/blackboards/overriders/ForwardingOverriders.h"
#include "framework/blackboards/overriders/ObjectVariableOverriders.h"
#include "framework/blackboards/vbos/ListButtonVBO.h"
#include "framework/blackboards/vbos/TypedVBOLists.h"
#include "framework/mains/IMainBehaviourVBO.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/actors/ActorListVBO.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;
using ButtonList = ListButtonVBO::ButtonList;

// A configurable blackboard whose overriders sit on its own object.
class OverriddenBoard : public platform::Cloneable<OverriddenBoard, ConfigurableBlackboard> {
  public:
    void Awake() override {
        // The location has to be in place before the base Awake runs, so that nothing the base
        // does there meets an unset one.
        _overriderLocation = GetTransform();
        ConfigurableBlackboard::Awake();
    }
};

using testing::StillActor;

template <class TKey>
TKey* MakeOverriddenKey(const std::string& id) {
    return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
}

class OverriderTest : public platform::testing::WorldFixture {
  protected:
    // Also leaves the new button in the fixture's button member for later comparison; a second
    // call in one test would overwrite it.
    ListButtonVBO* ButtonOverrider(SceneObject* on) {
        auto* overrider = on->AddComponent<ListButtonVBO>();
        overrider->_buttonCVK = buttonsKey;
        button = SceneObject::Create("Play")->AddComponent<platform::Button>();
        overrider->_buttons->push_back(button);
        return overrider;
    }
    std::shared_ptr<ButtonList> ButtonsIn(IVariableBlackboard& board) {
        // What is unboxed is the shared pointer itself, so comparing the result with an
        // overrider's _buttons compares list objects, not their elements.
        return board.GetBoxed(*buttonsKey).BoxedValue().Unbox<std::shared_ptr<ButtonList>>();
    }

    ListButtonCVK* buttonsKey = MakeOverriddenKey<ListButtonCVK>("Buttons");
    IMainBehaviourCVK* mainKey = MakeOverriddenKey<IMainBehaviourCVK>("Target");
    platform::Button* button = nullptr;
    SceneObject* object = SceneObject::Create("Entity");
};

TEST_F(OverriderTest, ListOverriderSharesItsOwnListWhenTheBlackboardInitialises) {
    ListButtonVBO* overrider = ButtonOverrider(object);
    auto* board = object->AddComponent<OverriddenBoard>();
    // No overrider is called by hand up to here: initialising the board is what applies those
    // found at its location, so the overrider has to be on the object beforehand.
    board->InitializeStandard();
    std::shared_ptr<ButtonList> held = ButtonsIn(*board);
    EXPECT_EQ(held, overrider->_buttons) << "the variable holds the overrider's list object";
    ASSERT_EQ(held->size(), 1u);
    EXPECT_EQ((*held)[0].Get(), button);

    // Applied again: still the same object, and the variable's listeners hear nothing.
    int changes = 0;
    // The listener is attached after the first application, so the counter covers the second one
    // alone. That one writes the pointer already held, which is no change, and the count stays 0.
    board->GetBoxed(*buttonsKey).onVariableChanged().Add(&changes, 1, [&](IVariable<>&) { ++changes; });
    overrider->ApplyOverrides(*board);
    EXPECT_EQ(ButtonsIn(*board), overrider->_buttons);
    EXPECT_EQ(changes, 0);
}

TEST_F(OverriderTest, ActorListAppliedTwiceLeavesTheVariableHoldingTheSameList) {
    auto* overrider = object->AddComponent<ActorListVBO>();
    overrider->_actorCVK = MakeOverriddenKey<ListActorCVK>("Squad");
    auto* member = SceneObject::Create("Member")->AddComponent<StillActor>();
    overrider->_list->push_back(member);
    auto* board = object->AddComponent<OverriddenBoard>();
    board->InitializeStandard();
    // The second application, after the one done by the initialisation; it must neither replace
    // the list object nor copy it.
    overrider->ApplyOverrides(*board);
    auto held =
        board->GetBoxed(*overrider->_actorCVK).BoxedValue().Unbox<std::shared_ptr<ActorListVBO::ActorList>>();
    EXPECT_EQ(held, overrider->_list);
    // A change through the variable is a change of the overrider's own list.
    held->clear();
    // Had the variable held a copy, the member would still be in the overrider's list.
    EXPECT_TRUE(overrider->_list->empty());
}

TEST_F(OverriderTest, ListOverriderWithoutAKeyWritesNothing) {
    // The helper sets a key and a button, and the key is then taken away, so the list has content
    // and the missing key is the one reason to write nothing.
    ButtonOverrider(object)->_buttonCVK = nullptr;
    auto* board = object->AddComponent<OverriddenBoard>();
    board->InitializeStandard();
    EXPECT_FALSE(board->HasKey(*buttonsKey, false));
    // A list overrider passes over a missing key in silence, whereas the singular overrider tested
    // further down logs an error.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(OverriderTest, ACopiedListOverriderOwnsAListIntoTheCopy) {
    platform::Template* prefab = platform::Template::Create("Menu");
    SceneObject* root = prefab->Root();
    auto* overrider = root->AddComponent<ListButtonVBO>();
    overrider->_buttonCVK = buttonsKey;
    auto* own = SceneObject::Create("Own", &root->GetTransform())->AddComponent<platform::Button>();
    auto* outside = SceneObject::Create("Outside")->AddComponent<platform::Button>();
    *overrider->_buttons = {own, outside};

    SceneObject* copy = platform::Instantiate(prefab);
    auto* copied = copy->GetComponent<ListButtonVBO>();
    ASSERT_NE(copied, nullptr);
    // The list is held through a shared pointer, and a plain member copy would leave both
    // overriders with one list. The copy must have its own before its elements are redirected.
    EXPECT_NE(copied->_buttons, overrider->_buttons);
    ASSERT_EQ(copied->_buttons->size(), 2u);
    // Own is the root's child, so its button is redirected to the one on child 0 of the copy; the
    // button on the unparented object is kept.
    EXPECT_EQ((*copied->_buttons)[0].Get(),
              copy->GetTransform().GetChild(0)->GetSceneObject()->GetComponent<platform::Button>());
    EXPECT_EQ((*copied->_buttons)[1].Get(), outside);
    EXPECT_EQ((*overrider->_buttons)[0].Get(), own);
}

TEST_F(OverriderTest, SingularOverriderInstallsItsFieldByTheFieldsRules) {
    auto* target = SceneObject::Create("Target")->AddComponent<StillActor>();
    auto* other = SceneObject::Create("Other")->AddComponent<StillActor>();
    auto* overrider = object->AddComponent<IMainBehaviourVBO>();
    overrider->_field.Key = mainKey;
    overrider->_field.InitialValue = target;
    auto* board = object->AddComponent<OverriddenBoard>();
    board->InitializeStandard();
    // This pointer is used until the end of the test, so the later checks are about the same
    // variable object and not about one that replaced it.
    IVariable<platform::InterfaceRef<IMainBehaviour>>* variable = board->Get(*mainKey);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->Value().Get(), target);

    // A present key is kept unless the field may override it.
    variable->SetValue(other);
    overrider->ApplyOverrides(*board);
    EXPECT_EQ(variable->Value().Get(), other);
    overrider->_field.CreateOptions = VariableCreateOptions::CanOverrideWhenExists;
    // Goes through the cast to the scene form, which does the write; the general form that follows
    // writes nothing, so the field is installed once.
    overrider->TryApplyAllTypes(*board);
    EXPECT_EQ(variable->Value().Get(), target);
}

TEST_F(OverriderTest, SingularOverriderWithoutAKeyReportsTheBlackboard) {
    object->AddComponent<IMainBehaviourVBO>();
    object->AddComponent<OverriddenBoard>()->InitializeStandard();
    // "Entity" is the name of the fixture's object, on which both the overrider and the board sit.
    // The comparison of the full list also demands that the error comes once.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Key is null! Entity ignoring this one!"}));
}

TEST_F(OverriderTest, ACopiedSingularOverriderPointsAtTheCopiedMain) {
    platform::Template* prefab = platform::Template::Create("Enemy");
    auto* main = prefab->Root()->AddComponent<StillActor>();
    auto* overrider = prefab->Root()->AddComponent<IMainBehaviourVBO>();
    overrider->_field.Key = mainKey;
    overrider->_field.InitialValue = main;
    SceneObject* copy = platform::Instantiate(prefab);
    // The field holds an interface pointer, so the copied actor is converted to the interface
    // before the two addresses are compared.
    EXPECT_EQ(copy->GetComponent<IMainBehaviourVBO>()->_field.InitialValue.Get(),
              static_cast<IMainBehaviour*>(copy->GetComponent<StillActor>()));
}

// Presets one int and notes the order in which it ran.
class NotingVBO : public platform::Cloneable<NotingVBO, VarListVBO<intCVK, int>> {
  public:
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        // The write comes before the note, so an entry in order means that this overrider's values
        // are already on the blackboard.
        VarListVBO<intCVK, int>::ApplyOverrides(blackboard);
        // The note joins the object's name and the first value, such as "B2" for value 2 on object
        // B; without entries the number is 0.
        if (order) order->push_back(Name() + std::to_string(_variables.empty() ? 0 : _variables[0].Value));
    }
    // Borrowed, not owned: the vector has to outlive the overrider's use of it. While it is null
    // the overrider presets its values without a note.
    std::vector<std::string>* order = nullptr;
};

class ForwardingOverriderTest : public OverriderTest {
  protected:
    NotingVBO* Noting(SceneObject* on, int value) {
        auto* overrider = on->AddComponent<NotingVBO>();
        overrider->_variables = {{health, value}};
        // Overriders made here share the fixture's one vector, so its sequence is the order across
        // objects.
        overrider->order = &order;
        return overrider;
    }
    int Health(IVariableBlackboard& board) { return board.GetBoxed(*health).BoxedValue().Unbox<int>(); }

    intCVK* health = MakeOverriddenKey<intCVK>("Health");
    std::vector<std::string> order;
    // This board is on another object than the overriders, so values reach it through the explicit
    // calls in the tests.
    ConfigurableBlackboard* board = SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
};

TEST_F(ForwardingOverriderTest, AListAppliesItsOverridersInListOrderAndTheLaterValueStands) {
    SceneObject* holder = SceneObject::Create("Holder");
    auto* list = holder->AddComponent<VBOList>();
    NotingVBO* second = Noting(SceneObject::Create("B"), 2);
    NotingVBO* first = Noting(SceneObject::Create("A"), 1);
    // B stands first in the list, so it writes 2 and A then writes 1. The final 1 comes from the
    // position in the list, not from the names or the larger value.
    list->Overriders = {second, first};
    list->ApplyOverrides(*board);
    EXPECT_EQ(order, (std::vector<std::string>{"B2", "A1"}));
    EXPECT_EQ(Health(*board), 1);
}

TEST_F(ForwardingOverriderTest, ARedirectionAppliesTheOtherObjectsOverridersInComponentOrder) {
    SceneObject* target = SceneObject::Create("Target");
    Noting(target, 3);
    Noting(target, 4);
    auto* redirect = object->AddComponent<RedirectedVariableBlackboardOverrider>();
    // Without a target the redirection leaves the board untouched and does not fail, so it can be
    // applied before it is set up.
    redirect->ApplyOverrides(*board);
    EXPECT_FALSE(board->HasKey(*health, false)) << "no redirection transform: nothing";
    redirect->RedirectionTransform(&target->GetTransform());
    redirect->ApplyOverrides(*board);
    // Both overriders share one object and so one name; the values 3 and 4 tell them apart and
    // show the component order.
    EXPECT_EQ(order, (std::vector<std::string>{"Target3", "Target4"}));
    EXPECT_EQ(Health(*board), 4);
}

TEST_F(ForwardingOverriderTest, ListsAndRedirectionsThatLeadBackStopWithOneError) {
    auto* list = SceneObject::Create("List")->AddComponent<VBOList>();
    auto* redirect = object->AddComponent<RedirectedVariableBlackboardOverrider>();
    redirect->RedirectionTransform(&list->GetSceneObject()->GetTransform());
    // The path is a circle: the list runs A and then the redirection, which leads to the
    // overriders on the list's object, and there the list itself waits again. The chain in the
    // error names those objects in that order. Without the cut the recursion would not end, and a
    // second pass would show as another "A1".
    list->Overriders = {Noting(SceneObject::Create("A"), 1), redirect};
    list->ApplyOverrides(*board);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Overriders loop: List -> Entity -> List"});
    EXPECT_EQ(order, std::vector<std::string>{"A1"}) << "the loop is cut, the rest applied once";
}

TEST_F(ForwardingOverriderTest, ObjectOverriderReplacesByKeyAndAppliesEachEntryOnceInPlay) {
    auto* overrider = object->AddComponent<ObjectVariableOverrider>();
    auto* moveKey = MakeOverriddenKey<TransformCVK>("Move");
    auto* aimKey = MakeOverriddenKey<TransformCVK>("Aim");
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    overrider->Add(*moveKey, &first->GetTransform());
    overrider->Add(*aimKey, &first->GetTransform());
    // After the first two calls the list is Move, Aim. Adding Move again removes its old entry and
    // appends the new one, giving Aim with the first transform and Move with the second, still two
    // entries.
    overrider->Add(*moveKey, &second->GetTransform());
    ASSERT_EQ(overrider->InstallList.size(), 2u);
    EXPECT_EQ(overrider->InstallList[1].Key.Get(), moveKey) << "a replaced key moves to the end";
    EXPECT_EQ(overrider->Get(*moveKey), &second->GetTransform());
    EXPECT_EQ(overrider->Get(*MakeOverriddenKey<TransformCVK>("None")), nullptr);

    overrider->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*moveKey)->Value().Get(), &second->GetTransform());
    EXPECT_TRUE(overrider->InstallList.empty());
    // The value is changed by hand to the first transform, so an entry left in the overrider would
    // show itself by putting the second one back.
    board->Get(*moveKey)->SetValue(&first->GetTransform());
    overrider->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*moveKey)->Value().Get(), &first->GetTransform())
        << "nothing written the second time";
}

TEST_F(ForwardingOverriderTest, ObjectListOverriderMakesTypedListsAndSkipsNonListKeys) {
    auto* overrider = object->AddComponent<ObjectListVariableOverrider>();
    auto* pointsKey = MakeOverriddenKey<ListTransformCVK>("Points");
    auto* singleKey = MakeOverriddenKey<TransformCVK>("Single");
    SceneObject* point = SceneObject::Create("Point");
    overrider->AddOrReplace(*pointsKey, {&point->GetTransform()});
    // The key is for a single transform, yet adding the list under it is accepted; the mismatch is
    // dealt with when the overrider is applied, by passing over the entry.
    overrider->AddOrReplace(*singleKey, {&point->GetTransform()});
    EXPECT_TRUE(overrider->Get(*MakeOverriddenKey<ListTransformCVK>("None")).empty());
    overrider->ApplyOverrides(*board);
    auto* points = board->Get(*pointsKey);
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->Value()->size(), 1u);
    // The overrider stores references to general objects, while the key's variable holds a list of
    // transforms, so applying it builds a new list of the key's element type.
    EXPECT_EQ((*points->Value())[0].Get(), &point->GetTransform());
    EXPECT_FALSE(board->HasKey(*singleKey, false));
}

TEST_F(ForwardingOverriderTest, FloatListTheLaterEntryWinsAndDelegationHoldsWhereTheVariableIsAdopted) {
    auto* speed = MakeOverriddenKey<floatCVK>("Speed");
    auto* jump = MakeOverriddenKey<floatCVK>("Jump");
    auto* list = object->AddComponent<FloatVBOList>();
    FloatVBOInfo slow, fast, delegated;
    slow.Key = fast.Key = speed;
    slow.Value = 1.0f;
    fast.Value = 2.0f;
    delegated.Key = jump;
    delegated.AllMustBeDelegated = true;
    list->_variables = {slow, fast, delegated};
    // Speed exists before the list is applied and jump does not, which gives both paths in one
    // pass: speed goes from 0 to 1 to 2 within its present variable, while jump's new variable is
    // taken over together with its flag.
    board->SetValueOrCreateNewAndSet(*speed, platform::Boxed(0.0f));
    list->ApplyOverrides(*board);
    EXPECT_EQ(board->Get(*speed)->Value(), 2.0f);
    EXPECT_FALSE(board->Get(*speed)->AllMustBeDelegated()) << "a held variable takes only the value";
    EXPECT_TRUE(board->Get(*jump)->AllMustBeDelegated()) << "an adopted variable keeps the entry's flag";
    EXPECT_EQ(slow.GetFieldColor(), platform::Color(0.8f, 0.9f, 1.0f, 1.0f));
    // The list received copies of the entries, so changing slow here affects just the local one,
    // whose colour follows this flag.
    slow.ShouldNotHaveInitialValue = true;
    EXPECT_EQ(slow.GetFieldColor(), platform::Color(0.8f, 0.8f, 0.8f, 0.5f));
}

TEST_F(ForwardingOverriderTest, TheAssetBoolListSkipsEntriesWithoutAKey) {
    auto* alive = MakeOverriddenKey<boolCVK>("Alive");
    auto* decoration = platform::DataAsset::Create<BoolSOVBOList>("Flags");
    BoolSOVBOList::Info keyless, set;
    set.Key = alive;
    set.Value = true;
    // The entry without a key comes first, so the loop has to go on past it: stopping there would
    // leave Alive unset.
    decoration->_variables = {keyless, set};
    // No test line applies the decoration: it is handed over as the asset is created, and asking
    // the asset for the key is enough to find the value.
    auto* asset = platform::DataAsset::Create<ScriptableConfigurableBlackboard>(
        "Mission", [&](ScriptableConfigurableBlackboard& b) { b._decorationOverrides = {decoration}; });
    ASSERT_NE(asset->Get(*alive), nullptr);
    EXPECT_TRUE(asset->Get(*alive)->Value());
}

}  // namespace
}  // namespace varnel
