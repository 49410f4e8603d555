/*
 * Keeps account of which occupier holds which slot. A slot map leads from slot ID to holder, two
 * others lead from an occupier's pool identifier to its slot IDs and to the occupier itself, and a
 * list names the present occupiers; all of them have to agree. Claiming and releasing update these
 * records before raising events, because listeners may claim or release in turn, and later events
 * are sent only if a fresh lookup still bears them out. Outside play, the calls that take a
 * MainBehaviour edit a list of initial occupiers instead, and OnInitializeData claims for that
 * list.
 */
#include "framework/character/slots/SlotDataSets.h"

#include <algorithm>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/CustomMainBehaviour.h"
#include "framework/mains/IActor.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/JoinedLogLine.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {

// PrefabID returns a reference, so the empty ID needs an object that outlives the call.
const std::string kNoID;

// The first matching type decides, even if its pool member is null; the later types are not tried
// then. A main of none of the three kinds gives null, which leaves its occupier with an empty
// prefab ID.
GOPoolMember* PoolMemberOf(IMainBehaviour* main) {
    if (auto* actor = platform::InterfaceCast<IActor>(main)) return actor->PoolMember();
    if (auto* unit = platform::InterfaceCast<IUnit>(main)) return unit->PoolMember();
    if (auto* custom = dynamic_cast<CustomMainBehaviour*>(main)) return custom->PoolMember();
    return nullptr;
}

}  // namespace

std::string OccupationIntentInfo::ID() const { return SlotKey ? SlotKey->ID() : std::string(); }

bool OccupationInfo::CompareOccupantIsSame(const RodiSlotOccupierDataSet* occupier) const {
    // If either side is null, they are the same only when both are; the comparison below needs two
    // real occupiers.
    if (!Occupier || !occupier) return Occupier == occupier;
    return Occupier->CompareOccupantIsSame(*occupier);
}

const std::string& RodiSlotOccupierDataSet::PrefabID() const {
    GOPoolMember* member = _poolMember.Get();
    return member ? member->PrefabID() : kNoID;
}

RodiSlotOccupierDataSet* RodiSlotOccupierDataSet::Of(IMainBehaviour* main) {
    if (!main) return nullptr;
    platform::SceneObject* object = main->GetSceneObject();
    // A template's data has to be prepared before the lookup, since a template is not initialised
    // like an object in the scene.
    if (object && object->IsTemplate()) main->PreparePrefabData();
    return main->TryGetDataSet<RodiSlotOccupierDataSet>();
}

void RodiSlotOccupierDataSet::OnInitializeData(IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    _poolMember = PoolMemberOf(main);
    // Cleared before it is filled, so a repeated initialisation keeps no intents of an earlier
    // list.
    _idToSlots.clear();
    for (const OccupationIntentInfo& intent : _occupiedSlots) _idToSlots.emplace(intent.ID(), intent);
}

void RodiOccupiableSlotDataSet::OnInitializeData(IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    platform::SceneObject* object = main ? main->GetSceneObject() : nullptr;
    // A template makes no claims; its initial occupiers are left to the objects made from it.
    if (object && object->IsTemplate()) return;
    for (const platform::Ref<MainBehaviour>& initial : _initialOccupiers) {
        MainBehaviour* occupierMain = initial.Get();
        if (!occupierMain) continue;
        // The occupier has to be initialised before it claims, because its pool member, and with
        // it the ID its claims are recorded under, is set during initialisation.
        occupierMain->InitializeIfNot();
        if (RodiSlotOccupierDataSet* occupier = RodiSlotOccupierDataSet::Of(occupierMain))
            BeginOccupation(*occupier);
    }
}

bool RodiOccupiableSlotDataSet::ContainsOccupier(const RodiSlotOccupierDataSet& occupier) const {
    auto found = _occupierIDToSlotIDsDictionary.find(occupier.PrefabID());
    // An occupier that gave up its last slot keeps an entry with an empty list, so finding the key
    // is not enough.
    return found != _occupierIDToSlotIDsDictionary.end() && !found->second.empty();
}

bool RodiOccupiableSlotDataSet::IsSlotOccupied(const std::string& slotID) const {
    auto found = _slotIDToOccupiableDictionary.find(slotID);
    // Released slots stay in the map with a null occupier, hence the second test.
    return found != _slotIDToOccupiableDictionary.end() && found->second.Occupier;
}

bool RodiOccupiableSlotDataSet::IsSlotOccupiedByOccupier(const GenericKey& slotKey,
                                                         const RodiSlotOccupierDataSet& occupier) const {
    return IsSlotOccupiedByID(slotKey.ID(), occupier.PrefabID());
}

