/*
 * Runs additive scene loads and unloads over several frames, and keeps the level and attempt
 * counters of a game. The scene node starts a routine that polls the engine's operation once a
 * frame and reports through flow outputs, with one operation at a time per node. The level nodes
 * finish within the incoming flow: they read a level list or blackboard values, write their
 * results, then pass the flow on.
 */
#include "framework/graph/nodes/SceneLevelNodes.h"

#include <cstdint>
#include <memory>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneManager.h"

namespace varnel {

namespace {

// One more, wrapping at the top of the range as the counters always have.
int Next(int value) { return static_cast<int>(static_cast<uint32_t>(value) + 1u); }

// The number of level scenes; an empty list ends the flow.
int LevelTotal(const LevelListRef& config) {
    const int count = config->TotalLevelCount();
    // Callers rely on a positive count: one takes a remainder by it, the other uses count - 1 as
    // its highest index.
    if (count <= 0) throw platform::InvalidOperationError("The level list config holds no level");
    return count;
}

}  // namespace

namespace detail {

void AdditiveSceneNode::RegisterPorts() {
    _started = &AddFlowOutput("Started");
    _finished = &AddFlowOutput("Finished");
    _during = &AddFlowOutput(_ports.during);
    _sceneName = &AddValueInput<std::string>("Scene Name");
    AddValueOutput<float>(_ports.progress, [this] { return _progress; });
    AddFlowInput(_ports.attempt, [this](platform::Flow flow) { In(flow); });
}

void AdditiveSceneNode::In(platform::Flow flow) {
    if (_running) {
        platform::Log::Error("Already loading");
        return;
    }
    _scene = _sceneName->Value();
    _running = true;
    // Tells a refused operation from one that finished at once, since both leave _running false;
    // only the refused one must skip "Started".
    _refused = false;
    platform::RoutineHandle handle;
    try {
        handle = StartRoutine(OperationRoutine());
    } catch (...) {
        // Without this reset a failed start would leave the node rejecting every later flow as
        // already loading.
        _running = false;
        throw;
    }
    // The routine can end inside StartRoutine, and the handle of an ended routine must not be
    // kept.
    if (_running) _routine = handle;
    if (_refused) return;
    _started->Call(flow);
}

platform::Routine AdditiveSceneNode::OperationRoutine() {
    platform::SceneManager& scenes = platform::SceneManager::Current();
    std::shared_ptr<platform::AsyncOperation> operation =
        _load ? scenes.LoadSceneAsync(_scene, platform::LoadSceneMode::Additive)
              : scenes.UnloadSceneAsync(_scene);
    if (!operation) {
        // The engine has said why, naming the scene.
        _running = false;
        _refused = true;
        co_return;
    }
    for (;;) {
        if (operation->IsDone()) {
            // State is settled before "Finished" is called, so a flow from there can start the
            // next operation on this node. An operation that is done at the first look never calls
            // the during output.
            _running = false;
            _routine = {};
            _progress = 1.0f;
            _finished->Call(platform::Flow::Fresh());
            co_return;
        }
        _progress = operation->Progress();
        _during->Call(platform::Flow::Fresh());
        co_await platform::NextFrame();
    }
}

}  // namespace detail

void GetLevelNode::RegisterPorts() {
    _out = &AddFlowOutput("Out");
    _config = &AddValueInput<LevelListRef>("Level Config");
    _index = &AddValueInput<int>("Current Level Index");
    AddValueOutput<std::string>("Level", [this] { return _level; });
    AddFlowInput("In", [this](platform::Flow flow) { In(flow); });
}

void GetLevelNode::In(platform::Flow flow) {
    const LevelListRef config = _config->Value();
    const int top = LevelTotal(config) - 1;
    int index = _index->Value();
    // Clamps to the list: with 3 levels, -1 gives 0 and 5 gives 2. The name is stored, so "Level"
    // keeps it until the next "In".
    if (index < 0) {
        index = 0;
    } else if (index > top) {
        index = top;
    }
    _level = config->GetLevel(index);
    _out->Call(flow);
}

void IncreaseLevelNode::RegisterPorts() {
    AddFlowInput("In", [this](platform::Flow flow) { In(flow); });
    _out = &AddFlowOutput("Out");
    _config = &AddValueInput<LevelListRef>("Level List Config");
}

void IncreaseLevelNode::In(platform::Flow flow) {
    platform::IGraphBlackboard* board = Blackboard();
    // With an event asset set, raising it replaces the counting below, and no counter here is
    // written.
    if (EventSignalContainer* change = LevelChangeDelegate.Value(board).Get()) {
        change->Raise();
    } else {
        const int old = LevelIndex.Value(board);
        // Read before the first write, so an empty list throws with all counters unchanged.
        const int count = LevelTotal(_config->Value());
        // Truncating, so the remainder takes the sign of the dividend.
        LoadedLevelIndex.SetValue(board, Next(old) % count);
        // Only the loaded index wraps by the number of levels. With 5 levels and old at 4, the
        // loaded index becomes 0, LevelIndex 5, LevelCount 6 and the latest completed index 4.
        LevelIndex.SetValue(board, Next(old));
        LevelCount.SetValue(board, Next(LevelIndex.Value(board)));
        LatestCompletedLevelIndex.SetValue(board, old);
        // Copied before the next line sets the attempts back to zero.
        LatestCompletedLevelAttemptCount.SetValue(board, CurrentAttemptCount.Value(board));
        CurrentAttemptCount.SetValue(board, 0);
    }
    _out->Call(flow);
}

void DetectAttemptNode::RegisterPorts() {
    AddFlowInput("In", [this](platform::Flow flow) { In(flow); });
    _out = &AddFlowOutput("Out");
}

void DetectAttemptNode::In(platform::Flow flow) {
    platform::IGraphBlackboard* board = Blackboard();
    // The same level again counts one more attempt, 2 becoming 3; a different level starts at 0.
    // Both level indices are only read here, so the graph has to keep the previous one up to date.
    if (PreviousLevelIndex.Value(board) == CurrentLevelIndex.Value(board)) {
        CurrentAttemptIndex.SetValue(board, Next(CurrentAttemptIndex.Value(board)));
    } else {
        CurrentAttemptIndex.SetValue(board, 0);
    }
    _out->Call(flow);
}

}  // namespace varnel
