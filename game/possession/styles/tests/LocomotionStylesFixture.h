#pragma once

#include <string>
#include <vector>

#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "game/agents/AgentLocomotionStyleUsageData.h"
#include "game/content/PooledAgent.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/styles/LocomotionStyleStates.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace qv::testing {

// Writes its name into a shared journal on each entry and exit.
class Probe : public platform::Cloneable<Probe, varnel::MonoStateComponent> {
  public:
    std::vector<std::string>* journal = nullptr;

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
};

struct Slots {
    bool equipment = false;
    bool base = false;
    bool upper = false;
};

// An agent whose ground styles are templates made here; defaults and slot states are probes.
class LocomotionStylesFixture : public platform::testing::WorldFixture {
  protected:
    LocomotionStylesFixture();
    // The probes still running when the world ends write as they go: the journal outlives them.
    ~LocomotionStylesFixture() override { world.reset(); }
    Probe* ProbeNamed(const std::string& name, platform::Transform* parent = nullptr);
    // A style template named `name` whose set slots carry probes "<name>.<slot>".
    platform::Template* Style(const std::string& name, Slots slots);
    void MakeAgent(std::vector<LocomotionSetup> ground, std::vector<LocomotionSetup> interaction = {},
                   int start = 0);
    AgentLocomotionStyleUsageData& Usage(const std::string& key = "LocomotionStyle") {
        return agent->GetDataSet<AgentLocomotionStyleUsageData>(key);
    }
    // The mode fields read the agent's blackboard variable, which starts at "LocomotionStyle".
    void FollowModeVariable(StyleModeField& field);
    void SetMode(const std::string& value);
    AgentLocomotionStyleSelectionState* EnterSelection(bool modeVariable = false);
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
    static std::string NameOf(varnel::MonoStateComponent* state) {
        return state ? state->GetSceneObject()->Name() : "none";
    }
    std::vector<std::string> Published(const std::string& key = "LocomotionStyle");

    TwoAgentsScene scene;
    PooledAgent* agent = nullptr;
    varnel::stringCVK* mode = nullptr;
    bool modeSet = false;
    std::vector<Probe*> defaults;
    std::vector<std::string> journal;
};

}  // namespace qv::testing
