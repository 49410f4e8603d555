/*
 * These tests build a panel, show and hide it, and check its active flag, its callbacks and the
 * number of hide animations still running. Two states are kept apart throughout: IsActive tells
 * what was last asked for, while the Active helper reads the scene object's own flag, which may
 * stay on until a hide has finished. AnimationCount is what links them, since an animated hide
 * deactivates the object when the last counted animation ends. Durations are set with linear
 * easing, and steps of 0.1 s stop just before or just after the moment of interest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/ui/UIAnimatable.h"
#include "companion/ui/UIAnimationState.h"
#include "platform/animation/Animator.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Screen.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/UIComponents.h"

namespace tavik::UI {
namespace {

using platform::Vector2;
using platform::Vector3;
using Edge = UIMoveAnimation::ScreenPosition;

// Counts the panel's callbacks. One instance serves all the panels of a test, so a test that makes
// several resets what it compares.
struct Calls : platform::LifetimeToken {
    int shows = 0;
    int hides = 0;
};

class UIAnimatableTest : public platform::testing::WorldFixture {
  protected:
    // The start positions expected of a sliding panel are derived from this size.
    UIAnimatableTest() { platform::Screen::SetSize(800, 600); }

    // A panel with its animations chosen by `configure`, awake (and so hidden) when returned.
    template <class F>
    UIAnimatable& Panel(F configure, bool canvasGroup = true) {
        platform::SceneObject* object = platform::SceneObject::Create("Panel");
        // Kept inactive until configure has run, because waking the panel already acts on settings
        // such as hideAtStart and HasAnimator.
        object->SetActive(false);
        object->AddComponent<platform::RectTransform>();
        if (canvasGroup) object->AddComponent<platform::CanvasGroup>();
        auto* panel = object->AddComponent<UIAnimatable>();
        panel->onShow.AddPersistentListener(
            platform::Delegate<void()>::FromLambda(&calls, 1, [this] { ++calls.shows; }));
        panel->onHide.AddPersistentListener(
            platform::Delegate<void()>::FromLambda(&calls, 2, [this] { ++calls.hides; }));
        configure(*panel);
        object->SetActive(true);
        return *panel;
    }
    static void Timed(UIAnimation& animation, float time) {
        animation.Time = time;
        animation.Ease = platform::Ease::Linear;
    }
    // Shows the panel and lets its show tweens end.
    void Shown(UIAnimatable& panel) {
        // Two seconds outlast the longest show used here, which takes one second, so a following
        // hide starts from a settled panel.
        panel.Show();
        Step(20, 0.1f);
    }
    static bool Active(const UIAnimatable& panel) { return panel.GetSceneObject()->ActiveSelf(); }

    Calls calls;
};

TEST_F(UIAnimatableTest, ShowingAShownPanelOrHidingAHiddenOneDoesNothing) {
    UIAnimatable& panel = Panel([](UIAnimatable&) {});
    EXPECT_FALSE(Active(panel)) << "hidden at start";
    EXPECT_FALSE(panel.IsActive());
    // The panel is already hidden, so no callback comes. The count of 0 also shows that hiding at
    // start is not reported.
    panel.Hide(false);
    EXPECT_EQ(calls.hides, 0);
    panel.Show();
    panel.Show();
    // The show callback is looked for after a frame has passed, not straight after Show.
    Step();
    EXPECT_TRUE(Active(panel));
    EXPECT_EQ(calls.shows, 1);
}

TEST_F(UIAnimatableTest, APanelNotHiddenAtStartStartsShown) {
    UIAnimatable& panel = Panel([](UIAnimatable& p) { p.hideAtStart = false; });
    EXPECT_TRUE(Active(panel));
    EXPECT_TRUE(panel.IsActive());
}

TEST_F(UIAnimatableTest, HidingWithNoAnimationDeactivatesAtOnceUnlessTheAuthorKeepsItActive) {
    for (bool deactivateOnHide : {true, false}) {
        SCOPED_TRACE(deactivateOnHide);
        UIAnimatable& panel = Panel([&](UIAnimatable& p) { p.deactivateOnHide = deactivateOnHide; });
        Shown(panel);
        // The second pass would otherwise still hold the hide counted in the first.
        calls.hides = 0;
        panel.Hide(false);
        EXPECT_EQ(calls.hides, 1);
        EXPECT_FALSE(panel.IsActive());
        // Only the scene object's flag depends on deactivateOnHide; the panel counts as hidden in
        // both cases.
        EXPECT_EQ(Active(panel), !deactivateOnHide);
        EXPECT_EQ(panel.AnimationCount(), 0);
    }
}

TEST_F(UIAnimatableTest, HidingWithMoveAndScaleDeactivatesWhenTheLaterTweenEnds) {
    UIAnimatable& panel = Panel([](UIAnimatable& p) {
        p.Move = p.Scale = true;
        Timed(p.moveAnimation, 0.5f);
        Timed(p.scaleAnimation, 1.0f);
    });
    Shown(panel);
    panel.Hide(false);
    EXPECT_EQ(calls.hides, 1) << "told at once";
    EXPECT_EQ(panel.AnimationCount(), 2);
    // At 0.6 s the move of 0.5 s is over and the scale of 1 s is not, so one animation remains.
    // Five more steps reach 1.1 s, and the end of the scale deactivates the panel.
    Step(6, 0.1f);
    EXPECT_EQ(panel.AnimationCount(), 1);
    EXPECT_TRUE(Active(panel)) << "the scale still runs";
    Step(5, 0.1f);
    EXPECT_EQ(panel.AnimationCount(), 0);
    EXPECT_FALSE(Active(panel));
    EXPECT_EQ(panel.GetTransform()->LocalScale(), Vector3());
}

TEST_F(UIAnimatableTest, AnInstantHideDeactivatesWithoutAnimating) {
    UIAnimatable& panel = Panel([](UIAnimatable& p) {
        p.Scale = true;
        Timed(p.scaleAnimation, 1.0f);
    });
    Shown(panel);
    panel.Hide(true);
    EXPECT_FALSE(Active(panel));
    EXPECT_EQ(panel.AnimationCount(), 0);
    // The scale is still full because no tween was started, whereas an animated hide ends at zero.
    EXPECT_EQ(panel.GetTransform()->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(UIAnimatableTest, APanelSlidesInFromItsScreenEdge) {
    struct Case {
        Edge from;
        Vector2 start;
    };
    // On the 800 by 600 screen a horizontal slide starts one screen width away and a vertical one
    // at 1.5 heights, which is 900. The value 7 names no edge and checks that an unknown one falls
    // back to the same start as Left.
    for (const Case& c :
         {Case{Edge::Top, {0, 900}}, Case{Edge::Bottom, {0, -900}}, Case{Edge::Left, {800, 0}},
          Case{Edge::Right, {-800, 0}}, Case{static_cast<Edge>(7), {800, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.from));
        UIAnimatable& panel = Panel([&](UIAnimatable& p) {
            p.Move = true;
            p.moveAnimation.From = c.from;
            Timed(p.moveAnimation, 1.0f);
        });
        auto* rect = panel.GetComponent<platform::RectTransform>();
        // A size other than zero is set first, so that the zero found after Show proves that Show
        // resets it.
        rect->sizeDelta = {50, 50};
        panel.Show();
        EXPECT_EQ(rect->anchoredPosition, c.start);
        EXPECT_EQ(rect->sizeDelta, Vector2()) << "the panel fills its anchors";
        Step(11, 0.1f);
        EXPECT_EQ(rect->anchoredPosition, Vector2());
    }
}

TEST_F(UIAnimatableTest, TheShowCallbackWaitsItsDelayInGameTime) {
    UIAnimatable& panel = Panel([](UIAnimatable& p) {
        p.EventDelay = 0.5f;
        p.Scale = true;
        Timed(p.scaleAnimation, 0.2f);
    });
    world->SetTimeScale(0);
    panel.Show();
    // A full second passes with game time stopped: the scale tween of 0.2 s finishes, while the
    // callback's delay has not begun to run down.
    Step(10, 0.1f);
    EXPECT_EQ(calls.shows, 0);
    EXPECT_EQ(panel.GetTransform()->LocalScale(), Vector3(1, 1, 1)) << "unscaled tweens run on";
    world->SetTimeScale(1);
    // Game time now reaches 0.4 s, short of the 0.5 s delay, and then 0.6 s, past it.
    Step(4, 0.1f);
    EXPECT_EQ(calls.shows, 0);
    Step(2, 0.1f);
    EXPECT_EQ(calls.shows, 1);
}

TEST_F(UIAnimatableTest, AFadeWithoutCanvasGroupWarnsAndIsNotCounted) {
    UIAnimatable& panel = Panel(
        [](UIAnimatable& p) {
            p.Fade = true;
            Timed(p.fadeAnimation, 0.5f);
        },
        false);
    panel.Show();
    panel.Hide(false);
    // Show and Hide warn once each. The hide must not count the fade it could not start, or the
    // panel would wait for an end that does not come and stay active.
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{UIAnimatable::kNoCanvasGroupWarning,
                                                        UIAnimatable::kNoCanvasGroupWarning}));
    EXPECT_EQ(panel.AnimationCount(), 0);
    EXPECT_FALSE(Active(panel));
}

TEST_F(UIAnimatableTest, AFadeRunsFromItsAlphaAndBack) {
    UIAnimatable& panel = Panel([](UIAnimatable& p) {
        p.Fade = true;
        p.fadeAnimation.From = 0.2f;
        p.fadeAnimation.HideDelay = 0.5f;
        Timed(p.fadeAnimation, 0.5f);
    });
    auto* group = panel.GetComponent<platform::CanvasGroup>();
    panel.Show();
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    Step(6, 0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    panel.Hide(false);
    // After 0.5 s the hide's delay has only just been used up and alpha is still 1. At 1.1 s the
    // fade of 0.5 s that follows it is over as well.
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "the hide waits its delay";
    Step(6, 0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    EXPECT_FALSE(Active(panel));
}

TEST_F(UIAnimatableTest, TheHideStateReportsTheEndOfAnAnimatorHide) {
    platform::Animator* animator = nullptr;
    UIAnimatable& panel = Panel([&](UIAnimatable& p) {
        // No animator is assigned, so the panel has to look for one on its own object.
        p.HasAnimator = true;
        animator = p.GetSceneObject()->AddComponent<platform::Animator>();
        animator->AddState("Hide", 0.5f);
        animator->AddStateBehaviour<UIAnimationState>("Hide");
    });
    EXPECT_EQ(panel.animatorAnimation.Animator.Get(), animator) << "its own animator";
    panel.Show();
    EXPECT_TRUE(animator->ConsumeTrigger("Show"));
    panel.Hide(false);
    EXPECT_TRUE(animator->ConsumeTrigger("Hide"));
    // An animator hide counts as one animation. Nothing tweens here, so the count can drop only
    // when UIAnimationState on the "Hide" state reports back.
    EXPECT_EQ(panel.AnimationCount(), 1);
    animator->Play("Hide");  // what the controller does on the trigger
    world->SetTimeScale(0);
    // Five steps add up to the state's length of 0.5 s and the panel is still active; two more
    // carry it clearly past the end.
    Step(5, 0.1f);
    EXPECT_TRUE(Active(panel));
    Step(2, 0.1f);
    EXPECT_FALSE(Active(panel)) << "half a second of unscaled time after the state began";
    EXPECT_FALSE(animator->GetBehaviour<UIAnimationState>()->hasUIComponent);
}

TEST_F(UIAnimatableTest, AShowLeavesARunningHideToEnd) {
    UIAnimatable& panel = Panel([](UIAnimatable& p) {
        p.Scale = true;
        Timed(p.scaleAnimation, 1.0f);
    });
    Shown(panel);
    panel.Hide(false);
    // The Show comes halfway through the one-second hide, and 0.6 s more take that hide past its
    // end. IsActive then follows the Show, while the object's flag follows the hide.
    Step(5, 0.1f);
    panel.Show();
    Step(6, 0.1f);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_FALSE(Active(panel)) << "the hide's end still deactivates the element";
}

TEST_F(UIAnimatableTest, ACopyCarriesTheSettingsAndNoneOfTheRunningState) {
    platform::Animator* animator = nullptr;
    UIAnimatable& panel = Panel([&](UIAnimatable& p) {
        p.hideAtStart = false;
        p.EventDelay = 0.25f;
        p.Move = p.HasAnimator = true;
        p.moveAnimation.From = Edge::Bottom;
        p.moveAnimation.HideDelay = 0.1f;
        Timed(p.moveAnimation, 1.0f);
        animator = p.GetSceneObject()->AddComponent<platform::Animator>();
        p.animatorAnimation.Animator = animator;
        p.animatorAnimation.HideTriggerName = "Out";
    });
    // The copy is taken in the middle of a hide, when the source holds a running animation and an
    // end callback. The panel started shown, so this Hide takes effect without a Show before it.
    panel.Hide(false);
    platform::SceneObject* copy = platform::Instantiate(panel.GetSceneObject());
    auto* copied = copy->GetComponent<UIAnimatable>();
    EXPECT_EQ(copied->EventDelay, 0.25f);
    EXPECT_EQ(copied->moveAnimation.From, Edge::Bottom);
    EXPECT_EQ(copied->moveAnimation.HideDelay, 0.1f);
    EXPECT_EQ(copied->moveAnimation.Time, 1.0f);
    EXPECT_EQ(copied->animatorAnimation.HideTriggerName, "Out");
    // The reference was assigned to the source's animator and has to lead to the copy's own one.
    EXPECT_EQ(copied->animatorAnimation.Animator.Get(), copy->GetComponent<platform::Animator>());
    EXPECT_FALSE(copied->moveAnimation.OnEndEvent) << "the end callback is the original's";
    EXPECT_EQ(copied->AnimationCount(), 0);
}

}  // namespace
}  // namespace tavik::UI
