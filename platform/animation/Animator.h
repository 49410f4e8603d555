#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Transform.h"

namespace platform {

// The bones of a humanoid rig.
enum class HumanBodyBones {
    Hips,
    LeftUpperLeg,
    RightUpperLeg,
    LeftLowerLeg,
    RightLowerLeg,
    LeftFoot,
    RightFoot,
    Spine,
    Chest,
    UpperChest,
    Neck,
    Head,
    LeftShoulder,
    RightShoulder,
    LeftUpperArm,
    RightUpperArm,
    LeftLowerArm,
    RightLowerArm,
    LeftHand,
    RightHand,
    LastBone,
};

// An animation clip asset.
class AnimationClip final : public Cloneable<AnimationClip, DataAsset> {
  public:
    float Length() const { return _length; }
    void SetLength(float seconds) { _length = seconds; }

  private:
    float _length = 0.0f;
};

class Animator;

// Whether an animator off screen still animates; headless nothing is off screen, so it is only kept.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };

// The kinds of animator parameter, numbered as authored content stores them.
enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

// What a state behaviour is told of the state it belongs to.
struct AnimatorStateInfo {
    // The animator's hash of the state's name.
    int shortNameHash = 0;
    // Seconds one pass of the state's motion lasts.
    float length = 0.0f;

    bool IsName(std::string_view name) const;
};

// An object attached to one state of an animator: the animator tells it when the state is
// entered, on every evaluation while the state stays current, and when the state is left.
class StateBehaviour {
  public:
    virtual ~StateBehaviour() = default;
    virtual std::unique_ptr<StateBehaviour> Clone() const = 0;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
};

// Gives a state behaviour class its Clone from its copy constructor.
template <class Derived>
class ClonedStateBehaviour : public StateBehaviour {
  public:
    std::unique_ptr<StateBehaviour> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

namespace detail {
// The behaviours of one state; a copy holds copies of them, as every animator has its own.
class StateBehaviourList {
  public:
    StateBehaviourList() = default;
    StateBehaviourList(const StateBehaviourList& other) { CopyFrom(other); }
    StateBehaviourList& operator=(const StateBehaviourList& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    StateBehaviourList(StateBehaviourList&&) noexcept = default;
    StateBehaviourList& operator=(StateBehaviourList&&) noexcept = default;

    size_t size() const { return _items.size(); }
    StateBehaviour& operator[](size_t i) const { return *_items[i]; }
    void push_back(std::unique_ptr<StateBehaviour> behaviour) { _items.push_back(std::move(behaviour)); }

  private:
    void CopyFrom(const StateBehaviourList& other) {
        _items.clear();
        for (const auto& item : other._items) _items.push_back(item->Clone());
    }
    std::vector<std::unique_ptr<StateBehaviour>> _items;
};

struct AnimatorStateDefinition {
    std::string name;
    int nameHash = 0;
    int layer = 0;
    float length = 0.0f;
    StateBehaviourList behaviours;
};
}  // namespace detail

struct AnimatorAuthored {
    std::unordered_map<int, Ref<Transform>> _bones;
    // Parameters by the hash of their names.
    std::unordered_map<int, float> _floats;
    std::unordered_map<int, int> _ints;
    std::unordered_map<int, bool> _bools;
    std::unordered_map<int, bool> _triggers;
    std::vector<detail::AnimatorStateDefinition> _states;
    AnimatorCullingMode _cullingMode = AnimatorCullingMode::AlwaysAnimate;
};

// The animation system's component on a rig: parameters, for a humanoid rig its bone map, the
// states it plays with their behaviours, and the root motion of what it plays. Headless, the root
// motion is what was last set. Each evaluation (once a frame) first tells the state behaviours of
// each layer (the state left, then the state entered since the last evaluation, or the state that
// stays current), then reports the root motion to its root-motion listeners.
class Animator final : public Cloneable<Animator>, private AnimatorAuthored {
  public:
    Animator() = default;
    // A copy has the same parameters, bones and states (with copies of their behaviours), no root
    // motion yet and no state entered.
    Animator(const Animator& other) : Cloneable<Animator>(other), AnimatorAuthored(other) {}

