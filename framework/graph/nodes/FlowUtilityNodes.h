#pragma once

#include <string>

#include "framework/graph/nodes/InOutFlowNode.h"
#include "platform/core/Ref.h"
#include "platform/graph/FlowNode.h"
#include "platform/graph/GraphPorts.h"
#include "platform/graph/NodeRegistry.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace varnel {

// Holds the flow until "Condition" equals "Expected": "Out Start" at once, "Out Finished" with the
// incoming flow when they are equal already, else with a fresh flow in the frame they first are.
// A new "In" while waiting starts the wait again.
class WaitForCondition : public platform::FlowControlNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/Flow Control",
        .name = "Wait For Condition",
        .description = "Stops the flow until expected value and condition value is equal.",
        .contextDefinedInputs = true};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow);
    platform::Routine WaitRoutine();

  private:
    bool Met() const { return _condition->Value() == _expected->Value(); }

    platform::ValueInput<bool>* _condition = nullptr;
    platform::ValueInput<bool>* _expected = nullptr;
    platform::FlowOutput* _start = nullptr;
    platform::FlowOutput* _finished = nullptr;
    platform::RoutineHandle _routine;
};

// Writes its text to the engine log as a message.
class DebugLogNode : public platform::FlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{
        .category = "Varnel/Log", .name = "Debug Log", .color = "ff0000"};
    std::string Title() const override { return kMetadata.name; }

  protected:
    void RegisterPorts() override;
    void Raise(platform::Flow flow);

  private:
    platform::ValueInput<std::string>* _text = nullptr;
    platform::FlowOutput* _out = nullptr;
};

// Switches haptics on or off for the whole game.
class ToggleVibration : public InOutFlowNode {
  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow) override;

  private:
    platform::ValueInput<bool>* _isActive = nullptr;
};

// Reads its camera and the main camera and does nothing with them; a flow that reaches it ends.
class InjectCameraAsOverlay : public InOutFlowNode {
  public:
    static constexpr platform::NodeMetadata kMetadata{.category = "Varnel/Camera"};
    void InjectCamera(platform::Camera* camera);

  protected:
    void RegisterPorts() override;
    void In(platform::Flow flow) override;

  private:
    platform::ValueInput<platform::Ref<platform::Camera>>* _camera = nullptr;
};

namespace detail {
inline const bool kFlowUtilityNodesRegistered = [] {
    using platform::NodeRegistry;
    NodeRegistry::Register<WaitForCondition>("WaitForCondition");
    NodeRegistry::Register<DebugLogNode>("DebugLogNode");
    NodeRegistry::Register<ToggleVibration>("ToggleVibration");
    NodeRegistry::Register<InjectCameraAsOverlay>("InjectCameraAsOverlay");
    return true;
}();
}  // namespace detail

}  // namespace varnel
