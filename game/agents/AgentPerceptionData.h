#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/character/data/ProximityDetectionData.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/detection/perception/VisualFieldOfView.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/MainDestroyWatch.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/rendering/Renderer.h"

namespace qv {

using MainList = varnel::DetectedMainCollection::MainList;
using MainSet = varnel::DetectedMainCollection::MainSet;
using TagSet = varnel::DetectedMainCollection::TagSet;

struct AgentProximityHostileDetectionDataAuthored {
    // A detected main must carry one of these, unless there are none.
    std::vector<platform::Ref<varnel::GenericKey>> _allowedMainTags;
    platform::Ref<varnel::GenericKey> _targetArchetypeID;
    // Collider tags counted as hostile.
    std::vector<std::string> _hostileTags;
    platform::Ref<varnel::TriggerDetector> _triggerDetector;
};

// The mains an agent's trigger finds near it, in order of detection, and the collider tags that
// make one hostile. The owner itself is never among them.
class AgentProximityHostileDetectionData : public varnel::MBDataSet<AgentProximityHostileDetectionData>,
                                           public AgentProximityHostileDetectionDataAuthored {
  public:
    using DetectedEvent = varnel::DetectedMainCollection::DetectedEvent;

    AgentProximityHostileDetectionData() = default;
    AgentProximityHostileDetectionData(const AgentProximityHostileDetectionData& o)
        : MBDataSet(o), AgentProximityHostileDetectionDataAuthored(o) {}

    // Appends a main that is not the owner, not yet present and carries an allowed tag.
    void TryAddDetected(varnel::IMainBehaviour* main) { _detected.TryAdd(Main(), main); }
    void TryRemoveDetected(varnel::IMainBehaviour* main) { _detected.TryRemove(Main(), main); }
    // True with no allowed tags; otherwise when one of the main's tags is allowed.
    bool ContainsAnyMainTag(varnel::IMainBehaviour& main) const { return _detected.ContainsAnyMainTag(main); }

    const TagSet& AllowedMainTagSet() const { return _detected.allowedMainTagSet; }
    varnel::GenericKey* TargetArchetypeID() const { return _targetArchetypeID.Get(); }
    std::vector<std::string>& HostileTags() { return _hostileTags; }
    TagSet& HostileTagSet() { return _hostileTagSet; }
    varnel::TriggerDetector* TriggerDetector() const { return _triggerDetector.Get(); }
    MainList& DetectedMainList() {
        _detected.DropGone();
        return _detected.list;
    }
    MainSet& DetectedMainSet() {
        _detected.DropGone();
        return _detected.set;
    }
    DetectedEvent& onDetectedAdded() { return _detected.onAdded; }
    DetectedEvent& onDetectedRemoved() { return _detected.onRemoved; }

  protected:
    // Builds the tag sets from their lists and switches the trigger off.
    void OnInitializeData(varnel::IMainBehaviour* main) override;

  private:
    TagSet _hostileTagSet;
    varnel::DetectedMainCollection _detected;
};

struct AgentTargetingDataSetAuthored {
    // Degrees; kept for content, no rule reads it.
    float _targetingAngle = 180.0f;
    std::vector<platform::Ref<varnel::GenericKey>> _mustExistTagsOnTargetSetup;
    std::vector<platform::Ref<varnel::GenericKey>> _mustNotExistTagsOnTargetSetup;
    // The layers of the casting decision's line test.
    platform::LayerMask _targetingBlockTestLayer;
};

// The main an agent attacks or chases, the tags a candidate must and must not carry, and where the
// target was chosen and last seen. Writing a new target moves the watch on its destruction and
// reports the change (owner, old, new); a target destroyed meanwhile reports (owner, none, none)
// and reads as none from then on.
class AgentTargetingDataSet : public varnel::MBDataSet<AgentTargetingDataSet>,
                              public AgentTargetingDataSetAuthored,
                              public platform::LifetimeToken {
  public:
    using TargetEvent =
        platform::Event<varnel::IMainBehaviour*, varnel::IMainBehaviour*, varnel::IMainBehaviour*>;
    using ConditionsEvent = platform::Event<varnel::IMainBehaviour*>;

    AgentTargetingDataSet() = default;
    AgentTargetingDataSet(const AgentTargetingDataSet& o)
        : MBDataSet(o), AgentTargetingDataSetAuthored(o), platform::LifetimeToken(o) {}

    varnel::IMainBehaviour* CurrentTarget() const { return _currentTarget.Get(); }
    void SetCurrentTarget(varnel::IMainBehaviour* target);
    TargetEvent& onCurrentTargetChanged() { return _onCurrentTargetChanged; }

    platform::Vector3 TargetPosition() const { return _targetPosition; }
    void SetTargetPosition(platform::Vector3 value) { _targetPosition = value; }
    platform::Vector3 TargetLastSeenPosition() const { return _targetLastSeenPosition; }
    void SetTargetLastSeenPosition(platform::Vector3 value) { _targetLastSeenPosition = value; }
    float TargetingAngle() const { return _targetingAngle; }
    void SetTargetingAngle(float value) { _targetingAngle = value; }
    platform::LayerMask TargetingBlockTestLayer() const { return _targetingBlockTestLayer; }
    const TagSet& MustExistTagsOnTarget() const { return _mustExistTagsOnTarget; }
    const TagSet& MustNotExistTagsOnTarget() const { return _mustNotExistTagsOnTarget; }

    // Each changes its set only for an ID not yet (or still) there, and then reports the change.
    void AddMustExistTag(const varnel::GenericKey& tag) { Edit(_mustExistTagsOnTarget, tag, true); }
    void RemoveMustExistTag(const varnel::GenericKey& tag) { Edit(_mustExistTagsOnTarget, tag, false); }
    void AddMustNotExistTag(const varnel::GenericKey& tag) { Edit(_mustNotExistTagsOnTarget, tag, true); }
    void RemoveMustNotExistTag(const varnel::GenericKey& tag) { Edit(_mustNotExistTagsOnTarget, tag, false); }
    ConditionsEvent& onTargetingConditionsChanged() { return _onTargetingConditionsChanged; }

  protected:
    void OnInitializeData(varnel::IMainBehaviour* main) override;

  private:
    void Edit(TagSet& set, const varnel::GenericKey& tag, bool add);
    void OnTargetDestroyed(varnel::IMainBehaviour& target);

    TagSet _mustExistTagsOnTarget;
    TagSet _mustNotExistTagsOnTarget;
    platform::Vector3 _targetLastSeenPosition;
    platform::Vector3 _targetPosition;
    ConditionsEvent _onTargetingConditionsChanged;
    platform::InterfaceRef<varnel::IMainBehaviour> _currentTarget;
    // Moved from target to target without allocating.
    varnel::MainDestroyWatch _targetWatch;
    TargetEvent _onCurrentTargetChanged;
};

struct AgentLineOfSightDetectionDataAuthored {
    float _hostileDetectionInterval = 0.4f;
    platform::LayerMask _hostileLayerMask;
    // Blocks the line of sight; the view cone gets it too.
    platform::LayerMask _obstacleLayerMask;
    // The full cone, degrees.
    float _viewAngle = 80.0f;
    float _viewRadius = 10.0f;
    platform::Ref<platform::Material> _detectedMaterial;
    platform::Ref<platform::Material> _undetectedMaterial;
    platform::Ref<varnel::GenericKey> _targetArchetypeID;
    // Collider tags counted as hostile.
    std::vector<std::string> _hostileTags;
    platform::Ref<varnel::VisualFieldOfView> _detector;
};

// What an agent's line of sight reports: the hostile mains it sees, in order of first sight, and the
// cone it looks through. The lists are the data set's own; the sight state empties them when it
// starts and when it stops.
class AgentLineOfSightDetectionData : public varnel::MBDataSet<AgentLineOfSightDetectionData>,
                                      public AgentLineOfSightDetectionDataAuthored {
  public:
    using FloatEvent = platform::Event<varnel::IMainBehaviour*, float, float>;

    AgentLineOfSightDetectionData() = default;
    AgentLineOfSightDetectionData(const AgentLineOfSightDetectionData& o)
        : MBDataSet(o), AgentLineOfSightDetectionDataAuthored(o) {}

    float HostileDetectionInterval() const { return _hostileDetectionInterval; }
    void SetHostileDetectionInterval(float value) { _hostileDetectionInterval = value; }
    platform::LayerMask HostileLayerMask() const { return _hostileLayerMask; }
    platform::LayerMask ObstacleLayerMask() const { return _obstacleLayerMask; }
    float ViewAngle() const { return _viewAngle; }
    void SetViewAngle(float value) { Store(_viewAngle, value, _onViewAngleChanged); }
    float ViewRadius() const { return _viewRadius; }
    void SetViewRadius(float value) { Store(_viewRadius, value, _onViewRadiusChanged); }
    platform::Material* DetectedMaterial() const { return _detectedMaterial.Get(); }
    platform::Material* UndetectedMaterial() const { return _undetectedMaterial.Get(); }
    varnel::GenericKey* TargetArchetypeID() const { return _targetArchetypeID.Get(); }
    const TagSet& HostileTagSet() const { return _hostileTagSet; }
    varnel::VisualFieldOfView* Detector() const { return _detector.Get(); }
    const MainList& HostileList() const { return _hostileList; }
    const MainSet& HostileSet() const { return _hostileSet; }
    // The sight changes the hostiles through these, which keep the set's spent entries for the
    // next sighting: seeing and losing sight allocate nothing once warm.
    // Appends a main not yet present; false when it was.
    bool AddHostile(varnel::IMainBehaviour* main);
    void RemoveHostileAt(size_t index);
    void ClearHostiles();
    // Room for `count` hostiles at once, set entries included, so that a look seeing more than
    // ever before allocates nothing either.
    void ReserveHostiles(size_t count);
    FloatEvent& onViewAngleChanged() { return _onViewAngleChanged; }
    FloatEvent& onViewRadiusChanged() { return _onViewRadiusChanged; }

  protected:
    void OnInitializeData(varnel::IMainBehaviour* main) override;

  private:
    void Store(float& field, float value, FloatEvent& changed) {
        const float old = field;
        field = value;
        if (old != value) changed.Raise(Main(), old, value);
    }

    FloatEvent _onViewAngleChanged;
    FloatEvent _onViewRadiusChanged;
    TagSet _hostileTagSet;
    MainList _hostileList;
    MainSet _hostileSet;
    std::vector<MainSet::node_type> _spareHostileEntries;
};

struct AgentTargetableDataSetAuthored {
    // The main tag that mirrors the flag.
    platform::Ref<varnel::GenericKey> _targetableTag;
    bool _isTargetable = false;
};

// Whether others may pick the agent as their target. Every write re-applies the mirror tag; the
// change is reported only when the value changed.
class AgentTargetableDataSet : public varnel::MBDataSet<AgentTargetableDataSet>,
                               public AgentTargetableDataSetAuthored {
  public:
    using FlagEvent = platform::Event<varnel::IMainBehaviour*, bool, bool>;

    AgentTargetableDataSet() = default;
    AgentTargetableDataSet(const AgentTargetableDataSet& o)
        : MBDataSet(o), AgentTargetableDataSetAuthored(o) {}

    bool IsTargetable() const { return _isTargetable; }
    void SetIsTargetable(bool value);
    FlagEvent& onIsTargetableChanged() { return _onIsTargetableChanged; }

  private:
    FlagEvent _onIsTargetableChanged;
};

}  // namespace qv