    AnimatorCullingMode CullingMode() const { return _cullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { _cullingMode = mode; }

    // Root-motion velocity (world units per second) and angular velocity (radians per second) of
    // the last evaluation.
    Vector3 Velocity() const { return _velocity; }
    Vector3 AngularVelocity() const { return _angularVelocity; }
    // The root motion the played animation gives from the next evaluation on.
    void SetRootMotion(Vector3 velocity, Vector3 angularVelocity = Vector3()) {
        _pendingVelocity = velocity;
        _pendingAngularVelocity = angularVelocity;
    }
    // Takes the root motion in and raises onAnimatorMove; the frame loop calls it once a frame.
    void Evaluate();
    void Update() override { Evaluate(); }
    // Re-reads the bindings of the animated object: parameters, triggers, played states and root
    // motion start over (the state left is not told).
    void Rebind();
    Event<>& onAnimatorMove() { return _onAnimatorMove; }
    // The playback rate of what the animator plays; 0 holds it still.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    Transform* GetBoneTransform(HumanBodyBones bone) const;
    void SetBoneTransform(HumanBodyBones bone, Transform* transform);

    // The id by which a parameter or state name is addressed: the same name gives the same id in
    // every animator and every run.
    static int StringToHash(std::string_view name);

    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value) { _floats[id] = value; }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value) { _ints[id] = value; }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value) { _bools[id] = value; }
    // A trigger stays set until the controller consumes it (ConsumeTrigger) or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id) { _triggers[id] = true; }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id) { _triggers.erase(id); }
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int id) const { return _triggers.contains(id); }
    // What the controller does when a transition takes the trigger: true when it was set.
    bool ConsumeTrigger(std::string_view name) { return _triggers.erase(StringToHash(name)) > 0; }

    // Declares a state of the controller on a layer, with the length of its motion; declaring it
    // again sets the length.
    void AddState(const std::string& name, float length, int layer = 0);
    // Attaches a new behaviour to the named state (declared with length 0 when missing).
    template <class T>
    T& AddStateBehaviour(const std::string& stateName, int layer = 0) {
        auto behaviour = std::make_unique<T>();
        T& added = *behaviour;
        StateOrAdd(stateName, layer).behaviours.push_back(std::move(behaviour));
        return added;
    }
    // The first behaviour of type T on any state, or nullptr.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& state : _states) {
            for (size_t i = 0; i < state.behaviours.size(); ++i) {
                if (auto* found = dynamic_cast<T*>(&state.behaviours[i])) return found;
            }
        }
        return nullptr;
    }

    // Jumps the layer to the named state of the controller, from its start; the state's behaviours
    // hear of it at the next evaluation.
    void Play(const std::string& stateName, int layer = 0) { _playedStates[layer] = stateName; }
    // The state last played on the layer by name, empty when none was.
    const std::string& PlayedState(int layer = 0) const;

  private:
    enum class StateCall { Enter, Update, Exit };
    detail::AnimatorStateDefinition& StateOrAdd(const std::string& name, int layer);
    const detail::AnimatorStateDefinition* FindState(int nameHash, int layer) const;
    void RunStateBehaviours();
    void NotifyState(StateCall call, int nameHash, int layer);

    Vector3 _velocity;
    Vector3 _angularVelocity;
    Vector3 _pendingVelocity;
    Vector3 _pendingAngularVelocity;
    float _speed = 1.0f;
    // By layer, in layer order: the state played last and the state its behaviours were told of.
    std::map<int, std::string> _playedStates;
    std::map<int, std::string> _enteredStates;

  private:
    Event<> _onAnimatorMove;
};

}  // namespace platform
