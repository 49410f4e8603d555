/*
 * Runs a floating stick as a small state machine, stepped once per Update. A press leads to
 * Tracking, a release to Deadzoning or straight to Idle, and idle frames skip Track. A tracked
 * frame sets the raw vector, then runs Outputs, then FollowAndReport, which moves the base and
 * sends the JoystickData that the displayer draws; keyboard steering joins at that last step.
 * These steps share anchorPoint, stickPoint and rawVector, so their order within a frame matters.
 */
#include "framework/mains/input/MobileJoystick.h"

#include "framework/mains/input/PointerInput.h"
#include "platform/core/RefMap.h"
#include "platform/debug/BuildInfo.h"
#include "platform/input/Input.h"
#include "platform/math/Finite.h"
#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

using platform::Vector2;

float MobileJoystick::ScaleFactor() const {
    const platform::Canvas* canvas = usedCanvas.Get();
    return canvas ? canvas->GetTransform()->LocalScale().x : 1.0f;
}

// With no touch on a touch device this gives back the last stickPoint, so the stick stays where it
// was instead of jumping to the origin.
Vector2 MobileJoystick::PointerPosition() const {
    const platform::Vector3 p = PointerInput::Position(platform::Vector3(stickPoint.x, stickPoint.y, 0.0f));
    return {p.x, p.y};
}

void MobileJoystick::ResetPoints() {
    if (!isActive) return;
    anchorPoint = Vector2{};
    stickPoint = Vector2{};
    normalizedMagnitude = 0.0f;
    normalizedVector = Vector2{};
    outputMagnitude = 0.0f;
    outputVector = Vector2{};
}

void MobileJoystick::Start() {
    ResetPoints();
    pastAnchorPoint = Vector2{};
}

void MobileJoystick::Update() {
    if (platform::BuildInfo::IsEditorOrWindowsPlayer()) {
        const float x = platform::Input::GetAxis("Horizontal");
        const float y = platform::Input::GetAxis("Vertical");
        if (x != 0.0f || y != 0.0f) {
            _keyboardSteering = true;
            Keyboard(x, y);
            return;
        }
    }
    if (_keyboardSteering) {
        // The keys were let go: the stick lets go with them instead of holding the last direction.
        _keyboardSteering = false;
        // While tracking or springing back, Track below rewrites the outputs in this same frame,
        // so a zero report here would only be a false stop.
        if (currentState == State::Idle) LetGo();
    }
    if (!isTrackingPointer && PointerInput::PressedThisFrame()) {
        isTrackingPointer = true;
        currentState = State::Tracking;
        Press();
    } else if (isTrackingPointer && PointerInput::Released()) {
        isTrackingPointer = false;
        if (useDeadzoning) {
            currentState = State::Deadzoning;
        } else {
            // Without a spring-back the stick lets go at once and stops reading the pointer.
            currentState = State::Idle;
            LetGo();
        }
        joystickEvents.OnStoppedTracking().Invoke();
    }
    if (currentState == State::Tracking || currentState == State::Deadzoning) Track();
}

// Zero outputs, reported once.
void MobileJoystick::LetGo() {
    rawMagnitude = 0.0f;
    rawVector = Vector2{};
    anchorToStickVector = Vector2{};
    Outputs();
    FollowAndReport();
}

void MobileJoystick::Press() {
    const Vector2 p = PointerPosition();
    const float half = maxLimit * ScaleFactor();
    const bool near = platform::Mathf::Abs(p.x - anchorPoint.x) <= half &&
                      platform::Mathf::Abs(p.y - anchorPoint.y) <= half;
    // A pointer that is nowhere leaves the anchor where it is.
    if (!near && platform::IsFinite(p)) {
        anchorPoint = p;
        // Moving the past point along keeps this jump out of anchorPointDelta, which then holds
        // only the base's own following.
        pastAnchorPoint = p;
    }
    joystickEvents.OnStartTracking().Invoke();
}

void MobileJoystick::Track() {
    const float s = ScaleFactor();
    if (currentState == State::Tracking) {
        // A pointer that is nowhere leaves the stick as it reads.
        if (const Vector2 p = PointerPosition(); platform::IsFinite(p)) {
            stickPoint = p;
            const Vector2 v = Vector2::ClampMagnitude(stickPoint - anchorPoint, maxLimit * s);
            anchorToStickVector = v;
            // The dead zone silences the raw value but not anchorToStickVector: 1.5 units from the
            // base with a limit of 2 reads as zero, yet the stick is still reported 1.5 away.
            if (v.Magnitude() < deadzoneLimit * s) {
                rawVector = Vector2{};
                rawMagnitude = 0.0f;
            } else {
                rawVector = v;
                rawMagnitude = v.Magnitude();
            }
        }
    } else {
        // From 40 at speed 500 and 0.02 s a frame the length goes 30, 20, 10, 0; the frame that
        // falls below the dead zone turns Idle but still reports its zeros below.
        rawMagnitude -= platform::Time::DeltaTime() * deadzoningSpeed * s;
        if (rawMagnitude < deadzoneLimit * s) {
            rawMagnitude = 0.0f;
            rawVector = Vector2{};
            currentState = State::Idle;
        }
        rawVector = rawVector.Normalized() * rawMagnitude;
        anchorToStickVector = rawVector;
    }
    Outputs();
    FollowAndReport();
}

