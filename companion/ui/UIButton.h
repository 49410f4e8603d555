#pragma once

#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Color32.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace tavik::UI {

struct UIButtonAuthored {
    // Tinted while the button is not interactable.
    std::vector<platform::Ref<platform::Image>> Images;
    platform::Color32 UnInteractableColor;
};

// Greys a button's images out while the button takes no presses.
class UIButton final : public platform::Cloneable<UIButton>, public UIButtonAuthored {
  public:
    UIButton() = default;
    UIButton(const UIButton& o) : Cloneable(o), UIButtonAuthored(o) {}

    void Awake() override;
    void RemapRefs(const platform::RefMap& map) override;

    void SetInteractable(bool interactable);
    bool Interactable() const { return interactable; }

  private:
    // Each image's own colour, as it was on wake.
    std::vector<std::pair<platform::Ref<platform::Image>, platform::Color>> defaultColors;
    bool interactable = true;
    platform::Ref<platform::Button> button;
};

}  // namespace tavik::UI
