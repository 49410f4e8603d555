/*
 * Runs coroutines in three phases and recycles the memory of their frames. Start gives a routine a
 * slot and runs it to its first wait; detail::Relist puts the slot in the list of one phase, and
 * Resume walks that list and steps the waits that are due. A routine and those it awaits share one
 * slot, whose leaf is the innermost frame: NestedWait moves it down, FinalWait back up. Routine
 * code may start, stop or nest passes at will, so a list gets holes during a pass and is compacted
 * only when none is running. A freed slot gets a new generation, which turns old handles stale.
 */
#include "platform/routines/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr size_t kInitialCapacity = 64;

// Rethrows the error to find its type. The pointer must not be null, since rethrowing a null one
// is undefined; both callers test it first.
void LogRoutineError(const std::exception_ptr& error, const Object* owner) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(e, owner);
    } catch (...) {
        Log::Error("A routine ended with an exception of unknown type", owner);
    }
}
}  // namespace

namespace detail {

namespace {
// A sanitized build keeps a free frame poisoned past its link, so a frame used after its end is
// still caught until the frame is handed out again.
#if defined(__SANITIZE_ADDRESS__)
#define QV_ROUTINE_FRAMES_POISONED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_ROUTINE_FRAMES_POISONED 1
#endif
#endif

constexpr std::size_t kFrameGrain = 64;
// Class 63 is the last one kept: a frame of 4032 bytes is pooled, one of 4033 rounds up to class
// 64 and goes to the global allocator.
constexpr std::size_t kFrameClasses = 64;  // frames up to 4 KB are kept for reuse

// The link lies in the free frame's own memory, so the lists need no storage besides their heads.
struct FreeFrame {
    FreeFrame* next;
};

// Main thread only, as every routine.
FreeFrame* freeFrames[kFrameClasses] = {};

// Rounds up to whole grains: 64 bytes give class 1, 65 give class 2.
std::size_t FrameClass(std::size_t size) { return (size + kFrameGrain - 1) / kFrameGrain; }

// The link stays readable because the lists are walked through it. The rest must be unpoisoned
// before the frame is handed out, or the new routine's first write to it would be reported.
void Poison(FreeFrame* frame, std::size_t frameClass, bool poisoned) {
#ifdef QV_ROUTINE_FRAMES_POISONED
    char* rest = reinterpret_cast<char*>(frame) + sizeof(FreeFrame);
    const std::size_t size = frameClass * kFrameGrain - sizeof(FreeFrame);
    if (poisoned) {
        ASAN_POISON_MEMORY_REGION(rest, size);
    } else {
        ASAN_UNPOISON_MEMORY_REGION(rest, size);
    }
#else
    (void)frame;
    (void)frameClass;
    (void)poisoned;
#endif
}
}  // namespace

void* RoutinePromise::operator new(std::size_t size) {
    const std::size_t frameClass = FrameClass(size);
    if (frameClass >= kFrameClasses) return ::operator new(size);
    if (FreeFrame* frame = freeFrames[frameClass]) {
        freeFrames[frameClass] = frame->next;
        Poison(frame, frameClass, false);
        return frame;
    }
    // Allocates the full size of the class, not the size asked for, so that the block can later
    // serve any frame of the same class.
    return ::operator new(frameClass* kFrameGrain);
}

// The size must be the one the frame was allocated with, since it alone decides between pool and
// global allocator and picks the list. Pooled blocks stay in their list and are not given back to
// the heap.
void RoutinePromise::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t frameClass = FrameClass(size);
    if (frameClass >= kFrameClasses) return ::operator delete(frame);
    auto* free = static_cast<FreeFrame*>(frame);
    free->next = freeFrames[frameClass];
    freeFrames[frameClass] = free;
    Poison(free, frameClass, true);
}

// Only a routine that has been started may come here, as the promise's scheduler is used without a
// test. An awaited routine carries the slot of its chain, so the whole chain has one place in the
// lists.
void Relist(RoutineFrame frame, uint8_t phase) noexcept {
    RoutinePromise& promise = frame.promise();
    RoutineScheduler* scheduler = promise.scheduler;
    scheduler->Relist(scheduler->At(promise.slot), phase);
}

// An empty or ended child makes the parent go on without suspending; `started` then stays false
// and await_resume has nothing to report.
bool NestedWait::await_ready() {
    if (!child) return true;
    RoutinePromise& promise = child._frame.promise();
    if (promise.state == RoutineState::Running) {
        throw InvalidOperationError("A routine that is already running cannot be awaited");
    }
    return promise.state == RoutineState::Ended;
}