// For callers that know the slot is held: at() throws for a slot without an entry, and a released
// slot throws a UsageError. Others should ask IsSlotOccupied first. The reference points into the
// map, so copy it before changing the slot.
const OccupationInfo& RodiOccupiableSlotDataSet::GetOccupation(const GenericKey& slotKey) const {
    const OccupationInfo& info = _slotIDToOccupiableDictionary.at(slotKey.ID());
    if (!info.Occupier) throw platform::UsageError("The slot " + slotKey.ID() + " is not held");
    return info;
}

bool RodiOccupiableSlotDataSet::TryGetOccupier(const std::string& occupierID,
                                               RodiSlotOccupierDataSet*& occupier) const {
    auto found = _occupierIDToOccupierDictionary.find(occupierID);
    // The out parameter is written in both cases. A removed occupier leaves a null pointer under
    // its ID, so the result depends on the pointer and not on the key.
    occupier = found == _occupierIDToOccupierDictionary.end() ? nullptr : found->second;
    return occupier != nullptr;
}

bool RodiOccupiableSlotDataSet::IsSlotAvailableOrLowerOrSamePriority(const std::string& slotID,
                                                                     int32_t priority,
                                                                     const RodiSlotOccupierDataSet*) const {
    auto found = _slotIDToOccupiableDictionary.find(slotID);
    if (found == _slotIDToOccupiableDictionary.end() || !found->second.Occupier) return true;
    // Equal priority is enough to take a slot over: against a holder with 5, a claim with 5 passes
    // and one with 4 fails.
    return priority >= found->second.Priority();
}

// Passes if all required slots can be taken and at least one slot of any kind can. An occupier
// without intents passes. With optional intents alone, "all" stays true and "any" decides: if
// higher priorities hold each of those slots the result is false, and one free slot makes it true.
bool RodiOccupiableSlotDataSet::IsAllRequiredSlotsAvailableOrLowerOrSamePriority(
    const RodiSlotOccupierDataSet& newOccupier) const {
    const auto& intents = newOccupier.OccupiedSlots();
    bool all = true;
    bool any = intents.empty();
    for (const OccupationIntentInfo& intent : intents) {
        if (!intent.IsOptional) {
            const bool available =
                IsSlotAvailableOrLowerOrSamePriority(intent.ID(), intent.Priority, &newOccupier);
            all &= available;
            any |= available;
        } else if (!any) {
            any |= IsSlotAvailableOrLowerOrSamePriority(intent.ID(), intent.Priority, &newOccupier);
        }
    }
    return all && any;
}

// Optional intents count here as well. An occupier without intents gets true from this test but
// false from IsAnyRequiredSlotsEmpty.
bool RodiOccupiableSlotDataSet::IsAllRequiredSlotsEmpty(const RodiSlotOccupierDataSet& occupier) const {
    return std::none_of(occupier.OccupiedSlots().begin(), occupier.OccupiedSlots().end(),
                        [this](const OccupationIntentInfo& intent) { return IsSlotOccupied(intent.ID()); });
}

bool RodiOccupiableSlotDataSet::IsAnyRequiredSlotsEmpty(
    const RodiSlotOccupierDataSet& occupier,
    std::vector<platform::Ref<GenericKey>>* filledAvailableList) const {
    bool any = false;
    for (const OccupationIntentInfo& intent : occupier.OccupiedSlots()) {
        if (IsSlotOccupied(intent.ID())) continue;
        any = true;
        // Appends without clearing, so the caller decides whether earlier entries stay. Without a
        // list only the answer is worked out.
        if (filledAvailableList) filledAvailableList->push_back(intent.SlotKey);
    }
    return any;
}

// Optional slots are left out. Holders are added to what the set already contains, and one that
// holds several of the required slots appears once.
void RodiOccupiableSlotDataSet::FillSetByOccupiersInRequiredSlots(
    const RodiSlotOccupierDataSet& newOccupier, std::unordered_set<RodiSlotOccupierDataSet*>& set) const {
    for (const OccupationIntentInfo& intent : newOccupier.OccupiedSlots()) {
        if (intent.IsOptional) continue;
        auto found = _slotIDToOccupiableDictionary.find(intent.ID());
        if (found != _slotIDToOccupiableDictionary.end() && found->second.Occupier)
            set.insert(found->second.Occupier);
    }
}

// A null holder asks whether the slot is free, and matches a slot without an entry as well as a
// released one.
bool RodiOccupiableSlotDataSet::HeldBy(const std::string& slotID,
                                       const RodiSlotOccupierDataSet* holder) const {
    auto found = _slotIDToOccupiableDictionary.find(slotID);
    return (found == _slotIDToOccupiableDictionary.end() ? nullptr : found->second.Occupier) == holder;
}

