#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/PositionalEffectData.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/TransformKey.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace varnel {

// The mains found near an owner, in order of detection with a set beside the list, filtered by the
// owner's allowed main tags; the owner itself is never among them. A main destroyed while listed
// leaves the list and the set, silently, before they are next read through the data set or added to.
class DetectedMainCollection {
  public:
    using MainList = std::vector<IMainBehaviour*>;
    using MainSet = std::unordered_set<IMainBehaviour*>;
    using TagSet = std::unordered_set<std::string>;
    using DetectedEvent = platform::Event<IMainBehaviour*, IMainBehaviour*>;

    // Nothing for the owner, a main already present or one without an allowed tag.
    void TryAdd(IMainBehaviour* owner, IMainBehaviour* main);
    void TryRemove(IMainBehaviour* owner, IMainBehaviour* main);
    // Drops the mains destroyed since they were added.
    void DropGone();
    // True with no allowed tags; otherwise when one of the main's tags is allowed.
    bool ContainsAnyMainTag(IMainBehaviour& main) const;
    static TagSet IdsOf(const std::vector<platform::Ref<GenericKey>>& keys);

    TagSet allowedMainTagSet;
    MainList list;
    MainSet set;
    DetectedEvent onAdded;
    DetectedEvent onRemoved;

  private:
    // What was added, by handle, so a main that went is known though its address is not.
    struct Held {
        IMainBehaviour* main;
        platform::InterfaceRef<IMainBehaviour> handle;
    };
    std::vector<Held> _held;
};

struct RodiProximityDetectionDataSetAuthored {
    std::vector<platform::Ref<GenericKey>> _allowedMainTags;
    // Engine tags of the colliders counted; none counts every collider.
    std::vector<std::string> _acceptedTags;
    platform::Ref<TriggerDetector> _triggerDetector;
};

// The other mains whose colliders are inside a trigger volume of the main; passive, fed by a
// proximity state. The trigger is off from initialisation until a state switches it on.
class RodiProximityDetectionDataSet : public MBDataSet<RodiProximityDetectionDataSet>,
                                      public RodiProximityDetectionDataSetAuthored {
  public:
    RodiProximityDetectionDataSet() = default;
    RodiProximityDetectionDataSet(const RodiProximityDetectionDataSet& o)
        : MBDataSet(o), RodiProximityDetectionDataSetAuthored(o) {}

    void TryAddDetected(IMainBehaviour* main) { _detected.TryAdd(Main(), main); }
    void TryRemoveDetected(IMainBehaviour* main) { _detected.TryRemove(Main(), main); }
    bool ContainsAnyMainTag(IMainBehaviour& main) const { return _detected.ContainsAnyMainTag(main); }

    const DetectedMainCollection::TagSet& AllowedMainTagSet() const { return _detected.allowedMainTagSet; }
    const DetectedMainCollection::TagSet& AcceptedTagSet() const { return _acceptedTagSet; }
    TriggerDetector* triggerDetector() const { return _triggerDetector.Get(); }
    const DetectedMainCollection::MainList& DetectedMainList() {
        _detected.DropGone();
        return _detected.list;
    }
    const DetectedMainCollection::MainSet& DetectedMainSet() {
        _detected.DropGone();
        return _detected.set;
    }
    DetectedMainCollection::DetectedEvent& onDetectedAdded() { return _detected.onAdded; }
    DetectedMainCollection::DetectedEvent& onDetectedRemoved() { return _detected.onRemoved; }

  protected:
    void OnInitializeData(IMainBehaviour* main) override;

  private:
    DetectedMainCollection::TagSet _acceptedTagSet;
    DetectedMainCollection _detected;
};

struct RodiProximityDetectionStateAuthored {
    // The key of the main's proximity data set.
    platform::Ref<GenericKey> _proximityDataKey;
};

// Switches the main's proximity trigger on and feeds what enters and leaves it into the data set.
// Leaving stops the feed; the trigger stays on and the list keeps its content.
class RodiProximityDetectionState
    : public platform::Cloneable<RodiProximityDetectionState, MonoStateComponent>,
      public RodiProximityDetectionStateAuthored {
  public:
    RodiProximityDetectionState() = default;
    RodiProximityDetectionState(const RodiProximityDetectionState& o)
        : Cloneable(o), RodiProximityDetectionStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnEnter(platform::Collider& other);
    void OnExit(platform::Collider& other);
    IMainBehaviour* AcceptedOwner(const platform::Collider& other) const;

    RodiProximityDetectionDataSet* _proximityDataSet = nullptr;
};

// The positional data of the latest hit on an object; every write is reported, equal ones too.
class RodiPositionalHittableObjectData : public MBDataSet<RodiPositionalHittableObjectData> {
  public:
    using HitEvent =
        platform::Event<IMainBehaviour*, const PositionalEffectData&, const PositionalEffectData&>;

    RodiPositionalHittableObjectData() = default;
    RodiPositionalHittableObjectData(const RodiPositionalHittableObjectData& o) : MBDataSet(o) {}

    const PositionalEffectData& LatestHitData() const { return _latestHitData; }
    void SetLatestHitData(const PositionalEffectData& value) {
        const PositionalEffectData old = _latestHitData;
        _latestHitData = value;
        _onLatestHitDataChanged.Raise(Main(), old, _latestHitData);
    }
    HitEvent& onLatestHitDataChanged() { return _onLatestHitDataChanged; }

  private:
    PositionalEffectData _latestHitData;
    HitEvent _onLatestHitDataChanged;
};

struct RodiPositionalHittableObjectDataManifestAuthored {
    KespDataSetInstaller<RodiPositionalHittableObjectData> _data;
};

class RodiPositionalHittableObjectDataManifest
    : public platform::Cloneable<RodiPositionalHittableObjectDataManifest, MBDataSetManifest>,
      public RodiPositionalHittableObjectDataManifestAuthored {
  public:
    RodiPositionalHittableObjectDataManifest() = default;
    RodiPositionalHittableObjectDataManifest(const RodiPositionalHittableObjectDataManifest& o)
        : Cloneable(o), RodiPositionalHittableObjectDataManifestAuthored(o) {}

    void OnInstallManifestData(IMainBehaviour& main) override { _data.InstallField(&main); }
};

struct RodiTransformRegistryDataSetAuthored {
    struct Setup {
        std::string TransformName;
        platform::Ref<platform::Transform> Transform;
    };
    // Dropped once the registry is built.
    std::vector<Setup> _transformSetups;
};

// Transforms of a main's hierarchy by name.
class RodiTransformRegistryDataSet : public MBDataSet<RodiTransformRegistryDataSet>,
                                     public RodiTransformRegistryDataSetAuthored {
  public:
    RodiTransformRegistryDataSet() = default;
    RodiTransformRegistryDataSet(const RodiTransformRegistryDataSet& o)
        : MBDataSet(o), RodiTransformRegistryDataSetAuthored(o) {}

    bool Contains(const TransformKey& key) const { return _dictionary.contains(key.TransformName()); }
    // None, with an error, for a name the registry does not hold.
    platform::Transform* Get(const TransformKey& key) const;
    void AddOrSet(const TransformKey& key, platform::Transform* transform) {
        _dictionary[key.TransformName()] = transform;
    }
    const std::unordered_map<std::string, platform::Ref<platform::Transform>>& Dictionary() const {
        return _dictionary;
    }

  protected:
    void OnConfigureEditorData(IMainBehaviour* main) override;
    void OnInitializeData(IMainBehaviour* main) override;

  private:
    std::unordered_map<std::string, platform::Ref<platform::Transform>> _dictionary;
};

}  // namespace varnel
