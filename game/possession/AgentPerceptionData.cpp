/*
 * Prepares an agent's tag filters at initialisation and reports changes of its target, its
 * targeting conditions and its own targetable flag. The current target is watched through its
 * destroy event, and SetCurrentTarget moves that subscription along with the target.
 */
#include "game/possession/AgentPerceptionData.h"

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

// Drops the subscription, so a target that outlives this data set does not call back into it.
AgentTargetingDataSet::~AgentTargetingDataSet() { Watch(_currentTarget.Get(), false); }

void AgentTargetingDataSet::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // Merging keeps tags that were already in the set before initialisation.
    _mustExistTagsOnTarget.merge(varnel::DetectedMainCollection::IdsOf(_mustExistTagsOnTargetSetup));
    _mustNotExistTagsOnTarget.merge(varnel::DetectedMainCollection::IdsOf(_mustNotExistTagsOnTargetSetup));
}

void AgentTargetingDataSet::SetCurrentTarget(varnel::IMainBehaviour* target) {
    varnel::IMainBehaviour* old = _currentTarget.Get();
    if (!old && !target) {
        _currentTarget = nullptr;
        return;
    }
    // Stored before the event is raised, so a listener that reads CurrentTarget sees the new one.
    _currentTarget = target;
    // Setting the same target again must stop here, before a second subscription and a false
    // change report.
    if (old == target) return;
    Watch(old, false);
    Watch(target, true);
    _onCurrentTargetChanged.Raise(Main(), old, target);
}

void AgentTargetingDataSet::Edit(TagSet& set, const varnel::GenericKey& tag, bool add) {
    // Adding a tag already present or removing an absent one raises nothing.
    const bool changed = add ? set.insert(tag.ID()).second : set.erase(tag.ID()) > 0;
    if (changed) _onTargetingConditionsChanged.Raise(Main());
}

void AgentTargetingDataSet::Watch(varnel::IMainBehaviour* target, bool on) {
    auto* main = platform::InterfaceCast<varnel::MainBehaviour>(target);
    if (!main) return;
    if (on)
        main->onDestroyMain().Add<&AgentTargetingDataSet::OnTargetDestroyed>(*this);
    else
        main->onDestroyMain().Remove<&AgentTargetingDataSet::OnTargetDestroyed>(*this);
}

void AgentTargetingDataSet::OnTargetDestroyed(varnel::IMainBehaviour& target) {
    (void)target;
    _onCurrentTargetChanged.Raise(Main(), nullptr, nullptr);
}

void AgentLineOfSightDetectionData::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    _hostileTagSet = TagSet(_hostileTags.begin(), _hostileTags.end());
}

void AgentTargetableDataSet::SetIsTargetable(bool value) {
    const bool old = _isTargetable;
    _isTargetable = value;
    // The tag is applied on every call, but the event needs a real flip: setting true twice from
    // false raises it once.
    if (varnel::GenericKey* tag = _targetableTag.Get()) ModifyMainTag(tag->ID(), value);
    if (old != value) _onIsTargetableChanged.Raise(Main(), old, value);
}

}  // namespace qv
