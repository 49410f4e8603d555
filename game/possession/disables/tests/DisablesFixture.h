/*
 * Builds the world the disable tests share: an agent, a body state machine entered on it, and a
 * factory for pooled disable templates. A test makes a template with Disable, hands it to Receiver
 * and compares Current with grounded or disabled to see which state the body is in. The
 * constructor wires the machine completely, so a test body can apply a disable straight away.
 */
#pragma once

#include <functional>
#include <string>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/StateComponents.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/body/BodyStateMachines.h"
#include "game/possession/disables/DisableStates.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace qv::testing {

// A grounded agent whose base body runs the agent disable state, and disable templates for it.
class DisablesTest : public platform::testing::WorldFixture {
  protected:
    DisablesTest() {
        // The grounded and disabled states already exist here, because member initializers run
        // before the constructor body.
        agent = scene.Agent("Agent", {0, 0.5f, 0}, "Enemy");
        agent->AddTag("Walking");
        agent->GetDataSet<AgentConditionData>().SetIsGrounded(true);
        auto* pool =
            platform::SceneObject::Create("Pools")->AddComponent<varnel::GeneralScriptableObjectPool>();
        machine = platform::SceneObject::Create("Base")->AddComponent<AgentStateMachineCharacterBody>();
        machine->_isManualUpdate = true;
        // The initial and the grounded state are one object, so Current() equal to grounded means
        // that no disable holds the body.
        machine->_initialState.MonoState = grounded;
        machine->_grounded.MonoState = grounded;
        machine->_airborne.MonoState = Empty("Airborne");
        machine->_ability.MonoState = Empty("Ability");
        machine->_disabled.MonoState = disabled;
        // The states are assigned before Initialize, and the agent enters last, on a machine that
        // is already set up.
        machine->Initialize(pool);
        machine->CheckoutEnter(agent);
    }
    static varnel::EmptyState* Empty(const std::string& name) {
        return platform::SceneObject::Create(name)->AddComponent<varnel::EmptyState>();
    }

  public:
    // A template whose main runs the state with the manifest's data and goes back to its pool when
    // it stops.
    template <class TState, class TManifest>
    static platform::Template* Disable(const std::string& name,
                                       const std::function<void(TState&, TManifest&)>& author = {}) {
        platform::Template* made =
            PooledStateTemplate<TManifest, TState>(name, [&](TManifest& manifest, TState& state) {
                // The callback is optional and takes the state first, the reverse of the order in
                // which this builder receives the two.
                if (author) author(state, manifest);
            });
        made->Root()->AddComponent<varnel::RodiCharacterDisableObject>()->_priority = 1;
        return made;
    }

  protected:
    varnel::RodiDisableReceiverDataSet& Receiver() {
        return agent->GetDataSet<varnel::RodiDisableReceiverDataSet>();
    }
    varnel::IActorState* Current() { return machine->StateMachine().CurrentState(); }
    varnel::RodiNumericAttributeDataSet& Health() {
        return agent->GetDataSet<varnel::RodiNumericAttributeDataSet>("Health");
    }

    TwoAgentsScene scene;
    PooledAgent* agent = nullptr;
    varnel::EmptyState* grounded = Empty("Grounded");
    AgentDisableState* disabled =
        platform::SceneObject::Create("Disabled")->AddComponent<AgentDisableState>();
    AgentStateMachineCharacterBody* machine = nullptr;
    // Tests tie their event subscriptions to this token. Being declared last, it is destroyed
    // before the other members.
    platform::LifetimeToken token;
};

}  // namespace qv::testing