std::coroutine_handle<> NestedWait::await_suspend(RoutineFrame parent) {
    RoutinePromise& outer = parent.promise();
    RoutineScheduler* scheduler = outer.scheduler;
    // A chain that was asked to stop starts nothing more; it ends at this wait.
    if (!scheduler || scheduler->StopRequested(outer.slot)) return std::noop_coroutine();
    RoutineFrame frame = child._frame;
    RoutinePromise& inner = frame.promise();
    inner.scheduler = scheduler;
    inner.record = outer.record;
    inner.clock = outer.clock;
    inner.slot = outer.slot;
    inner.generation = outer.generation;
    inner.parent = parent;
    inner.state = RoutineState::Running;
    // From here on a step resumes the child directly, without passing through its parents.
    scheduler->SetLeaf(outer.slot, frame);
    started = true;
    // Returning the handle transfers control to the child, which runs inside the same Step that
    // was running the parent.
    return frame;
}

void NestedWait::await_resume() {
    if (!started) return;
    RoutinePromise& promise = child._frame.promise();
    // The error is moved out of the child as it is rethrown into the parent, so an uncaught error
    // climbs the chain one routine at a time until the root ends with it.
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
}

// A root has no parent, so control returns to Step, which finds the leaf done. A child hands
// control to its parent, unless a stop was requested: then the parent must not run again, and the
// leaf stays at the child for Free to walk up from.
std::coroutine_handle<> FinalWait::await_suspend(RoutineFrame frame) noexcept {
    RoutinePromise& promise = frame.promise();
    RoutineScheduler* scheduler = promise.scheduler;
    RoutineFrame parent = promise.parent;
    if (!parent || !scheduler || scheduler->StopRequested(promise.slot)) return std::noop_coroutine();
    promise.state = RoutineState::Ended;
    promise.scheduler = nullptr;
    promise.record = nullptr;
    promise.parent = {};
    scheduler->SetLeaf(promise.slot, parent);
    return parent;
}

}  // namespace detail

RoutineScheduler::RoutineScheduler() {
    _free.reserve(kInitialCapacity);
    for (PhaseList& list : _lists) list.waiters.reserve(kInitialCapacity);
}

RoutineScheduler::~RoutineScheduler() {
    // Destroying a frame may start another routine; keep going until none is left.
    while (_live > 0) {
        // The slot count is read anew on each turn because a destructor run by Free may start a
        // routine and add slots.
        for (uint32_t i = 0; i < _slotCount; ++i) {
            if (At(i).used) Free(i);
        }
    }
}

// The checks come before a slot is taken, so a refused routine leaves the scheduler unchanged.
RoutineHandle RoutineScheduler::Start(Object& owner, Routine routine, bool ownerStopsThem) {
    if (!routine) return {};
    detail::RoutinePromise& promise = routine._frame.promise();
    if (promise.state == detail::RoutineState::Running) {
        throw InvalidOperationError("The routine is already running");
    }
    if (promise.state == detail::RoutineState::Ended) return {};

    // Lists that no pass compacts (a phase that does not run) are compacted here.
    if (_passDepth == 0) {
        // With 10 live routines a list is compacted at its 75th hole. The slack keeps a small
        // scheduler from compacting at every start.
        for (PhaseList& list : _lists)
            if (list.holes > _live + kInitialCapacity) Compact(list);
    }
    Slot& slot = At(Acquire());
    slot.leaf = routine._frame;
    slot.owner = &owner;
    slot.ownerStops = ownerStopsThem;
    slot.order = _nextOrder++;
    promise.scheduler = this;
    promise.record = &slot;
    promise.clock = &_now;
    promise.slot = slot.index;
    promise.generation = slot.generation;
    promise.state = detail::RoutineState::Running;
    slot.root = std::move(routine);
    // Taken before the step, which may end the routine and give the slot a new generation; the
    // handle then reads as not running.
    RoutineHandle handle{slot.index, slot.generation};
    // Linked before the first step, so that a StopAll called from within that step finds this
    // routine.
    LinkOwner(slot);
    Step(slot);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsCurrent(handle.index, handle.generation)) return;
    Slot& slot = At(handle.index);
    // A frame cannot be destroyed while its code is on the stack, so a resuming routine is only
    // marked; Step sees the mark when control comes back.
    if (slot.resuming) {
        slot.stopRequested = true;
    } else {
        Free(handle.index);
    }
}

