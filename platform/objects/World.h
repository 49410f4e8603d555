#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class Behaviour;
class PhysicsWorld;
class Physics2DWorld;
class Object;
class RoutineScheduler;
class Scene;
class SceneManager;

// The running game: scenes and their objects, time, the frame loop and deferred destruction.
// One world is current at a time; static services (Time, scene management, finding objects) read it.
//
// Step(dt) runs one frame:
//   1. scene loads and unloads that were requested asynchronously;
//   2. Start of every component enabled since the last frame (before any of its per-frame calls);
//   3. fixed steps while the accumulated scaled time allows (0.02 s each by default, at most what
//      the maximum delta time allows per frame): FixedUpdate, then fixed-step routines;
//   4. Update, then routines waiting for the next frame or for time;
//   5. LateUpdate, then end-of-frame routines;
//   6. deferred destruction that has fallen due.
// Per-frame callbacks run in the order the components were enabled.
//
// Playing: Destroy is deferred while the world is playing, immediate otherwise. A world starts out
// not playing; the first Step (or SetPlaying(true)) makes it play.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world, or nullptr. The first world created becomes current.
    static World* Current();
    void MakeCurrent();

    void Step(float deltaTime);

    bool IsPlaying() const { return _playing; }
    void SetPlaying(bool playing) { _playing = playing; }
    bool IsQuitting() const { return _quitting; }

    // Sends OnApplicationPause(paused) to every live component.
    void NotifyPause(bool paused);
    // Sends OnApplicationQuit to every live component, then destroys every object; the world stops
    // playing.
    void Quit();

    SceneManager& Scenes() { return *_scenes; }
    RoutineScheduler& Routines() { return *_routines; }

    // Time as Time:: reports it for this world.
    float DeltaTime() const;
    float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    float Time() const;
    float UnscaledTime() const { return static_cast<float>(_unscaledTime); }
    float FixedTime() const { return static_cast<float>(_fixedTime); }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float step);
    // The longest frame the world accounts for; longer frames are cut to it.
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds);
    int FrameCount() const { return _frameCount; }
    bool InFixedStep() const { return _inFixedStep; }
    float RealtimeSinceStartup() const;

    // Global gravity, bodies and colliders; stepped once per fixed step, after FixedUpdate.
    PhysicsWorld& Physics() { return *_physics; }
    Physics2DWorld& Physics2D() { return *_physics2d; }

    // Destroys `object` at the end of the frame once `delay` seconds of scaled time have passed.
    void DestroyLater(Object& object, float delay);

    // Scene objects alive in the loaded scenes (the persistent one included).
    size_t ObjectCount() const;

  private:
    friend class Behaviour;
    friend class SceneManager;
    friend class SceneObject;
    friend struct ObjectOps;

    // A per-frame list: behaviour addresses in enable order. An entry with the low bit set is
    // skipped by the pass: a hole (kHole) or a behaviour still waiting for its Start, so the pass
    // tests one bit per entry and reads nothing else before the call.
    struct CallList {
        std::vector<uintptr_t> items;
        size_t holes = 0;
        int walking = 0;
    };
    static constexpr uintptr_t kWaiting = 1;
    static constexpr uintptr_t kHole = kWaiting;
    struct PendingDestroy {
        Ref<Object> object;
        double dueTime;
    };

    // A behaviour enters the per-frame lists when its OnEnable is delivered and leaves them on OnDisable.
    void Enlist(Behaviour& behaviour);
    void Delist(Behaviour& behaviour);
    // A behaviour being destroyed leaves the frame lists and the start queue, and its routines stop.
    void Retire(Behaviour& behaviour);
    void RunStarts();
    void RunCalls(int phase);
    template <int Phase>
    void RunPhase(CallList& list);
    void Compact(CallList& list, int phase);
    // Its per-frame entries now call it: its Start has run.
    void MarkStarted(Behaviour& behaviour);
    void RunDueDestroys();
    // Every call into the routine scheduler goes through these.
    void StopRoutines(Behaviour& owner);
    void ResumeRoutines(int phase);
    template <class F>
    void ForEachLiveBehaviour(F&& visit);

    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<Physics2DWorld> _physics2d;
    std::unique_ptr<SceneManager> _scenes;
    CallList _calls[3];
    // Behaviours waiting for their Start; a destroyed one leaves an empty entry.
    std::vector<Behaviour*> _startQueue;
    bool _runningStarts = false;
    std::vector<PendingDestroy> _pendingDestroys;

    double _deltaTime = 0;
    double _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    double _fixedTime = 0;
    double _fixedAccumulator = 0;
    float _timeScale = 1.0f;
    float _fixedDeltaTime = 0.02f;
    float _maximumDeltaTime = 1.0f / 3.0f;
    int _frameCount = 0;
    bool _inFixedStep = false;
    bool _playing = false;
    bool _quitting = false;
    std::chrono::steady_clock::time_point _startedAt;
};

}  // namespace platform
