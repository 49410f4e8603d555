/*
 * Checks what Instantiate does to a template holding several combat components that refer to each
 * other. The template is filled with references, authored values and one piece of run-time state,
 * then copied once. References must lead to the copy's own components, authored values must carry
 * over, and the run-time state must be back at its start. All components sit on the root object,
 * which lets the lookups on the copy go by type alone.
 */
#include <gtest/gtest.h>

#include "framework/combat/ActorStoppers.h"
#include "framework/combat/CameraEffects.h"
#include "framework/combat/DeathStates.h"
#include "framework/combat/MaterialEffects.h"
#include "framework/combat/PercentageDisplays.h"
#include "framework/combat/SpawnActorState.h"
#include "framework/foundation/engine/ParticleListener.h"
#include "framework/mains/MainGroups.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/UIComponents.h"

namespace varnel {
namespace {

using platform::SceneObject;

// A copy of a template carries what was authored, pointing into its own hierarchy, and starts its
// run-time state afresh.
class CombatCopiesTest : public platform::testing::WorldFixture {
  protected:
    // Looks on the copy's root object, so a component put on a child of the template would need
    // another lookup.
    template <class C>
    C* Copied(SceneObject* copy) {
        return copy->GetComponent<C>();
    }
    platform::Template* made = platform::Template::Create("Made");
};

TEST_F(CombatCopiesTest, CopiesPointIntoTheirOwnHierarchyAndStartFresh) {
    SceneObject* root = made->Root();
    auto* group = root->AddComponent<ActorGroup>();
    auto* finalizer = root->AddComponent<FinalizeActorsInActorGroup>();
    // This points at a sibling in the template. A plain pointer copy would leave the copied
    // finalizer acting on the template's group.
    finalizer->_actorGroup = group;
    auto* listener = root->AddComponent<ParticleListener>();
    root->AddComponent<OnParticleStopStopActorState>()->_particleListener = listener;
    auto* renderer = root->AddComponent<platform::MeshRenderer>();
    auto* fill = root->AddComponent<FillMaterialHandler>();
    fill->_renderer = renderer;
    fill->_lerpTo = 3.0f;
    auto* slider = root->AddComponent<platform::Slider>();
    auto* bar = root->AddComponent<FloatPercentageSliderDamageableDisplayState>();
    bar->_foregroundSlider = slider;
    bar->_fadeOutAfterNoChange = true;
    auto* spawner = root->AddComponent<SpawnActorState>();
    spawner->_trySpawnAtEnter = true;
    // The template's spawner is initialized on purpose: only then does an uninitialized copy show
    // that the flag was not carried over.
    spawner->Initialize(nullptr);
    auto* rumble = root->AddComponent<ExplosionCameraRumble>();
    // A transform belongs to the object rather than being an added component, so this covers a
    // second kind of reference.
    rumble->_playerPosition = &root->GetTransform();
    rumble->_maxDistance = 7.0f;

    SceneObject* copy = platform::Instantiate(made);
    EXPECT_EQ(Copied<ActorGroup>(copy), Copied<FinalizeActorsInActorGroup>(copy)->_actorGroup.Get());
    EXPECT_EQ(Copied<ParticleListener>(copy),
              Copied<OnParticleStopStopActorState>(copy)->_particleListener.Get());
    EXPECT_EQ(Copied<platform::MeshRenderer>(copy), Copied<FillMaterialHandler>(copy)->_renderer.Get());
    EXPECT_FLOAT_EQ(3.0f, Copied<FillMaterialHandler>(copy)->_lerpTo);
    auto* copiedBar = Copied<FloatPercentageSliderDamageableDisplayState>(copy);
    EXPECT_EQ(Copied<platform::Slider>(copy), copiedBar->_foregroundSlider.Get());
    EXPECT_TRUE(copiedBar->_fadeOutAfterNoChange);
    auto* copiedSpawner = Copied<SpawnActorState>(copy);
    EXPECT_TRUE(copiedSpawner->_trySpawnAtEnter);
    EXPECT_FALSE(copiedSpawner->IsInitialized()) << "the one-time set-up is the copy's own";
    auto* copiedRumble = Copied<ExplosionCameraRumble>(copy);
    EXPECT_EQ(&copy->GetTransform(), copiedRumble->_playerPosition.Get());
    EXPECT_FLOAT_EQ(7.0f, copiedRumble->_maxDistance);
}

}  // namespace
}  // namespace varnel