// An awaited routine carries the slot and generation of its chain, so naming it here stops the
// routines that await it as well.
void RoutineScheduler::Stop(const Routine& routine) {
    if (!routine) return;
    const detail::RoutinePromise& promise = routine._frame.promise();
    if (promise.scheduler != this || promise.state != detail::RoutineState::Running) return;
    Stop(RoutineHandle{promise.slot, promise.generation});
}

void RoutineScheduler::StopAll(const Object& owner) {
    const detail::RefControl* control = owner.ExistingRefControl();
    if (!control || !control->routineScheduler) return;  // the owner never had a routine
    // Freeing a frame runs its destructors, which may stop or start routines of this owner too: each
    // round stops the owner's first routine that is not stopping yet (one that is resuming right now
    // only gets a stop request and stays listed until it returns).
    for (;;) {
        // The list is looked up again in each round, since the previous stop may have changed it
        // or dropped it altogether.
        const detail::RoutineEnds* ends = OwnerEnds(*control, false);
        if (!ends) return;
        uint32_t index = ends->first;
        while (index != kNone && At(index).stopRequested) index = At(index).ownerNext;
        if (index == kNone) return;
        Stop(RoutineHandle{index, At(index).generation});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!IsCurrent(handle.index, handle.generation)) return false;
    const Slot& slot = At(handle.index);
    // A routine with a pending stop already reads as not running, though it may still be executing
    // up to its next wait.
    return !slot.stopRequested && slot.owner;
}

void RoutineScheduler::ResumeFixedStep(const RoutineClock& clock) { Resume<detail::kFixedStepPhase>(clock); }
void RoutineScheduler::ResumeFrame(const RoutineClock& clock) { Resume<detail::kFramePhase>(clock); }
void RoutineScheduler::ResumeEndOfFrame(const RoutineClock& clock) {
    Resume<detail::kEndOfFramePhase>(clock);
}

template <uint8_t P>
void RoutineScheduler::Resume(const RoutineClock& clock) {
    using detail::WaitKind;
    // Set before any routine runs, so that waits begun during the pass measure from this pass's
    // time. Clock and pass number advance even when the list turns out empty.
    SetClock(clock);
    const uint64_t pass = ++_now.pass;
    PhaseList& list = _lists[P];
    if (list.waiters.size() == list.holes) return;
    // Waiters of the phase resume in start order; a nested pass keeps the list as it is.
    if (_passDepth == 0 && list.unsorted) Compact(list);
    ++_passDepth;
    // Routines that begin waiting during the pass are appended beyond `count`, and their waits
    // began in this pass; either way they wait for a later pass.
    const size_t count = list.waiters.size();
    // Goes by index because a routine that waits again appends to this vector and may reallocate
    // it. Entries do not move meanwhile, as compaction needs a pass depth of zero.
    for (size_t i = 0; i < count; ++i) {
        Slot* slot = list.waiters[i];
        if (!slot) continue;
        if (!OwnerAlive(*slot)) {
            // A resuming routine is met here only in a nested pass; the outer step settles it once
            // it returns.
            if (!slot->resuming) Free(slot->index);
            continue;
        }
        // Also skips a routine that is resuming: its wait is closed until it suspends again.
        if (slot->pass >= pass) continue;
        if constexpr (P == detail::kFramePhase) {
            // The frame-phase waits all last at least until a later frame than the one they began in.
            if (clock.frame <= slot->frame) continue;
            if (slot->kind != WaitKind::NextFrame) [[unlikely]] {
                if (slot->kind == WaitKind::Seconds) {
                    // A wait of 0.5 begun at 2.0 ends in the first frame whose time is at least
                    // 2.5. Written as a negated `>=`, the test keeps a wait with a NaN duration
                    // waiting, where a plain `<` would let it through.
                    if (!(clock.time - slot->start >= slot->duration)) continue;
                } else if (slot->kind == WaitKind::RealSeconds) {
                    if (!(clock.unscaledTime - slot->start >= slot->duration)) continue;
                } else {
                    ResumeCondition(*slot);
                    continue;
                }
            }
        }
        Step(*slot);
    }
    if (--_passDepth == 0 && list.holes > 0) Compact(list);
}

