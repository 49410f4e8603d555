#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/variables/FloatCVK.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/styles/LocomotionStyleStates.h"
#include "platform/core/Boxed.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using varnel::MonoStateComponent;

// Writes its name into a shared journal on each entry and exit.
class Probe : public platform::Cloneable<Probe, MonoStateComponent> {
  public:
    std::vector<std::string>* journal = nullptr;

  protected:
    void OnAnyEnter() override {
        if (journal) journal->push_back("+" + GetSceneObject()->Name());
    }
    void OnAnyExit() override {
        if (journal) journal->push_back("-" + GetSceneObject()->Name());
    }
};

struct Slots {
    bool equipment = false;
    bool base = false;
    bool upper = false;
};

// An agent whose ground styles are templates made here; defaults and slot states are probes.
class LocomotionStylesTest : public platform::testing::WorldFixture {
  protected:
    LocomotionStylesTest() {
        mode = SceneKey<varnel::stringCVK>("StyleMode");
        defaults = {ProbeNamed("DefaultEquipment"), ProbeNamed("DefaultBase"), ProbeNamed("DefaultUpper")};
    }
    Probe* ProbeNamed(const std::string& name, platform::Transform* parent = nullptr) {
        auto* probe = platform::SceneObject::Create(name, parent)->AddComponent<Probe>();
        probe->journal = &journal;
        return probe;
    }
    // A style template named `name` whose set slots carry probes "<name>.<slot>".
    platform::Template* Style(const std::string& name, Slots slots) {
        auto* prefab = platform::DataAsset::Create<platform::Template>(name);
        prefab->Root()->AddComponent<varnel::GOPoolMember>();
        auto* style = prefab->Root()->AddComponent<QVEquipmentStyle>();
        platform::Transform* root = &prefab->Root()->GetTransform();
        if (slots.equipment) style->_equipment = ProbeNamed(name + ".Equipment", root);
        if (slots.base) style->_baseBodyGroundedMovement = ProbeNamed(name + ".Base", root);
        if (slots.upper) style->_upperBodyGroundedMovement = ProbeNamed(name + ".Upper", root);
        return prefab;
    }
    void MakeAgent(std::vector<LocomotionSetup> ground, std::vector<LocomotionSetup> interaction = {},
                   int start = 0) {
        agent = scene.Agent("Agent", {0, 1, 0}, "Enemy", [&](AgentManifest& m) {
            m._groundedStyleData._locomotionSetups = std::move(ground);
            m._groundedStyleData._currentLocomotionIndex = start;
            m._interactionStyleData._locomotionSetups = std::move(interaction);
        });
    }
    AgentLocomotionStyleUsageData& Usage(const std::string& key = "LocomotionStyle") {
        return agent->GetDataSet<AgentLocomotionStyleUsageData>(key);
    }
    // The mode fields read the agent's blackboard variable, which starts at "LocomotionStyle".
    void FollowModeVariable(StyleModeField& field) {
        field.Key = mode;
        if (!modeSet)
            agent->_blackboard->SetValueOrCreateNewAndSet(*mode,
                                                          platform::Boxed(std::string("LocomotionStyle")));
        modeSet = true;
    }
    void SetMode(const std::string& value) { agent->_blackboard->Get<std::string>(*mode)->SetValue(value); }
    AgentLocomotionStyleSelectionState* EnterSelection(bool modeVariable = false) {
        auto* s =
            platform::SceneObject::Create("Selection")->AddComponent<AgentLocomotionStyleSelectionState>();
        s->_defaultEquipmentState = defaults[0];
        s->_defaultBaseBodyGroundedState = defaults[1];
        s->_defaultUpperBodyGroundedState = defaults[2];
        s->_locomotionMode = StyleModeField(varnel::VariableFieldOptions::Direct, "LocomotionStyle");
        if (modeVariable) {
            s->_locomotionMode = StyleModeField();
            FollowModeVariable(s->_locomotionMode);
        }
        s->CheckoutEnter(agent);
        return s;
    }
    template <class T>
    T* EnterSlot(bool modeVariable = false) {
        auto* s = platform::SceneObject::Create(T().StyleType())->template AddComponent<T>();
        s->_locomotionMode = StyleModeField(varnel::VariableFieldOptions::Direct, "LocomotionStyle");
        if (modeVariable) {
            s->_locomotionMode = StyleModeField();
            FollowModeVariable(s->_locomotionMode);
        }
        s->CheckoutEnter(agent);
        return s;
    }
    static std::string NameOf(MonoStateComponent* state) {
        return state ? state->GetSceneObject()->Name() : "none";
    }
    std::vector<std::string> Published(const std::string& key = "LocomotionStyle") {
        auto& u = Usage(key);
        return {NameOf(u.CurrentEquipmentState()), NameOf(u.CurrentBaseBodyGroundedState()),
                NameOf(u.CurrentUpperBodyGroundedState())};
    }

