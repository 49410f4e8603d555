#pragma once

#include <bit>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace platform {

class RoutineScheduler;
class Routine;

namespace detail {

struct RoutinePromise;
using RoutineFrame = std::coroutine_handle<RoutinePromise>;

enum class RoutineState : uint8_t { Fresh, Running, Ended };

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealSeconds, Until, While, EndOfFrame, FixedStep };

// Marks the types a routine may await; anything else is refused at compile time, so a routine can
// never suspend without the scheduler knowing what it waits for.
struct RoutineAwaitable {};
template <class A>
concept WaitAwaitable = std::derived_from<std::remove_cvref_t<A>, RoutineAwaitable>;

struct ConditionWaitBase;

// The phase lists of a scheduler; a wait's kind names the list it waits in.
inline constexpr uint8_t kFixedStepPhase = 0;
inline constexpr uint8_t kFramePhase = 1;
inline constexpr uint8_t kEndOfFramePhase = 2;
inline constexpr uint8_t kUnlisted = 3;
inline constexpr uint8_t PhaseOf(WaitKind kind) {
    return kind == WaitKind::FixedStep    ? kFixedStepPhase
           : kind == WaitKind::EndOfFrame ? kEndOfFramePhase
                                          : kFramePhase;
}
// The pass of a routine that waits for nothing (between two waits, or ended).
inline constexpr uint64_t kNoPass = UINT64_MAX;

// The scheduler's clock as a wait reads it when it begins.
struct WaitClock {
    float time = 0.0f;
    float unscaledTime = 0.0f;
    int frame = 0;
    uint64_t pass = 0;
};

// What the scheduler keeps of one started routine, at a fixed address while it runs: the wait it
// is in, written by the wait itself as the routine suspends, and the frame that waits.
struct RoutineRecord {
    uint64_t pass = kNoPass;  // the pass the wait began in; a wait never ends in that pass
    float start = 0.0f;
    float duration = 0.0f;
    int frame = 0;
    WaitKind kind = WaitKind::None;
    uint8_t phase = kUnlisted;  // the phase list the routine is in
    bool resuming = false;
    bool stopRequested = false;
    RoutineFrame leaf;                       // the innermost routine of the chain, the one that waits
    ConditionWaitBase* condition = nullptr;  // of an Until or While wait
};

// Moves the routine into the list of `phase`; the rare part of beginning a wait.
void Relist(RoutineFrame frame, uint8_t phase) noexcept;

// Hands the wait of the suspending frame to its scheduler; `condition` for Until and While only.
inline void BeginWait(RoutineFrame frame, WaitKind kind, float duration,
                      ConditionWaitBase* condition) noexcept;

struct TimedWait : RoutineAwaitable {
    TimedWait(WaitKind kind, float duration)
        : _packed(static_cast<uint64_t>(kind) | uint64_t{std::bit_cast<uint32_t>(duration)} << 32) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineFrame frame) const noexcept { BeginWait(frame, Kind(), Duration(), nullptr); }
    void await_resume() const noexcept {}

    WaitKind Kind() const noexcept { return static_cast<WaitKind>(_packed & 0xff); }
    float Duration() const noexcept { return std::bit_cast<float>(static_cast<uint32_t>(_packed >> 32)); }

  private:
    // Kind and duration share one word: the copy a co_await makes of the wait then reads back with
    // one load what one store wrote (a wide load of two narrow stores stalls on every resume).
    uint64_t _packed;
};

// The part of an Until or While wait the scheduler calls each frame.
struct ConditionWaitBase : RoutineAwaitable {
    explicit ConditionWaitBase(bool (*check)(ConditionWaitBase*)) : check(check) {}
    bool (*check)(ConditionWaitBase*);
};

// Until and While: the condition is tested once when the wait begins (a routine whose condition
// already holds goes on at once), then once per frame in the frame phase.
template <class F>
struct ConditionWait : ConditionWaitBase {
    ConditionWait(F predicate, bool until)
        : ConditionWaitBase(&Check), predicate(std::move(predicate)), until(until) {}
    bool await_ready() { return Done(); }
    void await_suspend(RoutineFrame frame) noexcept {
        BeginWait(frame, until ? WaitKind::Until : WaitKind::While, 0.0f, this);
    }
    void await_resume() const noexcept {}

    bool Done() { return static_cast<bool>(predicate()) == until; }
    static bool Check(ConditionWaitBase* self) { return static_cast<ConditionWait*>(self)->Done(); }

    F predicate;
    bool until;
};

struct NestedWait;

struct FinalWait {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(RoutineFrame frame) noexcept;
    void await_resume() const noexcept {}
};

struct RoutinePromise {
    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalWait final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Frames come from free lists by size, so routines started again and again allocate nothing
    // once their sizes have been seen.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    template <WaitAwaitable A>
    A&& await_transform(A&& awaitable) const noexcept {
        return std::forward<A>(awaitable);
    }
    NestedWait await_transform(const Routine& routine) const noexcept;

