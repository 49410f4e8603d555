#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/detection/hits/DetectionRecords.h"
#include "framework/fields/AssetRelationVariableField.h"
#include "framework/mains/relations/RelationStackDefinition.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"

namespace varnel {

class IVariableBlackboard;
class IRelationObject;

// One attack's sweep: the detection point's path is sampled into a trail, an overlap shape is
// tested at every sample on every update, and each collider and each owning root is reported once
// per run (by default).
class IFrameHitDetection {
  public:
    using HitEvent = platform::Event<const DetectionEventArg&>;
    using UniqueHitMap = std::unordered_map<platform::Ref<platform::Collider>, DetectionEventArg>;
    using UniqueRootMap =
        std::unordered_map<platform::Ref<platform::Transform>, platform::Ref<platform::Collider>>;
    using ColliderRootMap =
        std::unordered_map<platform::Ref<platform::Collider>, platform::Ref<platform::Transform>>;
    using ColliderSet = std::unordered_set<platform::Ref<platform::Collider>>;

    virtual ~IFrameHitDetection() = default;
    virtual void Initialize() = 0;
    virtual void UpdateIgnoredColliders(std::span<platform::Collider* const> colliders) = 0;
    virtual void UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) = 0;
    virtual void UpdateHitFrameMovement(platform::Vector3 position, platform::Quaternion rotation,
                                        platform::Vector3 deltaMove) = 0;
    virtual void CheckoutHitFramesEnd() = 0;
    virtual void UpdateHitFrameDetection() = 0;
    virtual void Reset() = 0;
    // A reset for a run starting at `position`, so the first update's direction is the point's own
    // movement rather than one from the world origin.
    virtual void ResetAt(platform::Vector3 position) = 0;
    virtual void DrawGizmos(platform::Color colour) const = 0;
    virtual const UniqueHitMap& UniqueHits() const = 0;
    virtual const UniqueRootMap& UniqueRoots() const = 0;
    virtual const ColliderRootMap& ColliderToUniqueRoots() const = 0;
    virtual const ColliderSet& IgnoredColliders() const = 0;
    virtual HitEvent& onUniqueMainHit() = 0;
    virtual HitEvent& onMainHit() = 0;
};

struct BaseFrameHitDetectionAuthored {
    // Reset all uniqueness after every update, so hits can repeat each update.
    bool EveryCheckIsUnique = false;
    // A collider already hit since the last reset is skipped.
    bool MustBeUniqueCollidersAll = true;
    // A collider already hit by the current sample's check is skipped.
    bool MustBeUniqueCollidersPerBox = true;
    // The number of per-sample hit maps; later samples share the first.
    int MaxDetectorHits = 20;
    // Travel needed before a new trail sample is taken.
    AssetRelationVariableField<floatCVK, float> PerDetectionDistance;
    AssetRelationVariableField<LayerMaskCVK, platform::LayerMask> LayerMask;
    // Only colliders whose engine tag is RequiredTag.
    bool DoTagChecks = false;
    std::string RequiredTag;
    bool DoIgnoreChecks = false;
    // Skip colliders owned by the sweep's own owner.
    bool DoOwnerChecks = false;
    // How the sweep's owner is found from the user's relation object.
    ExactRelationStackDefinitionSetup OwnerRelation;
};

// The shape-independent part of a sweep: trail, uniqueness, filters and hit handling. A copy takes
// the authored settings and starts with a fresh run-time state.
class BaseFrameHitDetection : public IFrameHitDetection, public BaseFrameHitDetectionAuthored {
  public:
    static constexpr int kResultsSize = 500;
    using PerSampleMap = std::vector<std::pair<platform::Ref<platform::Collider>, HitFrameInfo>>;

    BaseFrameHitDetection();
    BaseFrameHitDetection(const BaseFrameHitDetection& o);
    BaseFrameHitDetection& operator=(const BaseFrameHitDetection&) = delete;

