#pragma once

#include <string>
#include <vector>

#include "framework/variables/EngineKeys.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"

namespace varnel {
class IVariableBlackboard;
}

namespace qv {

// A named pivot of the model, published on the agent's blackboard under its key.
struct PivotSetup {
    platform::Ref<varnel::TransformCVK> PivotCVK;
    platform::Ref<platform::Transform> Pivot;
};

// The lists the authoring tools fill from the model's hierarchy are authored like the rest.
struct QVHumanoidCharacterAuthored {
    std::vector<PivotSetup> _pivotSetups;
    bool _ragdollCreated = false;
    std::vector<platform::Ref<platform::Rigidbody>> _rigidbodies;
    std::vector<platform::Ref<platform::Collider>> _colliders;
    std::vector<platform::Ref<platform::Renderer>> _renderers;
    platform::Ref<platform::AnimationDeck> _clipdeckComponent;
    platform::Ref<platform::Animator> _animator;
};

// The rig of a character model on its root: animator, animation component, renderers, the ragdoll
// bodies and colliders, and the pivots it publishes.
class QVHumanoidCharacter : public platform::Cloneable<QVHumanoidCharacter>,
                            public QVHumanoidCharacterAuthored {
  public:
    using RendererList = std::vector<platform::Ref<platform::Renderer>>;
    using MaterialList = std::vector<platform::Ref<platform::Material>>;

    QVHumanoidCharacter() = default;
    QVHumanoidCharacter(const QVHumanoidCharacter& o) : Cloneable(o), QVHumanoidCharacterAuthored(o) {}

    const std::vector<platform::Ref<platform::Rigidbody>>& Rigidbodies() const { return _rigidbodies; }
    const std::vector<platform::Ref<platform::Collider>>& Colliders() const { return _colliders; }
    const RendererList& Renderers() const { return _renderers; }
    platform::AnimationDeck* ClipdeckComponent() const { return _clipdeckComponent.Get(); }
    platform::Animator* Animator() const { return _animator.Get(); }

    // Renderers whose tag definers carry the tag, in list order, each once.
    RendererList GetRenderersWithTag(const std::string& tag) const;
    platform::Renderer* GetFirstRendererWithTag(const std::string& tag) const;
    void SetMaterials(const std::string& tag, const MaterialList& materials) const;
    void SetPivotsToBlackboard(varnel::IVariableBlackboard& blackboard) const;
    // Bodies go dynamic and colliders solid and on.
    void DoRagdoll() const;

    // Set-up by the authoring tools on a model.
    void UpdateCharacter();
    void FindReferences();
    void GetPivotsByCVKNames();
    void CreateRagdoll();
    void FindRigidbodies();
    void ConfigureRigidbodies() const;
    void FindColliders();
    void ConfigureColliders() const;
    void FindRenderers();
    void ConfigureRenderers() const;

    void RemapRefs(const platform::RefMap& map) override;
};

}  // namespace qv
