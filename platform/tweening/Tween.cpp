/*
 * Runs tweens from a table of slots. A Tween is just a slot number and a generation, so calls
 * through a handle whose tween has ended find nothing and do nothing. The runner calls
 * Tweens::Update each frame, which advances the top-level tweens and shows them through Goto; a
 * sequence in turn drives its placed tweens through PlayTo and Goto. Callbacks may create or kill
 * tweens in the middle of this, so a Busy guard holds back the deletion of nodes and the reuse of
 * slots until the outermost operation is done.
 */
#include "platform/tweening/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/World.h"
#include "platform/tweening/TweenRunner.h"

namespace platform {

struct TweenAccess {
    static Tween Make(uint32_t slot, uint32_t generation) {
        Tween tween;
        tween._slot = slot;
        tween._generation = generation;
        return tween;
    }
    static uint32_t Slot(const Tween& tween) { return tween._slot; }
    static uint32_t Generation(const Tween& tween) { return tween._generation; }
};

namespace {

// Frame times add up in floats; a tween this close to its end has reached it.
constexpr double kEndTolerance = 1e-5;

// State common to value tweens and sequences. Nodes are held by unique_ptr, so a Node pointer
// stays valid when the slot table grows during a callback.
struct Node {
    virtual ~Node() = default;
    // One loop, without the delay.
    virtual float Duration() const = 0;
    // Takes the start values.
    virtual void Begin() = 0;
    // Shows the tween at `fraction` of loop `loop` (already eased and turned for yoyo loops).
    virtual void Apply(float fraction, int loop) = 0;

    uint32_t slot = 0;
    // The slot of the sequence that holds this tween; 0 while it is top-level.
    uint32_t parent = 0;
    bool killed = false;
    bool paused = false;
    bool unscaled = false;
    bool relative = false;
    // Set by the first Goto, which calls Begin. Start values are thus read when the tween is first
    // shown, after its delay, not when it is made.
    bool started = false;
    // Tells a target that has been destroyed from one that was never set, as `target` is empty in
    // both cases.
    bool hasTarget = false;
    bool isSequence = false;
    Ease ease = Ease::Unset;
    // Set by SetEase(curve): eases by the curve instead of `ease`.
    std::optional<AnimationCurve> curve;
    LoopType loopType = LoopType::Restart;
    // Negative repeats without end; 0 counts as one loop.
    int loops = 1;
    float delay = 0.0f;
    // Seconds of updates while not paused, with the delay included.
    double elapsed = 0.0;
    Ref<Object> target;
    Delegate<void()> onComplete;
    Delegate<void()> onUpdate;

    int LoopCount() const { return loops == 0 ? 1 : loops; }
    // Loops included; infinite for endless loops.
    double Total() const {
        return loops < 0 ? std::numeric_limits<double>::infinity() : double(Duration()) * LoopCount();
    }
    bool TargetGone() const { return hasTarget && !target; }
};

void Goto(Node& node, double played);

// How long a placed tween plays inside a sequence: endless loops play once there.
double Span(const Node& node) { return node.loops > 0 ? node.Total() : double(node.Duration()); }

template <class V>
struct ValueNode final : Node {
    std::function<V()> getter;
    std::function<void(V)> setter;
    V start{};
    V end{};
    V change{};
    float duration = 0.0f;

    float Duration() const override { return duration; }
    void Begin() override {
        start = getter();
        // From 2 with an end of 5 the change is 3; when relative it is 5 and the tween ends at 7.
        change = relative ? end : end - start;
    }
    void Apply(float fraction, int loop) override {
        // Incremental loops start where the last one ended: from 2 with a change of 3, halfway
        // through loop 2 gives 2 + 3 * 2.5 = 9.5.
        const float steps = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        setter(start + change * (steps + fraction));
    }
};

// Entries are played in the order they were placed, not sorted by time. The paused flag, unscaled
// flag and onUpdate of a placed tween are not consulted here; the sequence's own clock rules.
struct SequenceNode final : Node {
    struct Entry {
        float at = 0.0f;
        // The placed tween's slot; 0 for a callback.
        uint32_t child = 0;
        Delegate<void()> callback;
        bool done = false;
    };
    std::vector<Entry> entries;
    // `cursor` is where Append places next, `lastStart` is where Join does.
    float cursor = 0.0f;
    float lastStart = 0.0f;
    int lastLoop = -1;

