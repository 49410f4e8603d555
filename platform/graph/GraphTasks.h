#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Boxed.h"
#include "platform/graph/GraphVariables.h"

namespace platform {

class Behaviour;
class Graph;

// A task of a graph: it reads the graph's blackboard and agent and sends named graph events.
class GraphTask {
  public:
    GraphTask() = default;
    GraphTask(const GraphTask&) = delete;
    GraphTask& operator=(const GraphTask&) = delete;
    virtual ~GraphTask() = default;

    Graph* GetGraph() const { return _graph; }
    IGraphBlackboard* Blackboard() const;
    Behaviour* Agent() const;
    // The editor's name of the task; the class name unless the task says otherwise.
    virtual std::string Name() const;

    void SendEvent(std::string_view name, const Boxed& value = {}) const;

  protected:
    // Run once before the task's first use: an error text refuses the task, empty text accepts it.
    virtual std::string OnInit() { return {}; }
    // Runs OnInit the first time; false (logged with the task's name) when it answered an error.
    bool EnsureInitialized();

  private:
    friend class Graph;
    Graph* _graph = nullptr;
    bool _initialized = false;
    bool _initFailed = false;
};

enum class TaskStatus : uint8_t { Resting, Running, Success, Failure, Error };

// Executed, then runs until it ends with success or failure; one that ends inside OnExecute
// finishes at once. The graph updates it each frame while it runs and stops it when it stops.
class ActionTask : public GraphTask {
  public:
    // Starts the action and answers its status after OnExecute; a running action is left running.
    TaskStatus Execute();
    // Ends a running action with its result, then OnStop; nothing for an action that does not run.
    void EndAction(bool success);
    bool IsRunning() const { return _status == TaskStatus::Running; }
    TaskStatus Status() const { return _status; }

    void Update();
    void Pause();
    // Interrupts a running action: it fails, then OnStop.
    void Stop() { EndAction(false); }

  protected:
    virtual void OnExecute() {}
    virtual void OnUpdate() {}
    virtual void OnStop() {}
    virtual void OnPause() {}

  private:
    TaskStatus _status = TaskStatus::Resting;
};

// Enabled, asked for true or false, disabled.
class ConditionTask : public GraphTask {
  public:
    void Enable();
    void Disable();
    bool IsEnabled() const { return _enabled; }
    // Enables a disabled condition first; false when its initialisation failed.
    bool Check();

  protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual bool OnCheck() = 0;

  private:
    bool _enabled = false;
};

}  // namespace platform
