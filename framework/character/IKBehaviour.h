#pragma once

#include "platform/objects/Behaviour.h"

namespace varnel {

struct IKBehaviourAuthored {
    float _weight = 1.0f;
    float _verticalWeight = 1.0f;
    float _horizontalWeight = 1.0f;
    // Runs itself after each frame; otherwise only an outside driver runs it.
    bool _selfLateUpdate = false;
};

// Base of the IK behaviours that authored content supplies, with their weights.
class IKBehaviour : public platform::Behaviour, public IKBehaviourAuthored {
  public:
    float Weight() const { return _weight; }
    void SetWeight(float value) { _weight = value; }
    float VerticalWeight() const { return _verticalWeight; }
    void SetVerticalWeight(float value) { _verticalWeight = value; }
    float HorizontalWeight() const { return _horizontalWeight; }
    void SetHorizontalWeight(float value) { _horizontalWeight = value; }

    // For an external driver.
    void UpdateBehaviour() { OnUpdate(); }
    void LateUpdate() override {
        if (_selfLateUpdate) OnUpdate();
    }

  protected:
    IKBehaviour() = default;
    IKBehaviour(const IKBehaviour& o) : platform::Behaviour(o), IKBehaviourAuthored(o) {}

    virtual void OnUpdate() = 0;
};

}  // namespace varnel
