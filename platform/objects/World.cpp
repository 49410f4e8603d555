/*
 * Runs a game world one frame at a time: Step advances the clocks, then drives starts, fixed steps
 * with physics, updates, late updates, routines and due destruction in that order. Behaviours
 * enter through Enlist, which puts them in one list per phase and in a start queue, and leave
 * through Delist or Retire. Each behaviour stores its own index into those lists, so code that
 * moves an entry must rewrite that index. A list being walked keeps its length and gets holes,
 * which Compact closes afterwards. Helpers at the top keep the current world and the static clock
 * in agreement.
 */
#include "platform/objects/World.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Lifetime.h"
#include "platform/io/Prefs.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/FrameClock.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneManager.h"
#include "platform/physics/Physics2DWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {

namespace {
// Read and written without a lock, so worlds have to be created, stepped and destroyed on one
// thread.
World* currentWorld = nullptr;
World* CurrentWorld() { return currentWorld; }
// The clock shows the current world's time: published at each change of the current world and
// at each change of that world's time.
void PublishClock(const World* world) {
    // Time and DeltaTime pick fixed or frame values themselves, so one call serves both cases.
    // Without a world the clock falls back to a default FrameClock.
    detail::currentClock = world ? FrameClock{world->Time(), world->DeltaTime(), world->UnscaledTime(),
                                              world->UnscaledDeltaTime(), world->FrameCount()}
                                 : FrameClock{};
}
// A world that is not current can change its time without disturbing the clock that static readers
// see.
void PublishClockIfCurrent(const World& world) {
    if (currentWorld == &world) PublishClock(&world);
}
void SetCurrentWorld(World* world) {
    currentWorld = world;
    PublishClock(world);
}
// Makes a world current for one engine call and gives the previous one back afterwards; when no
// world was current, the one that ran stays current.
class CurrentWorldScope {
  public:
    // The previous world is read in the initializer, before the body replaces it, so nested scopes
    // unwind in order.
    explicit CurrentWorldScope(World* world) : _previous(CurrentWorld()) { SetCurrentWorld(world); }
    ~CurrentWorldScope() {
        if (_previous) SetCurrentWorld(_previous);
    }
    CurrentWorldScope(const CurrentWorldScope&) = delete;
    CurrentWorldScope& operator=(const CurrentWorldScope&) = delete;

  private:
    World* _previous;
};
// Accumulated fixed time may fall short of a step by rounding only.
constexpr double kStepTolerance = 1e-6;
}  // namespace

World::World() : _startedAt(std::chrono::steady_clock::now()) {
    // A later world does not take over here; it becomes current through MakeCurrent or for the
    // length of an engine call.
    if (!CurrentWorld()) SetCurrentWorld(this);
    _routines = std::make_unique<RoutineScheduler>();
    _physics = std::make_unique<PhysicsWorld>();
    _physics2d = std::make_unique<Physics2DWorld>();
    _scenes = std::make_unique<SceneManager>(*this);
}

World::~World() {
    {
        // Objects are torn down while this world is current and its services still exist: the
        // members are destroyed after this body ends.
        CurrentWorldScope current(this);
        _playing = false;
        _scenes->DestroyAll();
    }
    // If no world was current before, the scope left this one in place; clearing it keeps Current
    // from returning a dangling pointer.
    if (CurrentWorld() == this) SetCurrentWorld(nullptr);
}

World* World::Current() { return CurrentWorld(); }

void World::MakeCurrent() { SetCurrentWorld(this); }

// Inside a fixed step callers get the fixed values, so the same movement code works in FixedUpdate
// and in Update.
float World::DeltaTime() const { return static_cast<float>(_inFixedStep ? _fixedDeltaTime : _deltaTime); }

float World::Time() const { return static_cast<float>(_inFixedStep ? _fixedTime : _time); }

void World::SetTimeScale(float scale) {
    // The comparison is negated so that NaN, which fails every ordered comparison, is refused
    // along with negative values. The new scale shapes the next frame's delta, not the one already
    // computed.
    if (!(scale >= 0.0f) || !std::isfinite(scale))
        throw ArgumentError("Time scale must be a finite value of 0 or more");
    _timeScale = scale;
}

