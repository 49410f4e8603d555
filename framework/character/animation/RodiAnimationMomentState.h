#pragma once

#include <string>
#include <vector>

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/character/animation/AnimationDataSets.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/ConfiguredUpdateField.h"
#include "framework/states/StateComponents.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class RodiAnimationMomentState;

struct MomentWindowAuthored {
    std::string _windowID;
    std::string _startMomentID;
    std::string _endMomentID;
    // The configured update that drives the while-event.
    ConfiguredUpdateField _updateWhileWindow;
};

// The stretch of animation between two moments: start, while (on every tick of its configured
// update) and end events.
class MomentWindow : public MomentWindowAuthored, public platform::LifetimeToken {
  public:
    using WindowEvent = platform::Event<MomentWindow&>;

    MomentWindow() = default;
    MomentWindow(const MomentWindow& o) : MomentWindowAuthored(o), LifetimeToken(o) {}
    // Authored fields only; it is not registered anywhere afterwards.
    MomentWindow& operator=(const MomentWindow& o) {
        MomentWindowAuthored::operator=(o);
        _startMoment = _endMoment = nullptr;
        _momentState = nullptr;
        return *this;
    }

    const std::string& WindowID() const { return _windowID; }
    const std::string& StartMomentID() const { return _startMomentID; }
    const std::string& EndMomentID() const { return _endMomentID; }
    AnimPlayMoment* StartMoment() const { return _startMoment; }
    AnimPlayMoment* EndMoment() const { return _endMoment; }

    // By the moment state only, on its entry and exit.
    void Register(RodiAnimationMomentState& momentState);
    // A window still open raises no end event.
    void Unregister();
    // (now - start) / (end - start) on the moment state's time, not clamped; 1 when both are 0.
    float CalculateAndGetWindowPercentage() const;
    bool IsInsideWindow() const {
        const float percentage = CalculateAndGetWindowPercentage();
        return percentage >= 0.0f && percentage < 1.0f;
    }

    WindowEvent& whileWindowUpdate() { return _whileWindowUpdate; }
    WindowEvent& onStartMoment() { return _onStartMoment; }
    WindowEvent& onEndMoment() { return _onEndMoment; }

  private:
    void OnStart(AnimPlayMoment&);
    void OnEnd(AnimPlayMoment&);
    void WhileWindow() { _whileWindowUpdate.Raise(*this); }

    WindowEvent _whileWindowUpdate;
    WindowEvent _onStartMoment;
    WindowEvent _onEndMoment;
    AnimPlayMoment* _startMoment = nullptr;
    AnimPlayMoment* _endMoment = nullptr;
    RodiAnimationMomentState* _momentState = nullptr;
};

struct MomentWindowGroupAuthored {
    std::string _groupID;
    std::vector<std::string> _groupedWindowIDs;
};

// Windows taken together: the first listed window's start, the last listed window's end, and a
// while-event at most once per frame while any of them is open.
class MomentWindowGroup : public MomentWindowGroupAuthored, public platform::LifetimeToken {
  public:
    using GroupEvent = platform::Event<MomentWindowGroup&>;

    MomentWindowGroup() = default;
    MomentWindowGroup(const MomentWindowGroup& o) : MomentWindowGroupAuthored(o), LifetimeToken(o) {}
    // Authored fields only.
    MomentWindowGroup& operator=(const MomentWindowGroup& o) {
        MomentWindowGroupAuthored::operator=(o);
        _momentState = nullptr;
        return *this;
    }

    const std::string& GroupID() const { return _groupID; }
    const std::vector<std::string>& GroupedWindowIDs() const { return _groupedWindowIDs; }
    MomentWindow* GetWindow(const std::string& id) const;
    void Register(RodiAnimationMomentState& momentState);
    void Unregister();

    GroupEvent& onFirstWindowStarted() { return _onFirstWindowStarted; }
    GroupEvent& onLastWindowEnded() { return _onLastWindowEnded; }
    GroupEvent& whileGroupUpdate() { return _whileGroupUpdate; }

