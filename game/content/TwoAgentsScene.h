#pragma once

#include <functional>
#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/states/StateComponents.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "game/content/PooledAgent.h"
#include "game/possession/AgentManifest.h"
#include "platform/core/Boxed.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"

// Agents made from the agent manifest standing on a plane, with walls to hide behind: the levels' scene
// set-up, which the possession tests and the agent benchmark use too. The world is the caller's.
namespace qv {

constexpr int kBodyLayer = 8;
constexpr int kWallLayer = 9;
constexpr int kGroundLayer = 10;

template <class K = varnel::GenericKey>
K* SceneKey(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& key) { key._id = id; });
}

// A component of the given kind alone on a new scene object.
template <class T>
T* Made(const std::string& name) {
    return platform::SceneObject::Create(name)->AddComponent<T>();
}

class TwoAgentsScene {
  public:
    using Author = std::function<void(AgentManifest&)>;

    // The look-pivot key is `pivot` when given (a scene built again keeps its key), else a new one.
    explicit TwoAgentsScene(varnel::TransformCVK* pivot = nullptr) {
        keeper =
            platform::SceneObject::Create("Keeper")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
        keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
        lookPivot = pivot ? pivot : SceneKey<varnel::TransformCVK>("LookPivot");
        Box("Ground", {0, -0.5f, 0}, {200, 1, 200}, kGroundLayer, "Ground");
    }

    // An agent on the plane at `position` facing +z, its body collider on the body layer with the
    // given engine tag and its eyes one unit up, named in its blackboard by the look-pivot key unless
    // told otherwise; its manifest as `author` leaves it. Initialised and begun.
    PooledAgent* Agent(const std::string& name, platform::Vector3 position, const std::string& tag,
                       const Author& author = {}, bool withLookPivot = true) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        object->SetActive(false);
        object->SetTag(tag);
        object->SetLayer(kBodyLayer);
        object->GetTransform().SetPosition(position);
        object->AddComponent<platform::BoxCollider>()->SetSize({1, 1, 1});
        platform::SceneObject* eyes = platform::SceneObject::Create(name + " Eyes", &object->GetTransform());
        eyes->GetTransform().SetLocalPosition({0, 1, 0});
        auto* board = object->AddComponent<varnel::ConfigurableBlackboard>();
        auto* main = object->AddComponent<PooledAgent>();
        main->pool = keeper;
        main->_useDataSets = true;
        main->_blackboard = board;
        main->_running = object->AddComponent<varnel::EmptyState>();
        auto* manifest = object->AddComponent<AgentManifest>();
        manifest->_movementData._moveTransform = &object->GetTransform();
        if (author) author(*manifest);
        object->SetActive(true);
        if (withLookPivot)
            board->SetValueOrCreateNewAndSet(
                *lookPivot, platform::Boxed(platform::Ref<platform::Transform>(&eyes->GetTransform())));
        main->InitializeIfNot();
        main->BeginIfNot();
        return main;
    }

    // A solid static box.
    static platform::BoxCollider* Box(const std::string& name, platform::Vector3 position,
                                      platform::Vector3 size, int layer, const std::string& tag) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        object->SetLayer(layer);
        object->SetTag(tag);
        object->GetTransform().SetPosition(position);
        auto* box = object->AddComponent<platform::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A wall across the z axis at `z`, wide and tall enough to hide an agent.
    static platform::BoxCollider* Wall(float z, const std::string& tag = "Wall", float x = 0.0f) {
        return Box("Wall", {x, 1, z}, {4, 3, 0.2f}, kWallLayer, tag);
    }

    varnel::PMDefaultHandledGameObjectPool* keeper = nullptr;
    varnel::TransformCVK* lookPivot = nullptr;
};

}  // namespace qv
