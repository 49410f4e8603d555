#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/foundation/devtools/DescriptionNote.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class GOPoolMember;
class RodiSlotOccupierDataSet;

// A claim on one body slot: its key, the priority it is held with and whether it may be missing.
struct OccupationIntentInfo {
    platform::Ref<GenericKey> SlotKey;
    int32_t Priority = 0;
    bool IsOptional = false;

    std::string ID() const;
};

// Who holds a slot and with which intent; no occupier stands for nobody.
struct OccupationInfo {
    RodiSlotOccupierDataSet* Occupier = nullptr;
    OccupationIntentInfo IntentInfo;

    std::string ID() const { return IntentInfo.ID(); }
    int32_t Priority() const { return IntentInfo.Priority; }
    bool CompareOccupantIsSame(const RodiSlotOccupierDataSet* occupier) const;
};

struct RodiSlotOccupierDataSetAuthored {
    varnel::DescriptionNote DescriptionNote{"Either occupy id or prefab must match"};
    std::vector<OccupationIntentInfo> _occupiedSlots;
};

// The slots a child main needs, in order; all instances of one template are one occupant.
class RodiSlotOccupierDataSet : public MBDataSet<RodiSlotOccupierDataSet>,
                                public RodiSlotOccupierDataSetAuthored {
  public:
    RodiSlotOccupierDataSet() = default;
    RodiSlotOccupierDataSet(const RodiSlotOccupierDataSet& o)
        : MBDataSet(o), RodiSlotOccupierDataSetAuthored(o) {}

    const std::vector<OccupationIntentInfo>& OccupiedSlots() const { return _occupiedSlots; }
    const std::unordered_map<std::string, OccupationIntentInfo>& IDToSlots() const { return _idToSlots; }
    // The pool identifier of the main's template; empty without a pool member.
    const std::string& PrefabID() const;
    bool CompareOccupantIsSame(const RodiSlotOccupierDataSet& other) const {
        return PrefabID() == other.PrefabID();
    }
    // The occupier data set of a main or template main, read without instantiating it.
    static RodiSlotOccupierDataSet* Of(IMainBehaviour* main);

  protected:
    void OnInitializeData(IMainBehaviour* main) override;

  private:
    platform::Ref<GOPoolMember> _poolMember;
    std::unordered_map<std::string, OccupationIntentInfo> _idToSlots;
};

struct RodiOccupiableSlotDataSetAuthored {
    std::vector<platform::Ref<MainBehaviour>> _initialOccupiers;
};

