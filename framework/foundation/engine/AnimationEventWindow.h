#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineEvent.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

class GenericKey;
class IVariableBlackboard;
class AnimationEventWindow;

// Engine event whose listeners take the window that started or ended.
using AnimationEventWindowEvent = platform::EngineEvent<AnimationEventWindow&>;

// A window of an animation in normalised time (start and end between 0 and 1) that turns a stream of
// normalised-time samples into start and end events. Each use tracks its own copy
// (GetInstanceCopy, then Initialize), fed once per frame with the animation's normalised time.
class AnimationEventWindow {
  public:
    AnimationEventWindow() = default;

    // Authored settings.
    void SetAnimationEventKey(GenericKey* key);
    void SetEventTags(std::vector<std::string> tags) { _eventTags = std::move(tags); }
    // A blackboard data asset users read together with the window.
    void SetEventBlackboard(platform::DataAsset* blackboard) { _blackboard = blackboard; }
    void SetEventWindow(platform::Vector2 window) { _eventWindow = window; }

    GenericKey* AnimationEventKey() const { return _animationEventKey.Get(); }
    const std::vector<std::string>& EventTags() const { return _eventTags; }
    // Empty until Initialize.
    const platform::OrderedSet<std::string>& EventTagSet() const { return _eventTagSet; }
    IVariableBlackboard* EventBlackboard() const;
    platform::Vector2 EventWindow() const { return _eventWindow; }
    float Start() const { return _eventWindow.x; }
    float End() const { return _eventWindow.y; }
    bool IsAtEvent() const { return _isAtEvent; }
    bool IsEventStartFrame() const { return _isEventStartFrame; }
    bool IsEventFinishFrame() const { return _isEventFinishFrame; }
    // Where the last sample lies in the window, not clamped.
    float Percentage() const { return _percentage; }
    int AssignedIndex() const { return _assignedIndex; }
    void SetAssignedIndex(int index) { _assignedIndex = index; }

    void Initialize();
    // Same key, tags, blackboard and window; new empty events and cleared run state.
    std::unique_ptr<AnimationEventWindow> GetInstanceCopy() const;

    void RegisterEventStart(const AnimationEventWindowEvent::DelegateType& listener) {
        _onEventStart.AddListener(listener);
    }
    void UnregisterEventStart(const AnimationEventWindowEvent::DelegateType& listener) {
        _onEventStart.RemoveListener(listener);
    }
    void RegisterEventEnd(const AnimationEventWindowEvent::DelegateType& listener) {
        _onEventEnd.AddListener(listener);
    }
    void UnregisterEventEnd(const AnimationEventWindowEvent::DelegateType& listener) {
        _onEventEnd.RemoveListener(listener);
    }
    void NotifyEventStart();
    void NotifyEventEnd();

    void Reset();
    // Feeds one normalised-time sample; a sample below the previous one means the animation wrapped.
    void UpdateTracking(float normalizedTime);
    // White outside play, green while at the event, red otherwise.
    platform::Color GetEventWindowStateColor() const;

    AnimationEventWindowEvent& onEventStart() { return _onEventStart; }
    AnimationEventWindowEvent& onEventEnd() { return _onEventEnd; }

  private:
    AnimationEventWindowEvent _onEventStart;
    AnimationEventWindowEvent _onEventEnd;
    platform::Ref<GenericKey> _animationEventKey;
    std::vector<std::string> _eventTags;
    platform::OrderedSet<std::string> _eventTagSet;
    int _assignedIndex = 0;
    platform::Ref<platform::DataAsset> _blackboard;
    platform::Vector2 _eventWindow;
    bool _isAtEvent = false;
    bool _isEventStartFrame = false;
    bool _isEventFinishFrame = false;
    float _previousNormalizedTime = 0.0f;
    float _normalizedTime = 0.0f;
    float _percentage = 0.0f;
};

// A light per-user tracker over a shared window: its own flags, the window's events. The end itself
// lies outside the window here, and a wrap is not detected. The tracked window must outlive its use
// in the tracker (windows live in authored play data).
class AnimationEventWindowTracker {
  public:
    void UpdateTracking(float normalizedTime, AnimationEventWindow& window);
    // Time 0 and flags cleared; the window reference stays.
    void Reset();
    platform::Color GetEventWindowStateColor() const;

    AnimationEventWindow* Window() const { return _animationEventWindow; }
    bool IsAtEvent() const { return _isAtEvent; }
    bool IsEventStartFrame() const { return _isEventStartFrame; }
    bool IsEventFinishFrame() const { return _isEventFinishFrame; }
    float NormalizedTime() const { return _normalizedTime; }

  private:
    AnimationEventWindow* _animationEventWindow = nullptr;
    bool _isAtEvent = false;
    bool _isEventStartFrame = false;
    bool _isEventFinishFrame = false;
    float _normalizedTime = 0.0f;
};

}  // namespace varnel
