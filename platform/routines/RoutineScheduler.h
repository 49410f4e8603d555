#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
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
    // InvalidOperationError for a routine that is running already. An owner that stops its routines
    // itself before it goes (`ownerStopsThem`, as a behaviour does) is not looked at by the passes.
    RoutineHandle Start(Object& owner, Routine routine, bool ownerStopsThem = false);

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
    void BeginFrame(const RoutineClock& clock) { SetClock(clock); }
    void ResumeFixedStep(const RoutineClock& clock);
    void ResumeFrame(const RoutineClock& clock);
    void ResumeEndOfFrame(const RoutineClock& clock);

  private:
    friend void detail::Relist(detail::RoutineFrame, uint8_t) noexcept;
    friend struct detail::NestedWait;
    friend struct detail::FinalWait;

    static constexpr uint32_t kNone = UINT32_MAX;
    static constexpr size_t kPhases = 3;
    static constexpr uint32_t kChunkBits = 8;  // slots come in chunks of 256 that never move

    // A started routine: its record first, and a line to itself, so that a pass reads what it
    // needs from one cache line.
    struct alignas(64) Slot : detail::RoutineRecord {
        bool ownerStops = false;  // the owner stops its routines before it goes
        Ref<Object> owner;
        Routine root;
        uint64_t order = 0;  // start order, kept in every phase's list
        uint32_t index = 0;
        uint32_t generation = 1;
        uint32_t position = kNone;  // its place in the list of `phase`
        uint32_t ownerPrev = kNone;
        uint32_t ownerNext = kNone;
        bool used = false;
    };
    struct PhaseList {
        std::vector<Slot*> waiters;  // in start order unless `unsorted`; nullptr for a hole
        size_t holes = 0;
        uint64_t lastOrder = 0;  // start order of the last routine appended
        bool unsorted = false;
    };

    void SetClock(const RoutineClock& clock) {
        _now.time = clock.time;
        _now.unscaledTime = clock.unscaledTime;
        _now.frame = clock.frame;
    }
    // The owner's handle block, which the slot's handle keeps: one load instead of a handle's checks.
    static bool OwnerAlive(const Slot& slot) {
        return slot.ownerStops || static_cast<const detail::RefControl*>(slot.owner.Identity())->objectAlive;
    }
    // Where the owner's first and last routine are kept: in its handle block unless another
    // scheduler keeps its routines there; nullptr when it has none here and `add` is false.
    detail::RoutineEnds* OwnerEnds(const detail::RefControl& owner, bool add);
    void ForgetOwnerEnds(const detail::RefControl& owner);
    Slot& At(uint32_t index) { return _chunks[index >> kChunkBits][index & ((1u << kChunkBits) - 1)]; }
    const Slot& At(uint32_t index) const {
        return _chunks[index >> kChunkBits][index & ((1u << kChunkBits) - 1)];
    }
    template <uint8_t P>
    void Resume(const RoutineClock& clock);
    // Checks an Until or While wait and steps the routine when it holds.
    void ResumeCondition(Slot& slot);
    void Step(Slot& slot);
    // After a step that ended the routine, stopped it or outlived its owner.
    void Settle(Slot& slot);
    void Free(uint32_t index);
    uint32_t Acquire();
    // Moves the routine to the list of `phase`, leaving a hole where it was.
    void Relist(Slot& slot, uint8_t phase);
    void Unlist(Slot& slot);
    // Drops the holes of a list (and sorts it back into start order); only outside passes.
    void Compact(PhaseList& list);
    bool IsCurrent(uint32_t index, uint32_t generation) const;
    void LinkOwner(Slot& slot);
    void UnlinkOwner(Slot& slot);
    bool StopRequested(uint32_t index) const { return At(index).stopRequested; }
    void SetLeaf(uint32_t index, detail::RoutineFrame leaf) { At(index).leaf = leaf; }

    std::vector<std::unique_ptr<Slot[]>> _chunks;
    uint32_t _slotCount = 0;
    std::vector<uint32_t> _free;
    PhaseList _lists[kPhases];
    // Owners whose handle block keeps another scheduler's routines.
    std::unordered_map<const void*, detail::RoutineEnds> _owners;
    detail::WaitClock _now;
    uint64_t _nextOrder = 0;
    int _passDepth = 0;
    size_t _live = 0;
};

}  // namespace platform
