#pragma once

#include <string>
#include <vector>

#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/states/composites/CompositeStates.h"
#include "game/shell/levelflow/LevelEnding.h"
#include "game/shell/levelflow/LevelEndingDetection.h"
#include "game/shell/levelflow/LevelFlowMachine.h"
#include "game/shell/levelflow/LevelSetup.h"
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
    LevelFlowRunWorld() {
        AuthorFlowEvents();
        pool = platform::SceneObject::Create("Pools")->AddComponent<varnel::GeneralScriptableObjectPool>();
        setup = platform::SceneObject::Create("Setup")->AddComponent<LevelSetup>();
        setup->announcerTxt = platform::SceneObject::Create("Announcer")->AddComponent<platform::Text>();
        setup->killedAllEnemiesAnnounce = {"CLEARED!"};
        Authored()._levelSetup = setup;
        end = platform::SceneObject::Create("End");
        end->GetTransform().SetPosition({0, 0, 10});
        Direct(Authored()._levelEndPoint, "EndPoint", &end->GetTransform());
        door = Trigger("Door");
        area = Trigger("Area");
        Direct(Authored()._doorEndTrigger, "DoorTrigger", door);
        Direct(Authored()._endAreaTrigger, "AreaTrigger", area);

        machine = Phase<QVLevelFlowPlayingStateMachine>("Machine", false);
        machine->_playingBegin.MonoState = Phase<QVLevelFlowPrepare>("Begin", false);
        machine->_playing.MonoState = Phase<varnel::GameObjectMultiState>("Playing", false);
        playing = AddTo<QVLevelFlowPlaying>("Playing");
        killOrOccupy = AddTo<QVLevelFlowKillOrOccupyModeState>("Playing");
        detection = AddTo<QVLevelFlowLevelEndingDetectionState>("Playing");
        machine->_ending.MonoState = ending = Phase<QVLevelFlowEnding>("Ending", false);
        machine->_ended.MonoState = Phase<varnel::GameObjectMultiState>("Ended", false);
        AddTo<QVLevelFlowEnded>("Ended");
        win = AddTo<QVLevelFlowEndedWin>("Ended");
        win->_levelAttemptCount.Options = varnel::VariableFieldOptions::Direct;
        win->_levelAttemptCount._defaultValue = 3;
        flowMain->_running = machine;
        machine->Initialize(pool);
        for (const char* name :
             {"Win", "Lose", "OpenDoor", "CloseDoor", "ForceKillHost", "KillHost", "AllKilled"})
            Note(name);
    }

    // Makes the player and the targets, wakes the flow and begins it.
    void Begin() {
        if (!player) MakePlayer();
        if (!a) a = Target("A");
        if (!b) b = Target("B");
        data = &MakeFlow();
        flowMain->BeginIfNot();
    }
    varnel::EventSignalContainer* EventOf(const std::string& name) {
        LevelFlowDataSet& d = Authored();
        for (auto [id, event] : std::vector<std::pair<std::string, varnel::EventSignalContainer*>>{
                 {"Win", d.WinEvent()},
                 {"Lose", d.LoseEvent()},
                 {"OpenDoor", d.OpenLevelEndDoorEvent()},
                 {"CloseDoor", d.CloseLevelEndDoorEvent()},
                 {"ForceKillHost", d.ForceKillHostEvent()},
                 {"KillHost", d.KillHostEvent()},
                 {"AllKilled", d.AllEnemiesKilledEvent()}})
            if (id == name) return event;
        return nullptr;
    }
    // A collider on the main's object.
    static platform::Collider& ColliderOf(varnel::IMainBehaviour& main) {
        platform::SceneObject* object = main.GetSceneObject();
        auto* collider = object->GetComponent<platform::SphereCollider>();
        return collider ? *collider : *object->AddComponent<platform::SphereCollider>();
    }
    // The name of the machine's current phase.
    std::string Phase() {
        varnel::IActorState* state = machine->StateMachine().CurrentState();
        return state ? state->Name() : "none";
    }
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
    varnel::TriggerDetector* Trigger(const std::string& name) {
        auto* object = platform::SceneObject::Create(name);
        object->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
        return object->AddComponent<varnel::TriggerDetector>();
    }
    template <class T>
    T* Phase(const std::string& name, bool) {
        return platform::SceneObject::Create(name, &flowObject->GetTransform())->AddComponent<T>();
    }
    template <class T>
    T* AddTo(const std::string& phase) {
        return flowObject->GetTransform().Find(phase)->GetSceneObject()->AddComponent<T>();
    }
    void Note(const std::string& name) {
        EventOf(name)->Register(varnel::EventAction::FromLambda(&owner, platform::DelegateKey(name),
                                                                [this, name] { journal.push_back(name); }));
    }
};

}  // namespace qv::testing