// The character's body slots: who holds which, and the arbitration of claims by priority.
class RodiOccupiableSlotDataSet : public MBDataSet<RodiOccupiableSlotDataSet>,
                                  public RodiOccupiableSlotDataSetAuthored {
  public:
    using OverrideEvent = platform::Event<IMainBehaviour*, const OccupationIntentInfo&, const OccupationInfo&,
                                          const OccupationInfo&>;
    using ClaimEvent = platform::Event<IMainBehaviour*, const OccupationIntentInfo&, const OccupationInfo&>;
    using ReleaseEvent = platform::Event<IMainBehaviour*, const OccupationInfo&>;
    using OccupierEvent = platform::Event<IMainBehaviour*, RodiSlotOccupierDataSet*>;
    using ChangeEvent = platform::Event<IMainBehaviour*, const OccupationInfo&, const OccupationInfo&>;

    RodiOccupiableSlotDataSet() = default;
    RodiOccupiableSlotDataSet(const RodiOccupiableSlotDataSet& o)
        : MBDataSet(o), RodiOccupiableSlotDataSetAuthored(o) {}

    void BeginOccupation(RodiSlotOccupierDataSet& occupier);
    // In play the main's occupier claims; outside play the main becomes an initial occupier.
    void BeginOccupation(MainBehaviour& main);
    void ReleaseOccupation(const std::string& occupierID);
    void ReleaseOccupation(MainBehaviour& main);
    // The slot must be held.
    void ReleaseSlot(const GenericKey& slotKey);
    void ReleaseSlotIfOccupied(const GenericKey& slotKey);
    bool ContainsOccupier(const RodiSlotOccupierDataSet& occupier) const;
    bool ContainsOccupier(MainBehaviour& main);
    bool IsSlotOccupied(const GenericKey& slotKey) const { return IsSlotOccupied(slotKey.ID()); }
    bool IsSlotOccupied(const std::string& slotID) const;
    bool IsSlotOccupiedByOccupier(const GenericKey& slotKey, const RodiSlotOccupierDataSet& occupier) const;
    // The slot must be held.
    const OccupationInfo& GetOccupation(const GenericKey& slotKey) const;
    bool TryGetOccupier(const std::string& occupierID, RodiSlotOccupierDataSet*& occupier) const;
    // The new occupier is not consulted.
    bool IsSlotAvailableOrLowerOrSamePriority(const std::string& slotID, int32_t priority,
                                              const RodiSlotOccupierDataSet* newOccupier = nullptr) const;
    bool IsSlotAvailableOrLowerOrSamePriority(const GenericKey& slotKey, int32_t priority,
                                              const RodiSlotOccupierDataSet* newOccupier = nullptr) const {
        return IsSlotAvailableOrLowerOrSamePriority(slotKey.ID(), priority, newOccupier);
    }
    // Every required slot available and, when all are optional, at least one of them.
    bool IsAllRequiredSlotsAvailableOrLowerOrSamePriority(const RodiSlotOccupierDataSet& newOccupier) const;
    bool IsAllRequiredSlotsEmpty(const RodiSlotOccupierDataSet& occupier) const;
    bool IsAnyRequiredSlotsEmpty(const RodiSlotOccupierDataSet& occupier,
                                 std::vector<platform::Ref<GenericKey>>* filledAvailableList = nullptr) const;
    void FillSetByOccupiersInRequiredSlots(const RodiSlotOccupierDataSet& newOccupier,
                                           std::unordered_set<RodiSlotOccupierDataSet*>& set) const;
    const std::vector<RodiSlotOccupierDataSet*>& OccupierList() const { return _occupierList; }

    OverrideEvent& onOverrideClaimSlot() { return _onOverrideClaimSlot; }
    ClaimEvent& onClaimSlot() { return _onClaimSlot; }
    ReleaseEvent& onReleaseSlot() { return _onReleaseSlot; }
    OccupierEvent& onOccupierAdded() { return _onOccupierAdded; }
    OccupierEvent& onOccupierRemoved() { return _onOccupierRemoved; }
    ChangeEvent& onSlotOccupationChanged() { return _onSlotOccupationChanged; }

  protected:
    void OnInitializeData(IMainBehaviour* main) override;

  private:
    // The slot's holder is this one; nullptr for a free slot.
    bool HeldBy(const std::string& slotID, const RodiSlotOccupierDataSet* holder) const;
    bool IsSlotOccupiedByID(const std::string& slotID, const std::string& occupierID) const;
    bool IsRegistered(const std::string& occupierID) const;
    // Drops the slot from the holder's list; true when the holder now holds nothing and is gone.
    bool DropSlotOfOccupier(const std::string& occupierID, const std::string& slotID);

    // Entries and lists stay once made, emptied rather than erased, so claims allocate nothing
    // once warm; an entry without an occupier, an empty list or an empty slot counts as absent.
    std::unordered_map<std::string, OccupationInfo> _slotIDToOccupiableDictionary;
    std::unordered_map<std::string, std::vector<std::string>> _occupierIDToSlotIDsDictionary;
    std::unordered_map<std::string, RodiSlotOccupierDataSet*> _occupierIDToOccupierDictionary;
    std::vector<RodiSlotOccupierDataSet*> _occupierList;
    OverrideEvent _onOverrideClaimSlot;
    ClaimEvent _onClaimSlot;
    ReleaseEvent _onReleaseSlot;
    OccupierEvent _onOccupierAdded;
    OccupierEvent _onOccupierRemoved;
    ChangeEvent _onSlotOccupationChanged;
};

// Slots and the state to run while an occupier does not hold them all.
struct RodiSlotsToStateSetup {
    std::vector<platform::Ref<GenericKey>> Slots;
    struct StateField StateField;
};

struct RodiSlotOccupierManifestAuthored {
    KespDataSetInstaller<RodiSlotOccupierDataSet> _dataSet;
};

class RodiSlotOccupierManifest : public platform::Cloneable<RodiSlotOccupierManifest, MBDataSetManifest>,
                                 public RodiSlotOccupierManifestAuthored {
  public:
    RodiSlotOccupierManifest() = default;
    RodiSlotOccupierManifest(const RodiSlotOccupierManifest& o)
        : Cloneable(o), RodiSlotOccupierManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override { _dataSet.InstallField(&main); }
};

struct RodiOccupiableSlotManifestAuthored {
    KespDataSetInstaller<RodiOccupiableSlotDataSet> _dataSet;
};

class RodiOccupiableSlotManifest : public platform::Cloneable<RodiOccupiableSlotManifest, MBDataSetManifest>,
                                   public RodiOccupiableSlotManifestAuthored {
  public:
    RodiOccupiableSlotManifest() = default;
    RodiOccupiableSlotManifest(const RodiOccupiableSlotManifest& o)
        : Cloneable(o), RodiOccupiableSlotManifestAuthored(o) {}
    void OnInstallManifestData(IMainBehaviour& main) override { _dataSet.InstallField(&main); }
};

}  // namespace varnel
