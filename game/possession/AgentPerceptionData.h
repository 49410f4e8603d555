#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"

namespace qv {

struct AgentProximityHostileDetectionDataAuthored {
    std::vector<std::string> _hostileTags;
    platform::Ref<varnel::TriggerDetector> _triggerDetector;
};

// The mains an agent's trigger finds near it, and the collider tags that make one hostile.
class AgentProximityHostileDetectionData : public varnel::MBDataSet<AgentProximityHostileDetectionData>,
                                           public AgentProximityHostileDetectionDataAuthored {
  public:
    AgentProximityHostileDetectionData() = default;
    AgentProximityHostileDetectionData(const AgentProximityHostileDetectionData& o)
        : MBDataSet(o), AgentProximityHostileDetectionDataAuthored(o) {}

    std::vector<std::string>& HostileTags() { return _hostileTags; }
    std::unordered_set<std::string>& HostileTagSet() { return _hostileTagSet; }
    varnel::TriggerDetector* TriggerDetector() const { return _triggerDetector.Get(); }
    std::vector<varnel::IMainBehaviour*>& DetectedMainList() { return _detectedMainList; }
    std::unordered_set<varnel::IMainBehaviour*>& DetectedMainSet() { return _detectedMainSet; }

  protected:
    // Builds the tag set from the list and switches the trigger off.
    void OnInitializeData(varnel::IMainBehaviour* main) override;

  private:
    std::unordered_set<std::string> _hostileTagSet;
    std::vector<varnel::IMainBehaviour*> _detectedMainList;
    std::unordered_set<varnel::IMainBehaviour*> _detectedMainSet;
};

// The main an agent attacks or chases. Writing a new target moves the watch on its destruction and
// reports the change (owner, old, new); a target destroyed meanwhile reports (owner, none, none).
class AgentTargetingDataSet : public varnel::MBDataSet<AgentTargetingDataSet>,
                              public platform::LifetimeToken {
  public:
    using TargetEvent =
        platform::Event<varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour*>;

    AgentTargetingDataSet() = default;
    AgentTargetingDataSet(const AgentTargetingDataSet& o) : MBDataSet(o), platform::LifetimeToken(o) {}
    ~AgentTargetingDataSet() override;

    varnel::IMainBehaviour* CurrentTarget() const { return _currentTarget.Get(); }
    void SetCurrentTarget(varnel::IMainBehaviour* target);
    TargetEvent& onCurrentTargetChanged() { return _onCurrentTargetChanged; }

  private:
    void Watch(varnel::IMainBehaviour* target, bool on);
    void OnTargetDestroyed(varnel::IMainBehaviour& target);

    platform::InterfaceRef<varnel::IMainBehaviour> _currentTarget;
    TargetEvent _onCurrentTargetChanged;
};

// What an agent's line of sight reports.
class AgentLineOfSightDetectionData : public varnel::MBDataSet<AgentLineOfSightDetectionData> {};

// Whether others may pick the agent as their target.
class AgentTargetableDataSet : public varnel::MBDataSet<AgentTargetableDataSet> {};

}  // namespace qv
