#include "app/LevelProps.h"

#include "app/ContentAssets.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/detection/contacts/TriggerDetectors.h"
#include "framework/foundation/pools/GeneralScriptableObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/states/composites/CompositeStates.h"
#include "framework/variables/EngineKeys.h"
#include "game/abilities/DamageAppliers.h"
#include "game/abilities/level/SecurityCamera.h"
#include "game/abilities/props/VendingMachine.h"
#include "game/abilities/ranged/CloseAbilities.h"
#include "game/content/AbilityTemplates.h"
#include "game/content/TwoAgentsScene.h"
#include "game/possession/perception/AgentPerceptionStates.h"
#include "game/shell/startup/QVMain.h"
#include "platform/core/Boxed.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"
#include "platform/splines/Spline.h"

namespace qvplay::level {

namespace {

constexpr float kCameraHeight = 3.0f;

platform::Material* Material(const std::string& name) { return OfLevel<platform::Material>(name); }

// The camera's lights and the cone on the ground, in their normal and alarm looks.
void Lights(qv::SecurityCameraDataSet& data, SceneObject& model, SceneObject& ground) {
    data._cameraLights = {On<platform::SpriteRenderer>(model, "Camera Light")};
    data._cameraLightGround = ground.AddComponent<platform::MeshRenderer>();
    data._cameraLightMaterial = Material("Camera Light");
    data._cameraLightMaterialDetected = Material("Camera Light Alarm");
    data._cameraLightGroundMaterial = Material("Camera Cone");
    data._cameraLightGroundMaterialDetected = Material("Camera Cone Alarm");
}

}  // namespace

qv::QVMain* SecurityCamera(Vector3 at, const CameraWatch& watch) {
    auto* object = SceneObject::Create("Security Camera");
    object->SetActive(false);
    object->GetTransform().SetPosition(at);
    auto* main = object->AddComponent<qv::QVMain>();
    main->_useDataSets = true;
    main->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
    auto* manifest = object->AddComponent<qv::SecurityCameraManifest>();
    qv::SecurityCameraDataSet& data = manifest->_securityCameraData;

    // The carriage travels the sweep there and back, carrying the camera and the ground it watches.
    auto* track = On<platform::SplineContainer>(*object, "Camera Track");
    track->GetSpline().SetKnots({{}, watch.sweep, {}});
    SceneObject* carriage = SceneObject::Create("Camera Carriage", &object->GetTransform());
    auto* travel = carriage->AddComponent<platform::SplineController>();
    travel->_spline = track;
    travel->_speed = watch.speed;
    travel->_playOnStart = false;
    // Hung behind the ground it watches, so it looks down at it at a slant.
    SceneObject* model = SceneObject::Create("Camera Model", &carriage->GetTransform());
    model->GetTransform().SetLocalPosition({0, kCameraHeight, -1});
    SceneObject* ground = SceneObject::Create("Watched Ground", &carriage->GetTransform());
    ground->GetTransform().SetLocalPosition({0, 0.5f, 0});
    auto* zone = ground->AddComponent<platform::BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetSize({watch.view, 1, watch.view});
    manifest->_hostileDetectionData._triggerDetector = ground->AddComponent<varnel::TriggerDetector>();
    // The player's body, and a host's once the player rides it, carry the engine tag "Player".
    manifest->_hostileDetectionData._hostileTags = {"Player"};
    data._moveTransform = &carriage->GetTransform();
    data._arclineSpline = track;
    data._splineController = travel;
    data._detectTime = watch.detectTime;
    data._alertOthersRange = watch.alertRange;
    data._cameraGO = model;
    data._detectorGO = ground;
    Lights(data, *model, *ground);

    SceneObject* running = Together(*object, "Camera Running");
    running->AddComponent<qv::AgentProximityDetectionState>();
    running->AddComponent<qv::QVSecurityCameraRotationHandling>();
    auto* machine = running->AddComponent<qv::QVSecurityCameraBehaviourStateMachine>();
    machine->_searching.MonoState = On<qv::QVSecurityCameraSearchingState>(*carriage, "Searching");
    // On the carriage, so the alarm reaches round the ground watched at the time.
    auto* detected = On<qv::QVSecurityCameraDetectedState>(*carriage, "Detected");
    detected->_normalEnemyTag =
        OfLevel<varnel::GenericKey>("normal enemy tag", [] { return Key("NormalEnemy"); });
    detected->_layerMask = platform::LayerMask(1 << qv::kBodyLayer);
    machine->_detected.MonoState = detected;
    auto* multi = running->GetComponent<varnel::GameObjectMultiState>();
    main->_running = multi;
    object->SetActive(true);
    multi->Initialize(Parts().pool);
    main->InitializeIfNot();
    return main;
}

namespace {

constexpr float kCanSpeed = 8.0f;
constexpr float kCanLife = 2.0f;

// A pooled soda can: it flies straight, and hits the living agents it passes through in the name
// of the machine that threw it, until it goes back to the pool.
platform::Template* SodaCan(const std::string& name) {
    return qv::PooledStateTemplate<qv::ExplosionManifest, qv::QVDoDamageOnCollisionState>(
        name + " Can", [](qv::ExplosionManifest&, qv::QVDoDamageOnCollisionState& hit) {
            SceneObject* can = hit.GetSceneObject();
            can->AddComponent<platform::Rigidbody>()->SetUseGravity(false);
            auto* sphere = can->AddComponent<platform::SphereCollider>();
            sphere->SetIsTrigger(true);
            sphere->SetRadius(0.2f);
            hit._detector = can->AddComponent<varnel::TriggerDetector>();
            hit._physicalHitEvent = Parts().hit;
            hit._autoStop = true;
            hit._autoStopDelay = kCanLife;
        });
}

}  // namespace

PooledAgent* VendingMachine(const std::string& name, Vector3 at, Vector3 facing, int cans) {
    LevelParts& parts = Parts();
    auto* object = SceneObject::Create(name);
    object->SetActive(false);
    // The player's senses take what carries the engine tag "Enemy".
    object->SetTag("Enemy");
    object->SetLayer(qv::kBodyLayer);
    object->GetTransform().SetPosition(at);
    object->GetTransform().SetRotation(platform::Quaternion::LookRotation(facing));
    object->AddComponent<platform::BoxCollider>()->SetSize({1, 1, 1});
    auto* board = object->AddComponent<varnel::ConfigurableBlackboard>();
    auto* main = object->AddComponent<PooledAgent>();
    main->pool = parts.scene->keeper;
    main->_useDataSets = true;
    main->_blackboard = board;
    auto* manifest = object->AddComponent<qv::VendingMachineManifest>();
    manifest->_movementData._moveTransform = &object->GetTransform();
    manifest->_attributes._healthData.CopyAllFrom({100.0f, 100.0f, 0.0f});
    manifest->_attributes._power.CopyAllFrom({3.0f, 10.0f, 0.0f});
    qv::VendingMachineDataSet& data = manifest->_vendingMachineData;
    data._sodaCanPrefab = OfLevel<platform::Template>(name + " Can", [&name] { return SodaCan(name); });
    data._canvas = SceneObject::Create(name + " Canvas", &object->GetTransform());
    data.FireButton = parts.skillButton;
    data.SodaCanAmmo = cans;
    // Two slots side by side in front; the cans leave along the machine's forward.
    for (float x : {-0.25f, 0.25f}) {
        SceneObject* slot = SceneObject::Create(name + " Slot", &object->GetTransform());
        slot->GetTransform().SetLocalPosition({x, 0, 0.8f});
        data._firingAimTransform.emplace_back(&slot->GetTransform());
    }
    // The throw's force acts over one physics step.
    data._launchForce = kCanSpeed / platform::Time::FixedDeltaTime();

    auto* machine = object->AddComponent<qv::OccupiableStateMachine>();
    machine->_notOccupied.MonoState = On<qv::VendingNotOccupiedState>(*object, name + " Waiting");
    machine->_occupied.MonoState = On<qv::VendingMachineOccupiedState>(*object, name + " Occupied");
    main->_running = machine;
    object->SetActive(true);
    machine->Initialize(parts.pool);
    // The inhale flies the creature to its middle spine, here its own position.
    board->SetValueOrCreateNewAndSet(
        *Keys().spine, platform::Boxed(platform::Ref<platform::Transform>(&object->GetTransform())));
    main->InitializeIfNot();
    main->BeginIfNot();
    return main;
}

}  // namespace qvplay::level
