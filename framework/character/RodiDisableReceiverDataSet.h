#pragma once

#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"

namespace varnel {

struct RodiCharacterDisableObjectAuthored {
    int _priority = 0;
    bool _perAssignReenter = false;
};

// Sits on the root of a disable template: how strongly it takes control, and whether assigning it
// again restarts it.
class RodiCharacterDisableObject
    : public platform::Cloneable<RodiCharacterDisableObject, platform::Behaviour>,
      public RodiCharacterDisableObjectAuthored {
  public:
    RodiCharacterDisableObject() = default;
    RodiCharacterDisableObject(const RodiCharacterDisableObject& o)
        : Cloneable(o), RodiCharacterDisableObjectAuthored(o) {}
    int Priority() const { return _priority; }
    bool PerAssignReenter() const { return _perAssignReenter; }
};

struct RodiDisableReceiverDataSetAuthored {
    platform::Ref<platform::Template> _testDisablePrefab;
};

// The one disable in force on a character, arbitrated by priority and mirrored as the main tag
// "IsDisabled".
class RodiDisableReceiverDataSet : public MBDataSet<RodiDisableReceiverDataSet>,
                                   public RodiDisableReceiverDataSetAuthored {
  public:
    using DisableEvent = platform::Event<IMainBehaviour*, platform::Template*, platform::Template*>;
    using BeginEvent = platform::Event<IMainBehaviour*, platform::Template*>;
    using FlagEvent = platform::Event<IMainBehaviour*, bool, bool>;

    RodiDisableReceiverDataSet() = default;
    RodiDisableReceiverDataSet(const RodiDisableReceiverDataSet& o)
        : MBDataSet(o), RodiDisableReceiverDataSetAuthored(o) {}

    platform::Template* ActiveDisablePrefab() const { return _activeDisablePrefab.Get(); }
    // None clears; a template without a disable object is refused with an error.
    void SetActiveDisablePrefab(platform::Template* disable);
    bool IsDisabled() const { return _isDisabled; }
#ifndef NDEBUG
    // Inspector test operations of developer builds.
    void TestDisable() { SetActiveDisablePrefab(_testDisablePrefab.Get()); }
    void TestClearDisable() { SetActiveDisablePrefab(nullptr); }
#endif

    DisableEvent& onActiveDisableChanged() { return _onActiveDisableChanged; }
    BeginEvent& onDisableMustBegin() { return _onDisableMustBegin; }
    FlagEvent& onIsDisabledChanged() { return _onIsDisabledChanged; }

  private:
    static constexpr float kReenterWait = 0.2f;

    void SetIsDisabled(bool value);
    void Start(platform::Template* disable, const RodiCharacterDisableObject& settings,
               platform::Template* previous);

    platform::Ref<platform::Template> _activeDisablePrefab;
    int _activeDisablePriority = -1;
    bool _perAssignReenter = false;
    float _disableStartedFrame = 0.0f;
    bool _isDisabled = false;
    DisableEvent _onActiveDisableChanged;
    BeginEvent _onDisableMustBegin;
    FlagEvent _onIsDisabledChanged;
};

}  // namespace varnel
