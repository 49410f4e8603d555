/*
 * Holds the logic behind an agent's detection, targeting and targetable data. Initialization turns
 * authored tag lists into sets for quick lookup, and setters store a value before they report it.
 * Hostiles in sight live in a list for order and in a set for lookup; both must change together,
 * which is why they are changed only through the methods here.
 */
#include "game/agents/AgentPerceptionData.h"

#include <cstddef>
#include <utility>

#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"

namespace qv {

void AgentProximityHostileDetectionData::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    _detected.allowedMainTagSet = varnel::DetectedMainCollection::IdsOf(_allowedMainTags);
    _hostileTagSet = TagSet(_hostileTags.begin(), _hostileTags.end());
    if (varnel::TriggerDetector* detector = _triggerDetector.Get())
        detector->GetSceneObject()->SetActive(false);
}

void AgentTargetingDataSet::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // Merging keeps IDs that were added to the set before initialization instead of replacing
    // them.
    _mustExistTagsOnTarget.merge(varnel::DetectedMainCollection::IdsOf(_mustExistTagsOnTargetSetup));
    _mustNotExistTagsOnTarget.merge(varnel::DetectedMainCollection::IdsOf(_mustNotExistTagsOnTargetSetup));
}

void AgentTargetingDataSet::SetCurrentTarget(varnel::IMainBehaviour* target) {
    varnel::IMainBehaviour* old = _currentTarget.Get();
    // The old target reads as null when it was destroyed too. The slot is still overwritten, but
    // the watch stays as it is and no event goes out.
    if (!old && !target) {
        _currentTarget = nullptr;
        return;
    }
    _currentTarget = target;
    if (old == target) return;
    // The watch moves before the event: if a handler sets yet another target, the watch on that
    // one is not overwritten afterwards.
    _targetWatch.Watch(
        platform::InterfaceCast<varnel::MainBehaviour>(target),
        varnel::MainDestroyWatch::Callback::Bind<&AgentTargetingDataSet::OnTargetDestroyed>(*this));
    _onCurrentTargetChanged.Raise(Main(), old, target);
}

void AgentTargetingDataSet::Edit(TagSet& set, const varnel::GenericKey& tag, bool add) {
    // Both calls tell whether the set really changed, so adding the same tag twice raises one
    // event.
    const bool changed = add ? set.insert(tag.ID()).second : set.erase(tag.ID()) > 0;
    if (changed) _onTargetingConditionsChanged.Raise(Main());
}

void AgentTargetingDataSet::OnTargetDestroyed(varnel::IMainBehaviour& target) {
    (void)target;
    _onCurrentTargetChanged.Raise(Main(), nullptr, nullptr);
}

void AgentLineOfSightDetectionData::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    _hostileTagSet = TagSet(_hostileTags.begin(), _hostileTags.end());
}

bool AgentLineOfSightDetectionData::AddHostile(varnel::IMainBehaviour* main) {
    if (_hostileSet.contains(main)) return false;
    if (_spareHostileEntries.empty()) {
        _hostileSet.insert(main);
    } else {
        // The value of a set entry may be changed while it is outside the set, so a spare one is
        // refilled and put back without allocating.
        MainSet::node_type entry = std::move(_spareHostileEntries.back());
        _spareHostileEntries.pop_back();
        entry.value() = main;
        _hostileSet.insert(std::move(entry));
    }
    _hostileList.push_back(main);
    return true;
}

// The index must be below the list's size. The set entry goes first, while the list still names
// the main. Removing index 1 from A, B, C leaves A, C, so a forward loop must look at index 1
// again.
void AgentLineOfSightDetectionData::RemoveHostileAt(size_t index) {
    _spareHostileEntries.push_back(_hostileSet.extract(_hostileList[index]));
    _hostileList.erase(_hostileList.begin() + static_cast<ptrdiff_t>(index));
}

// Works from the back so that no erase has to shift later entries.
void AgentLineOfSightDetectionData::ClearHostiles() {
    while (!_hostileList.empty()) RemoveHostileAt(_hostileList.size() - 1);
}

// Entries in use count as well: with 2 hostiles, 1 spare and a count of 5, two more spares are
// made.
void AgentLineOfSightDetectionData::ReserveHostiles(size_t count) {
    _hostileList.reserve(count);
    _hostileSet.reserve(count);
    _spareHostileEntries.reserve(count);
    // No main is null, so a null entry is free to make and take out again.
    while (_hostileSet.size() + _spareHostileEntries.size() < count && !_hostileSet.contains(nullptr)) {
        _hostileSet.insert(nullptr);
        _spareHostileEntries.push_back(_hostileSet.extract(nullptr));
    }
}

void AgentTargetableDataSet::SetIsTargetable(bool value) {
    const bool old = _isTargetable;
    _isTargetable = value;
    if (varnel::GenericKey* tag = _targetableTag.Get()) ModifyMainTag(tag->ID(), value);
    if (old != value) _onIsTargetableChanged.Raise(Main(), old, value);
}

}  // namespace qv
