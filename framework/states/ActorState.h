#pragma once

#include "framework/foundation/pools/PoolableScriptableObject.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

// A state that lives in a data asset: every user enters its own pooled clone, so one authored
// asset serves any number of mains at once.
class ActorState : public PoolableScriptableObject {
  public:
    // Takes the main the state runs for and starts it unfinished.
    void CheckoutEnter(IMainBehaviour* main) {
        _main = main;
        _isFinished = false;
    }
    // The main of the last entry; none before one, or once it is gone.
    IMainBehaviour* Main() const { return _main.Get(); }
    bool IsFinished() const { return _isFinished; }
    // Does nothing when already finished.
    void Finish() {
        if (_isFinished) return;
        _isFinished = true;
        onStateFinish.Raise(this);
    }

    platform::Event<ActorState*> onStateFinish;

  protected:
    ActorState() = default;
    ActorState(const ActorState& other) : PoolableScriptableObject(other) {}

    // A clone given back to its pool is no longer finished.
    void OnCheckoutReturn() override {
        PoolableScriptableObject::OnCheckoutReturn();
        _isFinished = false;
    }

  private:
    platform::InterfaceRef<IMainBehaviour> _main;
    bool _isFinished = false;
};

}  // namespace varnel
