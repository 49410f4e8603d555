/*
 * Runs a set of small scene-presentation components. Some drive themselves once started: the pulse
 * and the flat rotation through Update, the mesh baking through a routine, the eye through a tween
 * whose end starts the next. Others are commands in two steps, where one method fills a list and
 * another acts on it, so the list is as current as its last fill. The sky component reacts to an
 * event, then scrolls the material it kept.
 */
#include "game/shell/presentation/VisualHelpers.h"

#include <unordered_set>

#include "companion/extensions/Vector3Extensions.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/foundation/engine/VTransformExtension.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/common/Yielders.h"
#include "platform/core/RefMap.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

// --- MaterialPulsingBehaviour

void MaterialPulsingBehaviour::Start() {
    _timer.ResetAndBegin(false);
    _defaultColors.clear();
    // Colours are saved by index, so an empty slot gets a placeholder; without it, later materials
    // would be given back the wrong colour.
    for (const auto& material : _materials)
        _defaultColors.push_back(material ? material->GetColor(_materialProperty) : platform::Color());
    _hasStarted = true;
}

void MaterialPulsingBehaviour::Update() {
    _timer.Update();
    if (_timer.IsFinished()) {
        if (_timer.IsForward()) {
            _timer.BeginBackward();
        } else {
            _timer.BeginForward();
        }
    }
    // With a range of 1 to 3 and a timer percentage of 0.25, the factor is 1.5.
    const float factor = platform::Mathf::Lerp(_range.x, _range.y, _timer.Percentage());
    for (const auto& material : _materials)
        if (material) material->SetColor(_materialProperty, _color * factor);
}

void MaterialPulsingBehaviour::OnDestroy() {
    if (!_hasStarted) return;
    for (size_t i = 0; i < _materials.size() && i < _defaultColors.size(); ++i)
        if (_materials[i]) _materials[i]->SetColor(_materialProperty, _defaultColors[i]);
}

// --- QVMaterialOptimizations

void QVMaterialOptimizations::FindAllUniqueMaterials() {
    _materials.clear();
    std::unordered_set<platform::Ref<platform::Material>> seen;
    for (platform::Renderer* renderer : platform::FindObjectsOfType<platform::Renderer>(true)) {
        // The insert succeeds only for a material not met before, so renderers holding A, B and B,
        // C yield A, B, C.
        for (const auto& material : renderer->materials)
            if (material && seen.insert(material).second) _materials.push_back(material);
    }
}

void QVMaterialOptimizations::SetAllMaterialsGPUInstancing() {
    for (const auto& material : _materials)
        if (material) material->enableInstancing = true;
}

// --- SkinnedMeshToMesh

void SkinnedMeshToMesh::Start() { StartRoutine(Refresh()); }

platform::Routine SkinnedMeshToMesh::Refresh() {
    while (GetSceneObject()->ActiveInHierarchy()) {
        if (!_baked) _baked = platform::DataAsset::Create<platform::Mesh>(Name() + " pose");
        if (SkinnedMesh) SkinnedMesh->BakeMesh(*_baked);
        if (VFXGraph) VFXGraph->SetMesh("Mesh", _baked);
        co_await platform::Seconds(RefreshRate);
    }
}

// --- LineRendererInstantiate

void LineRendererInstantiate::CreatePrefab() {
    if (!GOPool || !_prefab) return;
    platform::SceneObject* instance = GOPool->Retrieve(_prefab.Get());
    LevelFlowDataSet* level = QVMainGroups::LevelFlowData();
    if (instance && level) instance->GetTransform().SetParent(level->LevelParentTransform());
}

// --- Rotate2D

void Rotate2D::Update() {
    platform::Transform& transform = *GetTransform();
    // Multiplying on the right turns the object about its own forward axis. The default speed of 2
    // needs 180 updates for a full turn.
    transform.SetLocalRotation(transform.LocalRotation() *
                               platform::Quaternion::AngleAxis(speed, platform::Vector3::forward));
}

// --- PlaceObjectsOnTransforms

void PlaceObjectsOnTransforms::GetTransformsInChildren(platform::Transform& transform) {
    _transforms.clear();
    for (platform::Transform* child : varnel::VTransformExtension::GetFirstChildren(transform))
        _transforms.emplace_back(child);
}

void PlaceObjectsOnTransforms::Place() {
    // Forgets the copies of the previous run without destroying them, so call ClearLastCreated
    // first if they should go.
    _lastCreated.clear();
    for (size_t i = 0; i < _transforms.size(); ++i) {
        platform::Transform* spot = _transforms[i].Get();
        if (!spot) continue;
        platform::SceneObject* original = nullptr;
        if (IsSingle()) {
            original = _placedObject.Get();
        } else if (!_placedObjects.empty()) {
            // The index counts skipped transforms too, so a spot's template depends only on its
            // place in the list. With three templates, transform 4 takes template 1, and an empty
            // entry leaves its spot bare.
            original = _placedObjects[i % _placedObjects.size()].Get();
        }
        if (!original) continue;
        platform::Transform* parent = _parentIsPerTransform ? spot : _parentTransform.Get();
        platform::SceneObject* placed =
            platform::Instantiate(original, spot->Position(), spot->Rotation(), parent);
        _lastCreated.emplace_back(placed);
    }
}

