// The props fixture's body, compiled once for every test file that uses it.
#include "game/abilities/props/tests/PropsWorld.h"

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "game/agents/QVAttributes.h"

namespace qv::testing {

PropsWorld::PropsWorld() {
    auto* keeper =
        platform::SceneObject::Create("Pool")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
    keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
    pool = keeper;
    auto* attributes = platform::SceneObject::Create("Attributes")->AddComponent<QVAttributes>();
    attributes->_healthAttribute = Key("Health");
    joystick = Shown("Joystick");
    ui = platform::SceneObject::Create("UI")->AddComponent<UIManager>();
    ui->_joystickPanel = joystick;
    Authored()._uiManager = ui;
    MakeFlow();
    MakePlayer();
    playerBody = player->GetSceneObject()->AddComponent<platform::Rigidbody>();
    player->GetDataSet<varnel::RodiMovementDataSet>()._rigidbody = playerBody;
    // The level's UI starts without a game-mode controller, which it reports once: the tests read
    // the log from here on.
    Step();
    log.Clear();
}

platform::SceneObject* PropsWorld::Shown(const std::string& name, bool active) {
    platform::SceneObject* object = platform::SceneObject::Create(name);
    object->SetActive(active);
    return object;
}

PooledProp* PropsWorld::NewMain(platform::SceneObject& object) {
    auto* prop = object.AddComponent<PooledProp>();
    prop->pool = pool;
    prop->_running = object.AddComponent<varnel::EmptyState>();
    prop->_useDataSets = true;
    prop->_blackboard = object.AddComponent<varnel::ConfigurableBlackboard>();
    return prop;
}

}  // namespace qv::testing