    void Initialize() override;
    void UpdateIgnoredColliders(std::span<platform::Collider* const> colliders) override;
    void UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) override;
    void UpdateHitFrameMovement(platform::Vector3 position, platform::Quaternion rotation,
                                platform::Vector3 deltaMove) override;
    void CheckoutHitFramesEnd() override;
    void UpdateHitFrameDetection() override;
    void Reset() override;
    void ResetAt(platform::Vector3 position) override;
    void DrawGizmos(platform::Color colour) const override;

    const UniqueHitMap& UniqueHits() const override { return _uniqueHits; }
    const UniqueRootMap& UniqueRoots() const override { return _uniqueRoots; }
    const ColliderRootMap& ColliderToUniqueRoots() const override { return _colliderToUniqueRoots; }
    const ColliderSet& IgnoredColliders() const override { return _ignoredColliders; }
    HitEvent& onUniqueMainHit() override { return _onUniqueMainHit; }
    HitEvent& onMainHit() override { return _onMainHit; }

    const std::vector<DetectionTransform>& DetectionTransforms() const { return _detectionTransforms; }
    // The per-sample hit maps of the last update, one per sample index below MaxDetectorHits.
    const std::vector<PerSampleMap>& PerDetectorHits() const { return _perDetectorHits; }
    IMainBehaviour* Owner() const { return _owner.Get(); }

  protected:
    // The colliders the shape finds around one sample, into the results buffer; returns the count.
    virtual int Overlap(const DetectionTransform& sample, std::span<platform::Collider*> results) = 0;
    // The trail index a sample's hits are filed under.
    virtual int SampleIndex(int listIndex) const { return listIndex; }
    virtual void DrawSample(const DetectionTransform& sample, platform::Color colour) const = 0;
    virtual void ResolveShape(IVariableBlackboard* bb, IRelationObject* relationObject) = 0;

    // The index of the first trail sample equal to the one at listIndex.
    int FirstEqualSample(int listIndex) const;

    void HandleDetectionTransformHitStart(int index, int& perHitIndex);
    void HandleAfterIteration();
    void HandlePerCollisionHit(int perHitIndex, platform::Collider& collider,
                               const DetectionTransform& sample);
    bool EvaluateColliderBeforeGetComponent(int perHitIndex, const platform::Collider& collider) const;
    bool EvaluateHitCollider(const platform::Collider& collider, const IMainBehaviour* owner) const;

  private:
    platform::Vector3 _previousPosition;
    platform::Vector3 _currentPosition;
    platform::Vector3 _frameDirection;
    float _distanceTravelled = 0.0f;
    std::vector<DetectionTransform> _detectionTransforms;
    std::vector<platform::Collider*> _results;
    // What the query of the sample being handled found.
    std::vector<platform::Ref<platform::Collider>> _found;
    platform::InterfaceRef<IMainBehaviour> _owner;
    ColliderSet _ignoredColliders;
    UniqueHitMap _uniqueHits;
    UniqueRootMap _uniqueRoots;
    ColliderRootMap _colliderToUniqueRoots;
    std::vector<PerSampleMap> _perDetectorHits;
    HitEvent _onUniqueMainHit;
    HitEvent _onMainHit;
};

struct BoxFrameHitDetectionAuthored {
    AssetRelationVariableField<Vector3CVK, platform::Vector3> HalfExtents;
};

// Tests a box turned with each sample.
class BoxFrameHitDetection : public BaseFrameHitDetection, public BoxFrameHitDetectionAuthored {
  public:
    BoxFrameHitDetection() = default;
    BoxFrameHitDetection(const BoxFrameHitDetection& o)
        : BaseFrameHitDetection(o), BoxFrameHitDetectionAuthored(o) {}

  protected:
    int Overlap(const DetectionTransform& sample, std::span<platform::Collider*> results) override;
    void DrawSample(const DetectionTransform& sample, platform::Color colour) const override;
    void ResolveShape(IVariableBlackboard* bb, IRelationObject* relationObject) override;
};

struct SphereFrameHitDetectionAuthored {
    AssetRelationVariableField<floatCVK, float> Radius;
};

// Tests a sphere around each sample.
class SphereFrameHitDetection : public BaseFrameHitDetection, public SphereFrameHitDetectionAuthored {
  public:
    SphereFrameHitDetection() = default;
    SphereFrameHitDetection(const SphereFrameHitDetection& o)
        : BaseFrameHitDetection(o), SphereFrameHitDetectionAuthored(o) {}

  protected:
    int Overlap(const DetectionTransform& sample, std::span<platform::Collider*> results) override;
    int SampleIndex(int listIndex) const override { return FirstEqualSample(listIndex); }
    void DrawSample(const DetectionTransform& sample, platform::Color colour) const override;
    void ResolveShape(IVariableBlackboard* bb, IRelationObject* relationObject) override;
};

struct ConeFrameHitDetectionAuthored {
    AssetRelationVariableField<floatCVK, float> Radius;
    // The largest angle in degrees between the cone's axis and a hit.
    AssetRelationVariableField<floatCVK, float> Angle;
};

// Tests a sphere around each sample and keeps the colliders whose transforms lie strictly inside
// the cone along the sample's forward direction.
class ConeFrameHitDetection : public BaseFrameHitDetection, public ConeFrameHitDetectionAuthored {
  public:
    ConeFrameHitDetection() = default;
    ConeFrameHitDetection(const ConeFrameHitDetection& o)
        : BaseFrameHitDetection(o), ConeFrameHitDetectionAuthored(o) {}

  protected:
    int Overlap(const DetectionTransform& sample, std::span<platform::Collider*> results) override;
    int SampleIndex(int listIndex) const override { return FirstEqualSample(listIndex); }
    void DrawSample(const DetectionTransform& sample, platform::Color colour) const override;
    void ResolveShape(IVariableBlackboard* bb, IRelationObject* relationObject) override;
};

}  // namespace varnel
