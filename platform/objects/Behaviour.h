#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/objects/Component.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {

// A component with an enabled flag and the engine's lifecycle callbacks.
//
// Order of calls (see World for the frame):
// - Awake, then OnEnable, per component, when its object is (or becomes) active in a loaded scene:
//   inside AddComponent, Instantiate, SetActive(true) or a scene load.
// - Start once, at the start of the first frame after the component was enabled; no FixedUpdate,
//   Update or LateUpdate reaches it before Start.
// - OnDisable when the component is disabled or its object leaves the active hierarchy; deactivating
//   the object also stops the component's routines.
// - On destruction: OnDisable (when enabled and active), then OnDestroy (when Awake had run), then
//   OnRelease (always, once the object's whole hierarchy had its OnDestroy).
// - OnApplicationPause / OnApplicationQuit go to every live component that had its Awake.
class Behaviour : public Component {
  public:
    PLATFORM_TYPE(Behaviour, Component);

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and OnEnable delivered.
    bool IsActiveAndEnabled() const { return _enableDelivered; }

    // Starts a routine on this component: its first stretch runs at once. On an object that is not
    // active in a loaded scene it logs an error and returns an empty handle. The routine ends when
    // the component is destroyed or its object deactivated, not when the component is disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Runs once for every behaviour that goes, woken or not: destroyed, or freed with its template.
    // Entries a behaviour holds in tables that outlive it are dropped here, not in OnDestroy alone.
    virtual void OnRelease() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // The component as a behaviour, or nullptr.
    static Behaviour* Of(Component* component) {
        return component && component->_isBehaviour ? static_cast<Behaviour*>(component) : nullptr;
    }

  protected:
    // Out of line, so a file that derives a behaviour does not compile the members' set-up again.
    Behaviour();
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

  private:
    friend class SceneObject;
    friend class World;
    friend struct ObjectOps;

    enum Call : uint8_t {
        kStart = 1,
        kFixedUpdate = 2,
        kUpdate = 4,
        kLateUpdate = 8,
        kPhaseCalls = kFixedUpdate | kUpdate | kLateUpdate,
        // OnRelease: a destruction walks its hierarchy for the behaviours that have one.
        kRelease = 16,
        kAll = kStart | kPhaseCalls | kRelease
    };
    enum Phase { kFixedPhase = 0, kUpdatePhase = 1, kLatePhase = 2 };

    template <class T>
    static constexpr uint8_t CallsOf();

    void RunAwake();
    // OnRelease, the first time only.
    void RunRelease();
    // Delivers OnEnable / OnDisable when "enabled and active" has changed.
    void RefreshEnabled();
    // The same inside a running engine call, with the world of its object (none when it has
    // none) known to the caller.
    void RefreshEnabled(World* world);
    // Inside a running engine call: wakes, enables or disables each behaviour among `components`
    // (of `object`, as they were when it was switched) to follow the object's state as it is now.
    static void DeliverSwitch(SceneObject& object, Component* const* begin, Component* const* end);

    bool _enabled : 1 = true;
    bool _awoken : 1 = false;
    bool _started : 1 = false;
    bool _enableDelivered : 1 = false;
    bool _startQueued : 1 = false;
    bool _released : 1 = false;
    // Per-frame calls this class overrides, and its release; the world lists a component only for
    // those.
    uint8_t _calls = kAll;
    // Positions in the world's per-frame lists and in its start queue; -1 for none.
    int32_t _slots[3] = {-1, -1, -1};
    int32_t _startSlot = -1;
};

template <class T>
constexpr uint8_t Behaviour::CallsOf() {
    uint8_t calls = 0;
    if constexpr (requires { &T::Start; }) {
        if (!std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>) calls |= kStart;
    } else {
        calls |= kStart;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) calls |= kFixedUpdate;
    } else {
        calls |= kFixedUpdate;
    }
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) calls |= kUpdate;
    } else {
        calls |= kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) calls |= kLateUpdate;
    } else {
        calls |= kLateUpdate;
    }
    if constexpr (requires { &T::OnRelease; }) {
        if (!std::is_same_v<decltype(&T::OnRelease), void (Behaviour::*)()>) calls |= kRelease;
    } else {
        calls |= kRelease;
    }
    return calls;
}

}  // namespace platform

#include "platform/objects/SceneObject.h"
