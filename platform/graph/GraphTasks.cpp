#include "platform/graph/GraphTasks.h"

#include "platform/core/Log.h"
#include "platform/graph/Graph.h"

namespace platform {

IGraphBlackboard* GraphTask::Blackboard() const { return _graph ? _graph->Blackboard() : nullptr; }

Behaviour* GraphTask::Agent() const { return _graph ? _graph->Agent() : nullptr; }

std::string GraphTask::Name() const { return ShortTypeName(typeid(*this)); }

void GraphTask::SendEvent(std::string_view name, const Boxed& value) const {
    if (_graph) _graph->SendEvent(name, value);
}

bool GraphTask::EnsureInitialized() {
    if (!_initialized) {
        _initialized = true;
        std::string error = OnInit();
        if (!error.empty()) {
            _initFailed = true;
            Log::Error(Name() + ": " + error, Agent());
        }
    }
    return !_initFailed;
}

TaskStatus ActionTask::Execute() {
    if (_status == TaskStatus::Running) return _status;
    if (!EnsureInitialized()) return _status = TaskStatus::Error;
    _status = TaskStatus::Running;
    OnExecute();
    return _status;
}

void ActionTask::EndAction(bool success) {
    if (_status != TaskStatus::Running) return;
    _status = success ? TaskStatus::Success : TaskStatus::Failure;
    OnStop();
}

void ActionTask::Update() {
    if (_status == TaskStatus::Running) OnUpdate();
}

void ActionTask::Pause() {
    if (_status == TaskStatus::Running) OnPause();
}

void ConditionTask::Enable() {
    if (_enabled || !EnsureInitialized()) return;
    _enabled = true;
    OnEnable();
}

void ConditionTask::Disable() {
    if (!_enabled) return;
    _enabled = false;
    OnDisable();
}

bool ConditionTask::Check() {
    Enable();
    return _enabled && OnCheck();
}

}  // namespace platform
