#pragma once

#include <memory>
#include <string>

#include "framework/animation/AnimationWindowStates.h"
#include "framework/animation/ClipdeckLayerPlayerState.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VariableField.h"
#include "framework/foundation/engine/PositionalEventRegistry.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/FoundationKeys.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class CartesianMixerState;
}

namespace varnel {

class AnimationEventWindow;

struct StaggerEnablerStateAuthored {
    VariableField<floatCVK, float> _staggerTarget;
    VariableField<boolCVK, bool> _disableTrigger;
    VariableField<boolCVK, bool> _isBusyDisabled;
    VariableField<PositionalEventRegistryCVK, platform::Ref<PositionalEventRegistry>>
        _positionalEventRegistry;
    VariableField<Vector3CVK, platform::Vector3> _staggerDirection;
    VariableField<Vector3CVK, platform::Vector3> _staggerPoint;
    VariableField<floatCVK, float> _buildUp;
    VariableField<floatCVK, float> _threshold;
    bool _dontDisableIfDisabled = true;
};

// Builds up the tagged drops of a watched value and, when the report of a counted drop finds the
// build-up above the threshold, sets the disable trigger and records where the hit came from.
class StaggerEnablerState final : public platform::Cloneable<StaggerEnablerState, MonoStateComponent>,
                                  public StaggerEnablerStateAuthored {
  public:
    StaggerEnablerState() = default;
    StaggerEnablerState(const StaggerEnablerState& o) : Cloneable(o), StaggerEnablerStateAuthored(o) {}

    void OnTaggedVariableChange(IVariable<float>& target, std::string_view eventTag, const float& oldValue,
                                const float& newValue);
    void OnRegisterFloatEvent(PositionalEventRegistry& registry, const std::string& eventTag,
                              const PositionalEventArgs& args);

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    bool IsDisabled();

    // Kept to reuse its storage; meaningful only with _hasEventTag.
    std::string _currentEventTag;
    bool _hasEventTag = false;
    platform::Ref<PositionalEventRegistry> _registry;
    IVariable<float>* _target = nullptr;
};

struct StaggerAbilityStateAuthored {
    RelationVariableField<ClipdeckLayerPlayerStateCVK, platform::Ref<ClipdeckLayerPlayerState>>
        _clipdeckPlayerState;
    PlayDataRelationField _playData;
    RelationVariableField<Vector3CVK, platform::Vector3> _staggerDirection;
    RelationVariableField<Vector3CVK, platform::Vector3> _staggerPoint;
    RelationVariableField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigidbody;
    VarField<boolCVK, bool> _disableTrigger;
    platform::Ref<GenericKey> _finishKey;
};

// Plays the stagger on the character's layer player, steered by the hit direction, and restarts it
// when staggered again; the start of the play data's finish window ends it.
class StaggerAbilityState final : public platform::Cloneable<StaggerAbilityState, MonoStateComponent>,
                                  public StaggerAbilityStateAuthored {
  public:
    StaggerAbilityState() = default;
    StaggerAbilityState(const StaggerAbilityState& o) : Cloneable(o), StaggerAbilityStateAuthored(o) {}

    void OnDisableTrigger(const bool& value);
    // Finishes the state and stops its actor.
    void OnEndStart(AnimationEventWindow& window);
    platform::CartesianMixerState* CartesianMixer() const { return _cartesianMixerState; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnEndEnd(AnimationEventWindow&) {}

    std::shared_ptr<ClipdeckPlayData> _playing;
    platform::CartesianMixerState* _cartesianMixerState = nullptr;
};

}  // namespace varnel
