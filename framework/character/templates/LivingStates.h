/*
 * Declares a dying state that lasts until an animation window ends and a reviving state that does
 * its work on entry. Each splits its data in two: a plain struct holds the variable fields to be
 * authored, and the class adds behaviour and runtime state. Cloning copies the struct through the
 * copy constructor, while the blackboard links are fetched by OnGetVariablesFromActor before the
 * entry uses them.
 */
#pragma once

#include <memory>

#include "framework/animation/ClipdeckKeys.h"
#include "framework/animation/ClipdeckLayerPlayerState.h"
#include "framework/animation/ClipdeckPlayData.h"
#include "framework/character/CharacterKeys.h"
#include "framework/fields/VariableField.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class AnimationEventWindow;

// What a clone takes over from its source. A field added here is copied by the class's copy
// constructor without further work.
struct AnimatedDyingType1Authored {
    VariableField<boolCVK, bool> _isBusyDying;
    VariableField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigidbody;
    VariableField<ColliderCVK, platform::Ref<platform::Collider>> _controllerCollider;
    VariableField<ClipdeckLayerPlayerStateCVK, platform::Ref<ClipdeckLayerPlayerState>> _layerPlayerState;
    VariableField<ClipdeckPlayDataCVK, std::shared_ptr<ClipdeckPlayData>> _playData;
    VariableField<ListRendererCVK, std::shared_ptr<std::vector<platform::Ref<platform::Renderer>>>>
        _characterRenderers;
    VariableField<ListCharacterBodyPartCVK, std::shared_ptr<std::vector<platform::Ref<CharacterBodyPart>>>>
        _characterBodyParts;
    // Names the event windows whose end finishes the dying; it has to stay the same between entry
    // and exit, because unregistering looks it up again.
    platform::Ref<GenericKey> _deathFinishedEventKey;
};

// Dying with an animation: the body goes kinematic, its colliders off and the dying animation
// plays; the state finishes when the play data's death-finished window ends.
class AnimatedDyingType1 : public platform::Cloneable<AnimatedDyingType1, MonoStateComponent>,
                           public AnimatedDyingType1Authored {
  public:
    AnimatedDyingType1() = default;
    // Leaves _registeredPlayData empty on purpose: the clone has registered no handlers, so its
    // exit must not try to remove those of the source.
    AnimatedDyingType1(const AnimatedDyingType1& o) : Cloneable(o), AnimatedDyingType1Authored(o) {}

    // Clears busy-dying and finishes the state.
    void OnDeathFinished(AnimationEventWindow& window);

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Does nothing, but registration takes a start and an end callback as a pair, and
    // unregistering names both again.
    void OnDeathStarted(AnimationEventWindow&) {}

    // Set only while handlers are registered. The shared ownership keeps the play data alive until
    // the exit has removed them.
    std::shared_ptr<ClipdeckPlayData> _registeredPlayData;
};

struct InstantRevivingType1Authored {
    VariableField<boolCVK, bool> _shouldDie;
    VariableField<boolCVK, bool> _isBusyReviving;
    VariableField<ColliderCVK, platform::Ref<platform::Collider>> _controllerCollider;
    VariableField<ListRendererCVK, std::shared_ptr<std::vector<platform::Ref<platform::Renderer>>>>
        _characterRenderers;
    VariableField<ListCharacterBodyPartCVK, std::shared_ptr<std::vector<platform::Ref<CharacterBodyPart>>>>
        _characterBodyParts;
};

// Revives within its entry: renderers, body-part colliders and the controller collider come back on.
class InstantRevivingType1 : public platform::Cloneable<InstantRevivingType1, MonoStateComponent>,
                             public InstantRevivingType1Authored {
  public:
    InstantRevivingType1() = default;
    // The class has no members of its own beyond the authored struct, so these two bases are all
    // there is to copy.
    InstantRevivingType1(const InstantRevivingType1& o) : Cloneable(o), InstantRevivingType1Authored(o) {}

  protected:
    void OnGetVariablesFromActor() override;
    void OnActorEnter() override;
};

}  // namespace varnel
