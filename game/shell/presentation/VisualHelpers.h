#pragma once

#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/foundation/timing/UpdateTimer.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "game/shell/presentation/TagMaterials.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/VisualEffect.h"
#include "platform/routines/Routine.h"
#include "platform/tweening/Ease.h"

namespace qv {

struct MaterialPulsingBehaviourAuthored {
    MaterialArray _materials;
    varnel::UpdateTimer _timer;
    // The factor at the timer's start and at its end.
    platform::Vector2 _range;
    std::string _materialProperty = "_EmissionColor";
    platform::Color _color;
};

// Swings a colour property of its materials back and forth between two multiples of a colour, and
// gives them back their colours when destroyed.
class MaterialPulsingBehaviour : public platform::Cloneable<MaterialPulsingBehaviour>,
                                 public MaterialPulsingBehaviourAuthored {
  public:
    MaterialPulsingBehaviour() = default;
    MaterialPulsingBehaviour(const MaterialPulsingBehaviour& o)
        : Cloneable(o), MaterialPulsingBehaviourAuthored(o) {}

    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::vector<platform::Color> _defaultColors;
    bool _hasStarted = false;
};

struct QVMaterialOptimizationsAuthored {
    MaterialArray _materials;
};

// Authoring commands over every material the loaded scenes draw with.
class QVMaterialOptimizations : public platform::Cloneable<QVMaterialOptimizations>,
                                public QVMaterialOptimizationsAuthored {
  public:
    QVMaterialOptimizations() = default;
    QVMaterialOptimizations(const QVMaterialOptimizations& o)
        : Cloneable(o), QVMaterialOptimizationsAuthored(o) {}

    // Each distinct shared material of every renderer once, in discovery order.
    void FindAllUniqueMaterials();
    void SetAllMaterialsGPUInstancing();
};

struct SkinnedMeshToMeshAuthored {
    platform::Ref<platform::SkinnedMeshRenderer> SkinnedMesh;
    platform::Ref<platform::VisualEffect> VFXGraph;
    float RefreshRate = 0.0f;
};

// Feeds a visual effect the current pose of a skinned mesh, refreshed every RefreshRate seconds of
// game time while the object stays active.
class SkinnedMeshToMesh : public platform::Cloneable<SkinnedMeshToMesh>, public SkinnedMeshToMeshAuthored {
  public:
    SkinnedMeshToMesh() = default;
    SkinnedMeshToMesh(const SkinnedMeshToMesh& o) : Cloneable(o), SkinnedMeshToMeshAuthored(o) {}

    void Start() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    platform::Routine Refresh();

    // One mesh serves every refresh.
    platform::Ref<platform::Mesh> _baked;
};

struct LineRendererInstantiateAuthored {
    platform::Ref<platform::SceneObject> _prefab;
};

// Places a pooled copy of its template under the level's parent when authored content asks.
class LineRendererInstantiate
    : public platform::Cloneable<LineRendererInstantiate, varnel::VizizozGameModeBehaviour>,
      public LineRendererInstantiateAuthored {
  public:
    LineRendererInstantiate() = default;
    LineRendererInstantiate(const LineRendererInstantiate& o)
        : Cloneable(o), LineRendererInstantiateAuthored(o) {}

    void CreatePrefab();
};

struct Rotate2DAuthored {
    // Degrees per frame, not per second.
    float speed = 2.0f;
};

class Rotate2D : public platform::Cloneable<Rotate2D>, public Rotate2DAuthored {
  public:
    Rotate2D() = default;
    Rotate2D(const Rotate2D& o) : Cloneable(o), Rotate2DAuthored(o) {}

    void Update() override;
};

using TransformRefs = std::vector<platform::Ref<platform::Transform>>;

struct PlaceObjectsOnTransformsAuthored {
    enum class ObjectMode { Single = 0, Multiple = 1 };

