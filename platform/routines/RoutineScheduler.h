#pragma once

#include <cstddef>
#include <cstdint>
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
    static constexpr uint32_t kNone = UINT32_MAX;
    static constexpr size_t kPhases = 3;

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
        uint64_t order = 0;  // start order, kept in every phase's list
        uint32_t generation = 1;
        uint32_t listing = 0;  // names the phase-list entry that is current; 0 for none
        uint32_t ownerPrev = kNone;
        uint32_t ownerNext = kNone;
        Phase listPhase = Phase::Frame;
        bool used = false;
        bool resuming = false;
        bool stopRequested = false;
    };

    // A routine waiting in a phase; stale once the routine ends or waits in another phase.
    struct Entry {
        uint32_t index;
        uint32_t listing;
        uint64_t order;
    };
    struct PhaseList {
        std::vector<Entry> entries;
        size_t listed = 0;  // entries that are current; the rest are stale
        bool unsorted = false;
    };
    // The first and last routine of one owner; its routines are linked through their slots.
    struct OwnerRoutines {
        uint32_t first = kNone;
        uint32_t last = kNone;
    };

    void Resume(Phase phase, const RoutineClock& clock);
    // Only a condition runs routine code (and may throw or stop routines) while being checked.
    static bool HasCondition(detail::WaitKind kind) {
        return kind == detail::WaitKind::Until || kind == detail::WaitKind::While;
    }
    bool IsDue(const Wait& wait, Phase phase, const RoutineClock& clock, uint64_t pass) const;
    void Step(uint32_t index);
    void Free(uint32_t index);
    uint32_t Acquire();
    // Drops stale entries of every phase (of one phase, sorting it back into start order).
    void Compact();
    void Compact(PhaseList& list, bool sort);
    bool IsCurrent(uint32_t index, uint32_t generation) const;
    bool IsListed(const Entry& entry) const;
    // Puts the routine in the list of the phase its wait belongs to.
    void ListFor(uint32_t index, detail::WaitKind kind);
    void LinkOwner(uint32_t index);
    void UnlinkOwner(uint32_t index);
    bool StopRequested(uint32_t index) const { return _slots[index].stopRequested; }
    void SetLeaf(uint32_t index, detail::RoutineFrame leaf) { _slots[index].leaf = leaf; }

    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    PhaseList _lists[kPhases];
    std::unordered_map<const void*, OwnerRoutines> _owners;
    RoutineClock _now;
    uint64_t _pass = 0;
    uint64_t _nextOrder = 0;
    uint32_t _nextListing = 1;
    int _passDepth = 0;
    size_t _live = 0;
};

}  // namespace platform