bool RodiOccupiableSlotDataSet::IsSlotOccupiedByID(const std::string& slotID,
                                                   const std::string& occupierID) const {
    auto found = _slotIDToOccupiableDictionary.find(slotID);
    return found != _slotIDToOccupiableDictionary.end() && found->second.Occupier &&
           found->second.Occupier->PrefabID() == occupierID;
}

bool RodiOccupiableSlotDataSet::IsRegistered(const std::string& occupierID) const {
    RodiSlotOccupierDataSet* occupier = nullptr;
    return TryGetOccupier(occupierID, occupier);
}

// Takes one slot from an occupier's records and returns true only when that was its last. Example:
// with "Hand" and "Back" held, dropping "Hand" gives false; dropping "Back" then gives true,
// removes the occupier from the list and sets its pointer to null. The slot map is not touched, so
// the caller must update it.
bool RodiOccupiableSlotDataSet::DropSlotOfOccupier(const std::string& occupierID, const std::string& slotID) {
    auto slots = _occupierIDToSlotIDsDictionary.find(occupierID);
    // An occupier that holds nothing has been removed already, and false keeps its removal from
    // being told twice.
    if (slots == _occupierIDToSlotIDsDictionary.end() || slots->second.empty()) return false;
    if (auto at = std::find(slots->second.begin(), slots->second.end(), slotID); at != slots->second.end())
        slots->second.erase(at);
    if (!slots->second.empty()) return false;
    if (auto held = _occupierIDToOccupierDictionary.find(occupierID);
        held != _occupierIDToOccupierDictionary.end()) {
        std::erase(_occupierList, held->second);
        held->second = nullptr;
    }
    return true;
}

// Claims the occupier's slots one intent at a time, telling listeners after each. Example: "Sword"
// holds just "Hand" with priority 1, and "Shield", holding nothing, claims "Hand" with 1. The tie
// passes, the slot goes to "Shield" and "Sword" loses its last slot. The events are then override,
// occupation changed, "Sword" removed, "Shield" added. On a free slot the claim event replaces the
// override, and no removal follows.
void RodiOccupiableSlotDataSet::BeginOccupation(RodiSlotOccupierDataSet& occupier) {
    // A listener may destroy the body, the claimant or the holder it takes over from: the scope
    // keeps them, and the intents walked here, until the claims are told.
    platform::detail::EngineScope scope;
    const std::string& occupierID = occupier.PrefabID();
    for (const OccupationIntentInfo& intent : occupier.OccupiedSlots()) {
        const std::string slotID = intent.ID();
        OccupationInfo previous;
        bool isOverride = false;
        auto held = _slotIDToOccupiableDictionary.find(slotID);
        if (held != _slotIDToOccupiableDictionary.end() && held->second.Occupier) {
            if (!IsAllRequiredSlotsAvailableOrLowerOrSamePriority(occupier)) continue;
            // Copied before the entry is overwritten, since the events below still have to report
            // the former holder.
            previous = held->second;
            // A claim by the holder itself ends this call's claims.
            if (previous.Occupier == &occupier) return;
            held->second = OccupationInfo{&occupier, intent};
            isOverride = true;
        } else {
            _slotIDToOccupiableDictionary[slotID] = OccupationInfo{&occupier, intent};
        }
        // Built separately from the map entry, which a listener may change before the later events
        // are raised.
        const OccupationInfo current{&occupier, intent};

        std::vector<std::string>& heldSlots = _occupierIDToSlotIDsDictionary[occupierID];
        // Read before the push: an empty list means this is the occupier's first slot, so it has
        // to be registered and told as added.
        const bool added = heldSlots.empty();
        heldSlots.push_back(slotID);
        if (added) {
            _occupierIDToOccupierDictionary[occupierID] = &occupier;
            _occupierList.push_back(&occupier);
        }

        bool previousRemoved = false;
        if (isOverride) {
            const std::string previousID = previous.Occupier->PrefabID();
            previousRemoved = DropSlotOfOccupier(previousID, slotID);
            platform::WriteJoinedLogLine(platform::LogLevel::Message, nullptr, "Override-claiming slot ",
                                         slotID, ", previous = ", previousID, ", new = ", occupierID);
            _onOverrideClaimSlot.Raise(Main(), intent, previous, current);
        } else {
            _onClaimSlot.Raise(Main(), intent, current);
        }
        // A listener may claim or release meanwhile: what a nested change has told over is not told
        // again, and the claims of the later intents go on.
        if (HeldBy(slotID, &occupier)) _onSlotOccupationChanged.Raise(Main(), previous, current);
        // Asked again although the drop reported a removal: a listener may have given the former
        // holder another slot, and then it has not gone.
        if (previousRemoved && !IsRegistered(previous.Occupier->PrefabID()))
            _onOccupierRemoved.Raise(Main(), previous.Occupier);
        if (added && HeldBy(slotID, &occupier)) _onOccupierAdded.Raise(Main(), &occupier);
    }
}

