#pragma once

#include "framework/foundation/singletons/PersistentSingleton.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/core/Event.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace varnel {

class StaticUpdater;

// One of the updater's static events: adding and removing always reach the singleton instance.
// While the application quits and no updater is alive, both do nothing.
class StaticUpdaterEvent {
  public:
    enum class Kind { Update, FixedUpdate, LateUpdate };
    constexpr explicit StaticUpdaterEvent(Kind kind) : _kind(kind) {}

    void Add(const UpdateAction& callback) const;
    void Remove(const UpdateAction& callback) const;
    template <auto Method, class Owner>
    void Add(Owner& owner) const {
        Add(UpdateAction::Bind<Method>(owner));
    }
    template <auto Method, class Owner>
    void Remove(Owner& owner) const {
        Remove(UpdateAction::Bind<Method>(owner));
    }
    const StaticUpdaterEvent& operator+=(const UpdateAction& callback) const {
        Add(callback);
        return *this;
    }
    const StaticUpdaterEvent& operator-=(const UpdateAction& callback) const {
        Remove(callback);
        return *this;
    }

  private:
    Kind _kind;
};

// The global source of frame callbacks and routines for code without a component of its own: a
// persistent singleton that re-broadcasts the engine's per-frame, physics-step and after-frame
// callbacks, and runs routines that scene loads do not stop.
class StaticUpdater : public platform::Cloneable<StaticUpdater, PersistentSingleton<StaticUpdater>>,
                      public IUpdateBehaviour,
                      public IFixedUpdateBehaviour,
                      public ILateUpdateBehaviour {
  public:
    StaticUpdater() = default;
    // A copy starts without subscribers.
    StaticUpdater(const StaticUpdater& other)
        : platform::Cloneable<StaticUpdater, PersistentSingleton<StaticUpdater>>(other) {}

    static StaticUpdater* Instance() { return instance(); }

    static constexpr StaticUpdaterEvent onUpdate{StaticUpdaterEvent::Kind::Update};
    static constexpr StaticUpdaterEvent onFixedUpdate{StaticUpdaterEvent::Kind::FixedUpdate};
    static constexpr StaticUpdaterEvent onLateUpdate{StaticUpdaterEvent::Kind::LateUpdate};

    // Runs the routine on the updater; an empty handle when there is no updater (while quitting).
    static platform::RoutineHandle StartStaticCoroutine(platform::Routine routine);
    static void StopStaticCoroutine(const platform::Routine& routine);
    static void StopStaticCoroutine(platform::RoutineHandle handle);

    // Whichever updater object they are called on, these reach the singleton instance.
    void AddOnUpdate(const UpdateAction& callback) override { onUpdate.Add(callback); }
    void RemoveOnUpdate(const UpdateAction& callback) override { onUpdate.Remove(callback); }
    void AddOnFixedUpdate(const UpdateAction& callback) override { onFixedUpdate.Add(callback); }
    void RemoveOnFixedUpdate(const UpdateAction& callback) override { onFixedUpdate.Remove(callback); }
    void AddOnLateUpdate(const UpdateAction& callback) override { onLateUpdate.Add(callback); }
    void RemoveOnLateUpdate(const UpdateAction& callback) override { onLateUpdate.Remove(callback); }

    void Update() override { onUpdatePrivate.Raise(); }
    void FixedUpdate() override { onFixedUpdatePrivate.Raise(); }
    void LateUpdate() override { onLateUpdatePrivate.Raise(); }

    int SubscriberCount(StaticUpdaterEvent::Kind kind) const { return EventOf(kind).Count(); }

  private:
    friend class StaticUpdaterEvent;

    platform::Event<>& EventOf(StaticUpdaterEvent::Kind kind);
    const platform::Event<>& EventOf(StaticUpdaterEvent::Kind kind) const {
        return const_cast<StaticUpdater*>(this)->EventOf(kind);
    }

    platform::Event<> onUpdatePrivate;
    platform::Event<> onFixedUpdatePrivate;
    platform::Event<> onLateUpdatePrivate;
};

}  // namespace varnel
