#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/states/EffectState.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/haptics/Haptics.h"
#include "platform/objects/Cloneable.h"

namespace qv {

namespace HapticPlayer {
// Asks for the haptic of the kind, with a plain vibration where the device has no haptic engine.
inline void Play(platform::HapticKind kind) { platform::Haptics::Play(kind, true); }
}  // namespace HapticPlayer

struct HapticActivationHandlerAuthored {
    varnel::VarField<varnel::boolCVK, bool> _isHapticEnabledCVK;
};

// Keeps the device's haptics switch on the player's vibration setting from application prepare on.
class HapticActivationHandler
    : public platform::Cloneable<HapticActivationHandler, varnel::VizizozApplicationBehaviour>,
      public HapticActivationHandlerAuthored {
  public:
    HapticActivationHandler() = default;
    HapticActivationHandler(const HapticActivationHandler& o)
        : Cloneable(o), HapticActivationHandlerAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void ToggleHaptic(bool value) { platform::Haptics::SetEnabled(value); }
    void OnHapticValueChanged(const bool& value) { ToggleHaptic(value); }

  protected:
    void OnValidDestroy() override;
};

struct HapticFuncAuthored {
    platform::HapticKind _hapticType = platform::HapticKind::Selection;
};

// Plays its haptic when authored content calls it.
class HapticFunc : public platform::Cloneable<HapticFunc>, public HapticFuncAuthored {
  public:
    HapticFunc() = default;
    HapticFunc(const HapticFunc& o) : Cloneable(o), HapticFuncAuthored(o) {}
    void OnHapticEvent() { HapticPlayer::Play(_hapticType); }
};

struct OnEventHapticAuthored {
    platform::Ref<varnel::EventSignalContainer> _hapticEvent;
    platform::HapticKind _hapticType = platform::HapticKind::Selection;
};

// Plays its haptic at each raise of its event while enabled.
class OnEventHaptic : public platform::Cloneable<OnEventHaptic>, public OnEventHapticAuthored {
  public:
    OnEventHaptic() = default;
    OnEventHaptic(const OnEventHaptic& o) : Cloneable(o), OnEventHapticAuthored(o) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnHapticEvent() { HapticPlayer::Play(_hapticType); }
};

struct InstantHapticEffectAuthored {
    std::vector<platform::Ref<varnel::GenericKey>> _mustContainedTagsOnTarget;
    platform::HapticKind _hapticType = platform::HapticKind::Selection;
};

// An effect that plays its haptic when applied to a target carrying every required tag.
class InstantHapticEffect : public platform::Cloneable<InstantHapticEffect, varnel::EffectState>,
                            public InstantHapticEffectAuthored {
  public:
    InstantHapticEffect() = default;
    InstantHapticEffect(const InstantHapticEffect& o) : Cloneable(o), InstantHapticEffectAuthored(o) {}

  protected:
    void OnActorEnter() override;
};

}  // namespace qv
