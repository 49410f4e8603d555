/*
 * Declares a component that switches a banner variable in answer to event signals. The signals and
 * keys are authored data that a copy takes over, while the variable found through them belongs to
 * the running instance.
 */
#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/FieldLines.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct ControlBannerAuthored {
    platform::Ref<varnel::EventSignalContainer> GameplayStarted;
    platform::Ref<varnel::EventSignalContainer> GameplayEnded;
    platform::Ref<varnel::EventSignalContainer> ShowBanner;
    platform::Ref<varnel::EventSignalContainer> HideBanner;
    platform::Ref<varnel::EventSignalContainer> RefreshBanner;
    varnel::VarField<varnel::intCVK, int> levelCountData;
    platform::Ref<varnel::BlackboardKey> AdBlackboard;
    platform::Ref<varnel::boolCVK> BannerCVK;
};

// Turns the banner variable on during play from the fourth level on, and off otherwise.
class ControlBanner : public platform::Cloneable<ControlBanner, varnel::VizizozApplicationBehaviour>,
                      public ControlBannerAuthored {
  public:
    ControlBanner() = default;
    // Leaves bannerVariable empty in the copy, which then finds its own on first use.
    ControlBanner(const ControlBanner& o) : Cloneable(o), ControlBannerAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void TurnOnBanner();
    void TurnOffBanner();

  private:
    // Returns false while the variable cannot be found; both handlers must call it before they use
    // bannerVariable.
    bool ResolveBanner();

    varnel::HeldVariable<bool> bannerVariable;
};

}  // namespace qv
