// The agents' fixture body, compiled once for every test file that uses it.
#include "game/possession/tests/AgentFixture.h"

#include <memory>

#include "framework/foundation/pools/GameObjectPool.h"
#include "game/agents/QVAttributes.h"

namespace qv::testing {

// The two keys tell QVAttributes which data sets are the health and the cooldown multiplier; their
// names match the keys under which the manifest's data is looked up.
AgentFixture::AgentFixture() {
    keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
    auto* attributes = platform::SceneObject::Create("Attributes")->AddComponent<QVAttributes>();
    attributes->_healthAttribute = Key("Health");
    attributes->_cooldownAttribute = Key("CooldownMultiplier");
}

PooledAgent* AgentFixture::Agent(const std::string& name, const std::function<void(AgentManifest&)>& author) {
    auto* object = platform::SceneObject::Create(name);
    // The object stays inactive until the pool, the data set flag and the manifest are in place,
    // so nothing that runs on activation meets a half-built agent. `author` therefore has its say
    // before InitializeIfNot.
    object->SetActive(false);
    auto* main = object->AddComponent<PooledAgent>();
    main->pool = keeper;
    main->_useDataSets = true;
    auto* manifest = object->AddComponent<AgentManifest>();
    manifest->_movementData._moveTransform = &object->GetTransform();
    if (author) author(*manifest);
    object->SetActive(true);
    main->InitializeIfNot();
    return main;
}

}  // namespace qv::testing
