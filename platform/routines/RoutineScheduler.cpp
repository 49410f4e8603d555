#include "platform/routines/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr size_t kInitialCapacity = 64;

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

void BeginWait(RoutineFrame frame, WaitKind kind, float duration, bool (*check)(void*),
               void* context) noexcept {
    RoutinePromise& promise = frame.promise();
    RoutineScheduler* scheduler = promise.scheduler;
    if (!scheduler) return;
    RoutineScheduler::Wait& wait = scheduler->_slots[promise.slot].wait;
    const RoutineClock& now = scheduler->_now;
    wait.kind = kind;
    wait.duration = duration;
    wait.start = kind == WaitKind::RealSeconds ? now.unscaledTime : now.time;
    wait.frame = now.frame;
    wait.pass = scheduler->_pass;
    wait.check = check;
    wait.context = context;
    scheduler->ListFor(promise.slot, kind);
}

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
    inner.slot = outer.slot;
    inner.generation = outer.generation;
    inner.parent = parent;
    inner.state = RoutineState::Running;
    scheduler->SetLeaf(outer.slot, frame);
    started = true;
    return frame;
}

void NestedWait::await_resume() {
    if (!started) return;
    RoutinePromise& promise = child._frame.promise();
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
}

std::coroutine_handle<> FinalWait::await_suspend(RoutineFrame frame) noexcept {
    RoutinePromise& promise = frame.promise();
    RoutineScheduler* scheduler = promise.scheduler;
    RoutineFrame parent = promise.parent;
    if (!parent || !scheduler || scheduler->StopRequested(promise.slot)) return std::noop_coroutine();
    promise.state = RoutineState::Ended;
    promise.scheduler = nullptr;
    promise.parent = {};
    scheduler->SetLeaf(promise.slot, parent);
    return parent;
}

}  // namespace detail

RoutineScheduler::RoutineScheduler() {
    _slots.reserve(kInitialCapacity);
    _free.reserve(kInitialCapacity);
    for (PhaseList& list : _lists) list.entries.reserve(kInitialCapacity);
}

RoutineScheduler::~RoutineScheduler() {
    // Destroying a frame may start another routine; keep going until none is left.
    while (_live > 0) {
        for (uint32_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i].used) Free(i);
        }
    }
}

RoutineHandle RoutineScheduler::Start(Object& owner, Routine routine) {
    if (!routine) return {};
    detail::RoutinePromise& promise = routine._frame.promise();
    if (promise.state == detail::RoutineState::Running) {
        throw InvalidOperationError("The routine is already running");
    }
    if (promise.state == detail::RoutineState::Ended) return {};

    if (_passDepth == 0) {
        size_t listed = 0;
        for (const PhaseList& list : _lists) listed += list.entries.size();
        if (listed > 2 * _live + kInitialCapacity) Compact();
    }
    uint32_t index = Acquire();
    Slot& slot = _slots[index];
    slot.leaf = routine._frame;
    slot.owner = &owner;
    slot.wait = {};
    slot.order = _nextOrder++;
    promise.scheduler = this;
    promise.slot = index;
    promise.generation = slot.generation;
    promise.state = detail::RoutineState::Running;
    slot.root = std::move(routine);
    RoutineHandle handle{index, slot.generation};
    LinkOwner(index);
    Step(index);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsCurrent(handle.index, handle.generation)) return;
    Slot& slot = _slots[handle.index];
    if (slot.resuming) {
        slot.stopRequested = true;
    } else {
        Free(handle.index);
    }
}

void RoutineScheduler::Stop(const Routine& routine) {
    if (!routine) return;
    const detail::RoutinePromise& promise = routine._frame.promise();
    if (promise.scheduler != this || promise.state != detail::RoutineState::Running) return;
    Stop(RoutineHandle{promise.slot, promise.generation});
}

void RoutineScheduler::StopAll(const Object& owner) {
    const void* key = owner.ExistingRefControl();
    if (!key) return;
    // Freeing a frame runs its destructors, which may stop or start routines of this owner too: each
    // round stops the owner's first routine that is not stopping yet (one that is resuming right now
    // only gets a stop request and stays listed until it returns).
    for (;;) {
        auto found = _owners.find(key);
        if (found == _owners.end()) return;
        uint32_t index = found->second.first;
        while (index != kNone && _slots[index].stopRequested) index = _slots[index].ownerNext;
        if (index == kNone) return;
        Stop(RoutineHandle{index, _slots[index].generation});
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!IsCurrent(handle.index, handle.generation)) return false;
    const Slot& slot = _slots[handle.index];
    return !slot.stopRequested && slot.owner;
}

