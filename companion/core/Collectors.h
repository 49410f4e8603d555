/*
 * Relays physics contact callbacks to assigned listeners and lets a collector without listeners be
 * cleaned up. An engine callback arrives in one of the small final classes, goes through Invoke
 * and is raised on the collector's event. Assign and UnAssign keep the count that decides when the
 * collector hands itself to CollectorManager or takes itself back. The manager sees collectors
 * only through ITimedDestroyable.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactHandler.h"

namespace tavik {

// Something the collector manager destroys a while after nobody needs it.
class ITimedDestroyable {
  public:
    virtual ~ITimedDestroyable() = default;
    // Seconds to wait, read by the manager when it sets a deadline; a later change does not move a
    // deadline already set.
    virtual float DestroyTime() const = 0;
    virtual void DestroyTime(float seconds) = 0;
    virtual platform::SceneObject* GameObject() const = 0;
};

// The settings a copied collector takes over. With destroyOnZeroListener false, losing the last
// callback leaves the collector in place.
struct CollectorAuthored {
    bool destroyOnZeroListener = true;
    float destroyTime = 0.1f;
};

// Receives one kind of contact notification and hands its data to the callbacks assigned to it.
// Once the last one leaves (with a collector manager present), the collector removes itself a
// little later unless someone is assigned again.
template <class T>
class Collector : public platform::Behaviour, public CollectorAuthored, public ITimedDestroyable {
  public:
    using Callback = platform::Delegate<void(T)>;

    void Assign(const Callback& callback);
    // Only a callback that was assigned counts down.
    void UnAssign(const Callback& callback);
    // Contacts that arrive with no callback assigned, for instance during the wait before
    // destruction, are dropped here.
    void Invoke(T data) {
        if (_assignedCount != 0 && _collectionCallback.Count() > 0) _collectionCallback.Raise(data);
    }

    int AssignedCount() const { return _assignedCount; }
    bool GoingToBeDestroyed() const { return _goingToBeDestroyed; }

    float DestroyTime() const override { return destroyTime; }
    void DestroyTime(float seconds) override { destroyTime = seconds; }
    platform::SceneObject* GameObject() const override { return GetSceneObject(); }

  protected:
    Collector() = default;
    // Callbacks, count and pending flag stay at their defaults, so a copy starts with no listeners
    // and is not scheduled.
    Collector(const Collector& o) : platform::Behaviour(o), CollectorAuthored(o) {}

  private:
    platform::Event<T> _collectionCallback;
    // Rises on each Assign, even of a callback already assigned, and falls only on an UnAssign
    // that removed something.
    int _assignedCount = 0;
    // Set once the manager has taken the request and cleared by Assign; keeps UnAssign from asking
    // twice.
    bool _goingToBeDestroyed = false;
};

// The four kinds of contact data.
using TriggerCollector = Collector<platform::Collider*>;
using Trigger2DCollector = Collector<platform::Collider2D*>;
using CollisionCollector = Collector<const platform::Collision&>;
using Collision2DCollector = Collector<const platform::Collision2D&>;

// The final classes differ in the engine callback they override and the data they pass. Trigger
// kinds pass the other collider's address, collision kinds a reference to the engine's collision,
// which Invoke does not copy.
class TriggerEnterCollector final : public platform::Cloneable<TriggerEnterCollector, TriggerCollector>,
                                    public platform::IContactHandler {
  public:
    void OnTriggerEnter(platform::Collider& other) override { Invoke(&other); }
};
// The 3D stay kinds also derive from ContactStayListener, which the enter and exit kinds do not.
class TriggerStayCollector final : public platform::Cloneable<TriggerStayCollector, TriggerCollector>,
                                   public platform::IContactHandler,
                                   public platform::ContactStayListener {
  public:
    void OnTriggerStay(platform::Collider& other) override { Invoke(&other); }
};
class TriggerExitCollector final : public platform::Cloneable<TriggerExitCollector, TriggerCollector>,
                                   public platform::IContactHandler {
  public:
    void OnTriggerExit(platform::Collider& other) override { Invoke(&other); }
};
class CollisionEnterCollector final : public platform::Cloneable<CollisionEnterCollector, CollisionCollector>,
                                      public platform::IContactHandler {
  public:
    void OnCollisionEnter(const platform::Collision& collision) override { Invoke(collision); }
};
class CollisionStayCollector final : public platform::Cloneable<CollisionStayCollector, CollisionCollector>,
                                     public platform::IContactHandler,
                                     public platform::ContactStayListener {
  public:
    void OnCollisionStay(const platform::Collision& collision) override { Invoke(collision); }
};
class CollisionExitCollector final : public platform::Cloneable<CollisionExitCollector, CollisionCollector>,
                                     public platform::IContactHandler {
  public:
    void OnCollisionExit(const platform::Collision& collision) override { Invoke(collision); }
};
// The 2D kinds implement IContactHandler2D instead, and their callbacks take the 2D data types, so
// a callback written for a 3D collector does not fit.
class Trigger2DEnterCollector final : public platform::Cloneable<Trigger2DEnterCollector, Trigger2DCollector>,
                                      public platform::IContactHandler2D {
  public:
    void OnTriggerEnter2D(platform::Collider2D& other) override { Invoke(&other); }
};
class Trigger2DStayCollector final : public platform::Cloneable<Trigger2DStayCollector, Trigger2DCollector>,
                                     public platform::IContactHandler2D {
  public:
    void OnTriggerStay2D(platform::Collider2D& other) override { Invoke(&other); }
};
class Trigger2DExitCollector final : public platform::Cloneable<Trigger2DExitCollector, Trigger2DCollector>,
                                     public platform::IContactHandler2D {
  public:
    void OnTriggerExit2D(platform::Collider2D& other) override { Invoke(&other); }
};
class Collision2DEnterCollector final
    : public platform::Cloneable<Collision2DEnterCollector, Collision2DCollector>,
      public platform::IContactHandler2D {
  public:
    void OnCollisionEnter2D(const platform::Collision2D& collision) override { Invoke(collision); }
};
class Collision2DStayCollector final
    : public platform::Cloneable<Collision2DStayCollector, Collision2DCollector>,
      public platform::IContactHandler2D {
  public:
    void OnCollisionStay2D(const platform::Collision2D& collision) override { Invoke(collision); }
};
class Collision2DExitCollector final
    : public platform::Cloneable<Collision2DExitCollector, Collision2DCollector>,
      public platform::IContactHandler2D {
  public:
    void OnCollisionExit2D(const platform::Collision2D& collision) override { Invoke(collision); }
};

}  // namespace tavik

#include "companion/core/CollectorManager.h"

namespace tavik {

// Defined below the manager's include because the body needs the complete CollectorManager class.
// A callback assigned during the wait withdraws the request, so the same collector goes on
// serving. The flag is cleared even when there is no manager to ask.
template <class T>
void Collector<T>::Assign(const Callback& callback) {
    ++_assignedCount;
    _collectionCallback.Add(callback);
    if (_goingToBeDestroyed) {
        if (CollectorManager* manager = CollectorManager::Instance()) manager->RemoveTimedDestroyable(this);
        _goingToBeDestroyed = false;
    }
}

// A callback that was not assigned leaves the count alone. The flag is set only when a manager
// took the request; without one the collector simply stays. With destroyTime 0.1, losing the last
// callback at time 5 makes the object due at about 5.1.
template <class T>
void Collector<T>::UnAssign(const Callback& callback) {
    if (!_collectionCallback.Remove(callback)) return;
    --_assignedCount;
    if (_assignedCount == 0 && destroyOnZeroListener && !_goingToBeDestroyed) {
        if (CollectorManager* manager = CollectorManager::Instance()) {
            manager->AssignTimedDestroyable(this);
            _goingToBeDestroyed = true;
        }
    }
}

}  // namespace tavik
