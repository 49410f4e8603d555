#include "game/possession/AgentPerceptionData.h"

#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"

namespace qv {

namespace {

TagSet IdsOf(const std::vector<platform::Ref<varnel::GenericKey>>& keys) {
    TagSet ids;
    for (const platform::Ref<varnel::GenericKey>& key : keys)
        if (key) ids.insert(key->ID());
    return ids;
}

}  // namespace

void AgentProximityHostileDetectionData::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    _allowedMainTagSet = IdsOf(_allowedMainTags);
    _hostileTagSet = TagSet(_hostileTags.begin(), _hostileTags.end());
    if (varnel::TriggerDetector* detector = _triggerDetector.Get())
        detector->GetSceneObject()->SetActive(false);
}

void AgentProximityHostileDetectionData::TryAddDetected(varnel::IMainBehaviour* main) {
    if (!main || main == Main() || _detectedMainSet.contains(main) || !ContainsAnyMainTag(*main)) return;
    _detectedMainList.push_back(main);
    _detectedMainSet.insert(main);
    _onDetectedAdded.Raise(Main(), main);
}

void AgentProximityHostileDetectionData::TryRemoveDetected(varnel::IMainBehaviour* main) {
    if (!_detectedMainSet.erase(main)) return;
    std::erase(_detectedMainList, main);
    _onDetectedRemoved.Raise(Main(), main);
}

bool AgentProximityHostileDetectionData::ContainsAnyMainTag(varnel::IMainBehaviour& main) const {
    if (_allowedMainTagSet.empty()) return true;
    for (const std::string& tag : main.Tags())
        if (_allowedMainTagSet.contains(tag)) return true;
    return false;
}

AgentTargetingDataSet::~AgentTargetingDataSet() { Watch(_currentTarget.Get(), false); }

void AgentTargetingDataSet::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    for (const platform::Ref<varnel::GenericKey>& key : _mustExistTagsOnTargetSetup)
        if (key) _mustExistTagsOnTarget.insert(key->ID());
    for (const platform::Ref<varnel::GenericKey>& key : _mustNotExistTagsOnTargetSetup)
        if (key) _mustNotExistTagsOnTarget.insert(key->ID());
}

void AgentTargetingDataSet::SetCurrentTarget(varnel::IMainBehaviour* target) {
    varnel::IMainBehaviour* old = _currentTarget.Get();
    if (!old && !target) {
        _currentTarget = nullptr;
        return;
    }
    _currentTarget = target;
    if (old == target) return;
    Watch(old, false);
    Watch(target, true);
    _onCurrentTargetChanged.Raise(Main(), old, target);
}

void AgentTargetingDataSet::Edit(TagSet& set, const varnel::GenericKey& tag, bool add) {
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
    if (varnel::GenericKey* tag = _targetableTag.Get()) ModifyMainTag(tag->ID(), value);
    if (old != value) _onIsTargetableChanged.Raise(Main(), old, value);
}

}  // namespace qv