void RoutineScheduler::ResumeFixedStep(const RoutineClock& clock) { Resume(Phase::FixedStep, clock); }
void RoutineScheduler::ResumeFrame(const RoutineClock& clock) { Resume(Phase::Frame, clock); }
void RoutineScheduler::ResumeEndOfFrame(const RoutineClock& clock) { Resume(Phase::EndOfFrame, clock); }

inline bool RoutineScheduler::IsDue(const Wait& wait, Phase phase, const RoutineClock& clock,
                                    uint64_t pass) const {
    using detail::WaitKind;
    if (wait.pass >= pass) return false;
    switch (wait.kind) {
        case WaitKind::FixedStep:
            return phase == Phase::FixedStep;
        case WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case WaitKind::None:
            return false;
        default:
            break;
    }
    // The frame-phase waits all last at least until a later frame than the one they began in.
    if (phase != Phase::Frame || clock.frame <= wait.frame) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return clock.time - wait.start >= wait.duration;
        case WaitKind::RealSeconds:
            return clock.unscaledTime - wait.start >= wait.duration;
        case WaitKind::Until:
        case WaitKind::While:
            return wait.check(wait.context);
        default:
            return false;
    }
}

void RoutineScheduler::Resume(Phase phase, const RoutineClock& clock) {
    _now = clock;
    uint64_t pass = ++_pass;
    PhaseList& list = _lists[static_cast<size_t>(phase)];
    if (list.entries.empty()) return;
    // Waiters of the phase resume in start order; a nested pass keeps the list as it is.
    if (_passDepth == 0 && list.unsorted) Compact(list, true);
    ++_passDepth;
    // Routines that begin waiting during the pass are appended beyond `count`, and their waits
    // began in this pass; either way they wait for a later pass.
    const size_t count = list.entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry entry = list.entries[i];
        if (!IsListed(entry)) continue;
        Slot& slot = _slots[entry.index];
        if (slot.resuming) continue;
        if (!slot.owner) {
            Free(entry.index);
            continue;
        }
        if (!HasCondition(slot.wait.kind)) {
            // Time and frame waits run no routine code until the step: nothing can stop it meanwhile.
            if (IsDue(slot.wait, phase, clock, pass)) Step(entry.index);
            continue;
        }
        uint32_t generation = slot.generation;
        // A condition lives in the routine's frame: a stop from inside it waits until it returns.
        slot.resuming = true;
        bool due = false;
        std::exception_ptr error;
        try {
            due = IsDue(slot.wait, phase, clock, pass);
        } catch (...) {
            error = std::current_exception();
        }
        Slot& checked = _slots[entry.index];
        checked.resuming = false;
        if (error) {
            Ref<Object> owner = checked.owner;
            LogRoutineError(error, owner.Get());
            if (IsCurrent(entry.index, generation)) Free(entry.index);
        } else if (checked.stopRequested || !checked.owner) {
            Free(entry.index);
        } else if (due) {
            Step(entry.index);
        }
    }
    if (--_passDepth == 0) Compact(list, false);
}

void RoutineScheduler::Step(uint32_t index) {
    detail::RoutineFrame leaf;
    {
        Slot& slot = _slots[index];
        slot.resuming = true;
        // Every wait the step ends at writes the whole wait anew.
        slot.wait.kind = detail::WaitKind::None;
        leaf = slot.leaf;
    }
    leaf.resume();
    // The step may have started routines and grown the slot list: look the slot up again.
    Slot& slot = _slots[index];
    slot.resuming = false;
    detail::RoutineFrame root = slot.root._frame;
    if (root.done()) {
        std::exception_ptr error = std::exchange(root.promise().error, nullptr);
        if (error) {
            Ref<Object> owner = slot.owner;
            LogRoutineError(error, owner.Get());
        }
        if (_slots[index].used) Free(index);
    } else if (slot.stopRequested || !slot.owner) {
        Free(index);
    }
}

