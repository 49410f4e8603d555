/*
 * Pages are laid out once in a row inside a container, and paging moves only that container's x:
 * page n is in view at -n * pageWidth. Start measures the width that the drag handlers clamp and
 * divide by, so it has to run before the first drag. A release stores the chosen page in
 * lastIndex, and UpdateDots draws from it.
 */
#include "companion/ui/UIPageView.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/objects/Transform.h"
#include "platform/tweening/TweenShortcuts.h"

namespace tavik::UI {

void UIPageView::Start() {
    pageWidth = platform::Mathf::ToIntSaturated(GetComponent<platform::RectTransform>()->GetRect().width);
    platform::Log::Message("Width: " + std::to_string(pageWidth));
    const int count = static_cast<int>(pages.size());
    range = pageWidth * count;
    for (int i = 0; i < count; ++i) {
        if (platform::RectTransform* page = pages[static_cast<size_t>(i)].Get()) {
            // Equal offsets shift a page and leave its size to its anchors; with a width of 400,
            // page 2 sits at x 800.
            const platform::Vector2 offset{static_cast<float>(i * pageWidth), 0.0f};
            page->SetOffsetMin(offset);
            page->SetOffsetMax(offset);
        }
    }
    if (platform::SceneObject* dots = pageDots.Get()) {
        platform::Transform& parent = dots->GetTransform();
        for (int k = 0; k < parent.ChildCount(); ++k) {
            platform::SceneObject* dot = parent.GetChild(k)->GetSceneObject();
            // A child without an Image still takes a slot, so dot k stays matched to page k.
            if (k < count) {
                imageDots.emplace_back(dot->GetComponent<platform::Image>());
            } else {
                dot->SetActive(false);
            }
        }
    }
    UpdateDots();
}

void UIPageView::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    for (auto& page : pages) map.RemapInPlace(page);
    map.RemapInPlace(pageDots);
    map.RemapInPlace(pageParent);
}

void UIPageView::UpdateDots() {
    for (size_t k = 0; k < imageDots.size(); ++k) {
        platform::Image* dot = imageDots[k].Get();
        if (!dot) continue;
        const bool current = static_cast<int>(k) == lastIndex;
        const float scale = current ? 1.5f : 1.0f;
        dot->GetTransform()->SetLocalScale({scale, scale, scale});
        dot->color = current ? platform::Color(1, 1, 1, 1) : platform::Color(1, 1, 1, 0.75f);
    }
}

void UIPageView::OnBeginDrag(const platform::PointerEventData& eventData) {
    // A settle still running from the last release would go on writing the position that the drag
    // now sets.
    if (sequence.IsActive()) sequence.Kill(false);
    const platform::Vector2 at = eventData.pointerCurrentRaycast.screenPosition;
    lastDragPos = {at.x, at.y, 0.0f};
    platform::Log::Message("BeginDragging");
}

void UIPageView::OnDrag(const platform::PointerEventData& eventData) {
    platform::RectTransform& parent = *pageParent;
    const float moved = (eventData.pointerCurrentRaycast.screenPosition.x - lastDragPos.x) * intensity;
    // The bounds allow one page of overscroll at both ends: three pages of 400 rest between -800
    // and 0 but can be dragged from -1200 to 400.
    const float x = platform::Mathf::Clamp(parent.anchoredPosition.x + moved, static_cast<float>(-range),
                                           static_cast<float>(pageWidth));
    lastDragPos = {eventData.position.x, eventData.position.y, 0.0f};
    parent.anchoredPosition = {x, 0.0f};
}

void UIPageView::OnEndDrag(const platform::PointerEventData&) {
    if (pages.empty()) return;
    platform::RectTransform& parent = *pageParent;
    const int count = static_cast<int>(pages.size());
    // Three pages of 400 released at x -500 give -1.25, which rounds to -1, so page 1 settles at
    // -400. A release at 300 rounds to 1 and is clamped back to 0.
    const int n = platform::Mathf::Clamp(
        platform::Mathf::RoundToInt(parent.anchoredPosition.x / static_cast<float>(pageWidth)), 1 - count, 0);
    sequence = platform::Tweens::Sequence();
    sequence.Append(platform::Tweens::AnchorPos(parent, {static_cast<float>(n * pageWidth), 0.0f}, 0.25f));
    platform::Log::Message("Division: " + std::to_string(n));
    lastIndex = -n;
    UpdateDots();
}

}  // namespace tavik::UI
