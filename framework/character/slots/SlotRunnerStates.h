#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/character/runner/RodiDelegatedMainRunnerDataSet.h"
#include "framework/character/slots/SlotDataSets.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct RodiDMRSlotValidatorStateAuthored {
    KespDataSetGetter<RodiDelegatedMainRunnerDataSet> _runnerData;
    KespDataSetGetter<RodiOccupiableSlotDataSet> _slotData;
};

// Vetoes a child's start while the child would not get its required slots.
class RodiDMRSlotValidatorState : public platform::Cloneable<RodiDMRSlotValidatorState, MonoStateComponent>,
                                  public RodiDMRSlotValidatorStateAuthored {
  public:
    RodiDMRSlotValidatorState() = default;
    RodiDMRSlotValidatorState(const RodiDMRSlotValidatorState& o)
        : Cloneable(o), RodiDMRSlotValidatorStateAuthored(o) {}

  protected:
    void OnGetVariablesFromAny() override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    void OnValidate(const std::string& type, const std::string& mainID, platform::SceneObject* prefab,
                    RodiDelegateObject<bool>& cell);

    RodiDelegatedMainRunnerDataSet* _subscribed = nullptr;
};

struct RodiDMRSlotOccupyAndReleaseStateAuthored {
    KespDataSetGetter<RodiDelegatedMainRunnerDataSet> _runnerData;
    KespDataSetGetter<RodiOccupiableSlotDataSet> _slotData;
};

// Gives a started child its slots, cancelling the holders it displaces, and releases a child's
// slots when it ends.
class RodiDMRSlotOccupyAndReleaseState
    : public platform::Cloneable<RodiDMRSlotOccupyAndReleaseState, MonoStateComponent>,
      public RodiDMRSlotOccupyAndReleaseStateAuthored {
  public:
    static constexpr const char* kCancelForOverride = "CancelForOverride";

    RodiDMRSlotOccupyAndReleaseState() = default;
    RodiDMRSlotOccupyAndReleaseState(const RodiDMRSlotOccupyAndReleaseState& o)
        : Cloneable(o), RodiDMRSlotOccupyAndReleaseStateAuthored(o) {}

  protected:
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    void OnStartConfirmed(const DMREventArgs& args);
    void OnCancelledOrFinished(const DMREventArgs& args);
    // A displaced child that has stopped gives up what the new claim left it.
    void ReleaseLeftovers(const std::string& mainID);

    std::unordered_set<RodiSlotOccupierDataSet*> _occupierSet;
    // While a claim cancels the holders it displaces: where it lists those that stopped before it
    // claimed; none otherwise. A claim started meanwhile points it at its own list until it ends.
    std::vector<std::string>* _stoppedBeforeClaim = nullptr;
    RodiDelegatedMainRunnerDataSet* _runner = nullptr;
    RodiOccupiableSlotDataSet* _slots = nullptr;
};

#ifndef NDEBUG
struct RodiTestMindStateAuthored {
    KespDataSetGetter<RodiDelegatedMainRunnerDataSet> _runnerData;
    KespDataSetGetter<RodiOccupiableSlotDataSet> _slotData;
};

// A developer aid: cancels every occupier's child.
class RodiTestMindState : public platform::Cloneable<RodiTestMindState, MonoStateComponent>,
                          public RodiTestMindStateAuthored {
  public:
    RodiTestMindState() = default;
    RodiTestMindState(const RodiTestMindState& o) : Cloneable(o), RodiTestMindStateAuthored(o) {}

    // Each occupier of the moment is asked once, so one whose cancel releases nothing cannot hold
    // the call.
    void CancelAllOccupiers();

  protected:
    void OnAnyMainEnter() override;
};
#endif

}  // namespace varnel