  private:
    void OnWhileWindow(MomentWindow&);
    void OnFirstStarted(MomentWindow&) { _onFirstWindowStarted.Raise(*this); }
    void OnLastEnded(MomentWindow&) { _onLastWindowEnded.Raise(*this); }
    MomentWindow* FirstWindow() const;
    MomentWindow* LastWindow() const;

    RodiAnimationMomentState* _momentState = nullptr;
    GroupEvent _onFirstWindowStarted;
    GroupEvent _onLastWindowEnded;
    GroupEvent _whileGroupUpdate;
    int _lastUpdateTime = 0;
    bool _hasUpdated = false;
};

struct RodiAnimationMomentStateAuthored {
    // The key under which the main holds the play data to watch.
    platform::Ref<GenericKey> _animPlayDataKey;
    std::vector<AnimPlayMoment> _momentSetups;
    std::vector<MomentWindow> _momentWindowSetups;
    std::vector<MomentWindowGroup> _momentWindowGroupSetup;
};

// Watches the normalised time of one play description and fires its named one-shot moments as
// the time passes them, once per loop, in list order; its windows and groups hang on the moments.
class RodiAnimationMomentState
    : public platform::Cloneable<RodiAnimationMomentState, InitializedMonoStateComponent>,
      public RodiAnimationMomentStateAuthored {
  public:
    RodiAnimationMomentState() = default;
    RodiAnimationMomentState(const RodiAnimationMomentState& o)
        : Cloneable(o), RodiAnimationMomentStateAuthored(o) {}

    // None for an ID that is not defined.
    AnimPlayMoment* GetMoment(const std::string& id);
    MomentWindow* GetWindow(const std::string& id);
    MomentWindowGroup* GetWindowGroup(const std::string& id);
    // The watched prime state's normalised time wrapped with fmod(t, 1.0001): exactly 1 stays 1.
    // 0 while nothing plays.
    double NormalizedTime() const;
    RodiAnimPlayDataSet* AnimPlayDataSet() const { return _animPlayDataSet; }

  protected:
    void OnInitialize(IScriptableObjectPool* pool) override;
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void BuildTables();
    void OnUpdate();
    platform::AnimationState* PrimeState() const;

    RodiAnimPlayDataSet* _animPlayDataSet = nullptr;
    double _previousModTime = 0.0;
    bool _tablesBuilt = false;
    platform::OrderedMap<std::string, AnimPlayMoment*> _momentDictionary;
    platform::OrderedMap<std::string, MomentWindow*> _momentWindowDict;
    platform::OrderedMap<std::string, MomentWindowGroup*> _momentWindowGroupDict;
    platform::InterfaceRef<IUpdateBehaviour> _subscribedUpdate;
};

struct MomentWindowGroupFieldAuthored {
    platform::Ref<RodiAnimationMomentState> _momentState;
    std::string _groupID;
};

// Names a group of a moment state for a state that wants per-frame work during it.
class MomentWindowGroupField : public MomentWindowGroupFieldAuthored {
  public:
    MomentWindowGroupField() = default;
    MomentWindowGroupField(const MomentWindowGroupField& o) : MomentWindowGroupFieldAuthored(o) {}
    MomentWindowGroupField& operator=(const MomentWindowGroupField& o) {
        MomentWindowGroupFieldAuthored::operator=(o);
        _group = nullptr;
        return *this;
    }

    // Looks the group up and keeps it; none when the state or the group is missing.
    MomentWindowGroup* Get() {
        RodiAnimationMomentState* state = _momentState.Get();
        _group = state ? state->GetWindowGroup(_groupID) : nullptr;
        return _group;
    }
    MomentWindowGroup* Group() const { return _group; }

  private:
    MomentWindowGroup* _group = nullptr;
};

}  // namespace varnel
