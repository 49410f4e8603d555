#pragma once

#include <string>

#include "platform/core/Type.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// Common base of the assets that name commands sent to objects.
class BaseActionKey : public platform::DataAsset {
  public:
    bool CanDebug() const { return _canDebug; }

    // Authored.
    bool _canDebug = false;
};

// Names a command whose targets take the arguments T...; ActionKey<> takes none. Keys compare by
// identity.
template <class... T>
class ActionKey : public BaseActionKey {};

// Accepts action keys sent to its object.
class IActionKeyInvokable {
  public:
    PLATFORM_INTERFACE(IActionKeyInvokable);
    virtual ~IActionKeyInvokable() = default;
    virtual void Invoke(ActionKey<>& key) = 0;
};

// Names an animation event.
class AnimationEventKey : public platform::DataAsset {
  public:
    const std::string& EventName() const { return _eventName; }

    // Authored.
    std::string _eventName;
};

}  // namespace varnel