    RoutineScheduler* scheduler = nullptr;
    RoutineRecord* record = nullptr;   // of the chain this routine runs in; none before it starts
    const WaitClock* clock = nullptr;  // its scheduler's
    RoutineFrame parent;
    std::exception_ptr error;
    uint32_t references = 0;
    uint32_t slot = 0;
    uint32_t generation = 0;
    RoutineState state = RoutineState::Fresh;
};

}  // namespace detail

// A frame-stepped routine: the return type of a coroutine that awaits NextFrame(), Seconds(t) and
// the other waits, or another Routine. Creating one runs nothing; RoutineScheduler::Start runs it.
// Copies share one frame, so a copy kept before starting still names the running routine.
class Routine {
  public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(const Routine& other) noexcept : _frame(other._frame) { Retain(); }
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(const Routine& other) noexcept {
        Routine copy(other);
        std::swap(_frame, copy._frame);
        return *this;
    }
    Routine& operator=(Routine&& other) noexcept {
        Routine taken(std::move(other));
        std::swap(_frame, taken._frame);
        return *this;
    }
    ~Routine() { Release(); }

    explicit operator bool() const noexcept { return static_cast<bool>(_frame); }
    // True once it has finished or was stopped; such a routine never runs again.
    bool IsEnded() const noexcept { return _frame && _frame.promise().state == detail::RoutineState::Ended; }
    bool operator==(const Routine& other) const noexcept { return _frame == other._frame; }

  private:
    friend struct detail::RoutinePromise;
    friend struct detail::NestedWait;
    friend class RoutineScheduler;

    explicit Routine(detail::RoutineFrame frame) noexcept : _frame(frame) { Retain(); }
    void Retain() const noexcept {
        if (_frame) ++_frame.promise().references;
    }
    void Release() noexcept {
        if (_frame && --_frame.promise().references == 0) _frame.destroy();
        _frame = {};
    }

    detail::RoutineFrame _frame;
};

// Resumes in the frame phase of the next frame.
inline detail::TimedWait NextFrame() { return {detail::WaitKind::NextFrame, 0.0f}; }
// Resumes in the frame phase once scaled time has advanced by `seconds`; at least one frame later.
inline detail::TimedWait Seconds(float seconds) { return {detail::WaitKind::Seconds, seconds}; }
// Like Seconds, on unscaled time, so it runs while the time scale is 0.
inline detail::TimedWait RealSeconds(float seconds) { return {detail::WaitKind::RealSeconds, seconds}; }
// Resumes at the end of the current frame, after the after-frame callbacks.
inline detail::TimedWait EndOfFrame() { return {detail::WaitKind::EndOfFrame, 0.0f}; }
// Resumes right after the next physics step.
inline detail::TimedWait FixedStep() { return {detail::WaitKind::FixedStep, 0.0f}; }

template <class F>
detail::ConditionWait<std::decay_t<F>> Until(F&& predicate) {
    return {std::forward<F>(predicate), true};
}
template <class F>
detail::ConditionWait<std::decay_t<F>> While(F&& predicate) {
    return {std::forward<F>(predicate), false};
}

namespace detail {
// Awaiting a routine runs it nested: its first stretch at once, and the parent goes on in the
// same pass in which the child finishes. The wait keeps the child's frame alive.
struct NestedWait {
    bool await_ready();
    std::coroutine_handle<> await_suspend(RoutineFrame parent);
    void await_resume();

    Routine child;
    bool started = false;
};

inline void BeginWait(RoutineFrame frame, WaitKind kind, float duration,
                      ConditionWaitBase* condition) noexcept {
    RoutinePromise& promise = frame.promise();
    RoutineRecord* record = promise.record;
    if (!record) return;
    const WaitClock& now = *promise.clock;
    record->pass = now.pass;
    record->frame = now.frame;
    record->kind = kind;
    // Each kind writes what it reads back (the kind is known here wherever a routine names its wait).
    if (kind == WaitKind::Seconds || kind == WaitKind::RealSeconds) {
        record->start = kind == WaitKind::RealSeconds ? now.unscaledTime : now.time;
        record->duration = duration;
    } else if (kind == WaitKind::Until || kind == WaitKind::While) {
        record->condition = condition;
    }
    // Still listed in this phase: the routine keeps its place.
    if (record->phase != PhaseOf(kind)) Relist(frame, PhaseOf(kind));
}

inline Routine RoutinePromise::get_return_object() noexcept {
    return Routine(RoutineFrame::from_promise(*this));
}
inline NestedWait RoutinePromise::await_transform(const Routine& routine) const noexcept {
    return NestedWait{routine};
}
}  // namespace detail

}  // namespace platform