    ObjectMode _mode = ObjectMode::Single;
    platform::Ref<platform::SceneObject> _placedObject;
    std::vector<platform::Ref<platform::SceneObject>> _placedObjects;
    bool _parentIsPerTransform = false;
    platform::Ref<platform::Transform> _parentTransform;
    TransformRefs _transforms;
};

// Authoring commands that place copies of templates on a list of transforms.
class PlaceObjectsOnTransforms : public platform::Cloneable<PlaceObjectsOnTransforms>,
                                 public PlaceObjectsOnTransformsAuthored {
  public:
    PlaceObjectsOnTransforms() = default;
    PlaceObjectsOnTransforms(const PlaceObjectsOnTransforms& o)
        : Cloneable(o), PlaceObjectsOnTransformsAuthored(o) {}

    bool IsSingle() const { return _mode == ObjectMode::Single; }
    bool IsMultiple() const { return _mode == ObjectMode::Multiple; }

    void GetTransformsInChildren(platform::Transform& transform);
    // Multiple mode cycles through the templates: transform i takes template i mod count.
    void Place();
    void ClearLastCreated();
    const std::vector<platform::Ref<platform::SceneObject>>& LastCreated() const { return _lastCreated; }

  private:
    std::vector<platform::Ref<platform::SceneObject>> _lastCreated;
};

struct SetParentForTaggedObjectsAuthored {
    platform::Ref<platform::SceneObject> _parent;
    std::vector<platform::Ref<TagMaterialObject>> _materialObjects;
};

// Authoring commands that gather the tagged-material objects under one parent.
class SetParentForTaggedObjects : public platform::Cloneable<SetParentForTaggedObjects>,
                                  public SetParentForTaggedObjectsAuthored {
  public:
    SetParentForTaggedObjects() = default;
    SetParentForTaggedObjects(const SetParentForTaggedObjects& o)
        : Cloneable(o), SetParentForTaggedObjectsAuthored(o) {}

    void ScanObjects();
    // Moves each object's parent under _parent, or the object itself when it has none.
    void SetParent();
};

struct RandomRotatingEyeAuthored {
    float _randomRotateAngle = 30.0f;
    float _rotateDuration = 0.25f;
    float _idle = 0.5f;
    platform::Ease _ease = platform::Ease::Linear;
};

// Looks about: after each idle pause it turns to a new random rotation within the angle.
class RandomRotatingEye : public platform::Cloneable<RandomRotatingEye>, public RandomRotatingEyeAuthored {
  public:
    RandomRotatingEye() = default;
    RandomRotatingEye(const RandomRotatingEye& o) : Cloneable(o), RandomRotatingEyeAuthored(o) {}

    void Start() override;
    void Turn();
};

struct TestSkyboxMaterialAuthored {
    platform::Ref<platform::Material> SkyBox1;
    platform::Color FogColor;
    float FogEnd = 0.0f;
    float FogStart = 0.0f;
    float SkyboxStartOffset = 0.0f;
    float ScrollSpeed = 0.0f;
    platform::Ref<varnel::EventSignalContainer> _rocketLaunchEvent;
};

// Changes the sky and fog when the rocket launches, and scrolls the sky towards its end offset.
class TestSkyboxMaterial
    : public platform::Cloneable<TestSkyboxMaterial, varnel::VizizozApplicationBehaviour>,
      public TestSkyboxMaterialAuthored {
  public:
    static constexpr const char* kOffsetProperty = "_SkyboxOffset";
    static constexpr float kEndOffset = -0.6f;

    TestSkyboxMaterial() = default;
    TestSkyboxMaterial(const TestSkyboxMaterial& o) : Cloneable(o), TestSkyboxMaterialAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void ChangeSkybox();
    void TestScroll();
    void StartScrollingSkyBox();
    void Update() override;

    bool ChangeSkyBoxProperty = false;
    float Offset = 0.0f;

  protected:
    void OnValidDestroy() override;

  private:
    platform::Routine ScrollLater();

    platform::Ref<platform::Material> _skyBoxMat;
};

}  // namespace qv