void RoutineScheduler::ResumeCondition(Slot& slot) {
    // Copied now because the slot may be freed and reused while an error is logged.
    const uint32_t index = slot.index;
    const uint32_t generation = slot.generation;
    // A condition lives in the routine's frame and runs routine code: a stop from inside it waits
    // until it returns, and a pass nested in it skips the routine.
    const uint64_t began = std::exchange(slot.pass, detail::kNoPass);
    slot.resuming = true;
    bool due = false;
    std::exception_ptr error;
    try {
        due = slot.condition->check(slot.condition);
    } catch (...) {
        error = std::current_exception();
    }
    slot.resuming = false;
    // Reopens the wait with its old pass number, so that a condition that does not hold yet is
    // checked again in later passes.
    slot.pass = began;
    if (error) {
        Ref<Object> owner = slot.owner;
        LogRoutineError(error, owner.Get());
        // Logging runs code outside this class that may have stopped the routine. The generation
        // would then differ, and freeing again would hit an empty slot or another routine.
        if (IsCurrent(index, generation)) Free(index);
    } else if (slot.stopRequested || !slot.owner) {
        Free(index);
    } else if (due) {
        Step(slot);
    }
}

inline void RoutineScheduler::Step(Slot& slot) {
    // Slots never move, and one that is resuming is never freed: `slot` stays this routine's.
    slot.resuming = true;
    // The wait is over; the one the step ends at is written anew.
    slot.pass = detail::kNoPass;
    // The awaits inside may move slot.leaf to another frame before this returns, so the test below
    // reads the leaf anew. A leaf that is done there is the root, or a child whose chain was asked
    // to stop.
    slot.leaf.resume();
    slot.resuming = false;
    if (slot.leaf.done() || slot.stopRequested || !OwnerAlive(slot)) Settle(slot);
}

void RoutineScheduler::Settle(Slot& slot) {
    detail::RoutineFrame root = slot.root._frame;
    if (root.done()) {
        // Taken out first, because Free destroys the frame that holds it. The root is tested
        // before the stop request, so a routine that fails after stopping itself is still logged.
        std::exception_ptr error = std::exchange(root.promise().error, nullptr);
        if (error) {
            Ref<Object> owner = slot.owner;
            LogRoutineError(error, owner.Get());
        }
        if (slot.used) Free(slot.index);
    } else if (slot.stopRequested || !slot.owner) {
        Free(slot.index);
    }
}

// Empties the slot completely before the routine's frame is destroyed. The frame is held by the
// local `root`, so destructors that call Start may be given this very slot.
void RoutineScheduler::Free(uint32_t index) {
    Routine root;
    {
        Slot& slot = At(index);
        // Must come before the owner is reset, as the owner's list is found through that
        // reference.
        UnlinkOwner(slot);
        for (detail::RoutineFrame frame = slot.leaf; frame;) {
            detail::RoutinePromise& promise = frame.promise();
            // Read before the link is cleared below. The walk goes from the leaf to the root and
            // marks each as ended, so that no promise still points at this slot.
            frame = promise.parent;
            promise.state = detail::RoutineState::Ended;
            promise.scheduler = nullptr;
            promise.record = nullptr;
            promise.parent = {};
        }
        root = std::move(slot.root);
        Unlist(slot);
        slot.leaf = {};
        slot.owner.Reset();
        slot.ownerStops = false;
        slot.condition = nullptr;
        slot.pass = detail::kNoPass;
        slot.kind = detail::WaitKind::None;
        slot.used = false;
        slot.resuming = false;
        slot.stopRequested = false;
        // Generation 0 is kept for empty handles, so a counter that wraps from its maximum goes on
        // at 1.
        if (++slot.generation == 0) slot.generation = 1;
        _free.push_back(index);
        --_live;
    }
    // The frame goes last: its locals' destructors may start or stop routines.
}

// Reuses the slot freed last. The other fields already have their starting values, from Free or
// from construction; only the generation carries over.
uint32_t RoutineScheduler::Acquire() {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = _slotCount++;
        // True only for the first index of a new chunk: index 256 gives 1, equal to the count
        // while one chunk exists, and index 257 gives 1 against a count of 2.
        if ((index >> kChunkBits) == _chunks.size()) {
            auto chunk = std::make_unique<Slot[]>(size_t{1} << kChunkBits);
            for (uint32_t i = 0; i < (1u << kChunkBits); ++i) {
                chunk[i].index = index + i;
            }
            _chunks.push_back(std::move(chunk));
            size_t capacity = _chunks.size() << kChunkBits;
            _free.reserve(capacity);
            // Room for every routine in every phase, so hops between phases allocate nothing.
            for (PhaseList& list : _lists) list.waiters.reserve(capacity);
        }
    }
    At(index).used = true;
    ++_live;
    return index;
}

void RoutineScheduler::Unlist(Slot& slot) {
    if (slot.phase == detail::kUnlisted) return;
    PhaseList& list = _lists[slot.phase];
    // Leaves a hole instead of erasing: a pass may be walking the list by index, and the other
    // slots' positions must stay right.
    list.waiters[slot.position] = nullptr;
    ++list.holes;
    slot.phase = detail::kUnlisted;
    slot.position = kNone;
}

