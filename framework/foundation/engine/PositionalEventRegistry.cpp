#include "framework/foundation/engine/PositionalEventRegistry.h"

#include "platform/core/RefMap.h"

namespace varnel {

void PositionalEventRegistry::NotifyPositionalEvent(const std::string& tag,
                                                    const PositionalEventArgs& arguments) {
    _attackEvents.Set(tag, arguments);
    if (_onRegisterFloatEvent.HasSubscribers()) _onRegisterFloatEvent.Raise(*this, tag, arguments);
}

void PositionalEventRegistry::RemapRefs(const platform::RefMap& map) {
    auto* main = dynamic_cast<platform::Object*>(_ownerMain.Get());
    if (auto* copy = dynamic_cast<IMainBehaviour*>(map.Find(main))) _ownerMain = copy;
}

}  // namespace varnel
