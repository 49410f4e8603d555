/*
 * Checks a scene blackboard over its life: storing and loading, copying from a template, applying
 * overrides, reporting misses and serving the authoring tools. Variables are reached by key asset
 * or by string ID, and values go in boxed and come out typed or boxed. The storage tests drive the
 * before-store and after-load hooks directly, and Instantiate for copies. Many checks compare the
 * complete error or message log, so the number and order of log lines are part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/VariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/graph/GraphVariable.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/SerializationHooks.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Boxed;
using platform::SceneObject;
using platform::TypeOf;

template <class TKey>
TKey* MakeBoardKey(const std::string& id) {
    // The ID is written in the creation callback; the returned pointer is what the tests then use
    // for lookup by key.
    return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
}

// A scene blackboard whose overriders sit on its own object.
class LocatedBoard : public platform::Cloneable<LocatedBoard, VariableBlackboard> {
  public:
    // Sets the place where overriders are looked for. The test calls it before InitializeStandard,
    // so the IntVBO components on the same object take part.
    void Locate() { _overriderLocation = GetTransform(); }
};

class IntVBO : public platform::Cloneable<IntVBO, VariableBlackboardOverrider> {
  public:
    // Goes through the same call that the tests use directly, so it creates the variable on first
    // use and sets it afterwards. The key must be assigned beforehand, as it is dereferenced
    // unchecked.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        blackboard.SetValueOrCreateNewAndSet(*key, Boxed(value));
    }
    CustomVariableKey<int>* key = nullptr;
    int value = 0;
};

class VariableBlackboardTest : public platform::testing::WorldFixture {
  protected:
    CustomVariableKey<int>* health = MakeBoardKey<CustomVariableKey<int>>("Health");
    TransformCVK* aim = MakeBoardKey<TransformCVK>("Aim");
};

TEST_F(VariableBlackboardTest, VariablesTravelThroughTheStoredFormOfTheSceneData) {
    SceneObject* object = SceneObject::Create("Entity");
    auto* board = object->AddComponent<VariableBlackboard>();
    board->SetValueOrCreateNewAndSet(*health, Boxed(12));
    // This variable is added by name and type without a key asset, so the round trip covers string
    // IDs as well as keys.
    board->CreateAdd("Speed", TypeOf<float>(), Boxed(2.5f));
    board->SetValueOrCreateNewAndSet(*aim,
                                     Boxed(platform::Ref<platform::Transform>(&object->GetTransform())));

    platform::NotifyBeforeStore(*object);
    // Emptying the live variables between the two hooks proves that whatever is found afterwards
    // came from the stored form.
    board->ClearAll();
    EXPECT_FALSE(board->HasKey(*health, false));
    platform::NotifyAfterLoad(*object);

    // A fatal check, because the next line dereferences the result.
    ASSERT_NE(board->Get(*health), nullptr);
    EXPECT_EQ(board->Get(*health)->Value(), 12);
    EXPECT_EQ(board->GetBoxed(std::string("Speed")).BoxedValue().Unbox<float>(), 2.5f);
    EXPECT_EQ(board->Get(*aim)->Value().Get(), &object->GetTransform());
    // Loading must also tie each rebuilt variable to its blackboard again, not just restore its
    // value.
    EXPECT_EQ(dynamic_cast<CustomVariable<>&>(board->GetBoxed(*health)).AssignedBlackboard, board);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(VariableBlackboardTest, ACopyOfATemplateHoldsItsOwnVariablesPointingIntoTheCopy) {
    platform::Template* prefab = platform::Template::Create("Enemy");
    auto* board = prefab->Root()->AddComponent<VariableBlackboard>();
    board->SetValueOrCreateNewAndSet(*health, Boxed(3));
    board->SetValueOrCreateNewAndSet(
        *aim, Boxed(platform::Ref<platform::Transform>(&prefab->Root()->GetTransform())));
    SceneObject* copy = platform::Instantiate(prefab);
    auto* copied = copy->GetComponent<VariableBlackboard>();
    ASSERT_NE(copied->Get(*health), nullptr);
    // The copy needs a variable object of its own, or setting health on one enemy would change it
    // on the template too.
    EXPECT_NE(copied->Get(*health), board->Get(*health));
    EXPECT_EQ(copied->Get(*health)->Value(), 3);
    // The template's variable points at the template's own root, so the copy's variable must point
    // at the copy's root.
    EXPECT_EQ(copied->Get(*aim)->Value().Get(), &copy->GetTransform());
}

// A variable whose ID or text no stored text can hold costs only itself, with one line naming it:
// the blackboard's other variables are stored and read back, and a copy of it is made, where that
// variable holds its type's default or, for the ID, is not.
TEST_F(VariableBlackboardTest, AVariableNoTextCanHoldCostsOnlyItself) {
    platform::Template* prefab = platform::Template::Create("Enemy");
    auto* board = prefab->Root()->AddComponent<VariableBlackboard>();
    board->SetValueOrCreateNewAndSet(*health, Boxed(3));
    // The byte 0xFF never occurs in UTF-8. It follows three letters, so it sits at index 3, the
    // position named in the expected message.
    board->CreateAdd("Label", TypeOf<std::string>(), Boxed(std::string("bad\xFF")));
    // Here the ID itself is the invalid text. Without a storable ID the entry cannot be written at
    // all, whereas Label keeps its entry and loses only its value.
    board->CreateAdd("Mot\xFE", TypeOf<int>(), Boxed(4));
    const std::vector<std::string> lines = {
        "Blackboard 'Enemy': the variable 'Label' is not stored: [json.exception.type_error.316] invalid "
        "UTF-8 "
        "byte at index 3: 0xFF",
        "Blackboard 'Enemy': the variable 'Mot\xFE' is not stored: its key is not valid UTF-8 text"};
    board->OnBeforeSerialize();
    EXPECT_EQ(log.Errors(), lines);
    // The log is emptied so that the next comparison sees only what Instantiate reports: the same
    // two lines, once each.
    log.Clear();
    SceneObject* copy = platform::Instantiate(prefab);
    EXPECT_EQ(log.Errors(), lines);
    // The original goes through the round trip as well: until then it still holds the bad values
    // in memory, and loading replaces them with what could be stored.
    for (VariableBlackboard* each : {board, copy->GetComponent<VariableBlackboard>()}) {
        each->OnBeforeSerialize();
        each->OnAfterDeserialize();
        ASSERT_NE(each->Get(*health), nullptr);
        EXPECT_EQ(each->Get(*health)->Value(), 3);
        EXPECT_EQ(each->GetBoxed(std::string("Label")).BoxedValue().Unbox<std::string>(), "");
        EXPECT_EQ(each->StringKeyDictionary().Find("Mot\xFE"), nullptr);
    }
}

TEST_F(VariableBlackboardTest, OverridesAreCopiedInOrderAndShownWhenDebugging) {
    SceneObject* object = SceneObject::Create("Entity");
    auto* first = SceneObject::Create("First")->AddComponent<ConfigurableBlackboard>();
    auto* second = SceneObject::Create("Second")->AddComponent<ConfigurableBlackboard>();
    first->SetValueOrCreateNewAndSet(*health, Boxed(1));
    second->SetValueOrCreateNewAndSet(*health, Boxed(2));
    // Three overriders write the same key, so the order in which they are applied decides the
    // result.
    for (int value : {3, 4, 5}) {
        auto* overrider = object->AddComponent<IntVBO>();
        overrider->key = health;
        overrider->value = value;
    }
    auto* board = object->AddComponent<LocatedBoard>();
    board->Locate();
    // With this flag on, each application writes one message, which makes the order visible below.
    board->_showDebug = true;
    board->_overrideVariableBlackboards = {first, second};
    board->InitializeStandard();
    // Health is written as 1 and 2 by the two blackboards, then as 3, 4 and 5 by the overriders;
    // the last write remains.
    EXPECT_EQ(board->Get(*health)->Value(), 5);
    EXPECT_NE(board->Get(*health), second->Get(*health)) << "a pushed value is copied into its own variable";
    const std::string board_name = " Overrider applied to Entity";
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  first->TypeName() + board_name, second->TypeName() + board_name,
                                  "IntVBO" + board_name, "IntVBO" + board_name, "IntVBO" + board_name}));
}

TEST_F(VariableBlackboardTest, EntriesWithoutAVariableAreNeverWrittenAndMissesAreReported) {
    auto* board = SceneObject::Create("Entity")->AddComponent<VariableBlackboard>();
    auto* name = MakeBoardKey<CustomVariableKey<std::string>>("Name");
    // A graph variable fills the entry without being a framework variable. The set that follows
    // must neither write to it nor replace it, and reports an error instead.
    board->ReplaceOrCreateAdd(*name, std::make_shared<GraphVariableOf<std::string>>("Name"));
    board->SetValueOrCreateNewAndSet(*name, Boxed(std::string("Bob")));
    EXPECT_EQ(board->Get(*name), nullptr);
    board->InsertVariable(*name, std::make_shared<GraphVariableOf<std::string>>("Name"));
    EXPECT_EQ(board->Get(*name), nullptr) << "only framework variables are typed variables here";
    board->Remove(*health);
    // A required Get on a missing key logs an error and returns null, while GetBoxed below throws,
    // since it returns a reference and has no null to give.
    EXPECT_EQ(board->Get(*health, true), nullptr);
    EXPECT_FALSE(board->HasKey(*health, true));
    EXPECT_THROW(board->GetBoxed(*health), platform::KeyNotFoundError);
    // Four calls miss on Health but only two lines name it, so some misses show only in the return
    // value or the exception.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Name doesn't have variable initialized", "Key Health doesn't exist!",
                                        "Key = Health not contained in " + board->ToString() +
                                            " this was a required Get() operation."}));
}

TEST_F(VariableBlackboardTest, TheAuthoringHooksReachTheToolsCallbacksAndTheDisplayersWatchTheBlackboard) {
    SceneObject* object = SceneObject::Create("Entity");
    auto* board = object->AddComponent<VariableBlackboard>();
    std::vector<std::string> calls;
    board->editorAddKey = [&] { calls.push_back("add"); };
    board->editorCreateKeyAction = [&] { calls.push_back("create"); };
    board->editorOnConstructDisplayerList = [&] { calls.push_back("list"); };
    board->AddKeys();
    board->CreateKey();
    board->OnBeforeValidRemovalEditor(*health);
    board->OnAfterValidRemovalEditor(*health);
    // A null variable is accepted here.
    board->OnAfterValidAdditionEditor(*health, nullptr);
    board->ConstructDisplayerList();
    board->RegroupList();
    board->OnAfterDeserializeHandled();
    // The six hooks after CreateKey leave five "list" records between them, so one of them does
    // not ask for the list to be rebuilt.
    EXPECT_EQ(calls, (std::vector<std::string>{"add", "create", "list", "list", "list", "list", "list"}));

    // A displayer removes its variable while the blackboard lives, and does nothing after.
    board->SetValueOrCreateNewAndSet(*health, Boxed(3));
    // The displayer pairs the key with the variable and is also given the blackboard it will
    // remove from. Index 0 is right because Health is the only entry.
    VariableDisplayer displayer{{health, board->Variables()[0]}, board};
    board->DisplayedVariables.push_back({"Stats", {displayer}});
    SceneObject* copy = platform::Instantiate(object);
    EXPECT_TRUE(copy->GetComponent<VariableBlackboard>()->DisplayedVariables.empty())
        << "not carried by a copy";
    displayer.Remove();
    EXPECT_FALSE(board->HasKey(*health, false));
    platform::DestroyImmediate(object);
    // The displayer has outlived its blackboard. It has to notice this by itself, as nothing told
    // it of the destruction.
    displayer.Remove();
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
