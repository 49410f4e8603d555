/*
 * Counts a coin total up while coins fly to an icon. One of the Set overloads must first store the
 * start and the new total; PlayAnimation then runs CoinRoutine, which launches one coin per frame
 * through SendCoin. Each landing goes through UpdateValue, which raises current and publishes it
 * through Changed. The routine finally writes the exact total, whatever the rounded steps added up
 * to.
 */
#include "companion/ui/UICoinCollect.h"

#include <algorithm>
#include <string>

#include "companion/extensions/BehaviourExtensions.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"
#include "platform/tweening/TweenShortcuts.h"

namespace tavik::UI {

void UICoinCollect::OnDisable() { BehaviourExtensions::StopIfNotNull(*this, routine); }

void UICoinCollect::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(CoinMovePosition);
    map.RemapInPlace(CoinMovedPositionIconAnimator);
    map.RemapInPlace(ButtonCoinIcon);
}

// The data object supplies the starting value, so it must not be null. The callback is cleared,
// which leaves the data object as the only receiver of changes.
void UICoinCollect::Set(DataScripts::IntData* data, int newTotal) {
    current = data->Data();
    coinData = data;
    onCurrentChanged = {};
    difference = newTotal - current;
    total = newTotal;
}

void UICoinCollect::Set(int coin, int newTotal, platform::Delegate<void(int)> callback) {
    difference = newTotal - coin;
    total = newTotal;
    current = coin;
    onCurrentChanged = callback;
}

void UICoinCollect::PlayAnimation(float playDelay, platform::Delegate<void()> onAnimationEnded) {
    platform::Log::Message("current : " + std::to_string(current) + " total : " + std::to_string(total));
    // CoinRoutine takes its arguments by value, so its coroutine frame keeps them after this call
    // has returned.
    BehaviourExtensions::StartCleanCoroutine(
        *this, [&] { return CoinRoutine(playDelay, onAnimationEnded); }, routine);
}

void UICoinCollect::Changed() {
    if (DataScripts::IntData* data = coinData.Get()) data->SetData(current);
    if (onCurrentChanged) onCurrentChanged(current);
}

void UICoinCollect::UpdateValue(platform::SceneObject* coin, int loopCount) {
    if (coin) platform::Destroy(coin);
    if (platform::Animator* icon = CoinMovedPositionIconAnimator.Get()) icon->SetTrigger(hash);
    // The step is rounded and the sum capped at the total. Going from 0 to 20 with 3 coins gives a
    // step of 7 and the values 7, 14 and 20; going to 100 with 7 coins gives steps of 14 and
    // reaches 98, which CoinRoutine later lifts to 100.
    const int step =
        platform::Mathf::RoundToInt(static_cast<float>(difference) / static_cast<float>(loopCount));
    current = std::min(current + step, total);
    Changed();
}

void UICoinCollect::SendCoin(int index, int count) {
    platform::Transform& own = *GetTransform();
    platform::SceneObject* coin =
        platform::Instantiate(CoinPrefab.Get(), own.Position(), platform::Quaternion::identity, &own);
    // Lengthens both legs of the flight for later coins: with a delay of 0.1, the coin at index 4
    // takes 0.2 seconds longer on each leg.
    const float stagger = delay * static_cast<float>(index) * 0.5f;
    platform::Tween flight = platform::Tweens::Sequence();
    // A prefab without a RectTransform skips the scatter and flies straight to the destination.
    if (auto* rect = coin->GetComponent<platform::RectTransform>()) {
        const platform::Vector2 scatter{static_cast<float>(platform::Random::Range(-200, 200)),
                                        static_cast<float>(platform::Random::Range(-100, 200))};
        flight.Append(
            platform::Tweens::AnchorPos(*rect, rect->anchoredPosition + scatter, firstDuration + stagger)
                .SetEase(firstEase));
    }
    // Read once at launch, so a coin does not follow the icon if it moves during the flight.
    const platform::Vector3 destination = CoinMovePosition->GetTransform()->Position();
    flight.Append(platform::Tweens::Move(coin->GetTransform(), destination, secondDuration + stagger)
                      .SetEase(secondEase));
    platform::Ref<platform::SceneObject> flying = coin;
    // The coin may be gone by the time the flight completes; UpdateValue accepts null and still
    // counts it.
    flight.OnComplete(this, [this, flying, count] { UpdateValue(flying.Get(), count); });
}

platform::Routine UICoinCollect::CoinRoutine(float playDelay, platform::Delegate<void()> onAnimationEnded) {
    // Undoes any enlargement left by a pulse that was cut short.
    if (ButtonCoinIcon) ButtonCoinIcon->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    co_await platform::Seconds(playDelay);
    if (ButtonCoinIcon) {
        platform::Transform& icon = ButtonCoinIcon->GetTransform();
        // The pulse is not awaited, so the coins start to leave while it plays.
        platform::Tween pulse = platform::Tweens::Sequence();
        pulse.Append(platform::Tweens::Scale(icon, 1.5f, 0.2f))
            .Append(platform::Tweens::Scale(icon, 1.0f, 0.25f));
    }
    int count = NumberOfAnimatedCoin;
    // Too few coins to share out means one coin per unit: a difference of 5 with 10 animated coins
    // gives 5 / 10 = 0, so 5 coins add 1 each. A zero or negative difference launches none, and
    // the total is simply set after the wait.
    if (count == 0 || difference / count <= 0) count = difference;
    for (int i = 0; i < count; ++i) {
        SendCoin(i, count);
        co_await platform::NextFrame();
    }
    // A fixed wait after the last launch, not tied to the landings. A coin that lands later cannot
    // push current past the total.
    co_await platform::Seconds(2.0f);
    current = total;
    Changed();
    if (onAnimationEnded) onAnimationEnded();
}

}  // namespace tavik::UI
