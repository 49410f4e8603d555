// The minds fixture's body, compiled once for every test file that uses it.
#include "game/possession/minds/tests/MindsFixture.h"

#include "platform/pathfinding/Seeker.h"

namespace qv::testing {

PooledAgent* MindsFixture::Walker(const std::string& name, platform::Vector3 position, const std::string& tag,
                                  const TwoAgentsScene::Author& more) {
    return scene.Agent(name, position, tag, [&](AgentManifest& m) {
        auto* body = m.GetSceneObject()->AddComponent<platform::Rigidbody>();
        body->SetUseGravity(false);
        m._movementData._rigidbody = body;
        auto* path = platform::SceneObject::Create(name + " Path")->AddComponent<QVPathfindingState>();
        path->_seeker = m.GetSceneObject()->AddComponent<platform::Seeker>();
        m._agentAIData.PathfindingState = path;
        if (more) more(m);
    });
}

varnel::PathfindingCalculatorLite& MindsFixture::Mover(PooledAgent* agent) {
    return agent->GetDataSet<AIAgentDataSet>().PathfindingState->Pathfinding();
}

bool MindsFixture::Arrive(PooledAgent* agent) {
    varnel::PathfindingCalculatorLite& mover = Mover(agent);
    agent->GetTransform()->SetPosition(mover.destination());
    agent->GetDataSet<varnel::RodiMovementDataSet>().Rigidbody()->SetPosition(mover.destination());
    const platform::Vector3 destination = mover.destination();
    for (int i = 0; i < 100; ++i) {
        Frames(1);
        // A mind that sends the agent on in the frame of arrival has changed the destination.
        if (mover.destination() != destination) return true;
        if (!mover.pathPending() && mover.reachedDestination()) return true;
    }
    return false;
}

}  // namespace qv::testing
