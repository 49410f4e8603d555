/*
 * Drives the player and boss health bars with real attribute changes and checks what they draw,
 * frame by frame. A test puts a character in a group, builds a bar by hand and starts it through
 * the game-mode callbacks. It then changes the character's health and steps time in tenths of a
 * second. The expected values follow from the number of tenths passed, so adding or removing a
 * step shifts the later checks.
 */
#include <gtest/gtest.h>

#include "game/common/HealthBars.h"
#include "game/shell/tests/AttributeManifest.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/animation/Animator.h"
#include "platform/objects/Objects.h"
#include "platform/rendering/Renderer.h"

namespace qv {
namespace {

using platform::Image;
using platform::SceneObject;
using varnel::RodiNumericAttributeDataSet;

class HealthBarsTest : public testing::LevelFlowWorld {
  protected:
    // A main in `group` with "Health" at 100 of 100.
    QVMain* Character(const char* name, const char* group) {
        QVMain* main = testing::MainWithAttributes(
            name, [](testing::AttributeManifest& m) { m.Set("Health", 100, 100); });
        // Group membership is the only link the tests make between a character and a bar; no bar
        // is handed its main.
        Group(group).Add(*main);
        return main;
    }
    // Returns the character's own data set by reference, so SetCurrent on the result is the hit or
    // heal that the bars react to.
    static RodiNumericAttributeDataSet& Health(QVMain* main) {
        return main->GetDataSet<RodiNumericAttributeDataSet>("Health");
    }
    static Image* MakeImage(SceneObject* parent, const char* name) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetParent(&parent->GetTransform());
        return object->AddComponent<Image>();
    }
    // Builds the bar with separate trail, fill and frame images. The fill gets its own material so
    // that a test can read back the values the bar writes to it.
    HealthBar* PlayerBar(float fadeOut) {
        SceneObject* object = SceneObject::Create("HealthBar");
        object->AddComponent<platform::RectTransform>();
        HealthBar* bar = object->AddComponent<HealthBar>();
        bar->HealthGK = Key("Health");
        bar->offset = {0, 2, 0};
        bar->timeToFadeOut = fadeOut;
        bar->dmgFillImage = MakeImage(object, "Trail");
        bar->healthFillImage = MakeImage(object, "Fill");
        bar->backBorderImage = MakeImage(object, "Frame");
        bar->healthFillImage->material = platform::DataAsset::Create<platform::Material>("Segments");
        return bar;
    }
    // Runs the two callbacks in the order initialize, then start.
    static void Begin(varnel::VizizozGameModeBehaviour& behaviour) {
        behaviour.OnGameModeInitialize(false);
        behaviour.OnGameModeStart(false);
    }
    // Sums three opacities to tell the states apart: 3 is fully shown, 2 is with the trail gone, 0
    // is hidden.
    static float Alphas(const HealthBar& bar) {
        return bar.backBorderImage->color.a + bar.dmgFillImage->color.a + bar.healthFillImage->color.a;
    }
    // Frames of 0.1 s.
    void Tenths(int frames) { Step(frames, 0.1f); }
};

TEST_F(HealthBarsTest, AHitShowsTheSegmentsDrainsTheTrailAtItsRateAndFadesTheBarOut) {
    QVMain* player = Character("Player", "Players");
    HealthBar* bar = PlayerBar(2.0f);
    Tenths(1);
    Begin(*bar);
    platform::Material& segments = *bar->healthFillImage->material;
    EXPECT_FLOAT_EQ(1.0f, segments.GetFloat("_Percent"));
    EXPECT_FLOAT_EQ(100.0f, segments.GetFloat("_Steps"));

    // Starts from partial opacity, a sum of 0.75, so that the 3.0 below proves the hit itself
    // restored all three images.
    for (Image* image : {bar->backBorderImage.Get(), bar->dmgFillImage.Get(), bar->healthFillImage.Get()})
        image->color.a = 0.25f;
    Health(player).SetCurrent(60);
    // No frame has run since the hit, so the fill and the opacity must change within SetCurrent.
    EXPECT_FLOAT_EQ(0.6f, segments.GetFloat("_Percent"));
    EXPECT_FLOAT_EQ(0.6f, bar->HealthFillAmount());
    EXPECT_FLOAT_EQ(3.0f, Alphas(*bar));
    Tenths(5);
    // The trail has 0.4 to drop, from 1.0 to 0.6. After these five frames it has covered 0.6 of
    // that, leaving 0.76, and it is still fully opaque.
    EXPECT_NEAR(1.0f - 0.4f * 0.6f, bar->dmgFillImage->fillAmount, 1e-4f);
    EXPECT_FLOAT_EQ(1.0f, bar->dmgFillImage->color.a);
    Tenths(5);
    EXPECT_LE(bar->dmgFillImage->fillAmount, 0.6f + 1e-4f);
    EXPECT_FLOAT_EQ(0.0f, bar->dmgFillImage->color.a);
    // The trail has caught up and vanished, while the frame and the fill still count 1 each.
    EXPECT_FLOAT_EQ(2.0f, Alphas(*bar));
    // Brings the time since the hit to 2 s, the fade-out time given to this bar.
    Tenths(10);
    EXPECT_FLOAT_EQ(0.0f, Alphas(*bar));
}

TEST_F(HealthBarsTest, HealingLeavesTheTrailAndASecondChangeRestartsTheFadeDelay) {
    QVMain* player = Character("Player", "Players");
    HealthBar* bar = PlayerBar(1.0f);
    Tenths(1);
    Begin(*bar);
    // Puts the trail below the new health of 0.8, the situation after healing, so there is nothing
    // to drain and it must stay at 0.5.
    bar->dmgFillImage->fillAmount = 0.5f;
    Health(player).SetCurrent(80);
    Tenths(3);
    EXPECT_FLOAT_EQ(0.5f, bar->dmgFillImage->fillAmount);
    Tenths(5);
    Health(player).SetCurrent(90);
    // Now 1.5 s after the first change but 0.7 s after the second. With a delay of 1 s the bar is
    // still shown only because the second change restarted it.
    Tenths(7);
    EXPECT_FLOAT_EQ(3.0f, Alphas(*bar));
    // Reaches 1.1 s after the second change, past the delay.
    Tenths(4);
    EXPECT_FLOAT_EQ(0.0f, Alphas(*bar));
    EXPECT_FLOAT_EQ(0.9f, bar->healthFillImage->material->GetFloat("_Percent"));
}

TEST_F(HealthBarsTest, TheBarHangsAboveThePlayerFacingTheCameraAndStopsWithThePlayerOrTheGameMode) {
    QVMain* player = Character("Player", "Players");
    player->GetTransform()->SetPosition({3, 0, 1});
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->SetTag(platform::Camera::kMainCameraTag);
    cameraObject->AddComponent<platform::Camera>();
    // Turned away from the default direction, so a bar that ignored the camera would fail the
    // facing check.
    cameraObject->GetTransform().SetEulerAngles({0, 90, 0});
    HealthBar* bar = PlayerBar(1.0f);
    Begin(*bar);
    Tenths(1);
    // Player position (3, 0, 1) plus the offset (0, 2, 0).
    EXPECT_EQ(platform::Vector3(3, 2, 1), bar->GetTransform()->LocalPosition());
    EXPECT_EQ(cameraObject->GetTransform().Forward(), bar->GetTransform()->Forward());

    // After the end callback neither the move nor the hit may reach the bar: it keeps its old
    // place, and its fill stays at 1.0 although health is 10 of 100.
    bar->OnGameModeEnd(false);
    player->GetTransform()->SetPosition({5, 0, 5});
    Health(player).SetCurrent(10);
    Tenths(1);
    EXPECT_EQ(platform::Vector3(3, 2, 1), bar->GetTransform()->LocalPosition());
    EXPECT_FLOAT_EQ(1.0f, bar->HealthFillAmount());

    bar->OnGameModeStart(false);
    platform::Destroy(player->GetSceneObject());
    Tenths(2);
    // The restarted bar took the moved player's position plus the offset, (5, 2, 5), and keeps it
    // for two frames after the player is destroyed.
    EXPECT_EQ(platform::Vector3(5, 2, 5), bar->GetTransform()->LocalPosition());
}

TEST_F(HealthBarsTest, TheBossBarEasesDownTriggersTheDamageAnimationOnceAndHidesWhenNearlyEmpty) {
    QVMain* boss = Character("Boss", "Bosses");
    SceneObject* object = SceneObject::Create("BossBar");
    BossHealthBar* bar = object->AddComponent<BossHealthBar>();
    bar->HealthGK = Key("Health");
    bar->healthFillImage = MakeImage(object, "Fill");
    bar->backBorderImage = MakeImage(object, "Frame");
    bar->CircleImg = SceneObject::Create("Circle");
    bar->Anim = object->AddComponent<platform::Animator>();
    bar->TakeDamageAnim = true;
    bar->UpdateBossHealthGUI();  // before game-mode start: no health to read
    Tenths(1);
    EXPECT_FLOAT_EQ(1.0f, bar->healthFillImage->fillAmount);

    bar->OnGameModeStart(false);
    Health(boss).SetCurrent(50);
    EXPECT_TRUE(bar->Anim->IsTriggerSet("TakeDamage"));
    // Cleared by hand so that a second trigger from the next hit would be visible.
    bar->Anim->ResetTrigger("TakeDamage");
    // Each update closes a fifth of the remaining gap. The hit itself makes the first update: the
    // gap is 0.5, so the fill goes from 1.0 to 0.9.
    EXPECT_NEAR(1.0f - 0.5f * 0.2f, bar->healthFillImage->fillAmount, 1e-5f);
    Tenths(1);
    // The next frame cuts the gap of 0.4 to 0.32, which gives 0.82.
    EXPECT_NEAR(0.5f + 0.5f * 0.8f * 0.8f, bar->healthFillImage->fillAmount, 1e-5f);
    Health(boss).SetCurrent(40);
    EXPECT_FALSE(bar->Anim->IsTriggerSet("TakeDamage"));
    // Enough frames for the shrinking gap to fall below float precision at 0.4.
    Tenths(200);
    EXPECT_FLOAT_EQ(0.4f, bar->healthFillImage->fillAmount);
    EXPECT_TRUE(bar->CircleImg->ActiveSelf());

    Health(boss).SetCurrent(0);
    // Easing by a fraction only creeps towards zero, so the test allows many frames before it
    // expects the images and the circle to be hidden.
    Tenths(200);
    EXPECT_FALSE(bar->healthFillImage->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(bar->backBorderImage->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(bar->CircleImg->ActiveSelf());
}

TEST_F(HealthBarsTest, TheBossBarAppearsAfterItsDelayAndItsIntroAnimatorStopsLater) {
    SceneObject* barObject = SceneObject::Create("BossBarRoot");
    platform::Animator* intro = barObject->AddComponent<platform::Animator>();
    barObject->SetActive(false);
    // Lives on its own object, because the bar's object starts inactive and has to be switched on
    // from outside.
    EnableBossHealthBar* enabler = SceneObject::Create("Enabler")->AddComponent<EnableBossHealthBar>();
    enabler->_healthBar = barObject;
    enabler->_delay = 0.5f;
    enabler->OnGameModeStart(false);
    Tenths(4);
    EXPECT_FALSE(barObject->ActiveSelf());
    // The fifth tenth completes the 0.5 s delay.
    Tenths(1);
    EXPECT_TRUE(barObject->ActiveSelf());
    Tenths(8);
    EXPECT_TRUE(intro->Enabled());
    // The animator is still on 1.3 s after the start and off at 1.4 s, nine tenths after the bar
    // appeared.
    Tenths(1);
    EXPECT_FALSE(intro->Enabled());
}

TEST_F(HealthBarsTest, ACloneOfABarCarriesItsSettingsAndNoneOfItsState) {
    Character("Player", "Players");
    HealthBar* bar = PlayerBar(3.0f);
    // Gives the original some running state, a fill of 1, so that the clone's fill of 0 shows the
    // state was not copied.
    Begin(*bar);
    SceneObject* copy = platform::Instantiate(bar->GetSceneObject());
    const HealthBar* cloned = copy->GetComponent<HealthBar>();
    EXPECT_EQ(bar->HealthGK.Get(), cloned->HealthGK.Get());
    EXPECT_EQ(bar->offset, cloned->offset);
    EXPECT_FLOAT_EQ(3.0f, cloned->timeToFadeOut);
    EXPECT_EQ("Trail", cloned->dmgFillImage->Name());
    EXPECT_FLOAT_EQ(1.0f, bar->HealthFillAmount());
    EXPECT_FLOAT_EQ(0.0f, cloned->HealthFillAmount());
}

}  // namespace
}  // namespace qv
