/*
 * Gives slot tests a character main that owns a slot data set, plus helpers that build further
 * occupiers. An occupier is a scene object with a pool member, an actor and a data set filled from
 * intents, and Occupier returns that data set ready for BeginOccupation. Intents and Holder share
 * keys through SlotKey. Record subscribes to the slot data set's events and writes them to the
 * journal as short strings, so it has to be called before the actions a test wants to see there.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/character/slots/SlotDataSets.h"
#include "framework/character/tests/CharacterWorld.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/mains/tests/StillActor.h"

namespace varnel::testing {

// One intent: slot id, priority, optional.
struct Intent {
    std::string slot;
    int priority = 0;
    bool optional = false;
};

// The character main with a slot data set, and occupier mains named after their pool identifier.
class SlotWorld : public CharacterWorld {
  protected:
    // Members are constructed before this body runs, so slots already refers to its data set here.
    SlotWorld() { MBDataSetManifest::InstallData(*main, slots); }

    // A main whose pool identifier is `id`, with an occupier data set of the intents.
    StillActor* OccupierMain(const std::string& id, const std::vector<Intent>& intents) {
        platform::SceneObject* object = platform::SceneObject::Create(id);
        auto* member = object->AddComponent<GOPoolMember>();
        member->SetPrefabID(id);
        auto* actor = object->AddComponent<StillActor>();
        // The pool member and the claims are in place before the data set is installed and the
        // actor is initialized, so neither step meets a half-built occupier.
        actor->_poolMember = member;
        auto& occupier = Keep<RodiSlotOccupierDataSet>();
        for (const Intent& intent : intents)
            occupier._occupiedSlots.push_back({SlotKey(intent.slot), intent.priority, intent.optional});
        MBDataSetManifest::InstallData(*actor, occupier);
        actor->InitializeIfNot();
        return actor;
    }
    // Builds a new main on each call: asking twice for "X" gives two occupiers with the same
    // identifier, so keep the reference to go on using one.
    RodiSlotOccupierDataSet& Occupier(const std::string& id, const std::vector<Intent>& intents) {
        return OccupierMain(id, intents)->GetDataSet<RodiSlotOccupierDataSet>();
    }
    // Searches before creating, so one id maps to one key. The vector stores pointers, so a key
    // returned earlier is not moved when the list grows.
    GenericKey* SlotKey(const std::string& id) {
        for (auto& [name, key] : _keys)
            if (name == id) return key;
        _keys.emplace_back(id, Key(id));
        return _keys.back().second;
    }
    // Journals every event of the slot data set.
    void Record() {
        slots.onClaimSlot().Add(
            &owner, 1,
            [this](IMainBehaviour*, const OccupationIntentInfo& intent, const OccupationInfo& now) {
                journal.push_back("claim " + intent.ID() + " " + now.Occupier->PrefabID());
            });
        // The old holder stands before the arrow and the new one after it, so X taking over from
        // Hero ends in "Hero>X".
        slots.onOverrideClaimSlot().Add(&owner, 2,
                                        [this](IMainBehaviour*, const OccupationIntentInfo& intent,
                                               const OccupationInfo& was, const OccupationInfo& now) {
                                            journal.push_back("override " + intent.ID() + " " +
                                                              was.Occupier->PrefabID() + ">" +
                                                              now.Occupier->PrefabID());
                                        });
        slots.onReleaseSlot().Add(&owner, 3, [this](IMainBehaviour*, const OccupationInfo& was) {
            journal.push_back("release " + was.ID() + " " + was.Occupier->PrefabID());
        });
        slots.onSlotOccupationChanged().Add(
            &owner, 4, [this](IMainBehaviour*, const OccupationInfo& was, const OccupationInfo& now) {
                // Either side can be without an occupier here, so both are checked before PrefabID
                // is read. X taking a free slot gives "changed nobody>X"; the entry does not name
                // the slot.
                journal.push_back("changed " +
                                  std::string(was.Occupier ? was.Occupier->PrefabID() : "nobody") + ">" +
                                  (now.Occupier ? now.Occupier->PrefabID() : "nobody"));
            });
        slots.onOccupierAdded().Add(&owner, 5, [this](IMainBehaviour*, RodiSlotOccupierDataSet* occupier) {
            journal.push_back("added " + occupier->PrefabID());
        });
        slots.onOccupierRemoved().Add(&owner, 6, [this](IMainBehaviour*, RodiSlotOccupierDataSet* occupier) {
            journal.push_back("removed " + occupier->PrefabID());
        });
    }
    // IsSlotOccupied guards the dereference of Occupier, so a free slot gives "nobody".
    std::string Holder(const std::string& slot) {
        return slots.IsSlotOccupied(slot) ? slots.GetOccupation(*SlotKey(slot)).Occupier->PrefabID()
                                          : "nobody";
    }

    RodiOccupiableSlotDataSet& slots = Keep<RodiOccupiableSlotDataSet>();

  private:
    std::vector<std::pair<std::string, GenericKey*>> _keys;
};

}  // namespace varnel::testing
