/*
 * Plays animations on state entry, copies facing and move directions between mains, and plays
 * impact sounds. The play states resolve their fields on entry, and replaying or stopping reuses
 * those resolved values, so entry must come first. The direction states collect their related
 * mains on entry, then write to them on each update or physics step until exit removes the
 * handler.
 */
#include "framework/animation/locomotion/MotionStates.h"

#include <algorithm>

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/animation/AnimationState.h"
#include "platform/core/CultureText.h"
#include "platform/core/Log.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

namespace {

void EndStart(MonoStateComponent& state, bool finishMeansStopMain) {
    if (finishMeansStopMain) {
        // The cast gives null for a missing main or one of another type, and the request then has
        // no effect.
        if (auto* main = dynamic_cast<MainBehaviour*>(state.Main())) main->StopIfNot();
    } else {
        state.FinishIfNot();
    }
}

}  // namespace

void BeginPlayDataOnEnterState::OnActorEnter() {
    _clipdeckPlayerState.Get(VariableBlackboard());
    _playData.Get(VariableBlackboard());
    ClipdeckLayerPlayerState* player = _clipdeckPlayerState.Value().Get();
    std::shared_ptr<ClipdeckPlayData> data = _playData.Value();
    if (!player || !data) return;
    // With _useSwap on and _isSwap starting false, successive entries pass false, true, false. An
    // entry that returned above for lack of a player or data does not use up a turn.
    player->Play(*data, _useSwap, _isSwap);
    if (_useSwap) _isSwap = !_isSwap;
}

void BeginPlayDataOnEnterState::Play() {
    if (!IsRunning()) return;
    ClipdeckLayerPlayerState* player = _clipdeckPlayerState.Value().Get();
    std::shared_ptr<ClipdeckPlayData> data = _playData.Value();
    // A replay goes outside swap mode and leaves _isSwap alone, so the alternation between entries
    // is not disturbed.
    if (player && data) player->Play(*data, false, false);
}

void BeginPlayDataOnEnterState::OnActorExit() {
    if (!_stopPlayingOnExit) return;
    ClipdeckLayerPlayerState* player = _clipdeckPlayerState.Value().Get();
    std::shared_ptr<ClipdeckPlayData> data = _playData.Value();
    if (player && data) player->Stop(*data);
}

void BeginPlayDataOnEnterState::OnEndStart(AnimationEventWindow&) { EndStart(*this, _finishMeansStopMain); }

void BeginDirectionalPlayDataOnEnterState::OnActorEnter() {
    IVariableBlackboard* board = VariableBlackboard();
    _direction.Get(board);
    _clipdeckPlayerState.Get(board);
    _playData.Get(board);
    _facingDefiner.Get(board);
    ClipdeckLayerPlayerState* player = _clipdeckPlayerState.Value().Get();
    std::shared_ptr<ClipdeckPlayData> data = _playData.Value();
    if (!player || !data) return;
    // A play data without a prime state skips the reset but is still played.
    if (platform::AnimationState* prime = data->PrimeState(); prime && _resetNormalizedTimeAtStart) {
        prime->SetNormalizedTime(0.0f);
    }
    player->Play(*data, true, _isSwap);
    platform::Vector3 d = _direction.Value();
    if (platform::Transform* definer = _facingDefiner.Value().Get(); _relativeToFacingDefiner && definer) {
        d = definer->InverseTransformDirection(d);
    }
    // Must come after Play, because FeedMixer takes the mixer from the player's current prime
    // state.
    if (FeedMixer(d)) {
        platform::Log::Message(
            "DIRECTION = X=" + platform::CultureText::Float(d.x) + ",Y=" + platform::CultureText::Float(d.z),
            this);
    }
    // Flips even if the mixer could not be fed, since the data was played; the early return above
    // keeps the side.
    _isSwap = !_isSwap;
}

bool BeginDirectionalPlayDataOnEnterState::FeedMixer(const platform::Vector3& direction) {
    ClipdeckLayerPlayerState* player = _clipdeckPlayerState.Value().Get();
    auto* mixer =
        player ? dynamic_cast<platform::CartesianMixerState*>(player->CurrentPrimeState()) : nullptr;
    if (!mixer) {
        platform::Log::Error("The current prime state of " + ToString() + " is no two-dimensional mixer",
                             this);
        return false;
    }
    // The mixer works in the horizontal plane, so y is dropped: (0.6, 0.2, 0.8) feeds (0.6, 0.8).
    mixer->SetParameter({direction.x, direction.z});
    return true;
}

