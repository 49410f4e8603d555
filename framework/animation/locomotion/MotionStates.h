#pragma once

#include <vector>

#include "framework/animation/ClipdeckKeys.h"
#include "framework/animation/ClipdeckLayerPlayerState.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VariableField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/states/StateKeys.h"
#include "framework/states/library/AudioPlayerState.h"
#include "framework/states/library/LibraryStateSupport.h"
#include "framework/variables/EngineKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/ContactHandler.h"

namespace varnel {

class AnimationEventWindow;
class MainBehaviour;

using LayerPlayerRelationField =
    RelationVariableField<ClipdeckLayerPlayerStateCVK, platform::Ref<ClipdeckLayerPlayerState>>;
using PlayDataRelationField = RelationVariableField<ClipdeckPlayDataCVK, std::shared_ptr<ClipdeckPlayData>>;

struct BeginPlayDataOnEnterStateAuthored {
    LayerPlayerRelationField _clipdeckPlayerState;
    PlayDataRelationField _playData;
    bool _stopPlayingOnExit = false;
    // Play in swap mode, alternating the side at each entry.
    bool _useSwap = false;
    bool _isSwap = false;
    // The end handler stops the main instead of finishing the state.
    bool _finishMeansStopMain = false;
};

// Plays a play data on a layer player when an actor enters; it does not finish by itself.
class BeginPlayDataOnEnterState : public platform::Cloneable<BeginPlayDataOnEnterState, MonoStateComponent>,
                                  public BeginPlayDataOnEnterStateAuthored {
  public:
    BeginPlayDataOnEnterState() = default;
    BeginPlayDataOnEnterState(const BeginPlayDataOnEnterState& o)
        : Cloneable(o), BeginPlayDataOnEnterStateAuthored(o) {}

    // Plays again while running.
    void Play();
    // Bound by authored content to the end of an animation event window.
    void OnEndStart(AnimationEventWindow& window);

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

struct BeginDirectionalPlayDataOnEnterStateAuthored {
    VarField<Vector3CVK, platform::Vector3> _direction;
    // Express the direction in the facing definer's local space.
    bool _relativeToFacingDefiner = false;
    VarField<TransformCVK, platform::Ref<platform::Transform>> _facingDefiner;
    VarField<ClipdeckLayerPlayerStateCVK, platform::Ref<ClipdeckLayerPlayerState>> _clipdeckPlayerState;
    VarField<ClipdeckPlayDataCVK, std::shared_ptr<ClipdeckPlayData>> _playData;
    bool _resetNormalizedTimeAtStart = false;
    bool _isSwap = false;
    bool _finishMeansStopMain = false;
};

// Plays a play data whose prime state is a two-dimensional mixer and feeds it a direction.
class BeginDirectionalPlayDataOnEnterState
    : public platform::Cloneable<BeginDirectionalPlayDataOnEnterState, MonoStateComponent>,
      public BeginDirectionalPlayDataOnEnterStateAuthored {
  public:
    BeginDirectionalPlayDataOnEnterState() = default;
    BeginDirectionalPlayDataOnEnterState(const BeginDirectionalPlayDataOnEnterState& o)
        : Cloneable(o), BeginDirectionalPlayDataOnEnterStateAuthored(o) {}

    // Plays again while running, with the direction as it is (not relative).
    void Play();
    void OnEndStart(AnimationEventWindow& window);

  protected:
    void OnActorEnter() override;

  private:
    // False, after logging, when the current prime state is no two-dimensional mixer.
    bool FeedMixer(const platform::Vector3& direction);
};

struct DirectionCopyStateAuthored {
    std::vector<platform::Ref<RelationKey>> _relationKeys;
};

namespace detail {
// Copies a direction to the main and to the owner mains of its relations under the keys.
class DirectionCopy : public UpdatingLibraryState, public DirectionCopyStateAuthored {
  protected:
    DirectionCopy() = default;
    DirectionCopy(const DirectionCopy& o) : UpdatingLibraryState(o), DirectionCopyStateAuthored(o) {}

    void RebuildRelations();
    std::vector<platform::Ref<MainBehaviour>> _mainRelations;
};
}  // namespace detail

struct SetFacingDirectionFromTransformStateAuthored {
    RelationVariableField<TransformCVK, platform::Ref<platform::Transform>> _facingTransform;
};

// Each frame, the main and its relatives face where a transform faces.
class SetFacingDirectionFromTransformState
    : public platform::Cloneable<SetFacingDirectionFromTransformState, detail::DirectionCopy>,
      public SetFacingDirectionFromTransformStateAuthored {
  public:
    SetFacingDirectionFromTransformState() = default;
    SetFacingDirectionFromTransformState(const SetFacingDirectionFromTransformState& o)
        : Cloneable(o), SetFacingDirectionFromTransformStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override { UnsubscribeUpdate(); }
    void OnUpdate() override;
};

struct SetMoveDirectionFromRigidbodyStateAuthored {
    RelationVariableField<RigidbodyCVK, platform::Ref<platform::Rigidbody>> _rigidbody;
};

// At each physics step, the main and its relatives move the way a body moves.
class SetMoveDirectionFromRigidbodyState
    : public platform::Cloneable<SetMoveDirectionFromRigidbodyState, detail::DirectionCopy>,
      public SetMoveDirectionFromRigidbodyStateAuthored {
  public:
    SetMoveDirectionFromRigidbodyState() = default;
    SetMoveDirectionFromRigidbodyState(const SetMoveDirectionFromRigidbodyState& o)
        : Cloneable(o), SetMoveDirectionFromRigidbodyStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnFixedUpdate();
};

struct SimplePhysicsObjectBehaviourAuthored {
    // Read from a global blackboard.
    VariableField<AudioPlayerStateCVK, platform::Ref<AudioPlayerState>> _audioPlayer;
    float _leastRelativeVelocityMagnitude = 5.0f;
};

// Plays impact sounds for a physics object from the first game-mode start on.
class SimplePhysicsObjectBehaviour
    : public platform::Cloneable<SimplePhysicsObjectBehaviour, VizizozGameModeBehaviour>,
      public SimplePhysicsObjectBehaviourAuthored,
      public platform::IContactHandler {
  public:
    SimplePhysicsObjectBehaviour() = default;
    SimplePhysicsObjectBehaviour(const SimplePhysicsObjectBehaviour& o)
        : Cloneable(o), SimplePhysicsObjectBehaviourAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void OnCollisionEnter(const platform::Collision& collision) override;

  private:
    bool _running = false;
};

}  // namespace varnel
