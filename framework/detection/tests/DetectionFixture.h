#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/detection/ColliderOwnerPointer.h"
#include "framework/detection/contacts/GameObjectEvents.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/core/Event.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace varnel::testing {

using Journal = std::vector<std::string>;

// An actor whose per-frame and after-frame updates are offered to its states.
class LateTickingActor : public platform::Cloneable<LateTickingActor, StillActor>,
                         public IUpdateBehaviour,
                         public ILateUpdateBehaviour {
  public:
    void AddOnUpdate(const UpdateAction& callback) override { _onUpdate.Add(callback); }
    void RemoveOnUpdate(const UpdateAction& callback) override { _onUpdate.Remove(callback); }
    void AddOnLateUpdate(const UpdateAction& callback) override { _onLateUpdate.Add(callback); }
    void RemoveOnLateUpdate(const UpdateAction& callback) override { _onLateUpdate.Remove(callback); }
    void Update() override { _onUpdate.Raise(); }
    void LateUpdate() override { _onLateUpdate.Raise(); }

  private:
    platform::Event<> _onUpdate;
    platform::Event<> _onLateUpdate;
};

// Runs `act` on the first raise of the event only, for tests of what a listener does from inside it.
template <class... Args>
void OnFirstRaise(platform::Event<Args...>& event, std::function<void()> act) {
    auto fired = std::make_shared<bool>(false);
    event.Add(nullptr, "first raise", [fired, act = std::move(act)](Args...) {
        if (!std::exchange(*fired, true)) act();
    });
}

// A world with helpers for the usual detection set-ups: actors with their own blackboards, box
// colliders (triggers or solid, static or on kinematic bodies that move where they are put), owner
// pointers and vanishing-object events.
class DetectionFixture : public platform::testing::WorldFixture {
  protected:
    template <class A = StillActor>
    A* MakeActor(const std::string& name, platform::Vector3 position = {}) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* board = object->AddComponent<ConfigurableBlackboard>();
        auto* actor = object->AddComponent<A>();
        actor->SetVariableBlackboard(board);
        actor->SetMovementTransform(&object->GetTransform());
        return actor;
    }
    platform::BoxCollider* MakeBox(const std::string& name, platform::Vector3 position, bool trigger = false,
                                   platform::Transform* parent = nullptr) {
        platform::SceneObject* object = platform::SceneObject::Create(name, parent);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(trigger);
        return box;
    }
    // A collider on a kinematic body, owned through a pointer by `owner` (none: no pointer).
    platform::BoxCollider* MakeMover(const std::string& name, platform::Vector3 position,
                                     MainBehaviour* owner = nullptr) {
        platform::BoxCollider* box = MakeBox(name, position);
        box->GetSceneObject()->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        if (owner) PointAt(*box, *owner);
        return box;
    }
    ColliderOwnerPointer* PointAt(platform::Collider& collider, MainBehaviour& owner) {
        auto* pointer = collider.GetSceneObject()->AddComponent<ColliderOwnerPointer>();
        pointer->SetInitialOwner(&owner);
        return pointer;
    }
    template <class K>
    K* MakeKey(const std::string& id) {
        return platform::DataAsset::Create<K>(id, [&](K& key) { key._id = id; });
    }
    template <class K, class V>
    K* Bind(IVariableBlackboard& board, const std::string& id, V value) {
        K* key = MakeKey<K>(id);
        board.InsertVariable(*key, key->CreateVariable(value));
        return key;
    }
    // Moves a collider's object and runs one physics step, so its contacts are reported.
    void MoveTo(platform::Collider& collider, platform::Vector3 position) {
        collider.GetTransform()->SetPosition(position);
        PhysicsStep();
    }
    void PhysicsStep() { world->Physics().Step(0.02f); }
};

}  // namespace varnel::testing
