/*
 * Declares the parts of a security camera: its data set, the manifest that installs it, a
 * two-state machine with its states, and a component that aims the model. The components hold no
 * settings of the camera themselves but find the one data set on their main, so a change made
 * through its setters reaches them all. Authored values sit in separate base structs, which the
 * copy constructors pass on, while runtime members start fresh in a copy. The states subscribe to
 * updates on entry and must leave to be unsubscribed.
 */
#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateMachineComponent.h"
#include "framework/states/StateReferences.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/AgentPerceptionData.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"
#include "platform/splines/Spline.h"

namespace qv {

// Plain values set up in content, kept apart so that the data set's copy constructor can copy them
// as one base.
struct SecurityCameraDataSetAuthored {
    platform::Ref<platform::Transform> _moveTransform;
    platform::Ref<platform::SplineContainer> _arclineSpline;
    // Moves the camera along its spline while it searches.
    platform::Ref<platform::SplineController> _splineController;
    // Gets a different pair of materials from the lights below, but switches together with them.
    platform::Ref<platform::MeshRenderer> _cameraLightGround;
    // An empty entry is skipped when the materials change.
    std::vector<platform::Ref<platform::SpriteRenderer>> _cameraLights;
    // The first two materials are shown while searching, the two ending in Detected while a
    // hostile is detected.
    platform::Ref<platform::Material> _cameraLightGroundMaterial;
    platform::Ref<platform::Material> _cameraLightMaterial;
    platform::Ref<platform::Material> _cameraLightGroundMaterialDetected;
    platform::Ref<platform::Material> _cameraLightMaterialDetected;
    // Seconds a hostile must stay in view before the alert.
    float _detectTime = 0.0f;
    // World units around the detected state's object.
    float _alertOthersRange = 0.0f;
    // The model that the rotation component turns; without it or the detector object no turning
    // takes place.
    platform::Ref<platform::SceneObject> _cameraGO;
    // The point the model looks at. Its position is read on each update, so it may move.
    platform::Ref<platform::SceneObject> _detectorGO;
};

// A security camera's model, lights, travel and alert settings.
class SecurityCameraDataSet : public varnel::MBDataSet<SecurityCameraDataSet>,
                              public SecurityCameraDataSetAuthored {
  public:
    SecurityCameraDataSet() = default;
    SecurityCameraDataSet(const SecurityCameraDataSet& o) : MBDataSet(o), SecurityCameraDataSetAuthored(o) {}

    // The getters return plain pointers that can be null when nothing is assigned, so callers
    // check before use.
    platform::Transform* MoveTransform() const { return _moveTransform.Get(); }
    platform::SplineContainer* ArclineSpline() const { return _arclineSpline.Get(); }
    platform::SplineController* SplineController() const { return _splineController.Get(); }
    platform::MeshRenderer* CameraLightGround() const { return _cameraLightGround.Get(); }
    const std::vector<platform::Ref<platform::SpriteRenderer>>& CameraLights() const { return _cameraLights; }
    platform::Material* CameraLightGroundMaterial() const { return _cameraLightGroundMaterial.Get(); }
    platform::Material* CameraLightMaterial() const { return _cameraLightMaterial.Get(); }
    platform::Material* CameraLightGroundMaterialDetected() const {
        return _cameraLightGroundMaterialDetected.Get();
    }
    platform::Material* CameraLightMaterialDetected() const { return _cameraLightMaterialDetected.Get(); }
    float DetectTime() const { return _detectTime; }
    // A wait already running keeps its old end, because the detected state adds this value to the
    // clock when it enters. A change from 2 to 5 seconds during a wait counts from the next one.
    void SetDetectTime(float value) { _detectTime = value; }
    float AlertOthersRange() const { return _alertOthersRange; }
    // Read at the moment of the sweep, so a change counts up to the alert itself.
    void SetAlertOthersRange(float value) { _alertOthersRange = value; }
    platform::SceneObject* CameraGO() const { return _cameraGO.Get(); }
    // Takes effect on the rotation component's next update, which asks for the object again.
    void SetCameraGO(platform::SceneObject* value) { _cameraGO = value; }
    platform::SceneObject* DetectorGO() const { return _detectorGO.Get(); }
    void SetDetectorGO(platform::SceneObject* value) { _detectorGO = value; }

    // Shows the normal or the alarm materials on the lights and the ground cone.
    void ShowLights(bool alarm);
    // Called by the manifest, which owns the data set. A reference to an object or component added
    // to the authored struct has to be added there too.
    void RemapRefs(const platform::RefMap& map);
};

// Both data sets are needed on the main: the first for the look and timing, the second for the
// list that the state machine polls.
struct SecurityCameraManifestAuthored {
    SecurityCameraDataSet _securityCameraData;
    AgentProximityHostileDetectionData _hostileDetectionData;
};

class SecurityCameraManifest : public platform::Cloneable<SecurityCameraManifest, varnel::MBDataSetManifest>,
                               public SecurityCameraManifestAuthored {
  public:
    SecurityCameraManifest() = default;
    SecurityCameraManifest(const SecurityCameraManifest& o)
        : Cloneable(o), SecurityCameraManifestAuthored(o) {}
    // Has to run before the components enter, since they look the data sets up once at that point
    // and do without them if they are absent.
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
    void RemapRefs(const platform::RefMap& map) override;
};

struct QVSecurityCameraBehaviourStateMachineAuthored {
    // The state the machine starts in, as InitialState returns it.
    varnel::StateField _searching;
    varnel::StateField _detected;
};

// Searching while its detector is empty, detected while a hostile is in it.
class QVSecurityCameraBehaviourStateMachine
    : public platform::Cloneable<QVSecurityCameraBehaviourStateMachine, varnel::MoldedStateMachineComponent>,
      public QVSecurityCameraBehaviourStateMachineAuthored {
  public:
    QVSecurityCameraBehaviourStateMachine() = default;
    // Copies the authored states but not the two data pointers, which start as null and are found
    // again when the copy enters on its own main.
    QVSecurityCameraBehaviourStateMachine(const QVSecurityCameraBehaviourStateMachine& o)
        : Cloneable(o), QVSecurityCameraBehaviourStateMachineAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

    // Reads the live list at each call, so the answer can change from one update to the next.
    bool SomethingDetected() const;

  protected:
    void OnBBMainEnter() override;
    varnel::StateField& InitialState() override { return _searching; }
    void OnRequireAddTransitions() override;

  private:
    SecurityCameraDataSet* _securityCameraData = nullptr;
    // Belongs to the main; null before entry or if the main has no such data.
    AgentProximityHostileDetectionData* _proximityHostileData = nullptr;
};

// Travels the spline with the normal lights.
class QVSecurityCameraSearchingState
    : public platform::Cloneable<QVSecurityCameraSearchingState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate() {}

