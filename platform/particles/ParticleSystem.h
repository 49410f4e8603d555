#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace platform {

class MeshRenderer;
class SkinnedMeshRenderer;

// What a particle system does when it has stopped; Callback notifies the components of its object.
enum class ParticleSystemStopAction { None, Callback };

// Whether the particles already out live on after a stop or are cleared with it.
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// Components that want to hear that the particle system of their object has stopped.
class IParticleSystemStoppedHandler {
  public:
    virtual ~IParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// Where particles are born: on the surface of a renderer's mesh when one of the sources is set.
struct ParticleSystemShape {
    Ref<MeshRenderer> meshRenderer;
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
};

// A headless particle emitter: it plays for its duration (or for ever when looping) and stops when
// told or when a non-looping run ends. Nothing is simulated or drawn.
class ParticleSystem final : public Cloneable<ParticleSystem> {
  public:
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    ParticleSystemStopAction StopAction() const { return _stopAction; }
    void SetStopAction(ParticleSystemStopAction action) { _stopAction = action; }
    // How long each particle lives, in seconds.
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    // How strongly gravity pulls the particles (1 = full gravity, 0 = none).
    float GravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float value) { _gravityModifier = value; }

    bool IsPlaying() const { return _playing; }
    // Seconds into the current run.
    float Time() const { return _time; }
    void Play();
    // Stops a playing system; with the Callback stop action the object's handlers hear of it. The
    // particles out live on for their lifetime unless cleared (a clear also ends those of an
    // earlier stop).
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Not playing and no particle left alive.
    bool IsStopped() const { return !_playing && _lingering <= 0.0f; }

    ParticleSystemShape& Shape() { return _shape; }
    const ParticleSystemShape& Shape() const { return _shape; }

    void Start() override;
    void Update() override;
    // A copy's mesh sources point into the copy when they pointed into the original's hierarchy.
    void RemapRefs(const RefMap& map) override;

  private:
    ParticleSystemShape _shape;
    float _duration = 5.0f;
    bool _loop = true;
    bool _playOnAwake = true;
    ParticleSystemStopAction _stopAction = ParticleSystemStopAction::None;
    float _startLifetime = 5.0f;
    float _gravityModifier = 0.0f;
    bool _playing = false;
    float _time = 0.0f;
    // Seconds the particles of the last run still live after its stop.
    float _lingering = 0.0f;
};

}  // namespace platform