// During play the claim is made at once, and a main without occupier data is ignored. Otherwise
// the main is put on the initial list and claims when this data set is initialised.
void RodiOccupiableSlotDataSet::BeginOccupation(MainBehaviour& main) {
    if (platform::Time::IsPlaying()) {
        if (RodiSlotOccupierDataSet* occupier = RodiSlotOccupierDataSet::Of(&main))
            BeginOccupation(*occupier);
        return;
    }
    _initialOccupiers.emplace_back(&main);
}

void RodiOccupiableSlotDataSet::ReleaseSlot(const GenericKey& slotKey) {
    // A listener may destroy the body or the holder before the release is told whole.
    platform::detail::EngineScope scope;
    const std::string slotID = slotKey.ID();
    // Throws if the slot is not held, before anything is changed. The copy keeps the holder for
    // the events after the map entry has been cleared.
    const OccupationInfo info = GetOccupation(slotKey);
    platform::WriteJoinedLogLine(platform::LogLevel::Message, nullptr, "Releasing slot ", slotID);
    const std::string holderID = info.Occupier ? info.Occupier->PrefabID() : std::string();
    const bool removed = DropSlotOfOccupier(holderID, slotID);
    // The occupier alone is cleared and the entry stays, which is why lookups test the occupier as
    // well as the key.
    _slotIDToOccupiableDictionary[slotID].Occupier = nullptr;
    if (removed)
        platform::WriteJoinedLogLine(platform::LogLevel::Message, nullptr, "Removed occupier completely ",
                                     holderID);
    _onReleaseSlot.Raise(Main(), info);
    // A listener that claims the slot again has told the slot's change itself.
    if (HeldBy(slotID, nullptr)) _onSlotOccupationChanged.Raise(Main(), info, OccupationInfo{});
    // A listener may have let the same ID claim a slot meanwhile; the occupier is then registered
    // again and no removal is told.
    if (removed && !IsRegistered(holderID)) _onOccupierRemoved.Raise(Main(), info.Occupier);
}

void RodiOccupiableSlotDataSet::ReleaseSlotIfOccupied(const GenericKey& slotKey) {
    if (IsSlotOccupied(slotKey)) ReleaseSlot(slotKey);
}

// Releases slot by slot through ReleaseSlot, so each one raises its own events. An unknown ID, or
// one that has given up its last slot, logs an error and changes nothing.
void RodiOccupiableSlotDataSet::ReleaseOccupation(const std::string& occupierID) {
    platform::Log::Message("ReleaseSlotsOfPrefab");
    // Keeps the occupier's intents walked here though a release's listener destroys it.
    platform::detail::EngineScope scope;
    RodiSlotOccupierDataSet* occupier = nullptr;
    if (!TryGetOccupier(occupierID, occupier)) {
        platform::Log::Error("Could not found occupier = " + occupierID);
        return;
    }
    for (const OccupationIntentInfo& intent : occupier->OccupiedSlots()) {
        auto held = _slotIDToOccupiableDictionary.find(intent.ID());
        if (held == _slotIDToOccupiableDictionary.end() || !held->second.Occupier) continue;
        // An intent does not prove possession: another occupier may have taken this slot over, and
        // its claim must stay. The lookup is made anew for each intent because the listeners of
        // the previous release may have changed the map.
        if (held->second.Occupier->PrefabID() != occupierID) continue;
        ReleaseSlot(*intent.SlotKey);
        // A listener that began the same occupant's claims again made the request that stands.
        if (IsSlotOccupiedByID(intent.ID(), occupierID)) return;
    }
}

void RodiOccupiableSlotDataSet::ReleaseOccupation(MainBehaviour& main) {
    if (platform::Time::IsPlaying()) {
        if (RodiSlotOccupierDataSet* occupier = RodiSlotOccupierDataSet::Of(&main))
            ReleaseOccupation(occupier->PrefabID());
        return;
    }
    // Removes all entries equal to this main, so one call undoes several earlier additions.
    std::erase(_initialOccupiers, platform::Ref<MainBehaviour>(&main));
}

// During play this asks the slot records; otherwise it tells whether the main is on the initial
// list, where it has not claimed anything yet.
bool RodiOccupiableSlotDataSet::ContainsOccupier(MainBehaviour& main) {
    if (platform::Time::IsPlaying()) {
        RodiSlotOccupierDataSet* occupier = RodiSlotOccupierDataSet::Of(&main);
        return occupier && ContainsOccupier(*occupier);
    }
    return std::find(_initialOccupiers.begin(), _initialOccupiers.end(),
                     platform::Ref<MainBehaviour>(&main)) != _initialOccupiers.end();
}

}  // namespace varnel
