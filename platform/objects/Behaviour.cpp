#include "platform/objects/Behaviour.h"

#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/World.h"

namespace platform {

Behaviour::Behaviour() { _isBehaviour = true; }
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), _enabled(other._enabled), _calls(other._calls) {
    _isBehaviour = true;
}
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    detail::EngineScope scope;
    RefreshEnabled();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    SceneObject* object = GetSceneObject();
    World* world = GetWorld();
    if (!world || !object->ActiveInHierarchy() || _destroying || IsDestroyed()) {
        Log::Error("A routine cannot start because the object '" + Name() + "' is inactive", this);
        return {};
    }
    // The first stretch runs here and may destroy this very object.
    detail::EngineScope scope;
    return world->Routines().Start(*this, std::move(routine), true);
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (World* world = GetWorld()) world->Routines().Stop(handle);
}

void Behaviour::StopRoutine(const Routine& routine) {
    if (World* world = GetWorld()) world->Routines().Stop(routine);
}

void Behaviour::StopAllRoutines() {
    if (World* world = GetWorld()) world->StopRoutines(*this);
}

void Behaviour::RunAwake() {
    if (_awoken) return;
    // Marked first: a component destroyed during its own Awake still gets its OnDestroy.
    _awoken = true;
    detail::InvokeCallback(this, [this] { Awake(); });
}

void Behaviour::RunRelease() {
    if (_released) return;
    _released = true;
    if (!(_calls & kRelease)) return;
    detail::InvokeCallback(this, [this] { OnRelease(); });
}

void Behaviour::RefreshEnabled() {
    detail::EngineScope scope;
    SceneObject* object = GetSceneObject();
    RefreshEnabled(object ? object->GetWorld() : nullptr);
}

void Behaviour::RefreshEnabled(World* world) {
    SceneObject* object = GetSceneObject();
    bool wanted =
        _enabled && _awoken && !_destroying && !IsDestroyed() && object && object->ActiveInHierarchy();
    if (wanted == _enableDelivered) return;
    _enableDelivered = wanted;
    // Only behaviours with per-frame calls, or not yet queued for their Start, are listed with the
    // world.
    bool listed = (_calls & kPhaseCalls) != 0;
    if (wanted) {
        if (world && (listed || !(_started || _startQueued))) world->Enlist(*this);
        detail::InvokeInScope(this, [this] { OnEnable(); });
    } else {
        if (world && listed) world->Delist(*this);
        detail::InvokeInScope(this, [this] { OnDisable(); });
    }
}

void Behaviour::DeliverSwitch(SceneObject& object, Component* const* begin, Component* const* end) {
    World* world = object.GetWorld();
    for (Component* const* at = begin; at != end; ++at) {
        Behaviour* behaviour = Of(*at);
        if (!behaviour || behaviour->IsDestroyed()) continue;
        // A callback may have switched the object again; follow its state as it is now.
        if (object.ActiveInHierarchy()) {
            if (!behaviour->_awoken) behaviour->RunAwake();
            behaviour->RefreshEnabled(world);
        } else {
            behaviour->RefreshEnabled(world);
            if (world) world->StopRoutines(*behaviour);
        }
    }
}

}  // namespace platform
