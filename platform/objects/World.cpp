#include "platform/objects/World.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.h"
#include "platform/core/Lifetime.h"
#include "platform/io/Prefs.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {

namespace {
World*& CurrentWorld() {
    static World* current = nullptr;
    return current;
}
// Accumulated fixed time may fall short of a step by rounding only.
constexpr double kStepTolerance = 1e-6;
}  // namespace

World::World() : _startedAt(std::chrono::steady_clock::now()) {
    if (!CurrentWorld()) CurrentWorld() = this;
    _routines = std::make_unique<RoutineScheduler>();
    _physics = std::make_unique<PhysicsWorld>();
    _scenes = std::make_unique<SceneManager>(*this);
}

World::~World() {
    {
        World* previous = CurrentWorld();
        CurrentWorld() = this;
        _playing = false;
        _scenes->DestroyAll();
        CurrentWorld() = previous;
    }
    if (CurrentWorld() == this) CurrentWorld() = nullptr;
}

World* World::Current() { return CurrentWorld(); }

void World::MakeCurrent() { CurrentWorld() = this; }

float World::DeltaTime() const { return static_cast<float>(_inFixedStep ? _fixedDeltaTime : _deltaTime); }

float World::Time() const { return static_cast<float>(_inFixedStep ? _fixedTime : _time); }

void World::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale))
        throw ArgumentError("Time scale must be a finite value of 0 or more");
    _timeScale = scale;
}

void World::SetFixedDeltaTime(float step) {
    if (!(step > 0.0f) || !std::isfinite(step)) throw ArgumentError("The fixed step must be positive");
    _fixedDeltaTime = step;
}

void World::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds))
        throw ArgumentError("The maximum delta time must be positive");
    _maximumDeltaTime = seconds;
}

float World::RealtimeSinceStartup() const {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - _startedAt).count();
}

void World::Step(float deltaTime) {
    if (_quitting) return;
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime)) deltaTime = 0.0f;
    World* previous = CurrentWorld();
    CurrentWorld() = this;
    _playing = true;
    detail::EngineScope scope;

    ++_frameCount;
    _unscaledDeltaTime = std::min(deltaTime, _maximumDeltaTime);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    _routines->BeginFrame(RoutineClock{Time(), UnscaledTime(), _frameCount});

    _scenes->Advance();
    RunStarts();

    _fixedAccumulator += _deltaTime;
    while (_timeScale > 0.0f && _fixedAccumulator + kStepTolerance >= _fixedDeltaTime) {
        _fixedAccumulator -= _fixedDeltaTime;
        _fixedTime += _fixedDeltaTime;
        _inFixedStep = true;
        RunCalls(Behaviour::kFixedPhase);
        _physics->Step(_fixedDeltaTime);
        ResumeRoutines(Behaviour::kFixedPhase);
        _inFixedStep = false;
    }
    if (_fixedAccumulator < 0) _fixedAccumulator = 0;

    RunCalls(Behaviour::kUpdatePhase);
    ResumeRoutines(Behaviour::kUpdatePhase);
    RunCalls(Behaviour::kLatePhase);
    ResumeRoutines(Behaviour::kLatePhase);
    RunDueDestroys();

    if (previous) CurrentWorld() = previous;
}

void World::Enlist(Behaviour& behaviour) {
    static constexpr uint8_t kPhaseCall[3] = {Behaviour::kFixedUpdate, Behaviour::kUpdate,
                                              Behaviour::kLateUpdate};
    for (int phase = 0; phase < 3; ++phase) {
        if (!(behaviour._calls & kPhaseCall[phase]) || behaviour._slots[phase] >= 0) continue;
        CallList& list = _calls[phase];
        behaviour._slots[phase] = static_cast<int>(list.items.size());
        list.items.push_back(&behaviour);
    }
    if (!behaviour._started && !behaviour._startQueued) {
        behaviour._startQueued = true;
        _startQueue.emplace_back(&behaviour);
    }
}

void World::Delist(Behaviour& behaviour) {
    for (int phase = 0; phase < 3; ++phase) {
        int slot = behaviour._slots[phase];
        if (slot < 0) continue;
        CallList& list = _calls[phase];
        list.items[static_cast<size_t>(slot)] = nullptr;
        ++list.holes;
        behaviour._slots[phase] = -1;
    }
}

