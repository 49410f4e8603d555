/*
 * Extends the runner test world with slot occupation: templates are built with slot claims,
 * started through the runner, and then looked up by pool identifier or by the slot they hold. The
 * fixture's constructor installs the slot data set on the runner's user and enters a validator
 * state and an occupy-and-release state on it, so a test can go straight to Start. SlotKey gives
 * claims and lookups the same GenericKey for the same slot id.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/character/runner/tests/RunnerWorld.h"
#include "framework/character/slots/SlotDataSets.h"
#include "framework/character/slots/SlotRunnerStates.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/datasets/MBDataSetRegistry.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

namespace varnel::testing {

// A runnable child that occupies slots; its template answers its occupier data set unprepared.
class SlotChild : public platform::Cloneable<SlotChild, RunnableChild> {
  public:
    SlotChild() = default;
    // The occupier is a value member, so a clone has a data set of its own, copied from the
    // source's.
    SlotChild(const SlotChild& o) : Cloneable(o), occupier(o.occupier) {}
    RodiSlotOccupierDataSet occupier;

    void PreparePrefabData() override {
        RunnableChild::PreparePrefabData();
        InstallOccupier();
    }

  protected:
    void InitializeAction() override {
        RunnableChild::InitializeAction();
        _poolMember = GetSceneObject()->GetComponent<GOPoolMember>();
        InstallOccupier();
    }

  private:
    // Reached from both PreparePrefabData and InitializeAction, so the registry is asked first and
    // a second call on the same child adds nothing.
    void InstallOccupier() {
        if (!MBDataSetRegistry<RodiSlotOccupierDataSet>::ContainsData(*this))
            MBDataSetRegistry<RodiSlotOccupierDataSet>::AddData(*this, occupier);
    }
};

// The runner's user with a slot data set, the validator and the occupy-and-release state entered.
class SlotRunnerWorld : public RunnerWorld {
  protected:
    struct Claim {
        std::string slot;
        int priority = 0;
    };

    SlotRunnerWorld() {
        // Installed before the two CheckoutEnter calls, so the data set is already on the user
        // when the states are entered.
        MBDataSetRegistry<RodiOccupiableSlotDataSet>::AddData(*user, slots);
        validator = platform::SceneObject::Create("Validator")->AddComponent<RodiDMRSlotValidatorState>();
        occupy = platform::SceneObject::Create("Occupy")->AddComponent<RodiDMRSlotOccupyAndReleaseState>();
        validator->CheckoutEnter(user);
        occupy->CheckoutEnter(user);
    }
    // A template whose pool identifier is its name, claiming the slots in order.
    platform::Template* SlotTemplate(const std::string& name, const std::vector<Claim>& claims) {
        platform::Template* made = platform::Template::Create(name);
        auto* child = made->Root()->AddComponent<SlotChild>();
        // The third value marks a claim as optional; it is false for each claim here, so these
        // templates have required claims only.
        for (const Claim& claim : claims)
            child->occupier._occupiedSlots.push_back({SlotKey(claim.slot), claim.priority, false});
        made->Root()->AddComponent<GOPoolMember>()->SetPrefabID(name);
        return made;
    }
    bool Start(platform::Template* prefab, const std::string& requestID = "Mind") {
        return runner.RequestStartMain(
            DMRRequestStartSendArgs{requestID, prefab->Root()->Name(), prefab->Root(), {}, {}});
    }
    // The running children by pool identifier, oldest first.
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        // An empty reference is reported as "None" rather than skipped, so the result keeps the
        // length and order of the runner's list.
        for (const RunningMainRef& child : list.List())
            ids.push_back(child ? PoolIdentifierOf(child->GetSceneObject()) : "None");
        return ids;
    }
    // Gives null when the dictionary has no entry for the id.
    SlotChild* Child(const std::string& id) {
        RunningMainRef* entry = dictionary.TryGet(id);
        return entry ? platform::InterfaceCast<SlotChild>(entry->Get()) : nullptr;
    }
    // Creates a key at the first use of an id and returns the same pointer afterwards: two calls
    // with "A" leave one entry in _keys.
    GenericKey* SlotKey(const std::string& id) {
        for (GenericKey* key : _keys)
            if (key->ID() == id) return key;
        _keys.push_back(Key(id));
        return _keys.back();
    }
    // Occupancy is tested first because the Occupier of the occupation is dereferenced without a
    // null check.
    std::string Holder(const std::string& slot) {
        return slots.IsSlotOccupied(slot) ? slots.GetOccupation(*SlotKey(slot)).Occupier->PrefabID()
                                          : "nobody";
    }

    RodiOccupiableSlotDataSet& slots = Keep<RodiOccupiableSlotDataSet>();
    platform::LifetimeToken owner;
    RodiDMRSlotValidatorState* validator = nullptr;
    RodiDMRSlotOccupyAndReleaseState* occupy = nullptr;

  private:
    std::vector<GenericKey*> _keys;
};

}  // namespace varnel::testing
