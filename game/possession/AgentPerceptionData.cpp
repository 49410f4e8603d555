#include "game/possession/AgentPerceptionData.h"

#include "framework/mains/MainBehaviour.h"

namespace qv {

void AgentProximityHostileDetectionData::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    _hostileTagSet = std::unordered_set<std::string>(_hostileTags.begin(), _hostileTags.end());
    if (varnel::TriggerDetector* detector = _triggerDetector.Get())
        detector->GetSceneObject()->SetActive(false);
}

AgentTargetingDataSet::~AgentTargetingDataSet() { Watch(_currentTarget.Get(), false); }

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

void AgentTargetingDataSet::Watch(varnel::IMainBehaviour* target, bool on) {
    auto* main = dynamic_cast<varnel::MainBehaviour*>(target);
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

}  // namespace qv
