/*
 * Turns physics contacts into filtered events for components on the same object. A collector calls
 * the controller's OnInteraction, the controller picks the object to test and calls Pass, and a
 * contact that the filter accepts reaches each subscribed response through OnResponse. The
 * filter's fields are prepared in Awake through the virtual Initialize, where a controller may
 * also subscribe itself to its collector. Responses find their controller in their own Awake. One
 * pair of templates serves triggers and collisions in 2D and 3D, with T as the collector type and
 * P as the contact data.
 */
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "companion/core/Collectors.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"

namespace tavik {

struct PhysicsInteractionGroupAuthored {
    // Equals the filter's default groupName, so an unedited group and an unedited filter that
    // requires its own group match each other.
    std::string GroupName = "Group-";
};

// Names the group an object belongs to for the contact filters.
class PhysicsInteractionGroup final : public platform::Cloneable<PhysicsInteractionGroup>,
                                      public PhysicsInteractionGroupAuthored {
  public:
    PhysicsInteractionGroup() = default;
    PhysicsInteractionGroup(const PhysicsInteractionGroup& o)
        : Cloneable(o), PhysicsInteractionGroupAuthored(o) {}
};

struct PhysicsInteractionFilterAuthored {
    bool resetTriggerOnEnable = false;
    // Overrides the two fields below at Initialize.
    bool triggerOnce = false;
    bool triggerInfiniteTimes = true;
    // Read only while triggerInfiniteTimes is false; with 2, the third matching contact is
    // refused.
    int maxTriggerCount = 2;
    // Initialize then writes groupName onto the object's own group component, adding one if
    // needed.
    bool hasGroup = false;
    std::string groupName = "Group-";
    // Has an effect only together with hasGroup.
    bool onlySameGroup = false;
    // Tests against spesificGroupList; spesificGroup is then ignored.
    bool multipleSpesificGroup = false;
    // When empty, each object that gets as far as this rule passes.
    std::string spesificGroup;
    std::vector<std::string> spesificGroupList;
    bool onlyPlayer = false;
    bool onlySameTag = false;
};

// Decides whether the other object of a contact counts: a count limit, then group, player-tag,
// same-tag and specific-group rules. A pass is counted.
class PhysicsInteractionFilter : public platform::Behaviour, public PhysicsInteractionFilterAuthored {
  public:
    static constexpr const char* kPlayerTag = "Player";

    void Awake() override { Initialize(); }
    void OnEnable() override;
    // Derived controllers extend this step and must call the base version, or the filter runs with
    // an empty tag and group set.
    virtual void Initialize();

    bool ApplyFilter(const platform::SceneObject& other);
    // Editor aid: the first group in the scene named otherwise than the current specific group.
    void GetSpesificGroupNameInScene();

    // Stays true from the first pass on; only an enable with resetTriggerOnEnable clears it.
    bool IsTriggered() const { return _isTriggered; }
    bool TriggerOnce() const { return triggerOnce; }
    int TriggerCount() const { return _triggerCount; }

  protected:
    PhysicsInteractionFilter() = default;
    // Only authored values are copied. The count, tag and group set start fresh, so a copy of a
    // filter that has counted 2 contacts begins at 0 and is prepared by its own Awake.
    PhysicsInteractionFilter(const PhysicsInteractionFilter& o)
        : platform::Behaviour(o), PhysicsInteractionFilterAuthored(o) {}

    bool _isTriggered = false;

  private:
    // A group without a name counts as no group.
    static const std::string* GroupOf(const platform::SceneObject& object);