void RoutineScheduler::Free(uint32_t index) {
    Routine root;
    {
        UnlinkOwner(index);
        Slot& slot = _slots[index];
        for (detail::RoutineFrame frame = slot.leaf; frame;) {
            detail::RoutinePromise& promise = frame.promise();
            frame = promise.parent;
            promise.state = detail::RoutineState::Ended;
            promise.scheduler = nullptr;
            promise.parent = {};
        }
        root = std::move(slot.root);
        slot.leaf = {};
        slot.owner.Reset();
        slot.wait = {};
        if (slot.listing != 0) --_lists[static_cast<size_t>(slot.listPhase)].listed;
        slot.listing = 0;
        slot.used = false;
        slot.resuming = false;
        slot.stopRequested = false;
        if (++slot.generation == 0) slot.generation = 1;
        _free.push_back(index);
        --_live;
    }
    // The frame goes last: its locals' destructors may start or stop routines.
}

uint32_t RoutineScheduler::Acquire() {
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
        _free.reserve(_slots.capacity());
        // A list holds each routine at most twice between its compactions (once stale).
        for (PhaseList& list : _lists) list.entries.reserve(2 * _slots.capacity());
    }
    _slots[index].used = true;
    ++_live;
    return index;
}

void RoutineScheduler::ListFor(uint32_t index, detail::WaitKind kind) {
    using detail::WaitKind;
    Phase phase = kind == WaitKind::FixedStep    ? Phase::FixedStep
                  : kind == WaitKind::EndOfFrame ? Phase::EndOfFrame
                                                 : Phase::Frame;
    Slot& slot = _slots[index];
    PhaseList& list = _lists[static_cast<size_t>(phase)];
    // Still listed in this phase: the routine keeps its place.
    if (slot.listing != 0 && slot.listPhase == phase) return;
    if (slot.listing != 0) --_lists[static_cast<size_t>(slot.listPhase)].listed;
    ++list.listed;
    slot.listing = _nextListing++;
    if (_nextListing == 0) _nextListing = 1;
    slot.listPhase = phase;
    if (!list.entries.empty() && list.entries.back().order > slot.order) list.unsorted = true;
    list.entries.push_back({index, slot.listing, slot.order});
}

void RoutineScheduler::LinkOwner(uint32_t index) {
    Slot& slot = _slots[index];
    OwnerRoutines& routines = _owners[slot.owner.Identity()];
    slot.ownerPrev = routines.last;
    slot.ownerNext = kNone;
    if (routines.last != kNone) {
        _slots[routines.last].ownerNext = index;
    } else {
        routines.first = index;
    }
    routines.last = index;
}

void RoutineScheduler::UnlinkOwner(uint32_t index) {
    Slot& slot = _slots[index];
    auto found = _owners.find(slot.owner.Identity());
    if (found == _owners.end()) return;
    OwnerRoutines& routines = found->second;
    if (slot.ownerPrev != kNone) {
        _slots[slot.ownerPrev].ownerNext = slot.ownerNext;
    } else {
        routines.first = slot.ownerNext;
    }
    if (slot.ownerNext != kNone) {
        _slots[slot.ownerNext].ownerPrev = slot.ownerPrev;
    } else {
        routines.last = slot.ownerPrev;
    }
    slot.ownerPrev = slot.ownerNext = kNone;
    if (routines.first == kNone) _owners.erase(found);
}

void RoutineScheduler::Compact() {
    for (PhaseList& list : _lists) Compact(list, list.unsorted);
}

void RoutineScheduler::Compact(PhaseList& list, bool sort) {
    auto& entries = list.entries;
    if (entries.size() == list.listed && !sort) return;
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [this](const Entry& e) { return !IsListed(e); }),
        entries.end());
    if (sort) {
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& a, const Entry& b) { return a.order < b.order; });
        list.unsorted = false;
    }
}

bool RoutineScheduler::IsCurrent(uint32_t index, uint32_t generation) const {
    return index < _slots.size() && _slots[index].used && _slots[index].generation == generation;
}

bool RoutineScheduler::IsListed(const Entry& entry) const {
    return entry.index < _slots.size() && _slots[entry.index].used &&
           _slots[entry.index].listing == entry.listing;
}

}  // namespace platform
