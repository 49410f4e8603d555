#pragma once

#include <string>

#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"

namespace varnel {

// What an author sets on a configured-update field.
struct ConfiguredUpdateFieldAuthored {
    platform::Ref<GenericKey> _updateKey;
    std::string _updateName;
};

// A state component's registration in one update slot of its main's handler, made on enter and
// undone on exit; registering twice or undoing an absent registration does nothing.
class ConfiguredUpdateField : public ConfiguredUpdateFieldAuthored {
  public:
    ConfiguredUpdateField() = default;
    ConfiguredUpdateField(const ConfiguredUpdateField& other) : ConfiguredUpdateFieldAuthored(other) {}
    ConfiguredUpdateField& operator=(const ConfiguredUpdateField& other) {
        ConfiguredUpdateFieldAuthored::operator=(other);
        return *this;
    }

    bool IsRegistered() const { return _isRegistered; }
    void RegisterUpdate(MonoStateComponent& stateComponent, const platform::Delegate<void()>& callback) {
        if (_isRegistered) return;
        stateComponent.RegisterConfiguredUpdate(SlotID(), _updateName, callback);
        _isRegistered = true;
    }
    void UnregisterUpdate(MonoStateComponent& stateComponent, const platform::Delegate<void()>& callback) {
        if (!_isRegistered) return;
        stateComponent.UnregisterConfiguredUpdate(SlotID(), callback);
        _isRegistered = false;
    }

  private:
    std::string SlotID() const {
        const GenericKey* key = _updateKey.Get();
        return key ? key->ID() : std::string();
    }

    bool _isRegistered = false;
};

}  // namespace varnel
