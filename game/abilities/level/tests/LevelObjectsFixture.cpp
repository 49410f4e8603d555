// The level-objects fixture's body, compiled once for every test file that uses it.
#include "game/abilities/level/tests/LevelObjectsFixture.h"

#include "framework/states/StateComponents.h"

namespace qv::testing {

// Sets up level objects in two stages, so that a test can add and fill in manifests between them.
// Inactive builds the object switched off, with its main, blackboard and empty running state; Wake
// then activates it and initialises the main before beginning it.
platform::SceneObject* LevelObjectsFixture::Inactive(const std::string& name, platform::Vector3 position) {
    platform::SceneObject* object = platform::SceneObject::Create(name);
    object->SetActive(false);
    object->GetTransform().SetPosition(position);
    auto* main = object->AddComponent<QVMain>();
    main->_useDataSets = true;
    main->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
    main->_running = object->AddComponent<varnel::EmptyState>();
    return object;
}

QVMain* LevelObjectsFixture::Wake(platform::SceneObject* object) {
    object->SetActive(true);
    auto* main = object->GetComponent<QVMain>();
    main->InitializeIfNot();
    main->BeginIfNot();
    return main;
}

}  // namespace qv::testing