void World::SetFixedDeltaTime(float step) {
    if (!(step > 0.0f) || !std::isfinite(step)) throw ArgumentError("The fixed step must be positive");
    _fixedDeltaTime = step;
    // During a fixed step DeltaTime returns this very value, so the published clock has to be
    // refreshed.
    PublishClockIfCurrent(*this);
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
    // A negative, NaN or infinite delta becomes a frame of zero length: time stands still, but the
    // frame is counted and its callbacks run.
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime)) deltaTime = 0.0f;
    CurrentWorldScope current(this);
    _playing = true;
    // Declared after the world scope and so closed before it: whatever the engine scope does at
    // its end still sees this world as current.
    detail::EngineScope scope;

    ++_frameCount;
    // The cut comes before the scaling. With the default maximum, a 0.5 s frame counts as 0.333 s
    // unscaled, and at time scale 2 it moves scaled time by 0.667 s.
    _unscaledDeltaTime = std::min(deltaTime, _maximumDeltaTime);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    PublishClockIfCurrent(*this);
    _routines->BeginFrame(RoutineClock{Time(), UnscaledTime(), _frameCount});

    _scenes->Advance();
    // Starts come before the fixed steps so that a behaviour enabled since the last frame already
    // takes part in this frame's first FixedUpdate.
    RunStarts();

    _fixedAccumulator += _deltaTime;
    // What is left carries over: a first frame of 0.05 s gives two steps of 0.02 s and keeps 0.01
    // s. The scale is tested on each turn, so a callback that sets it to 0 ends the catching up.
    while (_timeScale > 0.0f && _fixedAccumulator + kStepTolerance >= _fixedDeltaTime) {
        _fixedAccumulator -= _fixedDeltaTime;
        _fixedTime += _fixedDeltaTime;
        _inFixedStep = true;
        // Published after the flag changes, since the flag decides which time and delta the clock
        // gets.
        PublishClockIfCurrent(*this);
        RunCalls(Behaviour::kFixedPhase);
        _physics->Step(_fixedDeltaTime);
        _physics2d->Step();
        ResumeRoutines(Behaviour::kFixedPhase);
        _inFixedStep = false;
        PublishClockIfCurrent(*this);
    }
    // The tolerance can let a step run slightly early and leave a tiny negative rest; dropping it
    // keeps such debts from adding up.
    if (_fixedAccumulator < 0) _fixedAccumulator = 0;

    RunCalls(Behaviour::kUpdatePhase);
    ResumeRoutines(Behaviour::kUpdatePhase);
    RunCalls(Behaviour::kLatePhase);
    ResumeRoutines(Behaviour::kLatePhase);
    RunDueDestroys();
}

// Can be called again for a listed behaviour: a slot of 0 or more means that phase already has its
// entry. A behaviour switched off and on before its Start gets new phase entries at the end but
// keeps its place in the start queue.
void World::Enlist(Behaviour& behaviour) {
    static constexpr uint8_t kPhaseCall[3] = {Behaviour::kFixedUpdate, Behaviour::kUpdate,
                                              Behaviour::kLateUpdate};
    for (int phase = 0; phase < 3; ++phase) {
        if (!(behaviour._calls & kPhaseCall[phase]) || behaviour._slots[phase] >= 0) continue;
        CallList& list = _calls[phase];
        behaviour._slots[phase] = static_cast<int>(list.items.size());
        // The low bit of the address serves as the waiting flag, which requires behaviours to be
        // aligned to at least two bytes.
        list.items.push_back(reinterpret_cast<uintptr_t>(&behaviour) | (behaviour._started ? 0 : kWaiting));
    }
    if (!behaviour._started && !behaviour._startQueued) {
        behaviour._startQueued = true;
        behaviour._startSlot = static_cast<int32_t>(_startQueue.size());
        _startQueue.push_back(&behaviour);
    }
}

void World::Retire(Behaviour& behaviour) {
    if (behaviour._enableDelivered) Delist(behaviour);
    behaviour._enableDelivered = false;
    if (behaviour._startSlot >= 0) {
        // The entry is emptied, not erased, so the slots of the other queued behaviours and the
        // index of a running RunStarts stay valid.
        _startQueue[static_cast<size_t>(behaviour._startSlot)] = nullptr;
        behaviour._startSlot = -1;
        behaviour._startQueued = false;
    }
    StopRoutines(behaviour);
}

