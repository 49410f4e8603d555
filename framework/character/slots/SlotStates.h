/*
 * Declares two states that follow an occupier's slots: one claims them again after a release by
 * someone else, the other runs substitute states while slots are missing. Each splits its authored
 * settings into a base struct, apart from what it gathers while running. The copy constructors
 * rely on this split: they pass on the settings and leave the rest at its defaults.
 */
#pragma once

#include <unordered_map>
#include <vector>

#include "framework/character/slots/SlotDataSets.h"
#include "framework/foundation/devtools/DescriptionNote.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/states/StateComponents.h"
#include "platform/core/InterfaceRef.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct RodiOnReleaseSlotTryReOccupyStateAuthored {
    KespDataSetGetter<RodiSlotOccupierDataSet> _occupier;
    KespDataSetGetter<RodiOccupiableSlotDataSet> _slotDataSet;
};

// Claims the occupier's slots again when someone else releases one it wants.
class RodiOnReleaseSlotTryReOccupyState
    : public platform::Cloneable<RodiOnReleaseSlotTryReOccupyState, InitializedMonoStateComponent>,
      public RodiOnReleaseSlotTryReOccupyStateAuthored {
  public:
    RodiOnReleaseSlotTryReOccupyState() = default;
    // _subscribed is not copied: the copy has added no listener, and on exit it would otherwise
    // try to remove one from the original's data set.
    RodiOnReleaseSlotTryReOccupyState(const RodiOnReleaseSlotTryReOccupyState& o)
        : Cloneable(o), RodiOnReleaseSlotTryReOccupyStateAuthored(o) {}

  protected:
    void OnInitialize(IScriptableObjectPool*) override {}
    void OnGetVariablesFromAny() override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    void OnReleaseSlot(IMainBehaviour* main, const OccupationInfo& released);

    // Set from an enter that found the slots until the next exit, and null otherwise;
    // OnReleaseSlot also claims through it.
    RodiOccupiableSlotDataSet* _subscribed = nullptr;
};

struct RodiRunStateIfSlotOccupiedStateAuthored {
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it within the struct.
    varnel::DescriptionNote DescriptionNote{"Enters to states if "};
    std::vector<RodiSlotsToStateSetup> _availableSetups;
    KespDataSetGetter<RodiOccupiableSlotDataSet> _slotDataSet;
    KespDataSetGetter<RodiSlotOccupierDataSet> _occupier;
};

// Runs each setup's state while the occupier does not hold all of the setup's slots.
class RodiRunStateIfSlotOccupiedState
    : public platform::Cloneable<RodiRunStateIfSlotOccupiedState, InitializedMonoStateComponent>,
      public RodiRunStateIfSlotOccupiedStateAuthored {
  public:
    RodiRunStateIfSlotOccupiedState() = default;
    // The table of running states stays behind with the original, so a copy does not exit states
    // it never entered.
    RodiRunStateIfSlotOccupiedState(const RodiRunStateIfSlotOccupiedState& o)
        : Cloneable(o), RodiRunStateIfSlotOccupiedStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnInitialize(IScriptableObjectPool* pool) override;
    void OnGetVariablesFromAny() override;
    void OnAnyMainEnter() override;
    void OnAnyMainExit() override;

  private:
    void EvaluateAll();
    // Enters or exits one setup's state where it disagrees with the slots now held; does nothing
    // while the slots, the occupier or the state is missing.
    void Evaluate(RodiSlotsToStateSetup& setup);
    // Neither event is filtered by slot or occupier. Evaluating a setup whose slots did not change
    // has no effect, so checking the whole list costs time but enters nothing twice.
    void OnReleaseSlot(IMainBehaviour*, const OccupationInfo&) { EvaluateAll(); }
    void OnClaimSlot(IMainBehaviour*, const OccupationIntentInfo&, const OccupationInfo&) { EvaluateAll(); }

    // The states this one entered, by handle identity, which no later state at the address shares.
    std::unordered_map<const void*, platform::InterfaceRef<IActorState>> _runningStates;
    // The data set the two listeners were added to, kept for their removal on exit.
    RodiOccupiableSlotDataSet* _subscribed = nullptr;
};

}  // namespace varnel
