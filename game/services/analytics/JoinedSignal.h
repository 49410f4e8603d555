#pragma once

#include "framework/events/EventSignal.h"
#include "framework/events/EventSignalContainer.h"
#include "platform/core/Ref.h"

namespace qv {

// The one signal a component joined with one action: joining again leaves it first, so a handler is
// never added twice, and leaving drops that registration whatever the authored field holds by then.
// Run-time state: a copy starts unjoined; destruction leaves.
class JoinedSignal {
  public:
    JoinedSignal() = default;
    JoinedSignal(const JoinedSignal&) {}
    JoinedSignal& operator=(const JoinedSignal&) = delete;
    ~JoinedSignal() { Leave(); }

    void Join(varnel::EventSignalContainer* signal, const varnel::EventAction& action) {
        Leave();
        if (!signal) return;
        signal->Register(action);
        _signal = signal;
        _action = action;
    }
    template <auto Method, class Owner>
    void Join(varnel::EventSignalContainer* signal, Owner& owner) {
        Join(signal, varnel::EventAction::Bind<Method>(owner));
    }
    void Leave() {
        if (varnel::EventSignalContainer* signal = _signal.Get()) signal->Unregister(_action);
        _signal = nullptr;
    }
    bool IsJoined() const { return static_cast<bool>(_signal); }

  private:
    platform::Ref<varnel::EventSignalContainer> _signal;
    varnel::EventAction _action;
};

}  // namespace qv