void RoutineScheduler::Relist(Slot& slot, uint8_t phase) {
    Unlist(slot);
    PhaseList& list = _lists[phase];
    // Appending start order 4 behind a waiting 9 marks the list for sorting. If only holes are
    // left there is nothing to be out of order with.
    if (list.waiters.size() > list.holes && slot.order < list.lastOrder) list.unsorted = true;
    // Keeps the highest order since the last compaction, even if that routine has left. The flag
    // may thus be set for a list that is in order, which costs a sort but never misses one.
    list.lastOrder = std::max(list.lastOrder, slot.order);
    slot.phase = phase;
    slot.position = static_cast<uint32_t>(list.waiters.size());
    list.waiters.push_back(&slot);
}

void RoutineScheduler::Compact(PhaseList& list) {
    auto& waiters = list.waiters;
    if (list.holes > 0) {
        // std::remove keeps the remaining waiters in their order, so a list that was sorted needs
        // no sort afterwards.
        waiters.erase(std::remove(waiters.begin(), waiters.end(), nullptr), waiters.end());
        list.holes = 0;
    }
    if (list.unsorted) {
        std::sort(waiters.begin(), waiters.end(),
                  [](const Slot* a, const Slot* b) { return a->order < b->order; });
        list.unsorted = false;
    }
    // Unlist finds a slot by its position, so each one is rewritten after entries have moved.
    for (size_t i = 0; i < waiters.size(); ++i) waiters[i]->position = static_cast<uint32_t>(i);
    list.lastOrder = waiters.empty() ? 0 : waiters.back()->order;
}

detail::RoutineEnds* RoutineScheduler::OwnerEnds(const detail::RefControl& owner, bool add) {
    auto& control = const_cast<detail::RefControl&>(owner);
    if (control.routineScheduler == this) return &control.routines;
    if (!control.routineScheduler) {
        if (!add) return nullptr;
        control.routineScheduler = this;
        control.routines = {};
        return &control.routines;
    }
    if (add) return &_owners[&owner];
    auto found = _owners.find(&owner);
    return found == _owners.end() ? nullptr : &found->second;
}

void RoutineScheduler::ForgetOwnerEnds(const detail::RefControl& owner) {
    auto& control = const_cast<detail::RefControl&>(owner);
    if (control.routineScheduler == this) {
        control.routineScheduler = nullptr;
    } else {
        _owners.erase(&owner);
    }
}

namespace {
// The reference must have an identity, as the pointer is used without a test; UnlinkOwner checks
// this before it calls.
const detail::RefControl& ControlOf(const Ref<Object>& owner) {
    return *static_cast<const detail::RefControl*>(owner.Identity());
}
}  // namespace

// Appends at the tail, so StopAll meets an owner's routines in the order they were started. The
// links are slot indices, with kNone at both ends.
void RoutineScheduler::LinkOwner(Slot& slot) {
    detail::RoutineEnds& routines = *OwnerEnds(ControlOf(slot.owner), true);
    slot.ownerPrev = routines.last;
    slot.ownerNext = kNone;
    if (routines.last != kNone) {
        At(routines.last).ownerNext = slot.index;
    } else {
        routines.first = slot.index;
    }
    routines.last = slot.index;
}

void RoutineScheduler::UnlinkOwner(Slot& slot) {
    if (!slot.owner.Identity()) return;
    detail::RoutineEnds* ends = OwnerEnds(ControlOf(slot.owner), false);
    if (!ends) return;
    detail::RoutineEnds& routines = *ends;
    if (slot.ownerPrev != kNone) {
        At(slot.ownerPrev).ownerNext = slot.ownerNext;
    } else {
        routines.first = slot.ownerNext;
    }
    if (slot.ownerNext != kNone) {
        At(slot.ownerNext).ownerPrev = slot.ownerPrev;
    } else {
        routines.last = slot.ownerPrev;
    }
    slot.ownerPrev = slot.ownerNext = kNone;
    // Comes last because it may erase the map entry that `routines` refers to.
    if (routines.first == kNone) ForgetOwnerEnds(ControlOf(slot.owner));
}

bool RoutineScheduler::IsCurrent(uint32_t index, uint32_t generation) const {
    // The range is tested first because At does not check it. An empty handle fails on the
    // generation, which is never 0 in a slot.
    return index < _slotCount && At(index).used && At(index).generation == generation;
}

}  // namespace platform
