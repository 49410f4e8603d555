#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/mains/application/ILevelListConfig.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphPorts.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace varnel {

using LevelListRef = platform::InterfaceRef<ILevelListConfig>;

namespace detail {

// The port names of one kind of scene operation.
struct SceneOperationPorts {
    const char* during;
    const char* progress;
    const char* attempt;
};

// Loads or unloads a scene additively in a node routine: "Started" once the operation is asked
// for, a fresh "During" each frame until it is done, then a fresh "Finished". While one operation
// runs the node refuses another; a scene the engine refuses ends the attempt with the engine's
// error, no output called.
class AdditiveSceneNode : public platform::FlowNode {
  protected:
    AdditiveSceneNode(bool load, SceneOperationPorts ports) : _load(load), _ports(ports) {}

    void RegisterPorts() override;
    void In(platform::Flow flow);
    platform::Routine OperationRoutine();

  private:
    bool _load;
    SceneOperationPorts _ports;
    platform::FlowOutput* _started = nullptr;
    platform::FlowOutput* _finished = nullptr;
    platform::FlowOutput* _during = nullptr;
    platform::ValueInput<std::string>* _sceneName = nullptr;
    float _progress = 0.0f;
    std::string _scene;
    platform::RoutineHandle _routine;
    // Up from the attempt to the end of the operation, so an operation ended inside the routine's
    // first step leaves the node ready.
    bool _running = false;
    bool _refused = false;
};

}  // namespace detail

class LoadSceneAdditiveNode : public detail::AdditiveSceneNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Loading",
                                                      .name = "Load Scene Additive"};
    LoadSceneAdditiveNode() : AdditiveSceneNode(true, {"While Loading", "Load Progress", "Try Load"}) {}
    std::string Title() const override { return kMetadata.name; }
};

class UnloadSceneAdditiveNode : public detail::AdditiveSceneNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Loading",
                                                      .name = "Unload Scene Additive"};
    UnloadSceneAdditiveNode()
        : AdditiveSceneNode(false, {"While Unloading", "Unload Progress", "Try Unload"}) {}
    std::string Title() const override { return kMetadata.name; }
};

// The level scene for an index, clamped into the list.
class GetLevelNode : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Level", .name = "Get Level"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow);

  private:
    platform::FlowOutput* _out = nullptr;
    platform::ValueInput<LevelListRef>* _config = nullptr;
    platform::ValueInput<int>* _index = nullptr;
    std::string _level;
};

// Steps the level counters to the next level, or only raises the level-change asset when one is set.
class IncreaseLevelNode : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Level", .name = "Increase Level"};
    std::string Title() const override { return kMetadata.name; }

    platform::BBParameter<int> CurrentAttemptCount;
    platform::BBParameter<int> LatestCompletedLevelAttemptCount;
    platform::BBParameter<int> LatestCompletedLevelIndex;
    platform::BBParameter<int> LoadedLevelIndex;
    platform::BBParameter<int> LevelIndex;
    platform::BBParameter<int> LevelCount;
    platform::BBParameter<platform::Ref<EventSignalContainer>> LevelChangeDelegate;

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow);

  private:
    platform::FlowOutput* _out = nullptr;
    platform::ValueInput<LevelListRef>* _config = nullptr;
};

// Counts the attempts at one level: one more when the level did not change, else back to 0.
class DetectAttemptNode : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Level", .name = "Detect Attempt"};
    std::string Title() const override { return kMetadata.name; }

    platform::BBParameter<int> PreviousLevelIndex;
    platform::BBParameter<int> CurrentLevelIndex;
    platform::BBParameter<int> CurrentAttemptIndex;

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow);

  private:
    platform::FlowOutput* _out = nullptr;
};

namespace detail {
inline const bool kSceneLevelNodesRegistered = [] {
    using platform::NodeRegistry;
    NodeRegistry::Register<LoadSceneAdditiveNode>("LoadSceneAdditiveNode");
    NodeRegistry::Register<UnloadSceneAdditiveNode>("UnloadSceneAdditiveNode");
    NodeRegistry::Register<GetLevelNode>("GetLevelNode");
    NodeRegistry::Register<IncreaseLevelNode>("IncreaseLevelNode");
    NodeRegistry::Register<DetectAttemptNode>("DetectAttemptNode");
    return true;
}();
}  // namespace detail

}  // namespace varnel
