#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/mains/RodiMain.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateComponents.h"
#include "framework/states/StateMachineComponent.h"
#include "game/meta/UIManager.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/physics/Rigidbody.h"

namespace qv::testing {

// A prop whose pool keeper hands out copies of any template.
class PooledProp : public platform::Cloneable<PooledProp, QVMain> {
  public:
    varnel::IGameObjectPoolKeeper* GOPool() override { return pool; }
    varnel::IGameObjectPoolKeeper* pool = nullptr;
};

// An ability main whose pool is the scene's keeper, so its thorns and effects come from a pool.
class PooledAbilityMain : public platform::Cloneable<PooledAbilityMain, varnel::RodiMain> {
  public:
    varnel::IScriptableObjectPool* SOPool() override { return nullptr; }
    varnel::IGameObjectPoolKeeper* GOPool() override { return pool; }
    varnel::IGameObjectPoolKeeper* pool = nullptr;
};

// Holds data sets a test installs by hand, so that they outlive the world whose mains let go of
// them when it is torn down.
class PropsKeeper {
  public:
    template <class T>
    T& Keep() {
        auto kept = std::make_shared<T>();
        _kept.push_back(kept);
        return *kept;
    }

  private:
    std::vector<std::shared_ptr<void>> _kept;
};

// A level with a player (a rigid body on its object), the level flow with a UI manager whose
// joystick panel shows, and props made from a manifest.
class PropsWorld : public PropsKeeper, public LevelFlowWorld {
  public:
    PropsWorld();

    // A prop main with a blackboard and the manifest, configured before it is woken, and begun so
    // that it runs its per-frame callbacks.
    template <class TManifest>
    PooledProp* Prop(const std::string& name, const std::function<void(TManifest&)>& configure = {}) {
        auto* object = platform::SceneObject::Create(name);
        object->SetActive(false);
        PooledProp* prop = NewMain(*object);
        auto* manifest = object->AddComponent<TManifest>();
        if (configure) configure(*manifest);
        object->SetActive(true);
        prop->InitializeIfNot();
        prop->BeginIfNot();
        return prop;
    }
    // A state component on an object of its own.
    template <class T>
    static T* State(const std::string& name = "State") {
        return platform::SceneObject::Create(name)->AddComponent<T>();
    }
    // A machine run by hand over two states, entered on the prop.
    template <class TMachine>
    TMachine* Machine(QVMain* prop, varnel::MonoStateComponent* notOccupied,
                      varnel::MonoStateComponent* occupied) {
        auto* machine = State<TMachine>("Machine");
        machine->_isManualUpdate = true;
        machine->_notOccupied.MonoState = notOccupied;
        machine->_occupied.MonoState = occupied;
        machine->Initialize(nullptr);
        machine->CheckoutEnter(prop);
        return machine;
    }
    static platform::SceneObject* Shown(const std::string& name, bool active = true);
    bool JoystickShown() const { return joystick->ActiveSelf(); }

    platform::SceneObject* joystick = nullptr;
    UIManager* ui = nullptr;
    platform::Rigidbody* playerBody = nullptr;
    varnel::IGameObjectPoolKeeper* pool = nullptr;

  private:
    PooledProp* NewMain(platform::SceneObject& object);
};

}  // namespace qv::testing
