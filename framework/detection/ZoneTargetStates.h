#pragma once

#include "framework/detection/MainDetectionStates.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/mains/UpdateListener.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

using TargetField = RelationVariableField<ActorCVK, platform::Ref<Actor>>;
using FlagField = RelationVariableField<boolCVK, bool>;

struct ZoneDetectionHandlerStateAuthored {
    platform::Ref<TriggerMainDetectionState> _zoneDetector;
    FlagField _zoneHasMain;
    // While true, the zone-has-main flag is false.
    FlagField _balanceDisabled;
    TargetField _targetToSet;
    // The target counts while it lies on the side this transform's forward points to.
    RelationVariableField<TransformCVK, platform::Ref<platform::Transform>> _aiTargetableDirection;
};

// Takes the first actor entering the zone as the target and keeps the zone-has-main flag true while
// the target stands on the targetable side. A target that leaves, or is destroyed, leaves no target.
class ZoneDetectionHandlerState : public platform::Cloneable<ZoneDetectionHandlerState, MonoStateComponent>,
                                  public ZoneDetectionHandlerStateAuthored {
  public:
    ZoneDetectionHandlerState() = default;
    ZoneDetectionHandlerState(const ZoneDetectionHandlerState& o)
        : Cloneable(o), ZoneDetectionHandlerStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnZoneEnter(const TriggerEventArgs& args);
    void OnZoneExit(const TriggerEventArgs& args);
    void Check();
    void DropTarget();

    UpdateListener _updateListener;
};

struct DistanceBasedMainDetectionStateAuthored {
    platform::Ref<TriggerMainDetectionState> _triggerDetector;
    FlagField _hasValidTarget;
    TargetField _targetToSet;
    RelationVariableField<floatCVK, float> _distance;
};

// Takes the first actor entering the zone as the target and keeps the has-valid-target flag true
// while the target is nearer than the distance; no target (left or destroyed) clears the flag.
class DistanceBasedMainDetectionState
    : public platform::Cloneable<DistanceBasedMainDetectionState, MonoStateComponent>,
      public DistanceBasedMainDetectionStateAuthored {
  public:
    DistanceBasedMainDetectionState() = default;
    DistanceBasedMainDetectionState(const DistanceBasedMainDetectionState& o)
        : Cloneable(o), DistanceBasedMainDetectionStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnZoneEnter(const TriggerEventArgs& args);
    void OnZoneExit(const TriggerEventArgs& args);
    void Check();

    bool _zoneHasMain = false;
};

}  // namespace varnel
