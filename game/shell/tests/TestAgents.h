#pragma once

#include <optional>
#include <string>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/MonoStateComponent.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/shell/startup/QVMain.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace qv::testing {

// An agent's records as the level flow reads them: movement (its own transform and body), living,
// the base-body ability usage and, for the player, the possession record.
class TestAgentManifest : public platform::Cloneable<TestAgentManifest, varnel::MBDataSetManifest> {
  public:
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        movement._moveTransform = main.GetTransform();
        movement._rigidbody = main.GetSceneObject()->GetComponent<platform::Rigidbody>();
        InstallData(main, movement);
        InstallData(main, living);
        InstallDictionaryDataElement(main, "BaseBody", usage);
        if (player) InstallData(main, *player);
    }

    varnel::RodiMovementDataSet movement;
    varnel::RodiLivingDataSet living;
    AbilityUsageDataSet usage;
    std::optional<QVPlayerDataSet> player;
};

// A state that does nothing, for mains that must run one.
class IdleState : public platform::Cloneable<IdleState, varnel::MonoStateComponent> {};

// Gives a main a state to run, so that it can begin.
inline void MakeBeginnable(QVMain& main) { main._running = main.GetSceneObject()->AddComponent<IdleState>(); }

// A begun-free agent at `at` with a kinematic-capable body; `isPlayer` adds the possession record.
inline QVMain* Agent(const std::string& name, platform::Vector3 at = {}, bool isPlayer = false) {
    platform::SceneObject* object = platform::SceneObject::Create(name);
    object->SetActive(false);
    object->GetTransform().SetPosition(at);
    object->AddComponent<platform::Rigidbody>();
    QVMain* main = object->AddComponent<QVMain>();
    main->_useDataSets = true;
    auto* manifest = object->AddComponent<TestAgentManifest>();
    if (isPlayer) manifest->player.emplace();
    object->SetActive(true);
    main->InitializeIfNot();
    return main;
}

}  // namespace qv::testing