void World::Compact(CallList& list, int phase) {
    if (list.holes == 0 || list.walking > 0) return;
    size_t kept = 0;
    for (Behaviour* behaviour : list.items) {
        if (!behaviour) continue;
        behaviour->_slots[phase] = static_cast<int>(kept);
        list.items[kept++] = behaviour;
    }
    list.items.resize(kept);
    list.holes = 0;
}

void World::RunStarts() {
    if (_startQueue.empty()) return;
    std::vector<Ref<Behaviour>> queue;
    queue.swap(_startQueue);
    for (const Ref<Behaviour>& entry : queue) {
        Behaviour* behaviour = entry.Get();
        if (!behaviour) continue;
        behaviour->_startQueued = false;
        // One disabled again before its first frame waits for its next enable.
        if (behaviour->_started || !behaviour->_enableDelivered) continue;
        behaviour->_started = true;
        if (behaviour->_calls & Behaviour::kStart)
            detail::InvokeCallback(behaviour, [behaviour] { behaviour->Start(); });
    }
}

void World::RunCalls(int phase) {
    CallList& list = _calls[phase];
    Compact(list, phase);
    ++list.walking;
    // Components enlisted during the walk wait for the next pass.
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = list.items[i];
        if (!behaviour || !behaviour->_started) continue;
        switch (phase) {
            case Behaviour::kFixedPhase:
                detail::InvokeCallback(behaviour, [behaviour] { behaviour->FixedUpdate(); });
                break;
            case Behaviour::kUpdatePhase:
                detail::InvokeCallback(behaviour, [behaviour] { behaviour->Update(); });
                break;
            default:
                detail::InvokeCallback(behaviour, [behaviour] { behaviour->LateUpdate(); });
                break;
        }
    }
    --list.walking;
    Compact(list, phase);
}

void World::DestroyLater(Object& object, float delay) {
    _pendingDestroys.push_back({Ref<Object>(&object), _time + std::max(0.0f, delay)});
}

void World::RunDueDestroys() {
    // Destroying may schedule more; those that are due go in this frame too.
    for (size_t i = 0; i < _pendingDestroys.size();) {
        if (_pendingDestroys[i].dueTime > _time + kStepTolerance) {
            ++i;
            continue;
        }
        Ref<Object> object = std::move(_pendingDestroys[i].object);
        _pendingDestroys.erase(_pendingDestroys.begin() + static_cast<std::ptrdiff_t>(i));
        DestroyImmediate(object.Get());
    }
}

template <class F>
void World::ForEachLiveBehaviour(F&& visit) {
    std::vector<Ref<Behaviour>> behaviours;
    _scenes->ForEachObject([&](SceneObject& object) {
        for (size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(object.ComponentAt(i)); b && b->_awoken)
                behaviours.emplace_back(b);
    });
    for (const auto& entry : behaviours)
        if (Behaviour* b = entry.Get()) visit(*b);
}

void World::NotifyPause(bool paused) {
    World* previous = CurrentWorld();
    CurrentWorld() = this;
    detail::EngineScope scope;
    ForEachLiveBehaviour(
        [paused](Behaviour& b) { detail::InvokeCallback(&b, [&] { b.OnApplicationPause(paused); }); });
    CurrentWorld() = previous;
}

void World::Quit() {
    if (_quitting) return;
    World* previous = CurrentWorld();
    CurrentWorld() = this;
    {
        detail::EngineScope scope;
        ForEachLiveBehaviour(
            [](Behaviour& b) { detail::InvokeCallback(&b, [&] { b.OnApplicationQuit(); }); });
        Prefs::SaveIfChanged();
        _quitting = true;
        _playing = false;
        _scenes->DestroyAll();
        _pendingDestroys.clear();
    }
    CurrentWorld() = previous;
}

size_t World::ObjectCount() const {
    size_t count = 0;
    _scenes->ForEachObject([&count](SceneObject&) { ++count; });
    return count;
}

void World::StopRoutines(Behaviour& owner) { _routines->StopAll(owner); }

void World::ResumeRoutines(int phase) {
    // Routines measure scaled time on the frame clock, also in the fixed steps.
    RoutineClock clock{static_cast<float>(_time), UnscaledTime(), _frameCount};
    switch (phase) {
        case Behaviour::kFixedPhase:
            _routines->ResumeFixedStep(clock);
            break;
        case Behaviour::kUpdatePhase:
            _routines->ResumeFrame(clock);
            break;
        default:
            _routines->ResumeEndOfFrame(clock);
            break;
    }
}

}  // namespace platform