    float Duration() const override;
    void Begin() override {}
    void Apply(float fraction, int loop) override { PlayTo(double(fraction) * Duration(), loop); }
    // Plays every entry placed before `time` of loop `loop`.
    void PlayTo(double time, int loop);
};

struct Slot {
    uint32_t generation = 1;
    std::unique_ptr<Node> node;
};

struct Service {
    // Slot 0 is never given out, so 0 can mean "no tween" in handles, `parent` and `child`, and
    // looking it up yields null.
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::vector<uint32_t> free;
    // Top-level tweens in creation order; killed ones leave when no update is walking it.
    std::vector<uint32_t> order;
    // Killed nodes wait here because code further up the stack may still be using them.
    std::vector<std::unique_ptr<Node>> dead;
    int busy = 0;
    Ref<TweenRunner> runner;
};

Service& State() {
    static Service service;
    // Registered on first use; a reset drops the whole table at once.
    static StaticReset::Registration reset([] { service = Service(); });
    return service;
}

Node* Find(uint32_t slot, uint32_t generation) {
    Service& s = State();
    if (slot == 0 || slot >= s.slots.size()) return nullptr;
    Slot& entry = s.slots[slot];
    if (entry.generation != generation || !entry.node || entry.node->killed) return nullptr;
    return entry.node.get();
}

// Looks up by slot without a generation check, for entries that store only the slot.
Node* At(uint32_t slot) {
    Service& s = State();
    return slot < s.slots.size() ? s.slots[slot].node.get() : nullptr;
}

void Flush() {
    Service& s = State();
    if (s.busy > 0) return;
    s.dead.clear();
    std::erase_if(s.order, [&](uint32_t slot) { return !s.slots[slot].node; });
}

void KillNode(Node& node) {
    if (node.killed) return;
    // Marked before anything else, so a repeated kill returns at once and a PlayTo under way stops
    // at its next entry.
    node.killed = true;
    if (auto* sequence = dynamic_cast<SequenceNode*>(&node)) {
        for (SequenceNode::Entry& entry : sequence->entries)
            if (Node* child = At(entry.child)) KillNode(*child);
    }
    Service& s = State();
    Slot& slot = s.slots[node.slot];
    // Makes the existing handles to this slot stale, even once another tween takes it.
    ++slot.generation;
    s.dead.push_back(std::move(slot.node));
    s.free.push_back(node.slot);
}

void EnsureRunner() {
    Service& s = State();
    // Without a current world the tween is registered all the same, and the runner is tried again
    // at the next registration.
    if (s.runner || !World::Current()) return;
    SceneObject* object = SceneObject::Create("Tween Runner");
    DontDestroyOnLoad(object);
    s.runner = object->AddComponent<TweenRunner>();
}

Tween Register(std::unique_ptr<Node> node, bool topLevel);

void Call(const Delegate<void()>& callback, const Object* context) {
    if (!callback.IsAlive()) return;
    try {
        callback.Invoke();
    } catch (const std::exception& error) {
        Log::Exception(error, context);
    }
}

// Shows the node at `played` seconds, counted after the delay and across loops. It finds the loop
// and the position within it, turns odd yoyo loops, eases and applies. With a duration of 2 and
// three loops, 5 seconds is loop 2 at 0.5.
void Goto(Node& node, double played) {
    if (!node.started) {
        node.started = true;
        node.Begin();
    }
    const double d = node.Duration();
    int loop = 0;
    double position = 1.0;
    if (std::isinf(d)) {
        // A loop that never ends: a value holds its start, a sequence plays on by its own clock,
        // never reaching what lies beyond the endless part.
        if (node.isSequence) {
            static_cast<SequenceNode&>(node).PlayTo(std::max(0.0, played), 0);
            return;
        }
        position = 0.0;
    } else if (d > 0.0) {
        const int count = node.LoopCount();
        if (node.loops > 0 && played >= d * count - kEndTolerance) {
            loop = count - 1;
        } else {
            loop = static_cast<int>(std::floor(std::max(0.0, played) / d));
            position = (played - loop * d) / d;
            // A loop that has just run out shows its end, not the next loop's start.
            if (loop > 0 && position * d < kEndTolerance) {
                --loop;
                position = 1.0;
            }
        }
    } else {
        // A tween without duration goes straight to the end of its last loop.
        loop = node.loops > 0 ? node.LoopCount() - 1 : 0;
    }
    float fraction = static_cast<float>(std::clamp(position, 0.0, 1.0));
    // Turned before easing, so the way back retraces the same curve.
    if (node.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0f - fraction;
    // A sequence's fraction is turned back into time for its entries. The default ease would
    // distort that clock, putting the halfway point at 0.75 of the duration.
    const Ease ease = node.isSequence && node.ease == Ease::Unset ? Ease::Linear : node.ease;
    node.Apply(node.curve ? node.curve->Evaluate(fraction) : Easing::Evaluate(ease, fraction), loop);
}

float SequenceNode::Duration() const {
    // Worked out anew on each call, as a placed tween's loops can still change. The cursor keeps a
    // trailing interval in the length.
    float end = cursor;
    for (const Entry& entry : entries)
        if (const Node* child = At(entry.child))
            end = std::max(end, entry.at + static_cast<float>(Span(*child)));
    return end;
}

void SequenceNode::PlayTo(double time, int loop) {
    if (loop != lastLoop) {
        if (lastLoop >= 0) {
            // A new loop rewinds what the last one played, the latest placed first.
            for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
                it->done = false;
                Node* child = At(it->child);
                // Going backwards lets the earliest tween have the last word when several write
                // the same value. Those not started are left alone, since Goto would make them
                // take their start values too early.
                if (child && child->started) Goto(*child, 0.0);
            }
        }
        lastLoop = loop;
    }
    for (Entry& entry : entries) {
        // A callback or setter of an earlier entry may have killed this sequence.
        if (killed) return;
        if (entry.done || time < entry.at - kEndTolerance) continue;
        if (entry.child == 0) {
            entry.done = true;
            Call(entry.callback, target.Get());
            continue;
        }
        Node* child = At(entry.child);
        if (!child || child->killed) continue;
        if (child->TargetGone()) {
            KillNode(*child);
            continue;
        }
        const double childTotal = Span(*child);
        const double local = time - entry.at;
        // For an entry at 1 with a span of 2, time 2.5 shows it at 1.5, and time 3 finishes it. It
        // is not killed then, so the next loop can rewind and replay it, and its onComplete runs
        // again.
        if (local >= childTotal - kEndTolerance) {
            entry.done = true;
            Goto(*child, childTotal);
            Call(child->onComplete, child->target.Get());
        } else {
            Goto(*child, local);
        }
    }
}

Tween Register(std::unique_ptr<Node> node, bool topLevel) {
    EnsureRunner();
    Service& s = State();
    uint32_t slot;
    // While busy, a freed slot may still be listed in `order`; taking it then would list the new
    // tween twice.
    if (!s.free.empty() && s.busy == 0) {
        slot = s.free.back();
        s.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    node->slot = slot;
    s.slots[slot].node = std::move(node);
    if (topLevel) s.order.push_back(slot);
    return TweenAccess::Make(slot, s.slots[slot].generation);
}

template <class V>
Tween MakeValue(std::function<V()> getter, std::function<void(V)> setter, V end, float duration) {
    auto node = std::make_unique<ValueNode<V>>();
    node->getter = std::move(getter);
    node->setter = std::move(setter);
    node->end = end;
    // A negative duration becomes 0, which ends the tween at its first update after the delay.
    node->duration = std::max(0.0f, duration);
    return Register(std::move(node), true);
}

// Ends a top-level tween that reached its end.
void Finish(Node& node) {
    if (node.killed) return;
    // Both are copied first because the kill comes before the callback. Inside the callback the
    // handle is already inactive, and a kill by target no longer meets this tween.
    const Delegate<void()> callback = node.onComplete;
    const Ref<Object> target = node.target;
    KillNode(node);
    Call(callback, target.Get());
}

// Guards nest: the flush has an effect when the last one ends.
struct Busy {
    Busy() { ++State().busy; }
    ~Busy() {
        --State().busy;
        Flush();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
};

Node* Get(const Tween& tween) { return Find(TweenAccess::Slot(tween), TweenAccess::Generation(tween)); }
SequenceNode* SequenceOf(const Tween& tween) { return dynamic_cast<SequenceNode*>(Get(tween)); }

// Places `tween` in the sequence at `at`: it must be active, placed nowhere yet and not the
// sequence itself.
void Place(const Tween& self, float at, const Tween& tween) {
    SequenceNode* sequence = SequenceOf(self);
    Node* child = sequence ? Get(tween) : nullptr;
    if (!child || child->parent != 0 || tween == self) return;
    child->parent = sequence->slot;
    // From here on the sequence drives it; left in `order` it would be advanced twice.
    std::erase(State().order, child->slot);
    // The delay moves into the start time, because PlayTo does not read it. With `at` 2, a delay
    // of 0.5 and a span of 1, the tween starts at 2.5 and the cursor moves to 3.5, while Join
    // still uses 2.
    const float start = at + child->delay;
    child->delay = 0.0f;
    sequence->entries.push_back({start, child->slot, {}, false});
    sequence->lastStart = at;
    // The maximum keeps a tween inserted early from pulling the cursor back.
    sequence->cursor = std::max(sequence->cursor, start + static_cast<float>(Span(*child)));
}

}  // namespace

bool Tween::IsActive() const { return Get(*this) != nullptr; }

bool Tween::IsPlaying() const {
    const Node* node = Get(*this);
    return node && !node->paused;
}

Tween& Tween::SetEase(Ease ease) {
    if (Node* node = Get(*this)) {
        node->ease = ease;
        // The curve takes precedence in Goto, so it has to go for the new ease to count.
        node->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (Node* node = Get(*this)) node->curve = curve;
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    if (Node* node = Get(*this)) node->unscaled = independentUpdate;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Node* node = Get(*this)) {
        node->loops = loops < 0 ? -1 : loops;
        node->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (Node* node = Get(*this)) node->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Read by Begin, so it has no effect once the tween has been shown.
    if (Node* node = Get(*this)) node->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (Node* node = Get(*this)) {
        node->target = const_cast<Object*>(&target);
        // From now on the tween is killed without onComplete when the target is gone.
        node->hasTarget = true;
    }
    return *this;
}

Tween& Tween::OnComplete(Delegate<void()> callback) {
    if (Node* node = Get(*this)) node->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Delegate<void()> callback) {
    if (Node* node = Get(*this)) node->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::Append(Tween tween) {
    // The check is needed here because the cursor is read before Place looks at the handle.
    if (SequenceNode* sequence = SequenceOf(*this)) Place(*this, sequence->cursor, tween);
    return *this;
}

Tween& Tween::Join(Tween tween) {
    if (SequenceNode* sequence = SequenceOf(*this)) Place(*this, sequence->lastStart, tween);
    return *this;
}

Tween& Tween::Insert(float atTime, Tween tween) {
    Place(*this, std::max(0.0f, atTime), tween);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    // No entry is stored; the gap exists only in the cursor.
    if (SequenceNode* sequence = SequenceOf(*this)) sequence->cursor += std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::AppendCallback(Delegate<void()> callback) {
    if (SequenceNode* sequence = SequenceOf(*this))
        sequence->entries.push_back({sequence->cursor, 0, std::move(callback), false});
    return *this;
}

Tween& Tween::InsertCallback(float atTime, Delegate<void()> callback) {
    if (SequenceNode* sequence = SequenceOf(*this))
        sequence->entries.push_back({std::max(0.0f, atTime), 0, std::move(callback), false});
    return *this;
}

// Without `complete` the value stays where it is and onComplete does not run.
void Tween::Kill(bool complete) {
    if (complete) {
        Complete();
        return;
    }
    Node* node = Get(*this);
    if (!node) return;
    Busy busy;
    KillNode(*node);
}

void Tween::Complete() {
    Node* node = Get(*this);
    if (!node) return;
    Busy busy;
    const double d = node->Duration();
    const double played = std::max(0.0, node->elapsed - node->delay);
    double end = node->Total();
    if (std::isinf(d)) {
        // An endless loop has no end to jump to: it ends where it stands.
        end = played;
    } else if (node->loops < 0) {
        // The end of the current loop, kept just inside it: with a duration of 2 and 5 seconds
        // played this is just under 6.
        end = d > 0.0 ? (std::floor(played / d) + 1.0) * d - kEndTolerance * 0.5 : 0.0;
    }
    Goto(*node, end);
    Finish(*node);
}

void Tween::Pause() {
    if (Node* node = Get(*this)) node->paused = true;
}

void Tween::Play() {
    if (Node* node = Get(*this)) node->paused = false;
}

float Tween::Duration() const {
    const Node* node = Get(*this);
    return node ? node->Duration() : 0.0f;
}

float Tween::Elapsed() const {
    const Node* node = Get(*this);
    // Counts finished loops but not the delay. It stays 0 for a tween placed before its first
    // update, as its sequence does not advance `elapsed`.
    return node ? static_cast<float>(std::max(0.0, node->elapsed - node->delay)) : 0.0f;
}

namespace Tweens {

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return MakeValue<float>(std::move(getter), std::move(setter), end, duration);
}
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return MakeValue<Vector2>(std::move(getter), std::move(setter), end, duration);
}
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return MakeValue<Vector3>(std::move(getter), std::move(setter), end, duration);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return MakeValue<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween Sequence() {
    auto node = std::make_unique<SequenceNode>();
    node->isSequence = true;
    return Register(std::move(node), true);
}

int Kill(const Object& target, bool complete) {
    Service& s = State();
    int count = 0;
    Busy busy;
    // Walked by index because an onComplete may add tweens and move the storage. Placed tweens are
    // not in `order`, so they are reached only through their sequence.
    for (size_t i = 0; i < s.order.size(); ++i) {
        const uint32_t slot = s.order[i];
        Node* node = s.slots[slot].node.get();
        if (!node || node->killed || node->target.Get() != &target) continue;
        ++count;
        Tween handle = TweenAccess::Make(slot, s.slots[slot].generation);
        handle.Kill(complete);
    }
    return count;
}

int Complete(const Object& target) { return Kill(target, true); }

void KillAll() {
    Service& s = State();
    Busy busy;
    for (size_t i = 0; i < s.order.size(); ++i)
        if (Node* node = s.slots[s.order[i]].node.get()) KillNode(*node);
}

int PlayingCount() {
    Service& s = State();
    int count = 0;
    for (uint32_t slot : s.order) {
        const Node* node = s.slots[slot].node.get();
        // Tweens still waiting out their delay count as playing.
        if (node && !node->killed && !node->paused) ++count;
    }
    return count;
}

void Update(float deltaTime, float unscaledDeltaTime) {
    Service& s = State();
    Busy busy;
    // Tweens made by callbacks of this update start with the next one.
    const size_t count = s.order.size();
    for (size_t i = 0; i < count; ++i) {
        Node* node = s.slots[s.order[i]].node.get();
        if (!node || node->killed || node->paused) continue;
        if (node->TargetGone()) {
            KillNode(*node);
            continue;
        }
        node->elapsed += node->unscaled ? unscaledDeltaTime : deltaTime;
        // Nothing is shown during the delay. With a delay of 0.5, an elapsed time of 0.6 plays
        // 0.1.
        if (node->elapsed < node->delay) continue;
        const double played = node->elapsed - node->delay;
        const double total = node->Total();
        const bool ends = played >= total - kEndTolerance;
        // Passing the exact total lands on the end value rather than slightly before or past it.
        Goto(*node, ends ? total : played);
        // The setter or a sequence callback may have killed the tween. In the last update onUpdate
        // comes before onComplete.
        if (!node->killed) Call(node->onUpdate, node->target.Get());
        if (ends) Finish(*node);
    }
}

}  // namespace Tweens

// Both deltas are passed because each tween chooses its own through SetUpdate.
void TweenRunner::Update() { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

}  // namespace platform
