/*
 * The first half runs the coin flight from Set through PlayAnimation to the end callback,
 * recording each count that is told on the way. Coins are created from a small template, and a
 * component placed on it notes where they are destroyed. The second half runs UnlockVFX on an
 * image whose material stands for one shared with others, and reads the properties back from the
 * effect's own copy. In both, time moves only through Step, so a check between two calls sees a
 * fixed moment of the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "companion/data/DataAssets.h"
#include "companion/ui/UICoinCollect.h"
#include "companion/ui/UnlockVFX.h"
#include "platform/animation/Animator.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/UIComponents.h"

namespace tavik::UI {
namespace {

// Receives the step and end callbacks. A test that plays more than once clears both fields before
// each run.
struct Heard : platform::LifetimeToken {
    void Changed(int value) { values.push_back(value); }
    void Ended() { ++ends; }
    std::vector<int> values;
    int ends = 0;
};

// Landing components come into being as copies of the template's, out of the test's reach, so they
// write to one static list. It outlives a single test, which is why the fixture clears it.
std::vector<platform::Vector3>& Landings() {
    static std::vector<platform::Vector3> landings;
    return landings;
}

// Notes where a coin was when it went.
struct Landing : platform::Cloneable<Landing> {
    // The transform is still there during OnDestroy, so this is the last position the coin had.
    void OnDestroy() override { Landings().push_back(GetTransform()->Position()); }
};

class UICoinCollectTest : public platform::testing::WorldFixture {
  protected:
    UICoinCollectTest() {
        Landings().clear();
        platform::SceneObject* object = platform::SceneObject::Create("Coins");
        collector = object->AddComponent<UICoinCollect>();
        platform::SceneObject* counter = platform::SceneObject::Create("Counter");
        counter->GetTransform().SetPosition({100, 50, 0});
        icon = counter->AddComponent<platform::Animator>();
        auto* coin = platform::Template::Create("Coin");
        coin->Root()->AddComponent<platform::RectTransform>();
        collector->CoinPrefab = coin;
        collector->CoinMovePosition = counter->AddComponent<platform::RectTransform>();
        collector->CoinMovedPositionIconAnimator = icon;
        collector->ButtonCoinIcon = platform::SceneObject::Create("Icon");
        // An upper limit rather than a fixed count: smaller differences send fewer coins.
        collector->NumberOfAnimatedCoin = 10;
        collector->firstDuration = 0.2f;
        collector->secondDuration = 0.3f;
        collector->delay = 0.1f;
    }
    void Play() { collector->PlayAnimation(0.1f, platform::Delegate<void()>::Bind<&Heard::Ended>(heard)); }
    auto OnChanged() { return platform::Delegate<void(int)>::Bind<&Heard::Changed>(heard); }

    UICoinCollect* collector = nullptr;
    platform::Animator* icon = nullptr;
    Heard heard;
};

TEST_F(UICoinCollectTest, EachArrivingCoinAddsItsShareAndTheEndSetsTheTotal) {
    struct Case {
        int from;
        int to;
        std::vector<int> heard;
    };
    // From 0 to 100 ten coins add 10 each, and the end sets 100 once more, giving eleven calls.
    // From 3 to 10 the difference of 7 is below ten, so seven coins add 1 each. From 5 to 5 no
    // coin flies and only the final total is told.
    const std::vector<Case> cases = {
        {0, 100, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}},
        {3, 10, {4, 5, 6, 7, 8, 9, 10, 10}},
        {5, 5, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to - c.from);
        heard.values.clear();
        heard.ends = 0;
        log.Clear();
        collector->Set(c.from, c.to, OnChanged());
        Play();
        EXPECT_EQ(log.Messages(), (std::vector<std::string>{"current : " + std::to_string(c.from) +
                                                            " total : " + std::to_string(c.to)}));
        Step(20, 0.1f);
        EXPECT_EQ(heard.ends, 0) << "two seconds pass after the last coin set off";
        Step(30, 0.1f);
        EXPECT_EQ(heard.values, c.heard);
        EXPECT_EQ(heard.ends, 1);
        EXPECT_EQ(collector->Current(), c.to);
        EXPECT_EQ(collector->GetTransform()->ChildCount(), 0) << "every coin went on arrival";
    }
}

TEST_F(UICoinCollectTest, CoinsLandOnTheCounterAndPulseItsIcon) {
    // Added to the template's root, so that every coin made from it carries the component.
    collector->CoinPrefab->Root()->AddComponent<Landing>();
    collector->Set(0, 3, OnChanged());
    Play();
    float largestIcon = 0.0f;
    bool triggeredBeforeFirstLanding = false;
    for (int i = 0; i < 50; ++i) {
        // Read before the step, so it sees the state that the last frame left. A trigger found
        // here while no coin has landed came too early; nothing consumes it, so it cannot be
        // missed.
        if (Landings().empty() && icon->IsTriggerSet("Play")) triggeredBeforeFirstLanding = true;
        Step(1, 0.1f);
        // The pulse lasts only a few frames, so its largest scale is gathered along the way, and
        // the final scale is checked after the loop.
        largestIcon = std::max(largestIcon, collector->ButtonCoinIcon->GetTransform().LocalScale().x);
    }
    EXPECT_EQ(Landings(), (std::vector<platform::Vector3>(3, platform::Vector3(100, 50, 0))));
    EXPECT_TRUE(icon->IsTriggerSet("Play"));
    EXPECT_FALSE(triggeredBeforeFirstLanding);
    EXPECT_GT(largestIcon, 1.2f) << "the icon pulsed";
    EXPECT_EQ(collector->ButtonCoinIcon->GetTransform().LocalScale(), platform::Vector3(1, 1, 1));
}

TEST_F(UICoinCollectTest, ADataAssetTakesEveryStep) {
    auto* coins = platform::DataAsset::Create<DataScripts::IntData>(
        "Coins", [](DataScripts::IntData& d) { d.SerializedData = 5; });
    // This first Set leaves a callback behind, so that the empty list at the end proves the second
    // Set dropped it.
    collector->Set(0, 1, OnChanged());
    collector->Set(coins, 25);
    EXPECT_EQ(collector->Difference(), 20);
    Play();
    // Stops at the first change, which is one coin's share: 20 spread over ten coins is 2, taking
    // 5 to 7. The limit of 20 steps keeps a flight that does not arrive from looping for ever.
    for (int i = 0; i < 20 && coins->Data() == 5; ++i) Step(1, 0.1f);
    EXPECT_EQ(coins->Data(), 7) << "two coins a step";
    Step(40, 0.1f);
    EXPECT_EQ(coins->Data(), 25);
    EXPECT_TRUE(heard.values.empty()) << "the asset's Set forgets the callback";
    EXPECT_EQ(heard.ends, 1);
}

TEST_F(UICoinCollectTest, DisablingStopsTheFlight) {
    collector->Set(0, 10, OnChanged());
    Play();
    // Disabled before a single frame has passed, so the flight ends with no coin left and without
    // its end callback.
    collector->SetEnabled(false);
    Step(50, 0.1f);
    EXPECT_EQ(collector->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(heard.ends, 0);
}

class UnlockVFXTest : public platform::testing::WorldFixture {
  protected:
    UnlockVFXTest() {
        platform::SceneObject* object = platform::SceneObject::Create("Lock");
        image = object->AddComponent<platform::Image>();
        shared = platform::DataAsset::Create<platform::Material>("Shared");
        image->material = shared;
        effect = object->AddComponent<UnlockVFX>();
        // Not a multiple of the 0.1 s step, so the delay ends clearly between the ninth and tenth
        // step.
        effect->Delay = 0.95f;
        // The reset values 5 and 9 lie outside the animated ranges, so reading one of them proves
        // that the run ended.
        effect->Animations = {{"_Glow", 0, 1, 5, 0.5f}, {"_Fade", 1, 0, 9, 0.2f}};
    }

    platform::Image* image = nullptr;
    platform::Material* shared = nullptr;
    UnlockVFX* effect = nullptr;
};

TEST_F(UnlockVFXTest, PropertiesRunInTurnOnTheImagesOwnMaterialAfterTheDelay) {
    effect->Play();
    platform::Material* own = effect->OwnMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(image->material.Get(), own);
    // At half speed nine steps are 0.9 s of real time but 0.45 s of game time. A delay in game
    // time would still be waiting three steps later, when _Glow is expected to have run for three
    // frames.
    world->SetTimeScale(0.5f);
    Step(9, 0.1f);
    EXPECT_FALSE(own->HasFloat("_Glow")) << "the delay is real time";
    world->SetTimeScale(1);
    Step(3, 0.1f);
    // Steps ten to twelve add 0.2 each, since 0.1 s is a fifth of the 0.5 s duration.
    EXPECT_NEAR(own->GetFloat("_Glow"), 0.6f, 1e-5f);
    Step(5, 0.1f);
    EXPECT_EQ(own->GetFloat("_Glow"), 5.0f) << "reset at its end";
    Step(5, 0.1f);
    EXPECT_EQ(own->GetFloat("_Fade"), 9.0f);
    EXPECT_FALSE(shared->HasFloat("_Glow"));
}

TEST_F(UnlockVFXTest, PlayingAgainRestartsWithTheSameCopy) {
    effect->Play();
    platform::Material* own = effect->OwnMaterial();
    Step(14, 0.1f);
    effect->Play();
    EXPECT_EQ(effect->OwnMaterial(), own);
    // A marker value: if the first run were still going, it would overwrite the -1 during the new
    // delay.
    own->SetFloat("_Glow", -1);
    Step(9, 0.1f);
    EXPECT_EQ(own->GetFloat("_Glow"), -1.0f) << "the delay starts over";
    Step(1, 0.1f);
    EXPECT_NEAR(own->GetFloat("_Glow"), 0.2f, 1e-5f) << "the first property runs from its start again";

    platform::SceneObject* copy = platform::Instantiate(effect->GetSceneObject());
    auto* copied = copy->GetComponent<UnlockVFX>();
    EXPECT_EQ(copied->Animations.size(), 2u);
    EXPECT_EQ(copied->Delay, 0.95f);
    // The copy must not share the source's material, or playing one effect would show on both
    // images.
    EXPECT_EQ(copied->OwnMaterial(), nullptr) << "a copy makes its own";
}

}  // namespace
}  // namespace tavik::UI
