/*
 * Decides whether a physics contact counts and passes the accepted ones on. Each controller works
 * out which scene object stands for the other side of the contact, then hands it to Pass together
 * with the raw contact data, and Pass runs ApplyFilter before raising the event. Initialize has to
 * run before the first contact, because it prepares the tag, the group set and the limits that the
 * filter reads.
 */
#include "companion/core/PhysicsInteraction.h"

#include "companion/extensions/GameObjectExtensions.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace tavik {

void PhysicsInteractionFilter::Initialize() {
    if (hasGroup) {
        GameObjectExtensions::GetOrAddComponent<PhysicsInteractionGroup>(*GetSceneObject())->GroupName =
            groupName;
        // A filter with a group of its own drops the same-tag rule, even if that was authored on.
        onlySameTag = false;
    }
    _selfTag = GetSceneObject()->Tag();
    // triggerOnce wins over the other two limit fields: the first pass raises the count to 1, and
    // 1 >= 1 refuses the next contact.
    if (triggerOnce) {
        triggerInfiniteTimes = false;
        maxTriggerCount = 1;
    }
    _spesificGroupHashSet = {spesificGroupList.begin(), spesificGroupList.end()};
}

void PhysicsInteractionFilter::OnEnable() {
    // Without the reset flag a used-up limit stays used up when the component is disabled and
    // enabled again.
    if (!resetTriggerOnEnable) return;
    _isTriggered = false;
    _triggerCount = 0;
}

const std::string* PhysicsInteractionFilter::GroupOf(const platform::SceneObject& object) {
    const auto* group = object.GetComponent<PhysicsInteractionGroup>();
    return group && !group->GroupName.empty() ? &group->GroupName : nullptr;
}

bool PhysicsInteractionFilter::ApplyFilter(const platform::SceneObject& other) {
    if (!triggerInfiniteTimes && _triggerCount >= maxTriggerCount) return false;
    const std::string* group = GroupOf(other);
    bool pass = false;
    // The first branch that matches decides alone: with hasGroup and onlySameGroup set, a player
    // outside the group is refused even if onlyPlayer is on.
    if (hasGroup && onlySameGroup) {
        pass = group && *group == groupName;
    } else if (onlyPlayer) {
        pass = other.Tag() == kPlayerTag;
    } else if (onlySameTag && other.Tag() != _selfTag) {
        // An equal tag is not yet a pass; it goes on to the specific-group rules below.
        pass = false;
    } else if (multipleSpesificGroup) {
        pass = group && _spesificGroupHashSet.contains(*group);
    } else if (spesificGroup.empty()) {
        pass = true;
    } else {
        pass = group && *group == spesificGroup;
    }
    if (!pass) return false;
    _isTriggered = true;
    ++_triggerCount;
    return true;
}

void PhysicsInteractionFilter::GetSpesificGroupNameInScene() {
    const PhysicsInteractionGroup* found = nullptr;
    GetWorld()->Scenes().ForEachObject([&](platform::SceneObject& object) {
        if (found) return;
        const auto* group = object.GetComponent<PhysicsInteractionGroup>();
        if (group && group->GroupName != spesificGroup) found = group;
    });
    if (found) spesificGroup = found->GroupName;
}

namespace {
// The object a contact counts for: the other collider's body, else the collider's own object.
template <class Collider>
const platform::SceneObject* TestedObject(const Collider* collider) {
    if (!collider) return nullptr;
    // Tag and group are read from the body's object, so a hit on a child collider is judged by its
    // body.
    if (const auto* body = collider->AttachedRigidbody()) return body->GetSceneObject();
    return collider->GetSceneObject();
}

template <class Record>
const platform::SceneObject* TestedObject(const Record& record, bool) {
    if (record.rigidbody) return record.rigidbody->GetSceneObject();
    return record.collider ? record.collider->GetSceneObject() : nullptr;
}
}  // namespace

void TriggerController::OnInteraction(platform::Collider* other) {
    if (log) {
        platform::Log::Message("Trigger from " + GetSceneObject()->Name() + " , trigger to " +
                               (other ? other->Name() : std::string("null")) + " will be checked");
    }
    // A null collider gives a null object, which Pass drops without counting it.
    Pass(TestedObject(other), other);
}

void Trigger2DController::OnInteraction(platform::Collider2D* other) {
    if (log) {
        platform::Log::Message("Trigger from " + GetSceneObject()->Name() + " , trigger to " +
                               (other ? other->Name() : std::string("null")) + " will be checked");
    }
    Pass(TestedObject(other), other);
}

void CollisionController::OnInteraction(const platform::Collision& collision) {
    Pass(TestedObject(collision, true), collision);
}

void Collision2DController::OnInteraction(const platform::Collision2D& collision) {
    Pass(TestedObject(collision, true), collision);
}

}  // namespace tavik