void BeginDirectionalPlayDataOnEnterState::Play() {
    if (!IsRunning()) return;
    ClipdeckLayerPlayerState* player = _clipdeckPlayerState.Value().Get();
    std::shared_ptr<ClipdeckPlayData> data = _playData.Value();
    if (!player || !data) return;
    player->Play(*data, false, false);
    FeedMixer(_direction.Value());
}

void BeginDirectionalPlayDataOnEnterState::OnEndStart(AnimationEventWindow&) {
    EndStart(*this, _finishMeansStopMain);
}

void detail::DirectionCopy::RebuildRelations() {
    // Cleared so that entering again does not add the same mains twice. The list is a snapshot:
    // relations that change later are picked up at the next entry.
    _mainRelations.clear();
    // Call this while the state has an actor, as both derived states do from OnActorEnter.
    IActor* actor = Actor();
    for (const auto& key : _relationKeys) {
        IRelationObject* relation = key ? actor->GetRelation(*key) : nullptr;
        if (auto* main = relation ? dynamic_cast<MainBehaviour*>(relation->OwnerMain()) : nullptr) {
            _mainRelations.emplace_back(main);
        }
    }
}

void SetFacingDirectionFromTransformState::OnActorEnter() {
    _facingTransform.Get(VariableBlackboard());
    SubscribeUpdate();
    RebuildRelations();
}

void SetFacingDirectionFromTransformState::OnUpdate() {
    auto* main = dynamic_cast<MainBehaviour*>(Main());
    platform::Transform* facing = _facingTransform.Value().Get();
    if (!main || !facing) return;
    main->SetFacingDirection(facing->Forward());
    for (const auto& related : _mainRelations) {
        // Reads the direction back from the main, so the related mains get what the main reports
        // after its setter ran, not the raw transform direction.
        if (related) related->SetFacingDirection(main->FacingDirection());
    }
}

void SetMoveDirectionFromRigidbodyState::OnActorEnter() {
    _rigidbody.Get(VariableBlackboard());
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour()) {
        source->AddOnFixedUpdate(
            UpdateAction::Bind<&SetMoveDirectionFromRigidbodyState::OnFixedUpdate>(*this));
    }
    RebuildRelations();
}

void SetMoveDirectionFromRigidbodyState::OnActorExit() {
    if (IFixedUpdateBehaviour* source = FixedUpdateBehaviour()) {
        // Binds the same method and object as on entry, so that it names the handler added there.
        source->RemoveOnFixedUpdate(
            UpdateAction::Bind<&SetMoveDirectionFromRigidbodyState::OnFixedUpdate>(*this));
    }
}

void SetMoveDirectionFromRigidbodyState::OnFixedUpdate() {
    auto* main = dynamic_cast<MainBehaviour*>(Main());
    platform::Rigidbody* body = _rigidbody.Value().Get();
    if (!main || !body) return;
    // Passes on direction without speed: a velocity of (3, 0, 4) becomes (0.6, 0, 0.8). Vertical
    // motion is kept, so a falling body gives a downward direction.
    main->SetMoveDirection(body->Velocity().Normalized());
    for (const auto& related : _mainRelations) {
        if (related) related->SetMoveDirection(main->MoveDirection());
    }
}

void SimplePhysicsObjectBehaviour::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    _audioPlayer.GetGlobal(this);
    // Set after the audio field is resolved; collisions before that are ignored.
    _running = true;
}

void SimplePhysicsObjectBehaviour::OnCollisionEnter(const platform::Collision& collision) {
    const float magnitude = collision.relativeVelocity.Magnitude();
    if (magnitude < _leastRelativeVelocityMagnitude || !_running) return;
    if (AudioPlayerState* player = _audioPlayer.Value().Get()) {
        // The strength grows linearly up to a relative speed of 10: an impact at 5 gives 0.5, one
        // at 20 is capped at 1. With the default threshold of 5, the weakest impact played is thus
        // 0.5.
        player->PlayFromListRandom(std::clamp(magnitude / 10.0f, 0.0f, 1.0f));
    }
}

}  // namespace varnel