    SecurityCameraDataSet* _securityCameraData = nullptr;
};

struct QVSecurityCameraDetectedStateAuthored {
    // Optional; raised once, right after the enemies have been notified.
    platform::Ref<varnel::EventSignalContainer> _alarmFeedback;
    // Marks a normal enemy.
    platform::Ref<varnel::GenericKey> _normalEnemyTag;
    // Layers searched for enemies to alert; a collider on another layer is not found, whatever its
    // tags.
    platform::LayerMask _layerMask;
};

// Stops with the alarm lights; once a hostile has been watched for the detection time, alerts
// every normal enemy in range, once in the camera's life.
class QVSecurityCameraDetectedState
    : public platform::Cloneable<QVSecurityCameraDetectedState, varnel::MonoStateComponent>,
      public QVSecurityCameraDetectedStateAuthored {
  public:
    QVSecurityCameraDetectedState() = default;
    // The copy begins with _detectedOnce false, so a cloned camera can raise its own alert even if
    // the source already has.
    QVSecurityCameraDetectedState(const QVSecurityCameraDetectedState& o)
        : Cloneable(o), QVSecurityCameraDetectedStateAuthored(o) {}

    // Makes one sweep per call without looking at _detectedOnce; the limit of one alert is kept by
    // OnUpdate.
    void SphereCasting();
    bool DetectedOnce() const { return _detectedOnce; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    SecurityCameraDataSet* _securityCameraData = nullptr;
    // The clock time at which the wait ends, not its length.
    float _detectTime = 0.0f;
    // Set after the sweep and not cleared on leaving or entering, which is what limits the camera
    // to a single alert.
    bool _detectedOnce = false;
};

// Keeps the camera model looking at its detector object while entered.
class QVSecurityCameraRotationHandling
    : public platform::Cloneable<QVSecurityCameraRotationHandling, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    // Turns the model at once to face the detector, with no smoothing between updates.
    void OnUpdate();

    SecurityCameraDataSet* _securityCameraData = nullptr;
};

}  // namespace qv
