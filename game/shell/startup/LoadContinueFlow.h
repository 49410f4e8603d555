/*
 * Declares the application behaviour that answers two signals with fade routines and raises a
 * third.
 */
#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv {

// A base of its own, so that the copy constructor takes over all the settings by copying one
// object.
struct LoadContinueFlowAuthored {
    platform::Ref<varnel::EventSignalContainer> _gameModeGreet;
    platform::Ref<varnel::EventSignalContainer> _loadContinueRequestEvent;
    platform::Ref<varnel::EventSignalContainer> _requestFinalizeGameModeEvent;
    platform::Ref<platform::CanvasGroup> _fadeCanvasGroup;
};

// The screen fade around a level reload: out, then the finalize request; in again at the next greet.
class LoadContinueFlow : public platform::Cloneable<LoadContinueFlow, varnel::VizizozApplicationBehaviour>,
                         public LoadContinueFlowAuthored {
  public:
    LoadContinueFlow() = default;
    LoadContinueFlow(const LoadContinueFlow& o) : Cloneable(o), LoadContinueFlowAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;

  protected:
    void OnValidDestroy() override;

  private:
    // Seconds, shared by both directions: 0.1 s into a fade the alpha is 0.8 on the way in and 0.2
    // on the way out.
    static constexpr float kFadeDuration = 0.5f;

    void OnGameModeGreet();
    void OnLoadContinueRequestEvent();
    platform::Routine FadeIn();
    platform::Routine FadeOut();
    platform::Routine Reload();
    // Without a canvas group the routines still run their full time, so the finalize request keeps
    // its delay.
    void SetAlpha(float alpha) {
        if (_fadeCanvasGroup) _fadeCanvasGroup->alpha = alpha;
    }
};

}  // namespace qv
