#pragma once

#include <string>
#include <vector>

#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/composites/CompositeStates.h"
#include "game/common/LevelSetup.h"
#include "game/shell/levelflow/LevelEnding.h"
#include "game/shell/levelflow/LevelEndingDetection.h"
#include "game/shell/levelflow/LevelFlowMachine.h"
#include "game/shell/levelflow/LevelTargets.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/core/LifetimeToken.h"
#include "platform/physics/Collider.h"

namespace qv::testing {

// A running level: the level-flow machine on the level-flow main with prepare as its first phase,
// playing (start of play, targets, ending detection), the ending, and ended with the win outcome;
// a player, two targets, an end point, the end-area and door triggers. Each level event writes
// its name into the journal.
class LevelFlowRunWorld : public LevelFlowWorld {
  public:
    LevelFlowRunWorld();

    // Makes the player and the targets, wakes the flow and begins it.
    void Begin();
    varnel::EventSignalContainer* EventOf(const std::string& name);
    // A collider on the main's object.
    static platform::Collider& ColliderOf(varnel::IMainBehaviour& main);
    // The name of the machine's current phase.
    std::string Phase();
    void Kill(varnel::IMainBehaviour& target) { data->AgentKilledEvent()->Raise(&target); }

    varnel::GeneralScriptableObjectPool* pool = nullptr;
    LevelSetup* setup = nullptr;
    platform::SceneObject* end = nullptr;
    varnel::TriggerDetector* door = nullptr;
    varnel::TriggerDetector* area = nullptr;
    QVLevelFlowPlayingStateMachine* machine = nullptr;
    QVLevelFlowPlaying* playing = nullptr;
    QVLevelFlowKillOrOccupyModeState* killOrOccupy = nullptr;
    QVLevelFlowLevelEndingDetectionState* detection = nullptr;
    QVLevelFlowEnding* ending = nullptr;
    QVLevelFlowEndedWin* win = nullptr;
    LevelFlowDataSet* data = nullptr;
    QVMain* a = nullptr;
    QVMain* b = nullptr;
    std::vector<std::string> journal;
    platform::LifetimeToken owner;

  private:
    template <class K, class V, class W>
    static void Direct(varnel::VarField<K, platform::Ref<V>>& field, const std::string& key, W* value) {
        field.Key = Key<K>(key);
        field.Options = varnel::VariableFieldOptions::Direct;
        field._defaultValue = value;
    }
    varnel::TriggerDetector* Trigger(const std::string& name);
    template <class T>
    T* Phase(const std::string& name, bool) {
        return platform::SceneObject::Create(name, &flowObject->GetTransform())->AddComponent<T>();
    }
    template <class T>
    T* AddTo(const std::string& phase) {
        return flowObject->GetTransform().Find(phase)->GetSceneObject()->AddComponent<T>();
    }
    void Note(const std::string& name);
};

}  // namespace qv::testing
