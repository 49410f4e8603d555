#pragma once

#include <string>

#include "companion/core/GameEvent.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/IVariable.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/GraphTasks.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Transform.h"
#include "platform/ui/UIComponents.h"

namespace tavik::GraphTasks {

// Sets the time scale and the fixed physics step with it. A scale of 0 leaves the step as it was,
// as a step of 0 would stall the physics.
class SetTimeScale final : public platform::ActionTask {
  public:
    static constexpr float kFixedStep = 0.02f;

    platform::BBParameter<float> TimeScale;
    bool ResetOnStop = false;

  protected:
    void OnExecute() override;
    void OnStop() override;
};

// Waits for a click of a UI button, found directly or through a global blackboard variable.
class ButtonClick final : public platform::ActionTask, public platform::LifetimeToken {
  public:
    platform::BBParameter<platform::Ref<platform::Button>> Button;
    platform::BBParameter<std::string> OnClickEvent;
    platform::BBParameter<platform::Ref<varnel::BlackboardKey>> BlackboardKey;
    platform::BBParameter<platform::Ref<varnel::GameObjectCVK>> ButtonGameobjectCVK;
    platform::BBParameter<platform::Ref<varnel::ButtonCVK>> ButtonCVK;

    void OnClick();

  protected:
    void OnExecute() override;
    void OnStop() override;

  private:
    platform::Button* FindButton();
    void Leave();

    platform::Ref<platform::Button> button;
    bool _subscribed = false;
};

// Hands the graph a global blackboard's variable object itself.
class GetBlackboardVariable final : public platform::ActionTask {
  public:
    platform::BBParameter<platform::Ref<varnel::BlackboardKey>> Blackboard;
    platform::BBParameter<platform::Ref<varnel::CustomVariableKey<>>> VariableKey;
    platform::BBParameter<platform::InterfaceRef<varnel::IVariable<>>> SetValue;

  protected:
    void OnExecute() override;
};

// The engine's scaled time since start.
class GetTime final : public platform::ActionTask {
  public:
    platform::BBParameter<float> TimeValue;

  protected:
    void OnExecute() override;
};

// Waits for a game event and passes it on to the graph as a named graph event with its argument.
class GraphGameEventConvertor final : public platform::ActionTask, public platform::LifetimeToken {
  public:
    platform::Ref<tavik::GameEvent> GameEvent;
    platform::BBParameter<std::string> EventName;

    void Send(platform::Object* argument);
    bool EventSent() const { return eventSent; }

  protected:
    void OnExecute() override;
    // Leaves the game event it joined unless it has sent already.
    void OnStop() override;

  private:
    ObjectEvent::DelegateType Handler() {
        return ObjectEvent::DelegateType::Bind<&GraphGameEventConvertor::Send>(*this);
    }

    platform::Ref<tavik::GameEvent> _joined;
    bool eventSent = false;
};

// Raises a game event with an object (none gives null).
class RaiseGameEvent final : public platform::ActionTask {
  public:
    platform::BBParameter<platform::Ref<platform::Object>> ObjectToSend;
    platform::BBParameter<platform::Ref<tavik::GameEvent>> GameEvent;

  protected:
    void OnExecute() override;
};

// Spins an object (the agent's own when none is given) about an axis of its own, for as long as it
// runs.
class Rotate final : public platform::ActionTask {
  public:
    platform::BBParameter<platform::Ref<platform::SceneObject>> GOToRotate;
    platform::BBParameter<float> RotateSpeed;
    platform::Vector3 RotateAxis{0.0f, 1.0f, 0.0f};

    platform::Transform* TransformToRotate() const { return transformToRotate.Get(); }

  protected:
    std::string OnInit() override;
    void OnUpdate() override;

  private:
    platform::Ref<platform::Transform> transformToRotate;
};

}  // namespace tavik::GraphTasks
