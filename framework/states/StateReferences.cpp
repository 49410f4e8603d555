/*
 * Finds state components on scene objects and turns an interface-typed state into text and back.
 * Serialize and Deserialize pass through one saved record holding either an engine object or a
 * plain state, and Deserialize uses that to choose the slot's holder. KespState::SetMonoState uses
 * the two component lookups to fill its cached reference.
 */
#include "framework/states/StateReferences.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "framework/foundation/serialization/VSerialization.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace detail {

// The saved form of an interface state: an engine object goes into the object list, a plain state
// is written by its registered class.
struct SavedInterfaceState {
    platform::Ref<platform::Object> object;
    std::shared_ptr<IActorState> plain;
};

void to_json(nlohmann::json& j, const SavedInterfaceState& saved) {
    j = nlohmann::json{{"object", saved.object}, {"plain", saved.plain}};
}

void from_json(const nlohmann::json& j, SavedInterfaceState& saved) {
    // Both keys must be present, as at() throws on a missing one; to_json writes both even when a
    // side is null.
    j.at("object").get_to(saved.object);
    j.at("plain").get_to(saved.plain);
}

}  // namespace detail

using detail::SavedInterfaceState;

IActorState* VStateExtensions::FirstStateOn(const platform::Transform* transform) {
    if (!transform) return nullptr;
    return transform->GetSceneObject()->GetComponent<IActorState>();
}

MonoStateComponent* VStateExtensions::LastStateWithKey(const platform::Transform* transform,
                                                       const std::string& key) {
    if (!transform) return nullptr;
    MonoStateComponent* found = nullptr;
    // The scan runs to the end so that a later match replaces an earlier one: with keys "a", "b",
    // "a", asking for "a" gives the third component.
    for (MonoStateComponent* state : transform->GetSceneObject()->GetComponents<MonoStateComponent>()) {
        if (state->StateKey() == key) found = state;
    }
    return found;
}

void InterfaceStateSlot::Serialize(std::vector<platform::Ref<platform::Object>>& objects,
                                   std::string& json) const {
    SavedInterfaceState saved;
    IActorState* state = Get();
    // The engine object test comes first, so such a state is saved as a reference and not by
    // value. An empty slot passes all three tests and saves two nulls.
    if (auto* object = dynamic_cast<platform::Object*>(state)) {
        saved.object = object;
    } else if (_owned) {
        saved.plain = _owned;
    } else if (state) {
        // A held plain state is written as it stands; it reads back as a state of its own.
        saved.plain = std::shared_ptr<IActorState>(std::shared_ptr<IActorState>(), state);
    }
    VSerialization::SerializeValue(saved, objects, json);
}

void InterfaceStateSlot::Deserialize(const std::vector<platform::Ref<platform::Object>>& objects,
                                     const std::string& json) {
    if (json.empty()) return;
    SavedInterfaceState saved;
    VSerialization::DeserializeValue(saved, objects, json);
    if (saved.plain) {
        Set(std::move(saved.plain));
    } else {
        // Reached with a null object too, so a saved empty slot clears this one, unlike an empty
        // text.
        Set(dynamic_cast<IActorState*>(saved.object.Get()));
    }
}

void KespState::SetMonoState() {
    const platform::Transform* transform = _transform.Get();
    if (!transform) return;
    if (_monoStateFindMethod == MonoStateFindMethod::Transform) {
        // This assigns even a null result, dropping the earlier reference, while a failed key
        // search keeps it. Serialized matches neither case and leaves _monoState as given.
        _monoState = dynamic_cast<MonoStateComponent*>(VStateExtensions::FirstStateOn(transform));
    } else if (_monoStateFindMethod == MonoStateFindMethod::Key) {
        if (MonoStateComponent* found = VStateExtensions::LastStateWithKey(transform, _stateKey))
            _monoState = found;
    }
}

}  // namespace varnel