    TwoAgentsScene scene;
    PooledAgent* agent = nullptr;
    varnel::stringCVK* mode = nullptr;
    bool modeSet = false;
    std::vector<Probe*> defaults;
    std::vector<std::string> journal;
};

TEST_F(LocomotionStylesTest, TheTableKeepsTheFirstSetupOfAnIndexAndWritesRaiseOnlyOnChange) {
    platform::Template* a = Style("A", {});
    platform::Template* b = Style("B", {});
    MakeAgent({{3, a}, {3, b}});
    EXPECT_EQ(a, Usage().Locomotions().at(3).StylePrefab.Get());
    std::vector<std::string> raised;
    Usage().onCurrentLocomotionIndexChanged().Add(nullptr, "i", [&](varnel::IMainBehaviour*, int o, int n) {
        raised.push_back(std::to_string(o) + ">" + std::to_string(n));
    });
    Usage().onCurrentEquipmentStateChanged().Add(
        nullptr, "s", [&](varnel::IMainBehaviour*, MonoStateComponent* o, MonoStateComponent* n) {
            raised.push_back(NameOf(o) + ">" + NameOf(n));
        });
    Usage().SetCurrentLocomotionIndex(0);
    Usage().SetCurrentLocomotionIndex(2);
    Usage().SetCurrentEquipmentState(nullptr);
    Usage().SetCurrentEquipmentState(defaults[0]);
    Usage().SetCurrentEquipmentState(defaults[0]);
    EXPECT_EQ((std::vector<std::string>{"0>2", "none>DefaultEquipment"}), raised);
}

TEST_F(LocomotionStylesTest, SettingTheSameIndexKeepsTheInstanceAndAnotherReturnsIt) {
    MakeAgent({{1, Style("Walk", {true, true, true})}, {2, Style("Run", {true, true, true})}}, {}, 1);
    auto* selection = EnterSelection();
    platform::SceneObject* first = selection->CurrentInstance();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ((std::vector<std::string>{"Walk.Equipment", "Walk.Base", "Walk.Upper"}), Published());
    Usage().SetCurrentLocomotionIndex(1);
    EXPECT_EQ(first, selection->CurrentInstance());
    Usage().SetCurrentLocomotionIndex(2);
    EXPECT_NE(first, selection->CurrentInstance());
    EXPECT_FALSE(first->ActiveSelf()) << "back in its pool";
    EXPECT_EQ((std::vector<std::string>{"Run.Equipment", "Run.Base", "Run.Upper"}), Published());
    Usage().SetCurrentLocomotionIndex(7);
    EXPECT_EQ(nullptr, selection->CurrentInstance()) << "an index without a setup";
    EXPECT_EQ((std::vector<std::string>{"DefaultEquipment", "DefaultBase", "DefaultUpper"}), Published());
    selection->CheckoutExit();
    Usage().SetCurrentLocomotionIndex(1);
    EXPECT_EQ(nullptr, selection->CurrentInstance()) << "no longer following";
}

