/*
 * Stores an event's arguments under its tag before raising the event, so handlers run after the
 * record is updated.
 */
#include "framework/foundation/PositionalEventRegistry.h"

namespace varnel {

void PositionalEventRegistry::NotifyPositionalEvent(const std::string& tag,
                                                    const PositionalEventArgs& arguments) {
    _attackEvents.Set(tag, arguments);
    if (onRegisterFloatEvent.HasSubscribers()) onRegisterFloatEvent.Raise(*this, tag, arguments);
}

}  // namespace varnel
