// The running-level fixture's body, compiled once for every test file that uses it.
#include "game/shell/tests/LevelFlowRunWorld.h"

#include <string>
#include <utility>
#include <vector>

namespace qv::testing {

// Everything is put together while the flow object is still inactive, so the phases, triggers and
// authored values are in place before Begin wakes it. AuthorFlowEvents has to run first, because
// Note dereferences the authored event assets at the end of this constructor.
LevelFlowRunWorld::LevelFlowRunWorld() {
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

    // Each phase is a child object of the flow object. AddTo looks that child up by name without a
    // null check, so the Phase call for a name must come before any AddTo with the same name.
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
    // Each name here must be one that EventOf knows, since Note uses its result unchecked. The
    // agent-killed and enemies-left events are not journalled.
    for (const char* name :
         {"Win", "Lose", "OpenDoor", "CloseDoor", "ForceKillHost", "KillHost", "AllKilled"})
        Note(name);
}

void LevelFlowRunWorld::Begin() {
    // A player or target that a test has already made and assigned is kept, so a test can prepare
    // its own before calling this.
    if (!player) MakePlayer();
    if (!a) a = Target("A");
    if (!b) b = Target("B");
    // Kill raises its event through this pointer, which is null until this line, so Kill can only
    // be used after Begin.
    data = &MakeFlow();
    flowMain->BeginIfNot();
}

// The table is rebuilt from the authored data on each call, so an event asset swapped by a test is
// picked up. An unknown name gives nullptr.
varnel::EventSignalContainer* LevelFlowRunWorld::EventOf(const std::string& name) {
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

// The sphere collider is added on the first call and found again on later ones, so repeated calls
// for one main give the same collider.
platform::Collider& LevelFlowRunWorld::ColliderOf(varnel::IMainBehaviour& main) {
    platform::SceneObject* object = main.GetSceneObject();
    auto* collider = object->GetComponent<platform::SphereCollider>();
    return collider ? *collider : *object->AddComponent<platform::SphereCollider>();
}

// Gives "none" while the state machine has no current state, so tests can compare the result
// without a null check.
std::string LevelFlowRunWorld::Phase() {
    varnel::IActorState* state = machine->StateMachine().CurrentState();
    return state ? state->Name() : "none";
}

varnel::TriggerDetector* LevelFlowRunWorld::Trigger(const std::string& name) {
    auto* object = platform::SceneObject::Create(name);
    object->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
    return object->AddComponent<varnel::TriggerDetector>();
}
// The lambda keeps its own copy of the name because the argument is a temporary string made from
// the constructor's literal. The name also serves as the delegate key, which tells apart the
// registrations made under the one owner.
void LevelFlowRunWorld::Note(const std::string& name) {
    EventOf(name)->Register(varnel::EventAction::FromLambda(&owner, platform::DelegateKey(name),
                                                            [this, name] { journal.push_back(name); }));
}

}  // namespace qv::testing