void World::Delist(Behaviour& behaviour) {
    for (int phase = 0; phase < 3; ++phase) {
        int slot = behaviour._slots[phase];
        if (slot < 0) continue;
        CallList& list = _calls[phase];
        behaviour._slots[phase] = -1;
        // The last entry goes at once (and the holes before it), so a behaviour switched on and off
        // between passes leaves nothing behind; a walk keeps the list as long as it began.
        if (list.walking == 0 && static_cast<size_t>(slot) + 1 == list.items.size()) {
            // For items A, hole, B, delisting B pops B and then the hole, leaving A and a hole
            // count of 0. B was not yet counted as a hole, so its own pop leaves the count alone.
            list.items.pop_back();
            while (!list.items.empty() && list.items.back() == kHole) {
                list.items.pop_back();
                --list.holes;
            }
            continue;
        }
        list.items[static_cast<size_t>(slot)] = kHole;
        ++list.holes;
    }
}

// Closes holes without changing the order of calls. A, hole, B becomes A, B, and B's slot drops
// from 2 to 1. During a walk this would shift entries under the walker's index, so it returns at
// once.
void World::Compact(CallList& list, int phase) {
    if (list.holes == 0 || list.walking > 0) return;
    size_t kept = 0;
    for (uintptr_t entry : list.items) {
        if (entry == kHole) continue;
        // The waiting bit is masked off only to reach the object; the entry itself moves with its
        // flag intact.
        reinterpret_cast<Behaviour*>(entry & ~kWaiting)->_slots[phase] = static_cast<int>(kept);
        list.items[kept++] = entry;
    }
    list.items.resize(kept);
    list.holes = 0;
}

void World::RunStarts() {
    // A Start that steps the world again must not enter here, as the inner run would erase entries
    // the outer loop still indexes.
    if (_startQueue.empty() || _runningStarts) return;
    _runningStarts = true;
    // Behaviours enabled during these Starts wait for the next frame.
    const size_t count = _startQueue.size();
    for (size_t i = 0; i < count; ++i) {
        // Taken out before the call, and indexed afresh each turn, because a Start may enlist
        // behaviours and make the vector reallocate.
        Behaviour* behaviour = std::exchange(_startQueue[i], nullptr);
        if (!behaviour) continue;
        behaviour->_startSlot = -1;
        behaviour->_startQueued = false;
        // One disabled again before its first frame waits for its next enable.
        if (behaviour->_started || !behaviour->_enableDelivered) continue;
        // Marked before Start is called, so a behaviour that switches itself off and on inside its
        // Start is not queued a second time. One without a Start is marked as well, or its phase
        // entries would stay skipped.
        MarkStarted(*behaviour);
        if (behaviour->_calls & Behaviour::kStart)
            detail::InvokeInScope(behaviour, [behaviour] { behaviour->Start(); });
    }
    _startQueue.erase(_startQueue.begin(), _startQueue.begin() + static_cast<std::ptrdiff_t>(count));
    // The erase moved later entries down. With three handled and one added meanwhile, that one
    // goes from index 3 to 0, and Retire needs the new number.
    for (size_t i = 0; i < _startQueue.size(); ++i)
        if (Behaviour* behaviour = _startQueue[i]) behaviour->_startSlot = static_cast<int32_t>(i);
    _runningStarts = false;
}

void World::MarkStarted(Behaviour& behaviour) {
    behaviour._started = true;
    for (int phase = 0; phase < 3; ++phase)
        if (int slot = behaviour._slots[phase]; slot >= 0)
            _calls[phase].items[static_cast<size_t>(slot)] = reinterpret_cast<uintptr_t>(&behaviour);
}

