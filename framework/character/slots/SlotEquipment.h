#pragma once

#include <vector>

#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/TransformKey.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/rendering/Renderer.h"

namespace platform {
class RefMap;
}

namespace varnel {

class MainBehaviour;

struct BoundSkinnedMeshAuthored {
    // The imported model whose skinned meshes name the bones.
    platform::Ref<platform::SceneObject> _skinnedMeshFBX;
    platform::Ref<platform::SkinnedMeshRenderer> _skinnedMesh;
};

// A skinned mesh of equipment that takes the bones of the character's rig by name.
class BoundSkinnedMesh : public platform::Cloneable<BoundSkinnedMesh>, public BoundSkinnedMeshAuthored {
  public:
    BoundSkinnedMesh() = default;
    BoundSkinnedMesh(const BoundSkinnedMesh& o) : Cloneable(o), BoundSkinnedMeshAuthored(o) {}

    platform::SkinnedMeshRenderer* SkinnedMesh() const { return _skinnedMesh.Get(); }
    void FindMeshes();
    // Bones below the nearest animator of this object or its ancestors; a name the rig lacks leaves
    // its bone empty.
    void BindToAnimatorInHierarchy();
    platform::Event<>& onBind() { return _onBind; }
    void RemapRefs(const platform::RefMap& map) override;

  private:
    platform::Event<> _onBind;
};

struct BoneSlottedNonSkinnedMeshAuthored {
    platform::Ref<MainBehaviour> _selfMain;
    platform::Ref<TransformKey> _transformKey;
    std::vector<platform::Ref<platform::Renderer>> _renderers;
};

// A rigid piece of equipment that rides on one named bone of the character.
class BoneSlottedNonSkinnedMesh : public platform::Cloneable<BoneSlottedNonSkinnedMesh>,
                                  public BoneSlottedNonSkinnedMeshAuthored {
  public:
    BoneSlottedNonSkinnedMesh() = default;
    BoneSlottedNonSkinnedMesh(const BoneSlottedNonSkinnedMesh& o)
        : Cloneable(o), BoneSlottedNonSkinnedMeshAuthored(o) {}

    const std::vector<platform::Ref<platform::Renderer>>& Renderers() const { return _renderers; }
    void FindRenderersInChildren();
    // A missing bone is logged and leaves the piece at the scene root.
    void BindToTransformInMainHierarchy();
    void RemapRefs(const platform::RefMap& map) override;
};

struct RodiSlotEquipmentAuthored {
    platform::Ref<MainBehaviour> _selfMain;
    std::vector<platform::Ref<BoundSkinnedMesh>> _boundSkinnedMeshes;
    std::vector<platform::Ref<BoneSlottedNonSkinnedMesh>> _slottedNonSkinnedMeshes;
};

// Equipment as a main of its own: slotting parents it under the character's animator, binds its
// meshes, occupies its body slots and lists its renderers with the character's.
class RodiSlotEquipment : public platform::Cloneable<RodiSlotEquipment>, public RodiSlotEquipmentAuthored {
  public:
    RodiSlotEquipment() = default;
    RodiSlotEquipment(const RodiSlotEquipment& o) : Cloneable(o), RodiSlotEquipmentAuthored(o) {}

    void Slot(MainBehaviour& characterMain);
    void Unslot(MainBehaviour& characterMain);
    // With the nearest main above the equipment as the character.
    void SlotInHierarchy();
    // Outside play the equipment's object is destroyed after unslotting.
    void UnslotInHierarchy();
    void FindMeshesInChildren();
    // Content preparation: the main on the same object, and the mesh lists.
    void OnValidate();
    void RemapRefs(const platform::RefMap& map) override;

  private:
    // Parents and binds; the renderers of the pieces.
    std::vector<platform::Ref<platform::Renderer>> AttachAndBind(MainBehaviour& characterMain);
};

struct SkinnedMeshBinderAuthored {
    platform::Ref<platform::SceneObject> _boundMesh;
    platform::Ref<platform::Template> _skinnedMeshObject;
    platform::Ref<platform::Transform> _hipsTransform;
    platform::Ref<platform::SceneObject> _rigGameObject;
};

// Creates a skinned mesh on a rig and gives it the rig's bones by name.
class SkinnedMeshBinder : public platform::Cloneable<SkinnedMeshBinder>, public SkinnedMeshBinderAuthored {
  public:
    SkinnedMeshBinder() = default;
    SkinnedMeshBinder(const SkinnedMeshBinder& o) : Cloneable(o), SkinnedMeshBinderAuthored(o) {}

    // Outside play there is no instance to bind, and nothing happens.
    platform::SkinnedMeshRenderer* BindFromPrefab();
    void RemapRefs(const platform::RefMap& map) override;
};

// What is equipped and what moves with it.
struct EquipArgs {
    platform::Ref<platform::SceneObject> EquippedGameObject;
    platform::Ref<platform::SceneObject> EquippedMovable;
};
struct UnequipArgs {
    platform::Ref<platform::SceneObject> EquippedGameObject;
    platform::Ref<platform::SceneObject> EquippedMovable;
};

// A holder of equipment, such as a hand.
class IEquipHandler {
  public:
    PLATFORM_INTERFACE(IEquipHandler);
    virtual ~IEquipHandler() = default;
    virtual platform::Event<const EquipArgs&>& onEquip() = 0;
    virtual platform::Event<const UnequipArgs&>& onUnequip() = 0;
    virtual void SetCurrentEquipped(platform::SceneObject* equipped) = 0;
};

class IEquipHandlerCVK : public CustomVariableKey<platform::InterfaceRef<IEquipHandler>> {};

}  // namespace varnel
