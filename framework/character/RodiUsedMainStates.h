/*
 * Declares two states that react when the use of their main ends, by finishing or by being
 * cancelled. The authored settings of each sit in a base struct that the copy constructor passes
 * on, while the data pointer and the flag are runtime values that a copy starts afresh and the
 * enter method fills.
 */
#pragma once

#include <vector>

#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct RodiAutoStopAfterFinishAuthored {
    KespDataSetGetter<KespMainUsedMainDataSet> _userData;
    float _autoStopDelay = 1.0f;
    // When true, leaving the state stops the main at once, whether or not the event came: an exit
    // 0.4 seconds into a delay of 1 does not wait for the other 0.6.
    bool _ensureStopOnExit = true;
};

// Stops a child main that a runner started a while (scaled game time) after it finished or was
// cancelled.
class RodiAutoStopAfterFinish : public platform::Cloneable<RodiAutoStopAfterFinish, MonoStateComponent>,
                                public RodiAutoStopAfterFinishAuthored {
  public:
    RodiAutoStopAfterFinish() = default;
    RodiAutoStopAfterFinish(const RodiAutoStopAfterFinish& o)
        : Cloneable(o), RodiAutoStopAfterFinishAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnCancelOrFinish(const MainUsedMainEventArgs&);
    platform::Routine StopLater();

    // Borrowed, not owned: looked up on enter, null again after exit, and null throughout if the
    // main has no such data.
    KespMainUsedMainDataSet* _usedMain = nullptr;
};

struct RodiApplyTagsToUserMainWhileRunningAuthored {
    // The same list serves for adding and removing, so it must not change while the tags are
    // applied.
    std::vector<platform::Ref<GenericKey>> _appliedTags;
    KespDataSetGetter<KespMainUsedMainDataSet> _userData;
};

// Puts tags on the user while the child main runs, until it finishes or is cancelled.
class RodiApplyTagsToUserMainWhileRunning
    : public platform::Cloneable<RodiApplyTagsToUserMainWhileRunning, MonoStateComponent>,
      public RodiApplyTagsToUserMainWhileRunningAuthored {
  public:
    RodiApplyTagsToUserMainWhileRunning() = default;
    RodiApplyTagsToUserMainWhileRunning(const RodiApplyTagsToUserMainWhileRunning& o)
        : Cloneable(o), RodiApplyTagsToUserMainWhileRunningAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnCancelOrFinish(const MainUsedMainEventArgs&);

    KespMainUsedMainDataSet* _usedMain = nullptr;
    // Set on enter and cleared by the cancel-or-finish handler alone; exit logs an error if it is
    // still set.
    bool _isApplied = false;
};

}  // namespace varnel
