/*
 * Covers and uncovers the screen around a reload by driving the alpha of a canvas group from two
 * routines. Preparation registers a handler on each incoming signal: the greet starts the fade-in,
 * the load-continue request starts a fade-out followed by the finalize request. Destruction takes
 * both handlers off again. Events and the canvas group are optional, and one that is unset is
 * skipped.
 */
#include "game/shell/startup/LoadContinueFlow.h"

#include "platform/objects/Time.h"

namespace qv {

void LoadContinueFlow::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    if (_fadeCanvasGroup) _fadeCanvasGroup->blocksRaycasts = false;
    if (_gameModeGreet) _gameModeGreet->Register<&LoadContinueFlow::OnGameModeGreet>(*this);
    if (_loadContinueRequestEvent)
        _loadContinueRequestEvent->Register<&LoadContinueFlow::OnLoadContinueRequestEvent>(*this);
}

void LoadContinueFlow::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    if (_gameModeGreet) _gameModeGreet->Unregister<&LoadContinueFlow::OnGameModeGreet>(*this);
    if (_loadContinueRequestEvent)
        _loadContinueRequestEvent->Unregister<&LoadContinueFlow::OnLoadContinueRequestEvent>(*this);
}

void LoadContinueFlow::OnGameModeGreet() { StartRoutine(FadeIn()); }

void LoadContinueFlow::OnLoadContinueRequestEvent() { StartRoutine(Reload()); }

platform::Routine LoadContinueFlow::FadeIn() {
    // Measured from the routine's first frame, on scaled time.
    float elapsed = 0.0f;
    while (elapsed < kFadeDuration) {
        SetAlpha(1.0f - elapsed / kFadeDuration);
        co_await platform::NextFrame();
        elapsed += platform::Time::DeltaTime();
    }
    // The loop ends without writing the value that reaches the limit, so the end is set here:
    // frames of 0.2 s write 1, 0.6 and 0.2, then this 0.
    SetAlpha(0.0f);
}

platform::Routine LoadContinueFlow::FadeOut() {
    float elapsed = 0.0f;
    while (elapsed < kFadeDuration) {
        SetAlpha(elapsed / kFadeDuration);
        co_await platform::NextFrame();
        elapsed += platform::Time::DeltaTime();
    }
}

platform::Routine LoadContinueFlow::Reload() {
    co_await FadeOut();
    if (_requestFinalizeGameModeEvent) _requestFinalizeGameModeEvent->Raise();
}

}  // namespace qv
