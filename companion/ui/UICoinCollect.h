#pragma once

#include "companion/data/DataAssets.h"
#include "platform/animation/Animator.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/tweening/Ease.h"
#include "platform/ui/UIComponents.h"

namespace tavik::UI {

struct UICoinCollectAuthored {
    // The flying coin.
    platform::Ref<platform::Template> CoinPrefab;
    // Where the coins fly to.
    platform::Ref<platform::RectTransform> CoinMovePosition;
    platform::Ref<platform::Animator> CoinMovedPositionIconAnimator;
    int NumberOfAnimatedCoin = 0;
    // Pulsed as the coins set off.
    platform::Ref<platform::SceneObject> ButtonCoinIcon;
    float delay = 0.0f;
    float firstDuration = 0.0f;
    platform::Ease firstEase = platform::Ease::Unset;
    float secondDuration = 0.0f;
    platform::Ease secondEase = platform::Ease::Unset;
};

// Flies coin icons from its place to a counter and counts the coin total up as they arrive.
class UICoinCollect final : public platform::Cloneable<UICoinCollect>, public UICoinCollectAuthored {
  public:
    UICoinCollect() = default;
    UICoinCollect(const UICoinCollect& o) : Cloneable(o), UICoinCollectAuthored(o) {}

    void Awake() override { hash = platform::Animator::StringToHash("Play"); }
    void OnDisable() override;
    void RemapRefs(const platform::RefMap& map) override;

    // Counts from the asset's value up to `total`, writing each step back to the asset.
    void Set(DataScripts::IntData* data, int total);
    // Counts from `coin` up to `total`, telling `onCurrentChanged` of each step.
    void Set(int coin, int total, platform::Delegate<void(int)> onCurrentChanged);
    void PlayAnimation(float playDelay, platform::Delegate<void()> onAnimationEnded = {});
    // One coin has arrived: it goes and the count takes its share of the difference.
    void UpdateValue(platform::SceneObject* coin, int loopCount);

    int Current() const { return current; }
    int Difference() const { return difference; }
    int Total() const { return total; }

  private:
    platform::Routine CoinRoutine(float playDelay, platform::Delegate<void()> onAnimationEnded);
    void SendCoin(int index, int count);
    void Changed();

    int current = 0;
    int difference = 0;
    int total = 0;
    platform::RoutineHandle routine;
    int hash = 0;
    platform::Ref<DataScripts::IntData> coinData;
    platform::Delegate<void(int)> onCurrentChanged;
};

}  // namespace tavik::UI
