/*
 * Declares the vending machine's data set, its manifest and its two states, one for when it is
 * free and one for when the player occupies it. All data set values sit in a public authored base,
 * which the states read partly through accessors and partly by field. The ammunition count is
 * among them and changes during play, so it carries over from one state to the other. The states
 * cache pointers on entry and use them until they are entered again.
 */
#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/states/MonoStateComponent.h"
#include "game/abilities/props/OccupiableProps.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/UIComponents.h"

namespace qv {

class PlayerFollow;

struct VendingMachineDataSetAuthored {
    platform::Ref<platform::AnimationDeck> _clipdeck;
    platform::Ref<platform::ClipTransition> _firingAnimation;
    platform::Ref<platform::Template> _sodaCanPrefab;
    platform::Ref<platform::SceneObject> _canvas;
    platform::Ref<platform::SceneObject> _tapVisualObject;
    platform::Ref<platform::SceneObject> _exitButton;
    // One entry is picked at random for each can, giving both its start position and its
    // direction. With an empty list no can is created.
    std::vector<platform::Ref<platform::Transform>> _firingAimTransform;
    // Multiplies the aim point's forward vector. At the default 0 the can gets no push and simply
    // appears at the point.
    float _launchForce = 0.0f;
    // Added to the player's position to give the point the camera rig moves towards.
    platform::Vector3 _occupiedCameraOffset;
    std::vector<platform::Ref<platform::MeshRenderer>> VendingMachineMeshes;
    platform::Ref<platform::Material> OccupiedMaterial;
    platform::Ref<platform::Button> FireButton;
    platform::Ref<platform::SceneObject> HandPrefab;
    // Counted down in place, so copying the data set takes the count of that moment, not the
    // authored one. At the default 0 the machine is not targetable, and a tap releases the player
    // without a throw.
    int SodaCanAmmo = 0;
    // Declared beside the cannon's; nothing reads them.
    platform::Ref<platform::Template> _explosionFx;
    platform::Ref<platform::Transform> _landingTarget;
    float _gravity = 0.0f;
    float _height = 0.0f;
    platform::Vector3 _exhaleDisableNothing;
};

class VendingMachineDataSet : public varnel::MBDataSet<VendingMachineDataSet>,
                              public VendingMachineDataSetAuthored {
  public:
    VendingMachineDataSet() = default;
    VendingMachineDataSet(const VendingMachineDataSet& o) : MBDataSet(o), VendingMachineDataSetAuthored(o) {}
    platform::AnimationDeck* Clipdeck() const { return _clipdeck.Get(); }
    platform::ClipTransition* FiringAnimation() const { return _firingAnimation.Get(); }
    platform::Template* SodaCanPrefab() const { return _sodaCanPrefab.Get(); }
    platform::SceneObject* Canvas() const { return _canvas.Get(); }
    platform::SceneObject* TapVisualObject() const { return _tapVisualObject.Get(); }
    platform::SceneObject* ExitButton() const { return _exitButton.Get(); }
    // Returned by reference to spare a copy of the vector for each can; it is valid as long as the
    // data set is.
    const std::vector<platform::Ref<platform::Transform>>& FiringAimTransform() const {
        return _firingAimTransform;
    }
    float LaunchForce() const { return _launchForce; }
    platform::Vector3 OccupiedCameraOffset() const { return _occupiedCameraOffset; }
};

struct VendingMachineManifestAuthored {
    // The data sets are held by value, so a copied manifest has its own set of starting values,
    // ammunition included.
    VendingMachineDataSet _vendingMachineData;
    AgentConditionData _agentConditionData;
    AgentTargetableDataSet _targetableData;
    AgentTargetingDataSet _targetingData;
    varnel::RodiMovementDataSet _movementData;
    HostAttributes _attributes;
};

class VendingMachineManifest : public platform::Cloneable<VendingMachineManifest, varnel::MBDataSetManifest>,
                               public VendingMachineManifestAuthored {
  public:
    VendingMachineManifest() = default;
    VendingMachineManifest(const VendingMachineManifest& o)
        : Cloneable(o), VendingMachineManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
};

// Targetable only while cans are left.
class VendingNotOccupiedState
    : public platform::Cloneable<VendingNotOccupiedState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;

  private:
    // This class declares no copy constructor, so a copy does take over these pointers. That does
    // no harm as long as OnBBMainEnter sets both before using them.
    AgentTargetableDataSet* _targetableData = nullptr;
    VendingMachineDataSet* _vendingData = nullptr;
};

struct VendingMachineOccupiedStateAuthored {
    // Raised once per can, not once per tap: a full tap raises it four times. It may be left
    // unset.
    platform::Ref<varnel::EventSignalContainer> _fireFeedback;
};

// Occupied: the fire button throws soda cans; the last can releases the player.
class VendingMachineOccupiedState
    : public platform::Cloneable<VendingMachineOccupiedState, varnel::MonoStateComponent>,
      public VendingMachineOccupiedStateAuthored {
  public:
    VendingMachineOccupiedState() = default;
    // Leaves the cached pointers and the player and rig references behind, so a copy must be
    // entered before a tap or an update reaches it.
    VendingMachineOccupiedState(const VendingMachineOccupiedState& o)
        : Cloneable(o), VendingMachineOccupiedStateAuthored(o) {}
    // Throws four cans, or the ones left when fewer are.
    void OnLaunchButtonClicked();
    // Does not test the count itself: callers must make sure it is above 0. From 0 it would drop
    // to -1, miss the comparison with 0 and leave the player unreleased.
    void ThrowSodaCan();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    void Release();

    AgentConditionData* _agentConditionData = nullptr;
    VendingMachineDataSet* _vendingMachineData = nullptr;
    // References looked up on entry and tested at each use, because neither object belongs to the
    // machine.
    platform::InterfaceRef<varnel::IMainBehaviour> _playerMain;
    platform::Ref<PlayerFollow> _playerFollow;
};

}  // namespace qv
