#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/detection/IColliderOwnerPointer.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/OrderedSet.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"

namespace varnel {

class DetectionComponent;

// One sensed collider with its owner, as both sensors fill it.
struct DetectionArgs {
    platform::Ref<platform::SceneObject> OtherGameObject;
    // Where the collider was when first sensed; not followed while the detection lasts.
    platform::Vector3 DetectionPoint;
    bool HasCollider = false;
    platform::Ref<platform::Collider> OtherCollider;
    bool HasMain = false;
    platform::InterfaceRef<IMainBehaviour> OtherMain;
    bool HasColliderOwnerPointer = false;
    platform::InterfaceRef<IColliderOwnerPointer> ColliderOwnerPointer;

    // The record of a collider: its object, its position and the owner pointer on its own object.
    static DetectionArgs Of(platform::Collider& collider);
    bool operator==(const DetectionArgs&) const = default;
};

// The confirmed colliders of one master; made with its first collider.
class MultipleDetection {
  public:
    MultipleDetection(const platform::Ref<platform::Collider>& collider, const DetectionArgs& args) {
        DetectionArgMap.Add(collider, args);
    }
    platform::OrderedMap<platform::Ref<platform::Collider>, DetectionArgs> DetectionArgMap;
};

// Decides, per pass, whether a sensed record counts; listed by components in the order asked.
class ContinuousDetectionFilter : public platform::DataAsset {
  public:
    virtual bool Filter(DetectionComponent& component, const DetectionArgs& args) = 0;
    virtual void DrawFilterGizmos(DetectionComponent& component, const DetectionArgs& args) {
        (void)component;
        (void)args;
    }
};

struct DetectionComponentAuthored {
    bool _beginOnStart = false;
    bool _drawGizmos = false;
    bool _drawGizmosAlways = false;
    platform::Color _detectedColor = platform::Color::red;
    platform::Color _undetectedColor = platform::Color::yellow;
    // Group the sensed colliders by the object that owns them.
    bool _useMultiple = false;
    // Both set: in master mode only detections with a main are confirmed.
    bool _detectMain = false;
    bool _detectOnlyMain = false;
    std::vector<platform::Ref<ContinuousDetectionFilter>> _continuousDetectionFilters;
    // Least scaled seconds between two passes; 0 or less passes every frame.
    float _waitPerUpdate = 0.0f;
    bool _resetSetOnStop = true;
    bool _resetByExitingEachItem = true;
    bool _debugLogEnterExit = false;
};

// A periodic sensor: at its pace the concrete sensor reports what it senses now, every record
// passes the ignore set and the filters, and each detection confirmed or lost is announced.
class DetectionComponent : public platform::Behaviour, public DetectionComponentAuthored {
  public:
    using ArgsEvent = platform::Event<const DetectionArgs&>;
    using ObjectSet = std::unordered_set<platform::Ref<platform::SceneObject>>;
    using ArgsTable = platform::OrderedMap<platform::Ref<platform::SceneObject>, DetectionArgs>;
    using MasterTable = platform::OrderedMap<platform::Ref<platform::SceneObject>, MultipleDetection>;

    DetectionComponent(const DetectionComponent& o) : platform::Behaviour(o), DetectionComponentAuthored(o) {}

    void BeginIfNot();
    void StopIfNot();
    bool IsRunning() const { return _isRunning; }
    const ArgsTable& ConfirmedSingularDetected() const { return _confirmedSingularDetected; }
    const MasterTable& ConfirmedMultipleDetected() const { return _confirmedMultipleDetected; }
    const ArgsTable& PotentialDetected() const { return _potentialDetectedDictionary; }
    // Cleared and filled by users; a key in it always fails.
    ObjectSet& IgnoredGameObjects() { return _ignoredGameObjects; }

    ArgsEvent& onSingleEnter() { return _onSingleEnter; }
    ArgsEvent& onSingleExit() { return _onSingleExit; }
    ArgsEvent& onMasterEnter() { return _onMasterEnter; }
    ArgsEvent& onMasterExit() { return _onMasterExit; }

    // For sensors: the first record of a key stays.
    void TryLocalEnter(const DetectionArgs& args);
    // For sensors: a key that was sensed is lost at once, with its exits.
    void TryLocalExit(const DetectionArgs& args);

    void Start() override;
    void OnDestroy() override;

  protected:
    DetectionComponent() = default;

    // The class name in the debug lines.
    virtual std::string DetectionClassType() const { return TypeName(); }
    virtual void OnRequirePotentialDetected() {}
    virtual void OnBegin() {}
    virtual void OnStop() {}
    virtual void DrawGizmosSelected() {}

    using ColliderSet = platform::OrderedSet<platform::Ref<platform::Collider>>;
    // The sensors' step: the potential records whose collider is not in `sensed` are lost at once
    // (`exited` is the scratch set for them), and every collider of `sensed` whose object is not
    // potential yet is entered. Colliders still sensed are taken out of `sensed`.
    void SyncPotentialWith(ColliderSet& sensed, ColliderSet& exited);

  private:
    void Pace();
    void ConfirmationPass();
    bool Passes(const platform::Ref<platform::SceneObject>& key, const DetectionArgs& args);
    static platform::Ref<platform::SceneObject> MasterOf(const DetectionArgs& args);
    void MasterEnter(const DetectionArgs& args);
    void MasterExit(const DetectionArgs& args);
    void ExitVanished();
    void Raise(ArgsEvent& event, const char* line, const DetectionArgs& args);

    ObjectSet _ignoredGameObjects;
    ArgsTable _confirmedSingularDetected;
    MasterTable _confirmedMultipleDetected;
    std::vector<platform::Ref<platform::Collider>> _exitedSet;
    std::vector<platform::Ref<platform::SceneObject>> _exitedMultiMaster;
    ArgsTable _potentialDetectedDictionary;
    float _lastUpdateTime = 0.0f;
    bool _isRunning = false;
    ArgsEvent _onSingleEnter;
    ArgsEvent _onSingleExit;
    ArgsEvent _onMasterEnter;
    ArgsEvent _onMasterExit;
};

}  // namespace varnel
