#include "framework/character/RodiDisableReceiverDataSet.h"

#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {
// None for no template; a template without a disable object is refused with one error.
const RodiCharacterDisableObject* SettingsOf(platform::Template* disable) {
    if (!disable) return nullptr;
    platform::SceneObject* root = disable->Root();
    const RodiCharacterDisableObject* settings =
        root ? root->GetComponent<RodiCharacterDisableObject>() : nullptr;
    if (!settings)
        platform::Log::Error(
            disable->Name() + " can't be assigned as a disable: it has no RodiCharacterDisableObject",
            disable);
    return settings;
}
}  // namespace

void RodiDisableReceiverDataSet::SetActiveDisablePrefab(platform::Template* disable) {
    // A listener may destroy the character and this data set with it: the scope keeps them until
    // every report of the change has gone out.
    platform::detail::EngineScope scope;
    platform::Template* active = _activeDisablePrefab.Get();
    const float now = platform::Time::Time();
    if (!active) {
        if (const RodiCharacterDisableObject* settings = SettingsOf(disable))
            Start(disable, *settings, nullptr);
        return;
    }
    if (disable == active) {
        if (now < _disableStartedFrame + kReenterWait || !_perAssignReenter) return;
        _disableStartedFrame = now;
        _onDisableMustBegin.Raise(Main(), active);
        return;
    }
    if (!disable) {
        _activeDisablePrefab = nullptr;
        _activeDisablePriority = -1;
        _perAssignReenter = false;
        _onActiveDisableChanged.Raise(Main(), active, nullptr);
        SetIsDisabled(false);
        return;
    }
    const RodiCharacterDisableObject* settings = SettingsOf(disable);
    // A new disable must be strictly stronger than the one in force.
    if (!settings || _activeDisablePriority >= settings->Priority()) return;
    Start(disable, *settings, active);
}

void RodiDisableReceiverDataSet::Start(platform::Template* disable,
                                       const RodiCharacterDisableObject& settings,
                                       platform::Template* previous) {
    _activeDisablePrefab = disable;
    _activeDisablePriority = settings.Priority();
    _perAssignReenter = settings.PerAssignReenter();
    _disableStartedFrame = platform::Time::Time();
    SetIsDisabled(true);
    _onActiveDisableChanged.Raise(Main(), previous, disable);
    _onDisableMustBegin.Raise(Main(), disable);
}

void RodiDisableReceiverDataSet::SetIsDisabled(bool value) {
    const bool old = _isDisabled;
    _isDisabled = value;
    if (Main()) ModifyMainTag("IsDisabled", value);
    if (old != value) _onIsDisabledChanged.Raise(Main(), old, value);
}

}  // namespace varnel
