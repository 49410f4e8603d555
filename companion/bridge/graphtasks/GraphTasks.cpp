/*
 * Implements graph actions on time, buttons, blackboard variables, game events and transforms.
 * Most read their parameters through the graph's blackboard in OnExecute and end there; the button
 * and game event tasks instead subscribe and wait for a callback, and Rotate works in OnUpdate.
 * The waiting tasks remember what they joined, so that OnStop can leave it. A required reference
 * that is missing throws NullReferenceError.
 */
#include "companion/bridge/graphtasks/GraphTasks.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace tavik::GraphTasks {

void SetTimeScale::OnExecute() {
    const float scale = TimeScale.Value(Blackboard());
    platform::Time::SetTimeScale(scale);
    // The step shrinks with the scale, 0.5 giving 0.01, so the number of physics steps per real
    // second stays the same.
    if (scale != 0.0f) platform::Time::SetFixedDeltaTime(scale * kFixedStep);
    EndAction(true);
}

void SetTimeScale::OnStop() {
    // Ending the action also brings it here, so with ResetOnStop the scale is back at 1 once
    // Execute returns.
    if (!ResetOnStop) return;
    platform::Log::Message("Reset works");
    platform::Time::SetTimeScale(1.0f);
    platform::Time::SetFixedDeltaTime(kFixedStep);
}

// Tries the direct parameter, then the global variables, then the button kept from an earlier run.
// On a first run with nothing set that last one is empty, and OnExecute throws.
platform::Button* ButtonClick::FindButton() {
    platform::IGraphBlackboard* blackboard = Blackboard();
    if (platform::Button* direct = Button.Value(blackboard).Get()) return direct;
    const varnel::ButtonCVK* buttonKey = ButtonCVK.Value(blackboard).Get();
    const varnel::GameObjectCVK* objectKey = ButtonGameobjectCVK.Value(blackboard).Get();
    if (buttonKey || objectKey) {
        const varnel::BlackboardKey* board = BlackboardKey.Value(blackboard).Get();
        if (!board) throw platform::NullReferenceError("ButtonClick names no global blackboard");
        // The button key wins when both keys are set. If its variable is missing the result is
        // null; the object key is not tried.
        if (buttonKey) {
            auto* variable = buttonKey->GetGlobal(*board);
            return variable ? variable->Value().Get() : nullptr;
        }
        auto* variable = objectKey->GetGlobal(*board);
        platform::SceneObject* object = variable ? variable->Value().Get() : nullptr;
        return object ? object->GetComponent<platform::Button>() : nullptr;
    }
    return button.Get();
}

void ButtonClick::OnExecute() {
    platform::Button* value = Button.Value(Blackboard()).Get();
    platform::Log::Message("Button value : " +
                           (value ? value->GetSceneObject()->Name() + " (Button)" : std::string()));
    // Must come before button is reassigned, because Leave unsubscribes from the button currently
    // held.
    Leave();
    button = FindButton();
    if (!button) throw platform::NullReferenceError("ButtonClick found no button");
    button->onClick().Add<&ButtonClick::OnClick>(*this);
    _subscribed = true;
}

void ButtonClick::OnClick() {
    const std::string name = OnClickEvent.Value(Blackboard());
    if (!name.empty()) SendEvent(name);
    EndAction(true);
    // Does nothing if ending the action has already led to OnStop, as the flag is cleared by then.
    Leave();
}

void ButtonClick::Leave() {
    if (_subscribed && button) button->onClick().Remove<&ButtonClick::OnClick>(*this);
    _subscribed = false;
}

void ButtonClick::OnStop() { Leave(); }

void GetBlackboardVariable::OnExecute() {
    // The parameter named Blackboard hides the base method, hence the qualified call.
    const varnel::BlackboardKey* board = Blackboard.Value(this->GraphTask::Blackboard()).Get();
    const varnel::CustomVariableKey<>* key = VariableKey.Value(this->GraphTask::Blackboard()).Get();
    if (!board || !key)
        throw platform::NullReferenceError("GetBlackboardVariable names no blackboard or key");
    varnel::IVariable<>& variable = varnel::GlobalBlackboardKeeper::GetVariableBoxed(*board, *key);
    SetValue.SetValue(this->GraphTask::Blackboard(), platform::InterfaceRef<varnel::IVariable<>>(&variable));
    EndAction(true);
}

void GetTime::OnExecute() {
    TimeValue.SetValue(Blackboard(), platform::Time::Time());
    EndAction(true);
}

void GraphGameEventConvertor::OnExecute() {
    if (!GameEvent) throw platform::NullReferenceError("GraphGameEventConvertor has no game event");
    GameEvent->AddInstantListener(Handler());
    // Remembers the event actually joined, so leaving reaches it even if GameEvent is reassigned
    // meanwhile.
    _joined = GameEvent;
    eventSent = false;
}

void GraphGameEventConvertor::Send(platform::Object* argument) {
    // Leaves before sending, so a raise set off by the graph event is not heard again. The action
    // keeps running afterwards.
    if (tavik::GameEvent* joined = _joined.Get()) joined->RemoveInstantListener(Handler());
    _joined = nullptr;
    eventSent = true;
    SendEvent(EventName.Value(Blackboard()), platform::Boxed(platform::Ref<platform::Object>(argument)));
}

void GraphGameEventConvertor::OnStop() {
    if (eventSent) return;
    if (tavik::GameEvent* joined = _joined.Get()) joined->RemoveInstantListener(Handler());
    _joined = nullptr;
}

void RaiseGameEvent::OnExecute() {
    tavik::GameEvent* raised = GameEvent.Value(Blackboard()).Get();
    if (!raised) throw platform::NullReferenceError("RaiseGameEvent has no game event");
    raised->Raise(ObjectToSend.Value(Blackboard()).Get());
    EndAction(true);
}

// Picks the transform once, so OnUpdate does not follow later changes to GOToRotate. With neither
// an object nor an agent it sets nothing, and OnUpdate throws if no transform is held.
std::string Rotate::OnInit() {
    platform::SceneObject* chosen = GOToRotate.Value(Blackboard()).Get();
    if (chosen) {
        transformToRotate = &chosen->GetTransform();
    } else if (platform::Behaviour* agent = Agent()) {
        transformToRotate = agent->GetTransform();
    }
    return {};
}

void Rotate::OnUpdate() {
    platform::Transform* transform = transformToRotate.Get();
    if (!transform) throw platform::NullReferenceError("Rotate has nothing to turn");
    const float angle = RotateSpeed.Value(Blackboard()) * platform::Time::DeltaTime();
    // Multiplying on the right turns about the object's own axis. At 90 degrees per second, a 0.25
    // second frame adds 22.5 degrees.
    transform->SetLocalRotation(transform->LocalRotation() *
                                platform::Quaternion::AngleAxis(angle, RotateAxis));
}

}  // namespace tavik::GraphTasks
