/*
 * Tests key assets whose variables hold dates, components and an interface, on a blackboard made
 * afresh for each test. A key is created with an ID, its variable is added to the board through
 * the untyped key interface, and the typed key then finds that variable for reads and writes. A
 * further test uses a variable created directly from a key, with no board.
 */
#include <gtest/gtest.h>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/fields/FieldKeys.h"
#include "framework/states/StateKeys.h"
#include "framework/variables/EngineKeys.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

template <class K>
K* Key(const char* id) {
    // The ID is written in the creation callback, so the returned key already carries it before a
    // board sees the key.
    return platform::DataAsset::Create<K>(id, [id](K& key) { key._id = id; });
}

// A condition that is not an engine object.
class Always : public IContinuousCondition {
  public:
    void Begin(IMainBehaviour*) override {}
    void End() override {}
    bool Evaluate() override { return true; }
};

class BehaviourKeysTest : public platform::testing::WorldFixture {
  protected:
    ConfigurableBlackboard& board =
        *platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
};

TEST_F(BehaviourKeysTest, KeysCreateAndFindTheirVariables) {
    auto* date = Key<DateTimeCVK>("lastVisit");
    auto* audio = Key<AudioPlayerStateCVK>("sfx");
    auto* operatorKey = Key<FloatVariableOperatorComponentCVK>("operator");
    auto* condition = Key<IConditionCVK>("canAct");
    auto* machine = Key<StateMachineComponentCVK>("brain");
    // CreateAdd has to run before the Get calls below; the keys differ in value type, so the loop
    // goes through their common untyped interface.
    for (const IVariableKeyProvider<>* key :
         std::initializer_list<const IVariableKeyProvider<>*>{date, audio, operatorKey, condition, machine}) {
        board.CreateAdd(*key);
    }

    const platform::DateTime visit(2024, 2, 29, 12, 30);
    date->Get(board)->SetValue(visit);
    EXPECT_EQ(date->Get(board)->Value(), visit);

    auto* object = platform::SceneObject::Create("Agent");
    auto* player = object->AddComponent<AudioPlayerState>();
    audio->Get(board)->SetValue(player);
    operatorKey->Get(board)->SetValue(object->AddComponent<FloatVariableOperatorComponent>());
    machine->Get(board)->SetValue(object->AddComponent<StateMachineComponent>());
    EXPECT_EQ(audio->Get(board)->Value().Get(), player);

    // The condition is a plain C++ object owned by this test; the variable must hand back its very
    // address.
    Always always;
    condition->Get(board)->SetValue(&always);
    EXPECT_EQ(condition->Get(board)->Value().Get(), &always);

    // Destroyed components read as absent in their variables.
    platform::DestroyImmediate(object);
    EXPECT_EQ(audio->Get(board)->Value().Get(), nullptr);
    EXPECT_EQ(operatorKey->Get(board)->Value().Get(), nullptr);
    EXPECT_EQ(machine->Get(board)->Value().Get(), nullptr);
}

TEST_F(BehaviourKeysTest, ADateChangesOnlyWhenItsTicksDiffer) {
    auto variable = Key<DateTimeCVK>("day")->CreateVariable(platform::DateTime(2024, 1, 1));
    int changes = 0;
    variable->onVariableChanged().Add(this, 1, [&changes](IVariable<>&) { ++changes; });
    variable->SetValue(platform::DateTime(2024, 1, 1));
    EXPECT_EQ(changes, 0);
    // A tenth of a microsecond already gives another tick count, so this write is a change, while
    // the equal date above raised nothing.
    variable->SetValue(platform::DateTime(2024, 1, 1).AddSeconds(1e-7));
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace varnel