TEST_F(LocomotionStylesTest, AnEmptyUpperSlotPublishesTheDefaultUntilAStyleSetsIt) {
    MakeAgent({{0, Style("Plain", {false, true, false})}, {1, Style("Armed", {false, true, true})}});
    EnterSelection();
    auto* upper = EnterSlot<UpperBodyGroundedLocomotionStyleState>();
    EXPECT_EQ(defaults[2], upper->CurrentState());
    EXPECT_TRUE(defaults[2]->IsRunning());
    journal.clear();
    Usage().SetCurrentLocomotionIndex(1);
    EXPECT_EQ((std::vector<std::string>{"-DefaultUpper", "+Armed.Upper"}), journal);
    EXPECT_FALSE(defaults[2]->IsRunning());
    EXPECT_EQ("Armed.Upper", NameOf(upper->CurrentState()));
    upper->CheckoutExit();
    EXPECT_FALSE(upper->CurrentState()->IsRunning());
}

TEST_F(LocomotionStylesTest, AStyleChangePublishesEquipmentThenBaseThenUpper) {
    MakeAgent({{0, Style("Plain", {})}, {1, Style("Full", {true, true, true})}});
    EnterSelection();
    EnterSlot<UpperBodyGroundedLocomotionStyleState>();
    EnterSlot<BaseBodyGroundedLocomotionStyleState>();
    EnterSlot<EquipmentStyleState>();
    journal.clear();
    Usage().SetCurrentLocomotionIndex(1);
    EXPECT_EQ((std::vector<std::string>{"-DefaultEquipment", "+Full.Equipment", "-DefaultBase", "+Full.Base",
                                        "-DefaultUpper", "+Full.Upper"}),
              journal);
}

TEST_F(LocomotionStylesTest, AnEquipmentOnlyStylePublishesItsEquipmentAndTheDefaultMovement) {
    MakeAgent({{4, Style("Gun", {true, false, false})}}, {}, 4);
    EnterSelection();
    EXPECT_EQ((std::vector<std::string>{"Gun.Equipment", "DefaultBase", "DefaultUpper"}), Published());
}

TEST_F(LocomotionStylesTest, ChangingTheModeFollowsTheOtherUsageAndRepublishesAllThreeSlots) {
    MakeAgent({{0, Style("Ground", {true, true, true})}}, {{5, Style("Interact", {true, true, true})}});
    Usage("InteractionStyle").SetCurrentLocomotionIndex(5);
    EnterSelection(true);
    auto* base = EnterSlot<BaseBodyGroundedLocomotionStyleState>(true);
    auto* equipment = EnterSlot<EquipmentStyleState>(true);
    EXPECT_EQ("Ground.Base", NameOf(base->CurrentState()));
    SetMode("InteractionStyle");
    EXPECT_EQ((std::vector<std::string>{"Interact.Equipment", "Interact.Base", "Interact.Upper"}),
              Published("InteractionStyle"));
    EXPECT_EQ("Interact.Base", NameOf(base->CurrentState()));
    EXPECT_EQ("Interact.Equipment", NameOf(equipment->CurrentState()));
    EXPECT_TRUE(base->CurrentState()->IsRunning());
    journal.clear();
    Usage().SetCurrentLocomotionIndex(3);
    EXPECT_TRUE(journal.empty()) << "the ground usage is no longer followed";
    Usage("InteractionStyle").SetCurrentLocomotionIndex(9);
    EXPECT_EQ("DefaultBase", NameOf(base->CurrentState()));
}

TEST_F(LocomotionStylesTest, TheGroundStyleSwitchSetsTheGroundIndexOnEntry) {
    MakeAgent({});
    auto* change =
        platform::SceneObject::Create("Change")->AddComponent<QVChangeGroundLocomotionStyleState>();
    change->_desiredStyleIndex = 6;
    auto copy = change->Clone();
    EXPECT_EQ(6, static_cast<QVChangeGroundLocomotionStyleState&>(*copy)._desiredStyleIndex);
    change->CheckoutEnter(agent);
    EXPECT_EQ(6, Usage().CurrentLocomotionIndex());
    EXPECT_EQ(0, Usage("InteractionStyle").CurrentLocomotionIndex());
}

TEST_F(LocomotionStylesTest, ASlotStateNamesItsSlot) {
    EXPECT_EQ("BaseBody Grounded style", BaseBodyGroundedLocomotionStyleState().StyleType());
    EXPECT_EQ("Upper Body Style", UpperBodyGroundedLocomotionStyleState().StyleType());
    EXPECT_EQ("Equipment style", EquipmentStyleState().StyleType());
}

}  // namespace
}  // namespace qv