template <int Phase>
void World::RunPhase(CallList& list) {
    // Components enlisted during the walk wait for the next pass. The frame's engine scope keeps
    // what a callback destroys until the frame ends.
    const size_t count = list.items.size();
    // Entries are read by index, since a callback may enlist others and reallocate the list. One
    // delisted before its turn has become a hole and is skipped by the same bit test.
    for (size_t i = 0; i < count; ++i) {
        const uintptr_t entry = list.items[i];
        if (entry & kWaiting) [[unlikely]]
            continue;
        auto* behaviour = reinterpret_cast<Behaviour*>(entry);
        if constexpr (Phase == Behaviour::kFixedPhase) {
            detail::InvokeInScope(behaviour, [behaviour] { behaviour->FixedUpdate(); });
        } else if constexpr (Phase == Behaviour::kUpdatePhase) {
            detail::InvokeInScope(behaviour, [behaviour] { behaviour->Update(); });
        } else {
            detail::InvokeInScope(behaviour, [behaviour] { behaviour->LateUpdate(); });
        }
    }
}

void World::RunCalls(int phase) {
    CallList& list = _calls[phase];
    Compact(list, phase);
    // A counter, not a flag, so a pass started from within a callback does not allow compaction
    // while the outer pass is still walking.
    ++list.walking;
    switch (phase) {
        case Behaviour::kFixedPhase:
            RunPhase<Behaviour::kFixedPhase>(list);
            break;
        case Behaviour::kUpdatePhase:
            RunPhase<Behaviour::kUpdatePhase>(list);
            break;
        default:
            RunPhase<Behaviour::kLatePhase>(list);
            break;
    }
    --list.walking;
    Compact(list, phase);
}

void World::DestroyLater(Object& object, float delay) {
    // Negative delays, and NaN through the argument order of max, count as 0. The due time lies on
    // the scaled frame clock, so delayed destruction waits while the time scale is 0.
    _pendingDestroys.push_back({Ref<Object>(&object), _time + std::max(0.0f, delay)});
}

void World::RunDueDestroys() {
    // Destroying may schedule more; those that are due go in this frame too. The entries that wait
    // move down over the taken ones, and the list is cut once at the end.
    size_t kept = 0;
    for (size_t i = 0; i < _pendingDestroys.size(); ++i) {
        if (_pendingDestroys[i].dueTime > _time + kStepTolerance) {
            if (kept != i) _pendingDestroys[kept] = std::move(_pendingDestroys[i]);
            ++kept;
            continue;
        }
        // Moved out of the list first: destroying may append to the list and reallocate it. For
        // due, waiting, due, the waiting entry ends at index 0 and the other two are cut.
        Ref<Object> object = std::move(_pendingDestroys[i].object);
        DestroyImmediate(object.Get());
    }
    // A quit during the walk has emptied the list already.
    _pendingDestroys.erase(
        _pendingDestroys.begin() + static_cast<std::ptrdiff_t>(std::min(kept, _pendingDestroys.size())),
        _pendingDestroys.end());
}

template <class F>
void World::ForEachLiveBehaviour(F&& visit) {
    // Collected before any visit, because a callback may create or destroy objects during the
    // iteration. Those destroyed before their turn yield null and are passed over; disabled ones
    // are visited too.
    std::vector<Ref<Behaviour>> behaviours;
    _scenes->ForEachObject([&](SceneObject& object) {
        for (size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto* b = Behaviour::Of(object.ComponentAt(i)); b && b->_awoken) behaviours.emplace_back(b);
    });
    for (const auto& entry : behaviours)
        if (Behaviour* b = entry.Get()) visit(*b);
}

void World::NotifyPause(bool paused) {
    CurrentWorldScope current(this);
    detail::EngineScope scope;
    ForEachLiveBehaviour(
        [paused](Behaviour& b) { detail::InvokeCallback(&b, [&] { b.OnApplicationPause(paused); }); });
}

void World::Quit() {
    if (_quitting) return;
    CurrentWorldScope current(this);
    {
        detail::EngineScope scope;
        ForEachLiveBehaviour(
            [](Behaviour& b) { detail::InvokeCallback(&b, [&] { b.OnApplicationQuit(); }); });
        // Saved after the quit callbacks, so preferences they change are included, and before
        // objects are torn down.
        Prefs::SaveIfChanged();
        _quitting = true;
        _playing = false;
        _scenes->DestroyAll();
        // Nothing scheduled may outlive the objects. RunDueDestroys copes with the list being
        // emptied under it by checking the size on each turn.
        _pendingDestroys.clear();
    }
}

// Counts by walking the scenes on each call, so the cost grows with the number of objects.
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
