// The target selection fixture's body, compiled once for every test file that uses it.
#include "game/possession/perception/tests/TargetSelectionFixture.h"

#include "game/possession/AgentManifest.h"
#include "platform/objects/SceneObject.h"

namespace qv::testing {

using varnel::IMainBehaviour;

// Gives the chooser one required and one forbidden tag, so a candidate must carry "Living" and
// must not carry "Occupied". The agent has to exist before the subscription, since Targeting()
// reads through chooser.
TargetSelectionFixture::TargetSelectionFixture() {
    chooser = scene.Agent("Chooser", {0, 0.5f, 0}, "Enemy", [&](AgentManifest& m) {
        m._agentTargetingData._mustExistTagsOnTargetSetup = {SceneKey("Living")};
        m._agentTargetingData._mustNotExistTagsOnTargetSetup = {SceneKey("Occupied")};
    });
    // Writes one "old>new" entry per raised change, with "none" for a null side, so a test can
    // check order and number of changes.
    Targeting().onCurrentTargetChanged().Add(&token, "changed",
                                             [&](IMainBehaviour*, IMainBehaviour* old, IMainBehaviour* now) {
                                                 journal.push_back(NameOf(old) + ">" + NameOf(now));
                                             });
}

// The agent carries the required tag and, by default, the targetable flag, so it is acceptable
// until a test breaks one condition. It is not put into Near(); the test does that.
PooledAgent* TargetSelectionFixture::Candidate(const std::string& name, platform::Vector3 position,
                                               bool targetable) {
    PooledAgent* agent = scene.Agent(name, position, "Player", [&](AgentManifest& m) {
        m._targetableData._targetableTag = SceneKey("Targetable");
        m._targetableData._isTargetable = targetable;
    });
    agent->AddTag("Living");
    return agent;
}

// The state comes back already entered, so it hears attacks from here on.
AgentCurrentTargetProximitySelectionState* TargetSelectionFixture::Selection() {
    auto* state =
        platform::SceneObject::Create("Choose")->AddComponent<AgentCurrentTargetProximitySelectionState>();
    state->CheckoutEnter(chooser);
    return state;
}

}  // namespace qv::testing