// Divides by maxLimit without the canvas scale, so a full pull gives twice that scale. Only
// outputVector carries outputScale: raw 20 of 40 with outputScale 3 gives an outputMagnitude of 1
// and a vector of length 3.
void MobileJoystick::Outputs() {
    evaluatedConstraint = maxLimit * ScaleFactor();
    normalizedVector = rawVector.Normalized();
    normalizedMagnitude = normalizedVector.Magnitude();
    const Vector2 w =
        maxLimit != 0.0f ? normalizedVector * (rawVector.Magnitude() / maxLimit) * 2.0f : Vector2{};
    outputVector = w * outputScale;
    outputMagnitude = w.Magnitude();
}

void MobileJoystick::FollowAndReport() {
    // normalizedMagnitude is the length of a unit vector, so a slight deflection passes this test
    // too. While tracking, the gap is zero inside the rim, and that is what holds the base still
    // there; Clamp01 stops a long frame from overshooting.
    if (useContinuousMovement && normalizedMagnitude > 0.99f) {
        anchorPoint += (stickPoint - rawVector - anchorPoint) *
                       platform::Mathf::Clamp01(platform::Time::DeltaTime() * continuousMovementSpeed);
    }
    anchorPointDelta = anchorPoint - pastAnchorPoint;
    joystickEvents.WhilePointerTracked().Invoke(
        JoystickData{rawMagnitude, rawVector, normalizedVector, normalizedMagnitude, outputMagnitude,
                     outputVector, anchorPoint + anchorToStickVector, anchorPoint});
    pastAnchorPoint = anchorPoint;
}

// Bypasses Outputs: the output length is outputScale alone, however far the axis is pushed, so an
// axis of 0.5 and one of 1 give the same output.
void MobileJoystick::Keyboard(float x, float y) {
    rawVector = Vector2{x, y} * 40.0f;
    outputVector = rawVector.Normalized() * outputScale;
    outputMagnitude = outputVector.Magnitude();
    anchorToStickVector = rawVector;
    normalizedVector = rawVector.Normalized();
    normalizedMagnitude = normalizedVector.Magnitude();
    FollowAndReport();
}

void MobileJoystick::OnJoystickActivate() {
    const Vector2 p = PointerPosition();
    if (platform::IsFinite(p)) {
        anchorPoint = p;
        pastAnchorPoint = p;
        stickPoint = p;
    }
    joystickEvents.OnActivateJoystick().Invoke();
}

void MobileJoystickArea::OnPointerEnter(const platform::PointerEventData&) {
    if (MobileJoystick* joystick = _mobileJoystick.Get()) joystick->SetEnabled(true);
}

void MobileJoystickArea::OnPointerExit(const platform::PointerEventData&) {
    if (MobileJoystick* joystick = _mobileJoystick.Get()) joystick->SetEnabled(false);
}

void MobileJoystickArea::RemapRefs(const platform::RefMap& map) { map.RemapInPlace(_mobileJoystick); }

void MobileJoystickDisplayer::RemapRefs(const platform::RefMap& map) {
    map.RemapInPlace(displayedJoystick);
    map.RemapInPlace(anchorTransform);
    map.RemapInPlace(stickTransform);
}

void MobileJoystickDisplayer::Start() {
    if (MobileJoystick* joystick = displayedJoystick.Get())
        joystick->WhilePointerTracked().AddListener(
            JoystickEvent::DelegateType::Bind<&MobileJoystickDisplayer::OnTracked>(*this));
}

// Has to bind the same method and object as Start did, so that the joystick drops this listener
// before the displayer is gone.
void MobileJoystickDisplayer::OnDestroy() {
    if (MobileJoystick* joystick = displayedJoystick.Get())
        joystick->WhilePointerTracked().RemoveListener(
            JoystickEvent::DelegateType::Bind<&MobileJoystickDisplayer::OnTracked>(*this));
}

void MobileJoystickDisplayer::OnTracked(const JoystickData& data) {
    if (platform::Transform* anchor = anchorTransform.Get())
        anchor->SetPosition({data.anchorLocation.x, data.anchorLocation.y, 0.0f});
    if (platform::Transform* stick = stickTransform.Get())
        stick->SetPosition({data.stickLocation.x, data.stickLocation.y, 0.0f});
}

}  // namespace varnel