void PlaceObjectsOnTransforms::ClearLastCreated() {
    for (const auto& created : _lastCreated)
        if (created) varnel::KGameObjectExtension::Destroy(created.Get());
    _lastCreated.clear();
}

// --- SetParentForTaggedObjects

void SetParentForTaggedObjects::ScanObjects() {
    _materialObjects.clear();
    for (TagMaterialObject* object : platform::FindObjectsOfType<TagMaterialObject>(true))
        _materialObjects.emplace_back(object);
}

// Acts on the list as ScanObjects or the author left it. Tagged objects that share a parent move
// together, because the parent is what moves.
void SetParentForTaggedObjects::SetParent() {
    if (!_parent) return;
    for (const auto& object : _materialObjects) {
        if (!object) continue;
        platform::Transform& own = *object->GetTransform();
        platform::Transform& moved = own.Parent() ? *own.Parent() : own;
        moved.SetParent(&_parent->GetTransform());
    }
}

// --- RandomRotatingEye

void RandomRotatingEye::Start() { Turn(); }

// The finished tween calls Turn again, so the single call from Start keeps the eye going. The
// delay precedes each turn, the first included: the defaults give a cycle of 0.5 + 0.25 = 0.75.
void RandomRotatingEye::Turn() {
    const platform::Vector3 euler = tavik::Vector3Extensions::WithRandom(
        platform::Vector3::one, -_randomRotateAngle, _randomRotateAngle, true);
    platform::Tweens::LocalRotate(*GetTransform(), euler, _rotateDuration)
        .SetEase(_ease)
        .SetDelay(_idle)
        .OnComplete(platform::Delegate<void()>::Bind<&RandomRotatingEye::Turn>(*this));
}

// --- TestSkyboxMaterial

void TestSkyboxMaterial::OnApplicationPrepare(bool wasPrepared) {
    VizizozApplicationBehaviour::OnApplicationPrepare(wasPrepared);
    if (_rocketLaunchEvent) _rocketLaunchEvent->Register<&TestSkyboxMaterial::ChangeSkybox>(*this);
}

void TestSkyboxMaterial::OnValidDestroy() {
    VizizozApplicationBehaviour::OnValidDestroy();
    // Mirrors the registration in OnApplicationPrepare, so the event keeps no binding to a
    // destroyed object.
    if (_rocketLaunchEvent) _rocketLaunchEvent->Unregister<&TestSkyboxMaterial::ChangeSkybox>(*this);
}

void TestSkyboxMaterial::ChangeSkybox() {
    platform::RenderSettingsData& settings = platform::RenderSettings::Current();
    settings.skybox = SkyBox1;
    settings.fogColor = FogColor;
    settings.fogMode = platform::FogMode::Linear;
    settings.fogEndDistance = FogEnd;
    settings.fogStartDistance = FogStart;
    _skyBoxMat = settings.skybox;
    if (_skyBoxMat) _skyBoxMat->SetFloat(kOffsetProperty, SkyboxStartOffset);
}

void TestSkyboxMaterial::TestScroll() {
    ChangeSkyBoxProperty = true;
    // Matches Offset to the value ChangeSkybox writes to the material, so the scroll sets off from
    // what is shown.
    Offset = SkyboxStartOffset;
    ChangeSkybox();
}

void TestSkyboxMaterial::StartScrollingSkyBox() { StartRoutine(ScrollLater()); }

platform::Routine TestSkyboxMaterial::ScrollLater() {
    co_await Yielders::Get(10.0f);
    ChangeSkyBoxProperty = true;
}

void TestSkyboxMaterial::Update() {
    if (!ChangeSkyBoxProperty) return;
    // Closes a share of the remaining gap each frame, so the scroll slows towards the end. From 0
    // with a share of 0.1, Offset goes to -0.06, then to -0.114.
    Offset = platform::Mathf::Lerp(Offset, kEndOffset, platform::Time::DeltaTime() * ScrollSpeed);
    if (_skyBoxMat) _skyBoxMat->SetFloat(kOffsetProperty, Offset);
}

// _baked needs no remapping: the copy constructor leaves it empty, and the copy creates its own
// mesh on its first refresh.
void SkinnedMeshToMesh::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(SkinnedMesh);
    map.RemapInPlace(VFXGraph);
}

}  // namespace qv
