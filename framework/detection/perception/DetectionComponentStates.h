/*
 * Keeps a signaling list in step with a detection component for as long as a state is entered. On
 * entering, the shared base resolves its two fields, starts the component and subscribes to its
 * master events. Each event passes its arguments through the derived class's ElementOf, which
 * picks the main or the scene object to add or remove. On leaving, the subscriptions come off
 * before the component is stopped.
 */
#pragma once

#include "framework/detection/DetectionKeys.h"
#include "framework/fields/VarField.h"
#include "framework/mains/keys/MainListKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

template <class TListKey>
struct DetectionComponentStateAuthored {
    VarField<DetectionComponentCVK, platform::Ref<DetectionComponent>> _detectionComponent;
    VarField<TListKey, typename TListKey::TList> _detectedList;
};

// While entered, runs a detection component and copies its confirmed masters into a list: the
// mains (DetectionComponentState) or the scene objects (DetectionComponentGameObjectState). The
// exits raised by the stop on leaving are not heard, so the list keeps what it held.
template <class Derived, class TListKey>
class BasicDetectionComponentState : public platform::Cloneable<Derived, MonoStateComponent>,
                                     public DetectionComponentStateAuthored<TListKey> {
  public:
    BasicDetectionComponentState() = default;
    // Copies the base state and the authored fields only; _component starts at its default in the
    // copy and is filled by the copy's own OnActorEnter.
    BasicDetectionComponentState(const BasicDetectionComponentState& o)
        : platform::Cloneable<Derived, MonoStateComponent>(o), DetectionComponentStateAuthored<TListKey>(o) {}

  protected:
    void OnActorEnter() override {
        MonoStateComponent::OnActorEnter();
        IVariableBlackboard* board = this->VariableBlackboard();
        this->_detectedList.Get(board);
        this->_detectionComponent.Get(board);
        // Held in a member so that OnActorExit unsubscribes from and stops the component that was
        // entered, even if the variable names another one by then.
        _component = this->_detectionComponent.Variable() ? this->_detectionComponent.Value() : nullptr;
        DetectionComponent* component = _component.Get();
        if (!component) return;
        component->BeginIfNot();
        component->onMasterEnter().template Add<&BasicDetectionComponentState::OnMasterEnter>(*this);
        component->onMasterExit().template Add<&BasicDetectionComponentState::OnMasterExit>(*this);
    }
    void OnActorExit() override {
        MonoStateComponent::OnActorExit();
        DetectionComponent* component = _component.Get();
        if (!component) return;
        component->onMasterEnter().template Remove<&BasicDetectionComponentState::OnMasterEnter>(*this);
        component->onMasterExit().template Remove<&BasicDetectionComponentState::OnMasterExit>(*this);
        component->StopIfNot();
    }

  private:
    // Looked up on every event, so a list swapped in the variable takes effect at once. Without a
    // variable the result is an empty handle, which both handlers test before use.
    typename TListKey::TList List() {
        return this->_detectedList.Variable() ? this->_detectedList.Value() : typename TListKey::TList();
    }
    void OnMasterEnter(const DetectionArgs& args) {
        const auto element = Derived::ElementOf(args);
        const auto list = List();
        // A null element and one already listed are skipped, so an element that enters twice is
        // held once and a single exit clears it.
        if (list && element.Get() && !list->Contains(element)) list->Add(element);
    }
    void OnMasterExit(const DetectionArgs& args) {
        const auto element = Derived::ElementOf(args);
        const auto list = List();
        if (list && list->Contains(element)) list->Remove(element);
    }

    platform::Ref<DetectionComponent> _component;
};

class DetectionComponentState final
    : public BasicDetectionComponentState<DetectionComponentState, SignalingListIMainBehaviourCVK> {
  public:
    static platform::InterfaceRef<IMainBehaviour> ElementOf(const DetectionArgs& args) {
        return args.OtherMain;
    }
};

class DetectionComponentGameObjectState final
    : public BasicDetectionComponentState<DetectionComponentGameObjectState, SignalingListGameObjectCVK> {
  public:
    static platform::Ref<platform::SceneObject> ElementOf(const DetectionArgs& args) {
        return args.OtherGameObject;
    }
};

}  // namespace varnel
