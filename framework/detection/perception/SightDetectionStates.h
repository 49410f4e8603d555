#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/detection/DetectionKeys.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/timing/Timer.h"
#include "framework/mains/keys/MainListKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"

namespace varnel {

using MainListVarField = VarField<SignalingListIMainBehaviourCVK, SignalingListIMainBehaviourCVK::TList>;
using MainSignalingList = SignalingListIMainBehaviourCVK::TList::element_type;

struct FieldOfViewMainDetectionStateAuthored {
    MainListVarField _fieldOfViewDetectedOutput;
    VarField<FieldOfViewDataDictionaryCVK, std::shared_ptr<FieldOfViewDataDictionary>>
        _fieldOfViewDataDictionary;
    // The eye: its position and forward axis.
    VarField<TransformCVK, platform::Ref<platform::Transform>> _lookDirectionTransform;
    MainListVarField _usedDetectedList;
    // Largest angle to a main, exclusive, measured in the horizontal plane.
    float _fovAngle = 60.0f;
    // 0 or less tests every frame.
    float _fieldOfViewTestWaitInterval = 0.0f;
};

// Keeps, of a list of detected mains, those inside a horizontal view cone in front of the eye,
// with a sighting record for each; a main leaving the cone leaves the output.
class FieldOfViewMainDetectionState final
    : public platform::Cloneable<FieldOfViewMainDetectionState, MonoStateComponent>,
      public FieldOfViewMainDetectionStateAuthored {
  public:
    FieldOfViewMainDetectionState() = default;
    FieldOfViewMainDetectionState(const FieldOfViewMainDetectionState& o)
        : Cloneable(o), FieldOfViewMainDetectionStateAuthored(o) {}

    void UpdateFieldOfView();
    void HandleRemoval(IMainBehaviour* main);

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
    void HandleAddition(IMainBehaviour* main, const FieldOfViewData& data);
    void OnDetectionLost(MainSignalingList& list, const platform::InterfaceRef<IMainBehaviour>& removed);
    void OnMainStop(IMainBehaviour& stopped);
    void WatchStop(IMainBehaviour* main, bool watch);

    Timer _waitTimer;
    std::vector<platform::InterfaceRef<IMainBehaviour>> _removedList;
    SignalingListIMainBehaviourCVK::TList _listened;
};

struct ViewBlockedMainDetectionStateAuthored {
    MainListVarField _viewBlockDetectedOutput;
    MainListVarField _usedDetectionList;
    VarField<TransformCVK, platform::Ref<platform::Transform>> _sightTransform;
    // Added to the eye's world position, in world axes.
    platform::Vector3 _sightOffset;
    float _maxDistance = 30.0f;
    platform::LayerMask _hitLayer = platform::LayerMask(0);
    bool _hitCountZeroMeansSeen = true;
    // The engine tag of the colliders of characters.
    std::string _colliderActorTag = "CharacterActor";
    float _viewBlockTestInterval = 0.0f;
};

// Keeps the mains of a list that a ray from the eye reaches before anything else.
class ViewBlockedMainDetectionState final
    : public platform::Cloneable<ViewBlockedMainDetectionState, MonoStateComponent>,
      public ViewBlockedMainDetectionStateAuthored {
  public:
    struct RaycastInfo {
        platform::Vector3 Origin;
        platform::Vector3 Direction;
        float MaxDistance = 0.0f;
        bool IsHit = false;
        platform::Vector3 HitLocation;
    };
    static constexpr size_t kHitBuffer = 100;

    ViewBlockedMainDetectionState() : _hits(kHitBuffer) {}
    ViewBlockedMainDetectionState(const ViewBlockedMainDetectionState& o)
        : Cloneable(o), ViewBlockedMainDetectionStateAuthored(o), _hits(kHitBuffer) {}

    void UpdateViewBlockedDetection();
    const std::vector<RaycastInfo>& RaycastInfos() const { return _raycastInfos; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
    void OnRemovedFromFieldOfViewDetection(MainSignalingList& list,
                                           const platform::InterfaceRef<IMainBehaviour>& removed);

    Timer _waitTimer;
    std::vector<platform::RaycastHit> _hits;
    std::vector<RaycastInfo> _raycastInfos;
    SignalingListIMainBehaviourCVK::TList _listened;
};

}  // namespace varnel
