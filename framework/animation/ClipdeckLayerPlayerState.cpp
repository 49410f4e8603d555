/*
 * Starts play data on a deck layer, relays its named events and times slow motion in two ways. The
 * layer player stores a multiplier and hands it to play data when Play runs, while ClipdeckLayer
 * changes the graph speed of the whole deck at once. Entry resolves the deck, sets up the layers
 * and subscribes the update that ends the slow motion; exit undoes the subscription and resets the
 * multiplier.
 */
#include "framework/animation/ClipdeckLayerPlayerState.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/math/Mathf.h"

namespace varnel {

void ClipdeckLayerPlayerState::Play(ClipdeckPlayData& playData, bool swapBased, bool isSwap) {
    _animationEventWindows.clear();
    // The old play data is released first, even when it is the same object as the new one.
    // Otherwise a replay would subscribe this handler twice, and ClearEvents would hit the newly
    // started state instead of the old one.
    if (ClipdeckPlayData* current = _currentPlayData.Get()) {
        current->onClipdeckEvent().Remove<&ClipdeckLayerPlayerState::OnClipdeckEvent>(*this);
        current->ClearEvents();
    }
    _currentPlayData = &playData;
    if (platform::AnimationDeck* deck = _clipdeck.Value().Get()) {
        playData.PlayOnClipdeck(_layer, *deck, swapBased, isSwap, 0.0f);
    }
    playData.RegisterEvents();
    // Must follow PlayOnClipdeck, which sets the prime state and gives it the plain authored
    // speed. With a speed of 1.5 and a multiplier of 0.5 the state then runs at 0.75.
    playData.SetSpeedMultiplier(_currentSlowMoMultiplier, false);
    playData.onClipdeckEvent().Add<&ClipdeckLayerPlayerState::OnClipdeckEvent>(*this);
    _hasState = true;
}

platform::AnimationState* ClipdeckLayerPlayerState::CurrentPrimeState() const {
    ClipdeckPlayData* current = _currentPlayData.Get();
    return current ? current->PrimeState() : nullptr;
}

void ClipdeckLayerPlayerState::SetLayerWeight(int layer, float weight) {
    if (platform::AnimationDeck* deck = _clipdeck.Value().Get()) deck->Layer(layer).SetWeight(weight);
}

void ClipdeckLayerPlayerState::ApplySlowMo(float duration, float multiplier) {
    // Clamping means slow motion can only slow: 1.5 becomes 1 and -0.2 becomes 0, a standstill. A
    // second call replaces the first multiplier and restarts the time.
    _currentSlowMoMultiplier = platform::Mathf::Clamp(multiplier, 0.0f, 1.0f);
    _slowMoTimer.Reset();
    _slowMoTimer.SetDuration(duration);
    _slowMoRunning = true;
}

void ClipdeckLayerPlayerState::CancelSlowMo() {
    _currentSlowMoMultiplier = 1.0f;
    _slowMoTimer.SetElapsedTime(_slowMoTimer.Duration());
    _slowMoRunning = false;
}

void ClipdeckLayerPlayerState::OnClipdeckEvent(const std::string& eventName) {
    if (_onClipdeckEvent.HasSubscribers()) _onClipdeckEvent.Raise(eventName);
}

void ClipdeckLayerPlayerState::OnUpdate() {
    if (!_slowMoRunning) return;
    _slowMoTimer.Tick();
    if (!_slowMoTimer.IsFinished()) return;
    _slowMoRunning = false;
    _currentSlowMoMultiplier = 1.0f;
}

void ClipdeckLayerPlayerState::OnActorEnter() {
    _slowMoTimer.SetIsUnscaled(true);
    _clipdeck.Get(VariableBlackboard());
    // Making the duration equal to the elapsed time leaves nothing to run, so a slow motion from
    // an earlier entry does not carry on.
    _slowMoTimer.SetDuration(_slowMoTimer.ElapsedTime());
    _slowMoRunning = false;
    _currentSlowMoMultiplier = 1.0f;
    if (platform::AnimationDeck* deck = _clipdeck.Value().Get()) {
        for (const LayerSetup& setup : _layerSetups) {
            platform::AnimationLayer& layer = deck->Layer(setup.Layer);
            layer.SetMask(setup.Mask.Get());
            layer.SetWeight(1.0f);
        }
    }
    if (IUpdateBehaviour* updates = UpdateBehaviour()) {
        updates->AddOnUpdate(UpdateAction::Bind<&ClipdeckLayerPlayerState::OnUpdate>(*this));
        _updating = true;
    }
}

void ClipdeckLayerPlayerState::OnActorExit() {
    if (_updating) {
        // _updating records that the subscription was really made, so exit removes it only then.
        // The binding must name the same method and object as on entry.
        if (IUpdateBehaviour* updates = UpdateBehaviour())
            updates->RemoveOnUpdate(UpdateAction::Bind<&ClipdeckLayerPlayerState::OnUpdate>(*this));
        _updating = false;
    }
    _slowMoTimer.SetDuration(_slowMoTimer.ElapsedTime());
    _slowMoRunning = false;
    _currentSlowMoMultiplier = 1.0f;
    if (ClipdeckPlayData* current = _currentPlayData.Get()) current->ClearEvents();
}

void ClipdeckLayerSlowMoEffectState::OnBlackboardOwnerEnter() {
    _layerPlayer.Get(*this);
    _slowMoDuration.Get(*this);
    _slowMoMultiplier.Get(*this);
    if (ClipdeckLayerPlayerState* player = _layerPlayer.Value().Get())
        player->ApplySlowMo(_slowMoDuration.Value(), _slowMoMultiplier.Value());
}

void ClipdeckLayer::Start() {
    // Starts the timer as finished, so Update returns early until ApplySlowMo resets it.
    _slowMoTimer.SetFinishedForward();
    _clipdeck = GetComponent<platform::AnimationDeck>();
}

void ClipdeckLayer::ApplySlowMo(float duration, float multiplier) {
    _currentSlowMoMultiplier = platform::Mathf::Clamp(multiplier, 0.0f, 1.0f);
    _slowMoTimer.Reset();
    _slowMoTimer.SetDuration(duration);
    if (platform::AnimationDeck* deck = _clipdeck.Get()) deck->SetGraphSpeed(_currentSlowMoMultiplier);
}

void ClipdeckLayer::Update() {
    if (_slowMoTimer.IsFinished()) return;
    _slowMoTimer.Tick();
    // Reached only on the tick that ends the slow motion, so normal speed is written once and not
    // every frame.
    if (_slowMoTimer.IsFinished()) {
        if (platform::AnimationDeck* deck = _clipdeck.Get()) deck->SetGraphSpeed(1.0f);
    }
}

VARNEL_KEY_COMPILED_HERE(platform::Ref<ClipdeckLayerPlayerState>);

}  // namespace varnel
