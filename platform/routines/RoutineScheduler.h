#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace platform {

// The world's time as the scheduler sees it: scaled and unscaled seconds since start, frame count.
struct RoutineClock {
    float time = 0.0f;
    float unscaledTime = 0.0f;
    int frame = 0;
};

// Names one started routine. It reads as not running once the routine has finished, was stopped or
// lost its owner; an empty handle never runs.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    explicit operator bool() const noexcept { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Runs the routines of one world, each on an owner object, in the phases the world calls in its
// frame order: fixed steps (ResumeFixedStep after each), per-frame callbacks, ResumeFrame,
// after-frame callbacks, ResumeEndOfFrame.
class RoutineScheduler {
  public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine's first stretch at once, up to its first wait. A routine that ends within it
    // gives a handle that reads as not running, as does an empty or already ended routine. Throws
    // InvalidOperationError for a routine that is running already.
    RoutineHandle Start(Object& owner, Routine routine);

    // Stopping ends the routine and every routine it awaits; a routine that stops itself goes on to
    // its next wait and ends there. Unknown, ended and empty handles are ignored.
    void Stop(RoutineHandle handle);
    void Stop(const Routine& routine);
    void StopAll(const Object& owner);
    bool IsRunning(RoutineHandle handle) const;
    // Number of routines started and not yet ended.
    size_t Count() const { return _live; }

    // Waits that begin outside a pass measure from this clock; the world sets it at the start of
    // each frame, after advancing time and the frame count.
    void BeginFrame(const RoutineClock& clock) { _now = clock; }
    void ResumeFixedStep(const RoutineClock& clock);
    void ResumeFrame(const RoutineClock& clock);
    void ResumeEndOfFrame(const RoutineClock& clock);

  private:
    friend void detail::BeginWait(detail::RoutineFrame, detail::WaitKind, float, bool (*)(void*),
                                  void*) noexcept;
    friend struct detail::NestedWait;
    friend struct detail::FinalWait;

    enum class Phase : uint8_t { FixedStep, Frame, EndOfFrame };

    struct Wait {
        detail::WaitKind kind = detail::WaitKind::None;
        float duration = 0.0f;
        float start = 0.0f;
        int frame = 0;
        uint64_t pass = 0;
        bool (*check)(void*) = nullptr;
        void* context = nullptr;
    };

    struct Slot {
        Routine root;
        detail::RoutineFrame leaf;  // the innermost routine of the chain, the one that waits
        Ref<Object> owner;
        Wait wait;
        uint32_t generation = 1;
        bool used = false;
        bool resuming = false;
        bool stopRequested = false;
    };

    struct Entry {
        uint32_t index;
        uint32_t generation;
    };

    void Resume(Phase phase, const RoutineClock& clock);
    bool IsDue(const Wait& wait, Phase phase, const RoutineClock& clock, uint64_t pass) const;
    void Step(uint32_t index);
    void Free(uint32_t index);
    uint32_t Acquire();
    void Compact();
    bool IsCurrent(const Entry& entry) const;
    bool StopRequested(uint32_t index) const { return _slots[index].stopRequested; }
    void SetLeaf(uint32_t index, detail::RoutineFrame leaf) { _slots[index].leaf = leaf; }

    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    std::vector<Entry> _order;  // start order; entries of ended routines are dropped between passes
    RoutineClock _now;
    uint64_t _pass = 0;
    int _passDepth = 0;
    size_t _live = 0;
};

}  // namespace platform
