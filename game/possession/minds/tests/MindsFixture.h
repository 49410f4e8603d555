#pragma once

#include <string>

#include "game/agents/AIAgentDataSet.h"
#include "game/content/TwoAgentsScene.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

// Agents on the plane with a path mover each, in a level with its main groups.
namespace qv::testing {

class MindsFixture : public LevelFlowWorld {
  protected:
    static constexpr float kFrame = 0.02f;

    // An agent at `position` whose body gravity leaves alone, with a started-on-entry path mover.
    PooledAgent* Walker(const std::string& name, platform::Vector3 position, const std::string& tag = "Enemy",
                        const TwoAgentsScene::Author& more = {});
    static varnel::PathfindingCalculatorLite& Mover(PooledAgent* agent);
    // Puts the agent at its mover's destination and steps until the mover reports it reached;
    // false when it never does.
    bool Arrive(PooledAgent* agent);
    void Frames(int count) { Step(count, kFrame); }
    // A state of type T on a new object, initialised when it needs it.
    template <class T>
    static T* Made(const std::string& name = "State");

    TwoAgentsScene scene;
};

template <class T>
T* MindsFixture::Made(const std::string& name) {
    auto* state = platform::SceneObject::Create(name)->AddComponent<T>();
    if constexpr (std::is_base_of_v<varnel::IInitializedSubState, T>) state->Initialize(nullptr);
    return state;
}

}  // namespace qv::testing
