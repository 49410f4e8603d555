#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/detection/TagContainer.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// Something a detector state found or lost, as enter/exit evaluators judge it.
struct EnterExitDetectedInfo {
    std::shared_ptr<std::vector<std::string>> StringArgs;
    platform::Ref<platform::SceneObject> Detected;
    platform::Ref<TagContainer> DetectedTagContainer;

    bool HasStringArgs() const { return StringArgs != nullptr; }
    bool operator==(const EnterExitDetectedInfo&) const = default;
};

// A state that reports what it finds and loses, and keeps what it holds now.
class EnterExitDetectorState : public MonoStateComponent {
  public:
    using InfoEvent = platform::Event<const EnterExitDetectedInfo&>;

    virtual InfoEvent& onEnter() = 0;
    virtual InfoEvent& onExit() = 0;
    virtual const std::vector<EnterExitDetectedInfo>& DetectedInfoList() const = 0;

  protected:
    EnterExitDetectorState() = default;
    EnterExitDetectorState(const EnterExitDetectorState& o) : MonoStateComponent(o) {}
};

// Values per main, held in blackboard variables by the perception states.
class MainToFloatDictionary : public std::unordered_map<platform::InterfaceRef<IMainBehaviour>, float> {};
class MainToIntDictionary : public std::unordered_map<platform::InterfaceRef<IMainBehaviour>, int> {};

}  // namespace varnel
