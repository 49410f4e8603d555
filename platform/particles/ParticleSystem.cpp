/*
 * Runs a particle system as timers and flags alone: a run clock, a playing flag and the time its
 * particles still have left. Start may begin a run, Update advances the clock and ends a
 * non-looping run through the same Stop that callers use, so both ways notify handlers alike.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/core/InterfaceCast.h"
#include "platform/core/Lifetime.h"
#include "platform/objects/ComponentSnapshot.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/rendering/Renderer.h"

namespace platform {

void ParticleSystem::Play() {
    if (!_playing) _time = 0.0f;
    _playing = true;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    const bool clear = behavior == ParticleSystemStopBehavior::StopEmittingAndClear;
    // Comes before the playing check, so a clear still works on a system that has already stopped.
    if (clear) _lingering = 0.0f;
    if (!_playing) return;
    // Cleared before the handlers run, so a handler that calls Stop again returns early instead of
    // notifying twice.
    _playing = false;
    if (!clear) _lingering = _startLifetime;
    if (_stopAction != ParticleSystemStopAction::Callback) return;
    // A handler may destroy another: it keeps its memory until they have all been called.
    detail::EngineScope scope;
    const ComponentSnapshot components(*GetSceneObject());
    for (Component* component : components) {
        if (component->IsDestroyed()) continue;
        if (auto* handler = InterfaceCast<IParticleSystemStoppedHandler>(component))
            detail::InvokeCallback(this, [handler] { handler->OnParticleSystemStopped(); });
    }
}

void ParticleSystem::Start() {
    if (_playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (!_playing) {
        // May end slightly below zero, which is why IsStopped tests for zero or less.
        if (_lingering > 0.0f) _lingering -= Time::DeltaTime();
        return;
    }
    _time += Time::DeltaTime();
    if (!_loop && _time >= _duration) {
        _time = _duration;
        Stop();
    }
}

void ParticleSystem::RemapRefs(const RefMap& map) {
    Behaviour::RemapRefs(map);
    map.RemapInPlace(_shape.meshRenderer);
    map.RemapInPlace(_shape.skinnedMeshRenderer);
}

}  // namespace platform
