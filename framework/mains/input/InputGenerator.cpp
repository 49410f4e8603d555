#include "framework/mains/input/InputGenerator.h"

#include <unordered_map>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace varnel {

namespace {
std::unordered_map<const InputKey*, platform::Ref<InputGenerator>>& Registered() {
    static std::unordered_map<const InputKey*, platform::Ref<InputGenerator>> registered;
    static platform::StaticReset::Registration reset([] { registered.clear(); });
    return registered;
}
}  // namespace

void InputGenerator::SetIsActive(bool active) {
    platform::Log::Message(kActiveSet, this);
    const bool was = isActive;
    isActive = active;
    if (was && !active) {
        OnInputDeactivate();
        platform::Log::Message(kActiveSetFalse, this);
    } else if (!was && active) {
        OnInputActivate();
        platform::Log::Message(kActiveSetTrue, this);
    }
}

void InputGenerator::SetInputKey(InputKey* key) {
    InputKey* old = inputKey.Get();
    if (old == key) return;
    inputKey = key;
    if (_onInputKeyChanged) _onInputKeyChanged(old, key);
}

InputGenerator* InputGenerator::FindInputGenerator(InputKey* key) {
    auto& registered = Registered();
    auto it = registered.find(key);
    if (it == registered.end() || !it->second)
        throw platform::KeyNotFoundError("No input generator is registered under the input key.");
    return it->second.Get();
}

void InputGenerator::Awake() {
    InputKey* key = inputKey.Get();
    if (!key) return;
    auto& registered = Registered();
    auto it = registered.find(key);
    // The first generator keeps the key; a later one goes unregistered and says so.
    if (it != registered.end() && it->second && it->second.Get() != this) {
        platform::Log::Error("The input key " + key->Name() + " is already registered by " +
                                 it->second->Name() + "; this input generator is not registered.",
                             this);
        return;
    }
    registered[key] = platform::Ref<InputGenerator>(this);
}

void InputGenerator::OnDestroy() {
    // Only the generator a key names gives it up, so an unregistered twin leaves the key in place,
    // and a key changed since creation does not strand the old registration.
    std::erase_if(Registered(),
                  [this](const auto& entry) { return !entry.second || entry.second.Get() == this; });
}

}  // namespace varnel
