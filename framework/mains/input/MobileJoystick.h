#pragma once

#include "framework/mains/DirectionalInput.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIComponents.h"

namespace platform {
class Transform;
}  // namespace platform

namespace varnel {

// One frame of a tracked joystick; locations are screen positions.
struct JoystickData {
    float rawMagnitude = 0.0f;
    platform::Vector2 rawVector;
    platform::Vector2 normalizedVector;
    float normalizedMagnitude = 0.0f;
    float outputMagnitude = 0.0f;
    platform::Vector2 outputVector;
    platform::Vector2 stickLocation;
    platform::Vector2 anchorLocation;
};

class JoystickEvent : public platform::EngineEvent<const JoystickData&> {};

// The events a mobile joystick raises.
class MobileJoystickEvents {
  public:
    platform::EngineEvent<>& OnStartTracking() { return _onStartTracking; }
    platform::EngineEvent<>& OnStoppedTracking() { return _onStoppedTracking; }
    platform::EngineEvent<>& OnActivateJoystick() { return _onActivateJoystick; }
    platform::EngineEvent<>& OnDeactivateJoystick() { return _onDeactivateJoystick; }
    JoystickEvent& WhilePointerTracked() { return _whilePointerTracked; }

  private:
    platform::EngineEvent<> _onStartTracking;
    platform::EngineEvent<> _onStoppedTracking;
    platform::EngineEvent<> _onActivateJoystick;
    platform::EngineEvent<> _onDeactivateJoystick;
    JoystickEvent _whilePointerTracked;
};

struct MobileJoystickAuthored {
    enum class State { Tracking = 0, Deadzoning = 1, Idle = 2 };

    State currentState = State::Idle;
    // The x of its transform's local scale is the scale factor of every length below.
    platform::Ref<platform::Canvas> usedCanvas;
    // Stick radius and dead-zone radius in canvas units.
    float maxLimit = 40.0f;
    float deadzoneLimit = 2.0f;
    // After a release the stick springs back to the centre at this speed (canvas units a second).
    bool useDeadzoning = true;
    float deadzoningSpeed = 500.0f;
    // At full deflection the base follows the pointer at this rate a second.
    bool useContinuousMovement = true;
    float continuousMovementSpeed = 10.0f;
    float outputScale = 1.0f;
    MobileJoystickEvents joystickEvents;
};

// A floating joystick: a press sets its base (unless it lands near the old one), dragging deflects
// the stick up to the rim, and a release springs it back. In the editor and the Windows player the
// arrow keys steer it instead. Full deflection gives an output magnitude of 2.
class MobileJoystick final : public platform::Cloneable<MobileJoystick, DirectionalInput>,
                             public MobileJoystickAuthored {
  public:
    using State = MobileJoystickAuthored::State;

    MobileJoystick() = default;
    MobileJoystick(const MobileJoystick& other)
        : platform::Cloneable<MobileJoystick, DirectionalInput>(other), MobileJoystickAuthored(other) {}

    bool HasInput() const override { return isTrackingPointer; }
    float OutputMagnitude() const override { return outputMagnitude; }
    platform::Vector2 OutputVector() const override { return outputVector; }
    float NormalizedOutputMagnitude() const override { return normalizedMagnitude; }
    platform::Vector2 NormalizedOutputVector() const override { return normalizedVector; }
    float RawMagnitude() const { return rawMagnitude; }
    platform::Vector2 RawVector() const { return rawVector; }
    platform::Vector2 AnchorPointDelta() const { return anchorPointDelta; }
    platform::Vector2 AnchorPoint() const { return anchorPoint; }
    platform::Vector2 StickPoint() const { return stickPoint; }
    float EvaluatedConstraint() const { return evaluatedConstraint; }
    platform::Canvas* UsedCanvas() const { return usedCanvas.Get(); }
    void SetUsedCanvas(platform::Canvas* canvas) { usedCanvas = canvas; }
    float OutputScale() const { return outputScale; }
    void SetOutputScale(float scale) { outputScale = scale; }

    platform::EngineEvent<>& OnStartTracking() { return joystickEvents.OnStartTracking(); }
    platform::EngineEvent<>& OnStoppedTracking() { return joystickEvents.OnStoppedTracking(); }
    platform::EngineEvent<>& OnActivateJoystick() { return joystickEvents.OnActivateJoystick(); }
    platform::EngineEvent<>& OnDeactivateJoystick() { return joystickEvents.OnDeactivateJoystick(); }
    JoystickEvent& WhilePointerTracked() { return joystickEvents.WhilePointerTracked(); }

    // For authored UI bindings.
    void OnJoystickActivate();
    void OnJoystickDeactivate() { joystickEvents.OnDeactivateJoystick().Invoke(); }
    void OnTrackingStopped() { joystickEvents.OnStoppedTracking().Invoke(); }

    // Its own creation step: a mobile joystick is not registered under its input key.
    void Awake() override { ResetPoints(); }
    void Start() override;
    void Update() override;

  private:
    float ScaleFactor() const;
    platform::Vector2 PointerPosition() const;
    void ResetPoints();
    void Press();
    void Track();
    void Outputs();
    void FollowAndReport();
    void Keyboard(float x, float y);
    void LetGo();

    float evaluatedConstraint = 0.0f;
    float outputMagnitude = 0.0f;
    platform::Vector2 outputVector;
    float rawMagnitude = 0.0f;
    platform::Vector2 rawVector;
    float normalizedMagnitude = 0.0f;
    platform::Vector2 normalizedVector;
    platform::Vector2 pastAnchorPoint;
    platform::Vector2 anchorPoint;
    platform::Vector2 stickPoint;
    platform::Vector2 anchorToStickVector;
    bool isTrackingPointer = false;
    platform::Vector2 anchorPointDelta;
    bool _keyboardSteering = false;
};

// Switches its joystick on while the pointer is over its area.
class MobileJoystickArea final : public platform::Cloneable<MobileJoystickArea>,
                                 public platform::IPointerEnterHandler,
                                 public platform::IPointerExitHandler {
  public:
    void OnPointerEnter(const platform::PointerEventData& eventData) override;
    void OnPointerExit(const platform::PointerEventData& eventData) override;
    void RemapRefs(const platform::RefMap& map) override;

    platform::Ref<MobileJoystick> _mobileJoystick;
};

struct MobileJoystickDisplayerAuthored {
    platform::Ref<MobileJoystick> displayedJoystick;
    platform::Ref<platform::Transform> anchorTransform;
    platform::Ref<platform::Transform> stickTransform;
};

// Places the base and stick pictures where the joystick reports them.
class MobileJoystickDisplayer final : public platform::Cloneable<MobileJoystickDisplayer>,
                                      public MobileJoystickDisplayerAuthored {
  public:
    MobileJoystickDisplayer() = default;
    MobileJoystickDisplayer(const MobileJoystickDisplayer& other)
        : platform::Cloneable<MobileJoystickDisplayer>(other), MobileJoystickDisplayerAuthored(other) {}

    void Start() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    void OnTracked(const JoystickData& data);
};

}  // namespace varnel