    int _triggerCount = 0;
    // Taken once in Initialize; a later change of the object's tag is not seen.
    std::string _selfTag;
    // Built once from spesificGroupList, so edits to the list take effect only at the next
    // Initialize.
    std::unordered_set<std::string> _spesificGroupHashSet;
};

// Declared ahead because controller and response name each other in their signatures.
template <class T, class P>
class BaseInteractionResponse;

template <class T>
struct BaseInteractionControllerAuthored {
    // When false, Initialize makes no subscription, and OnInteraction runs only if other code
    // calls it.
    bool selfInteractionControl = false;
    platform::Ref<T> triggerCollector;
};

// A filter fed by a collector: contacts that pass raise onInteractionEvent for the responses.
template <class T, class P>
class BaseInteractionController : public PhysicsInteractionFilter,
                                  public BaseInteractionControllerAuthored<T> {
  public:
    using Callback = platform::Delegate<void(P)>;

    void Initialize() override;
    void OnDestroy() override;

    void AssignListener(BaseInteractionResponse<T, P>& response);
    void AssignListener(const Callback& callback) { _onInteractionEvent.AddListener(callback); }
    void RemoveListener(BaseInteractionResponse<T, P>& response);
    void RemoveListener(const Callback& callback) { _onInteractionEvent.RemoveListener(callback); }

    virtual void OnInteraction(P data) = 0;

    platform::EngineEvent<P>& onInteractionEvent() { return _onInteractionEvent; }

  protected:
    BaseInteractionController() = default;
    // _assigned is left out on purpose of the copy: it describes the original's subscription, and
    // the copy makes its own in Initialize.
    BaseInteractionController(const BaseInteractionController& o)
        : PhysicsInteractionFilter(o),
          BaseInteractionControllerAuthored<T>(o),
          _onInteractionEvent(o._onInteractionEvent) {}

    // Filters the object and tells the responses about the contact.
    void Pass(const platform::SceneObject* tested, P data) {
        // The contact is counted before the event is raised, so a listener that reads TriggerCount
        // during the first contact sees 1, and a nested contact already meets the limit.
        if (!tested || !ApplyFilter(*tested)) return;
        _isTriggered = true;
        _onInteractionEvent.Invoke(data);
    }

  private:
    // Builds a new delegate on each call, so UnAssign depends on delegates with the same method
    // and object comparing equal.
    Callback Own() { return Callback::template Bind<&BaseInteractionController::OnInteractionThunk>(*this); }
    // Forwards to the virtual OnInteraction, so one binding in the base reaches the override of
    // each controller type.
    void OnInteractionThunk(P data) { OnInteraction(data); }

    platform::EngineEvent<P> _onInteractionEvent;
    // True only after a collector has accepted the subscription, so OnDestroy undoes nothing that
    // was never done.
    bool _assigned = false;
};

struct TriggerControllerAuthored {
    bool log = false;
};

class TriggerController final
    : public platform::Cloneable<TriggerController,
                                 BaseInteractionController<TriggerCollector, platform::Collider*>>,
      public TriggerControllerAuthored {
  public:
    TriggerController() = default;
    TriggerController(const TriggerController& o) : Cloneable(o), TriggerControllerAuthored(o) {}
    void OnInteraction(platform::Collider* other) override;
};

class Trigger2DController final
    : public platform::Cloneable<Trigger2DController,
                                 BaseInteractionController<Trigger2DCollector, platform::Collider2D*>>,
      public TriggerControllerAuthored {
  public:
    Trigger2DController() = default;
    Trigger2DController(const Trigger2DController& o) : Cloneable(o), TriggerControllerAuthored(o) {}
    void OnInteraction(platform::Collider2D* other) override;
};

class CollisionController final
    : public platform::Cloneable<CollisionController,
                                 BaseInteractionController<CollisionCollector, const platform::Collision&>> {
  public:
    void OnInteraction(const platform::Collision& collision) override;
};

class Collision2DController final
    : public platform::Cloneable<
          Collision2DController,
          BaseInteractionController<Collision2DCollector, const platform::Collision2D&>> {
  public:
    void OnInteraction(const platform::Collision2D& collision) override;
};

// A response on a controller's object: at wake-up it subscribes to the controller's interaction
// event; without a controller it logs "No collector found!" and removes itself.
template <class T, class P>
class BaseInteractionResponse : public platform::Behaviour {
  public:
    void Awake() override { Initialize(); }
    virtual void Initialize() { AssignToCollector(); }
    // Each response base names its concrete controller type here through AttachTo, since the
    // lookup goes by component type.
    virtual void AssignToCollector() = 0;
    virtual void OnResponse(P data) = 0;

    BaseInteractionController<T, P>* InteractionController() const { return _interactionController.Get(); }

  protected:
    BaseInteractionResponse() = default;
    // The controller reference is not copied; the copy's Awake looks for one on its own object.
    BaseInteractionResponse(const BaseInteractionResponse& o) : platform::Behaviour(o) {}

    template <class Controller>
    void AttachTo() {
        Controller* controller = GetComponent<Controller>();
        if (!controller) {
            platform::Log::Message("No collector found!", this);
            platform::Destroy(this);
            return;
        }
        // Stored as the shared base type, so InteractionController serves all four kinds; it is
        // null until this point.
        _interactionController = static_cast<BaseInteractionController<T, P>*>(controller);
        controller->AssignListener(*this);
    }

  private:
    platform::Ref<BaseInteractionController<T, P>> _interactionController;
};

// Concrete responses derive from this or one of its three siblings and only have to supply
// OnResponse.
class BaseTriggerResponse : public BaseInteractionResponse<TriggerCollector, platform::Collider*> {
  public:
    void AssignToCollector() override { AttachTo<TriggerController>(); }
};
class BaseTrigger2DResponse : public BaseInteractionResponse<Trigger2DCollector, platform::Collider2D*> {
  public:
    void AssignToCollector() override { AttachTo<Trigger2DController>(); }
};
class BaseCollisionResponse : public BaseInteractionResponse<CollisionCollector, const platform::Collision&> {
  public:
    void AssignToCollector() override { AttachTo<CollisionController>(); }
};
class BaseCollision2DResponse
    : public BaseInteractionResponse<Collision2DCollector, const platform::Collision2D&> {
  public:
    void AssignToCollector() override { AttachTo<Collision2DController>(); }
};

template <class T, class P>
void BaseInteractionController<T, P>::Initialize() {
    PhysicsInteractionFilter::Initialize();
    // The filter is prepared before this exit, so it also works for contacts fed by hand. The
    // this-> is required, because the base class depends on T and its members are not found by
    // plain name.
    if (!this->selfInteractionControl) return;
    if (!this->triggerCollector) {
        platform::Log::Message("Trigger collector is null", this);
        // Falls back to a collector on the same object; if there is none either, the controller
        // stays unsubscribed.
        this->triggerCollector = GetComponent<T>();
    }
    if (T* collector = this->triggerCollector.Get()) {
        collector->Assign(Own());
        _assigned = true;
    }
}

template <class T, class P>
void BaseInteractionController<T, P>::OnDestroy() {
    if (!_assigned) return;
    // The collector may be gone before the controller, so it is looked up again here.
    if (T* collector = this->triggerCollector.Get()) collector->UnAssign(Own());
    _assigned = false;
}

template <class T, class P>
void BaseInteractionController<T, P>::AssignListener(BaseInteractionResponse<T, P>& response) {
    _onInteractionEvent.AddListener(
        Callback::template Bind<&BaseInteractionResponse<T, P>::OnResponse>(response));
}

template <class T, class P>
void BaseInteractionController<T, P>::RemoveListener(BaseInteractionResponse<T, P>& response) {
    // Must bind the same method and object as AssignListener, or the entry is not matched.
    _onInteractionEvent.RemoveListener(
        Callback::template Bind<&BaseInteractionResponse<T, P>::OnResponse>(response));
}

}  // namespace tavik
