/*
 * Makes a floating message from a template, places it above the enabled canvases, and lets it
 * remove itself. Show() creates the object and passes the text to ShowMsg(), which starts the
 * HideAfter() routine. That routine waits, moves and fades the label, then destroys the whole
 * object, so a caller must not keep the returned pointer past that time.
 */
#include "game/services/hongbao/HongbaoFloatTips.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Time.h"

namespace qv::HongbaoStarter {

HongbaoFloatTips* HongbaoFloatTips::Show(const std::string& msg, float delayHideSeconds) {
    const platform::Template* tipTemplate = platform::Resources::Load<platform::Template>(kTemplate);
    platform::SceneObject* made = tipTemplate ? platform::Instantiate(tipTemplate) : nullptr;
    HongbaoFloatTips* tips = made ? made->GetComponent<HongbaoFloatTips>() : nullptr;
    if (!tips) {
        platform::Log::Error(std::string("HongbaoFloatTips: the template ") + kTemplate + " is missing");
        // An instance that lacks the component has no routine to remove it, so it is destroyed
        // here.
        if (made) platform::Destroy(made);
        return nullptr;
    }
    tips->ShowMsg(msg, delayHideSeconds);
    return tips;
}

void HongbaoFloatTips::Awake() {
    int order = 1000;
    // Disabled canvases do not count. With the highest enabled canvas at 1200, the mask gets 1201
    // and the message 1202; with none above 1000 they get 1001 and 1002.
    for (platform::Canvas* other : platform::FindObjectsOfType<platform::Canvas>())
        if (other->enabled) order = std::max(order, other->sortingOrder);
    if (mask) mask->sortingOrder = order + 1;
    if (canvas) canvas->sortingOrder = order + 2;
}

void HongbaoFloatTips::ShowMsg(const std::string& msg, float delayHideSeconds) {
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    if (canvasGroupMask) canvasGroupMask->alpha = 1.0f;
    if (txtMsg) txtMsg->SetText(msg);
    StartRoutine(HideAfter(delayHideSeconds));
}

platform::Routine HongbaoFloatTips::HideAfter(float delayHideSeconds) {
    co_await platform::RealSeconds(delayHideSeconds);
    platform::RectTransform* label =
        txtMsg ? txtMsg->GetSceneObject()->GetComponent<platform::RectTransform>() : nullptr;
    // The target is taken after the wait, from where the label stands then.
    const platform::Vector2 target =
        (label ? label->anchoredPosition : platform::Vector2::zero) + platform::Vector2(0.0f, kRise);
    // 100 units in 0.5 seconds is a speed of 200, so a frame of 0.02 seconds moves the label by 4.
    const float speed = kRise / kFadeSeconds;
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        const float dt = platform::Time::UnscaledDeltaTime();
        if (label)
            label->anchoredPosition =
                platform::Vector2::MoveTowards(label->anchoredPosition, target, speed * dt);
        // The first pass has elapsed at 0 and draws full alpha; at 0.25 seconds alpha is 0.5.
        const float alpha = 1.0f - std::clamp(elapsed / kFadeSeconds, 0.0f, 1.0f);
        if (canvasGroup) canvasGroup->alpha = alpha;
        if (canvasGroupMask) canvasGroupMask->alpha = alpha;
        co_await platform::EndOfFrame();
        elapsed += platform::Time::UnscaledDeltaTime();
    }
    platform::Destroy(GetSceneObject());
}

void HongbaoFloatTips::RemapRefs(const platform::RefMap& map) {
    map.RemapInPlace(canvas);
    map.RemapInPlace(mask);
    map.RemapInPlace(canvasGroup);
    map.RemapInPlace(canvasGroupMask);
    map.RemapInPlace(txtMsg);
}

}  // namespace qv::HongbaoStarter
