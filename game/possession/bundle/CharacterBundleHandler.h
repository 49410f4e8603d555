/*
 * Declares the component that turns a character hierarchy into a prepared bundle, keeping its
 * settings and what it remembers between runs in a plain struct it inherits. A run enters through
 * OnRun, and the Create and Update methods are its steps. The inline refreshes read
 * _currentCharAnimator, so that reference has to be current before they are called.
 */
#pragma once

#include <string>

#include "framework/blackboards/EditorObjectContainer.h"
#include "framework/character/PrefabAutomatable.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

// Movement settings carried with a bundle.
struct CharacterMovementSetup {
    float SlopeLimit = 60.0f;
    float StepOffset = 0.45f;
    float PerchOffset = 0.34f;
    float UnperchOffset = 0.0f;
    float PerchAdditionalHeight = 0.4f;
    bool CollideWithTriggers = false;
    float GroundProbingDistance = 0.4f;
};

// Mixes inputs that are set before a run, such as the bundle root and the layer names, with state
// that outlives it, such as _created.
struct CharacterBundleHandlerAuthored {
    platform::Ref<varnel::EditorObjectContainer> _editorObjectContainer;
    platform::Ref<platform::Transform> _mainBundleRoot;
    platform::Ref<platform::Transform> _charRigidbodyParent;
    bool _isPuppetCharacter = false;
    // When set, the ragdoll thighs in the bundle test end a run with neither joints nor rigid
    // bodies.
    bool _removeJoints = false;
    std::string _ragdollTag = "CharacterRagdoll";
    std::string _controllerLayer;
    std::string _ragdollLayer;
    platform::LayerMask _groundMask;
    platform::RigidbodyInterpolation _rigidbodyInterpolation = platform::RigidbodyInterpolation::Interpolate;
    CharacterMovementSetup _characterMovementSetup;
    bool _created = false;
    bool _createdWithPuppet = false;
    platform::Ref<platform::Animator> _currentCharAnimator;
};

// Prepares a character bundle: tags its ragdoll, gives the ragdoll bones their collision parts, and
// sets up the animator object, the body collider and the rigid body; a later run refreshes them.
class CharacterBundleHandler : public platform::Cloneable<CharacterBundleHandler, varnel::PrefabAutomatable>,
                               public CharacterBundleHandlerAuthored {
  public:
    // The body capsule is centred at half this height, 1.85 / 2 = 0.925, so its lower end sits at
    // the body object's origin.
    static constexpr float kBodyHeight = 1.85f;
    static constexpr float kBodyRadius = 0.34f;

    CharacterBundleHandler() = default;
    // Names both bases, because a base left out of a hand-written copy constructor would be
    // default-constructed and lose its values.
    CharacterBundleHandler(const CharacterBundleHandler& o)
        : Cloneable(o), CharacterBundleHandlerAuthored(o) {}

    void CreateFromScratch();
    void RunAutomatablesUnderAnimator();
    void UpdateAnimatorObjectValues(platform::Animator* animator);
    void TagRagdollGameObjects();
    void UpdateCollisionBehaviours();
    void UpdateNonPuppetToCreatedWithPuppet();
    void UpdateCreatedWithPuppetToCreatedWithPuppet() {
        UpdateAnimatorObjectValues(_currentCharAnimator.Get());
    }
    void UpdateNonPuppetToNonPuppet() { UpdateAnimatorObjectValues(_currentCharAnimator.Get()); }
    void UpdateCreatedWithPuppetToNonPuppet() {}
    void CreateRagdoll(platform::Animator*) {}
    void CreatePuppet(platform::Animator*) {}

  protected:
    void OnRun() override;
};

}  // namespace qv
