#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/ListButtonVBO.h"
#include "framework/mains/Actor.h"
#include "framework/mains/ActorListVBO.h"
#include "framework/mains/IMainBehaviourVBO.h"
#include "framework/mains/tests/StillActor.h"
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
        _overriderLocation = GetTransform();
        ConfigurableBlackboard::Awake();
    }
};

using testing::StillActor;

template <class TKey>
TKey* MakeKey(const std::string& id) {
    return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
}

class OverriderTest : public platform::testing::WorldFixture {
  protected:
    ListButtonVBO* ButtonOverrider(SceneObject* on) {
        auto* overrider = on->AddComponent<ListButtonVBO>();
        overrider->_buttonCVK = buttonsKey;
        button = SceneObject::Create("Play")->AddComponent<platform::Button>();
        overrider->_buttons->push_back(button);
        return overrider;
    }
    std::shared_ptr<ButtonList> ButtonsIn(IVariableBlackboard& board) {
        return board.GetBoxed(*buttonsKey).BoxedValue().Unbox<std::shared_ptr<ButtonList>>();
    }

    ListButtonCVK* buttonsKey = MakeKey<ListButtonCVK>("Buttons");
    IMainBehaviourCVK* mainKey = MakeKey<IMainBehaviourCVK>("Target");
    platform::Button* button = nullptr;
    SceneObject* object = SceneObject::Create("Entity");
};

TEST_F(OverriderTest, ListOverriderSharesItsOwnListWhenTheBlackboardInitialises) {
    ListButtonVBO* overrider = ButtonOverrider(object);
    auto* board = object->AddComponent<OverriddenBoard>();
    board->InitializeStandard();
    std::shared_ptr<ButtonList> held = ButtonsIn(*board);
    EXPECT_EQ(held, overrider->_buttons) << "the variable holds the overrider's list object";
    ASSERT_EQ(held->size(), 1u);
    EXPECT_EQ((*held)[0].Get(), button);

    // Applied again: still the same object, and the variable's listeners hear nothing.
    int changes = 0;
    board->GetBoxed(*buttonsKey).onVariableChanged().Add(&changes, 1, [&](IVariable<>&) { ++changes; });
    overrider->ApplyOverrides(*board);
    EXPECT_EQ(ButtonsIn(*board), overrider->_buttons);
    EXPECT_EQ(changes, 0);
}

TEST_F(OverriderTest, ActorListAppliedTwiceLeavesTheVariableHoldingTheSameList) {
    auto* overrider = object->AddComponent<ActorListVBO>();
    overrider->_actorCVK = MakeKey<ListActorCVK>("Squad");
    auto* member = SceneObject::Create("Member")->AddComponent<StillActor>();
    overrider->_list->push_back(member);
    auto* board = object->AddComponent<OverriddenBoard>();
    board->InitializeStandard();
    overrider->ApplyOverrides(*board);
    auto held =
        board->GetBoxed(*overrider->_actorCVK).BoxedValue().Unbox<std::shared_ptr<ActorListVBO::ActorList>>();
    EXPECT_EQ(held, overrider->_list);
    // A change through the variable is a change of the overrider's own list.
    held->clear();
    EXPECT_TRUE(overrider->_list->empty());
}

TEST_F(OverriderTest, ListOverriderWithoutAKeyWritesNothing) {
    ButtonOverrider(object)->_buttonCVK = nullptr;
    auto* board = object->AddComponent<OverriddenBoard>();
    board->InitializeStandard();
    EXPECT_FALSE(board->HasKey(*buttonsKey, false));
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
    EXPECT_NE(copied->_buttons, overrider->_buttons);
    ASSERT_EQ(copied->_buttons->size(), 2u);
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
    IVariable<platform::InterfaceRef<IMainBehaviour>>* variable = board->Get(*mainKey);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->Value().Get(), target);

    // A present key is kept unless the field may override it.
    variable->SetValue(other);
    overrider->ApplyOverrides(*board);
    EXPECT_EQ(variable->Value().Get(), other);
    overrider->_field.CreateOptions = VariableCreateOptions::CanOverrideWhenExists;
    overrider->TryApplyAllTypes(*board);
    EXPECT_EQ(variable->Value().Get(), target);
}

TEST_F(OverriderTest, SingularOverriderWithoutAKeyReportsTheBlackboard) {
    object->AddComponent<IMainBehaviourVBO>();
    object->AddComponent<OverriddenBoard>()->InitializeStandard();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Key is null! Entity ignoring this one!"}));
}

TEST_F(OverriderTest, ACopiedSingularOverriderPointsAtTheCopiedMain) {
    platform::Template* prefab = platform::Template::Create("Enemy");
    auto* main = prefab->Root()->AddComponent<StillActor>();
    auto* overrider = prefab->Root()->AddComponent<IMainBehaviourVBO>();
    overrider->_field.Key = mainKey;
    overrider->_field.InitialValue = main;
    SceneObject* copy = platform::Instantiate(prefab);
    EXPECT_EQ(copy->GetComponent<IMainBehaviourVBO>()->_field.InitialValue.Get(),
              static_cast<IMainBehaviour*>(copy->GetComponent<StillActor>()));
}

}  // namespace
}  // namespace varnel
