#pragma once

#include <unordered_map>
#include <vector>

#include "framework/mains/actors/Actor.h"
#include "framework/states/StateReferences.h"
#include "framework/states/composites/SharingStates.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class GenericKey;
class GenericKeyCVK;
class IScriptableObjectPoolCVK;
class MonoStateComponent;

struct GunModePair {
    platform::Ref<GenericKey> ModeKey;
    platform::Ref<MonoStateComponent> ModeState;
};

struct LaserGunActorAuthored {
    std::vector<StateField> _alwaysStates;
    std::vector<GunModePair> _gunModes;
    // Entered first at begin: copies the variables the gun needs into its blackboard.
    platform::Ref<VariableReplacerState> _variableReplacer;
    platform::Ref<GenericKeyCVK> _shootingModeCVK;
    platform::Ref<IScriptableObjectPoolCVK> _scriptableObjectPoolCVK;
};

// A gun that runs its always-on states and exactly one shooting-mode state, the one the mode
// variable names, switching it whenever the variable changes.
class LaserGunActor : public platform::Cloneable<LaserGunActor, Actor>, public LaserGunActorAuthored {
  public:
    LaserGunActor() = default;
    LaserGunActor(const LaserGunActor& o) : Cloneable(o), LaserGunActorAuthored(o) {}

    void Begin() override;
    void Stop() override;
    void RemapRefs(const platform::RefMap& map) override;
    MonoStateComponent* Current() const { return _current.Get(); }

  protected:
    void InitializeAction() override;

  private:
    void OnShootingModeChanged(const platform::Ref<GenericKey>& mode);
    // Enters the state of the mode; a mode with no state is logged and runs none.
    void EnterMode(const GenericKey* mode);

    std::unordered_map<const GenericKey*, platform::Ref<MonoStateComponent>> _gunModeDictionary;
    platform::Ref<MonoStateComponent> _current;
    IVariable<platform::Ref<GenericKey>>* _shootingMode = nullptr;
    IScriptableObjectPool* _scriptableObjectPool = nullptr;
};

}  // namespace varnel
