#pragma once

#include "framework/states/MonoStateComponent.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct EmptyStateAuthored {
    bool _finishOnEnter = false;
};

// The ready-made state that does nothing, or finishes as soon as it is entered.
class EmptyState : public platform::Cloneable<EmptyState, MonoStateComponent>, public EmptyStateAuthored {
  protected:
    void OnAnyEnter() override {
        MonoStateComponent::OnAnyEnter();
        if (_finishOnEnter) FinishIfNot();
    }
};

}  // namespace varnel
