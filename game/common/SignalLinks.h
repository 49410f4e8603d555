#pragma once

#include "framework/events/EventSignalContainer.h"
#include "platform/core/Ref.h"

// The shell's authored signals are optional: an unset one is neither raised nor listened to.
namespace qv::SignalLinks {

inline void Raise(const platform::Ref<varnel::EventSignalContainer>& signal) {
    if (signal) signal->Raise();
}

inline void Listen(const platform::Ref<varnel::EventSignalContainer>& signal,
                   const varnel::EventAction& action, bool add) {
    if (!signal) return;
    if (add) {
        signal->Register(action);
    } else {
        signal->Unregister(action);
    }
}

}  // namespace qv::SignalLinks
