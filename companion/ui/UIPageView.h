#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/tweening/Tween.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIComponents.h"

namespace tavik::UI {

struct UIPageViewAuthored {
    // The pages, laid side by side at start.
    std::vector<platform::Ref<platform::RectTransform>> pages;
    // Parent of the dot images, one child per dot.
    platform::Ref<platform::SceneObject> pageDots;
    // The container the drags move.
    platform::Ref<platform::RectTransform> pageParent;
    // Drag multiplier.
    float intensity = 1.0f;
};

// A pager swiped horizontally: a drag moves the pages, a release settles on the nearest page and
// marks its dot.
class UIPageView final : public platform::Cloneable<UIPageView>,
                         public UIPageViewAuthored,
                         public platform::IBeginDragHandler,
                         public platform::IDragHandler,
                         public platform::IEndDragHandler {
  public:
    UIPageView() = default;
    UIPageView(const UIPageView& o) : Cloneable(o), UIPageViewAuthored(o) {}

    void Start() override;
    void OnEnable() override { UpdateDots(); }
    void RemapRefs(const platform::RefMap& map) override;

    void OnBeginDrag(const platform::PointerEventData& eventData) override;
    void OnDrag(const platform::PointerEventData& eventData) override;
    void OnEndDrag(const platform::PointerEventData& eventData) override;

    int PageWidth() const { return pageWidth; }
    int LastIndex() const { return lastIndex; }

  private:
    void UpdateDots();

    platform::Vector3 lastDragPos;
    int pageWidth = 0;
    int range = 0;
    platform::Tween sequence;
    std::vector<platform::Ref<platform::Image>> imageDots;
    int lastIndex = 0;
};

}  // namespace tavik::UI
