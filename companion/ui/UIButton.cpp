/*
 * Keeps a button's interactable flag and the colours of its images in step. Awake records the
 * original colours, and SetInteractable derives each shown colour from them.
 */
#include "companion/ui/UIButton.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace tavik::UI {

void UIButton::Awake() {
    for (const auto& image : Images) {
        if (!image) continue;
        const bool listed = std::any_of(defaultColors.begin(), defaultColors.end(),
                                        [&](const auto& entry) { return entry.first == image; });
        // A second entry for the same image is reported and skipped, so each image has one stored
        // colour.
        if (listed) {
            platform::Log::Error("UI button " + Name() + " lists the image " + image->Name() + " twice",
                                 this);
            continue;
        }
        defaultColors.emplace_back(image, image->color);
    }
    button = GetComponent<platform::Button>();
    // Runs after the colours are stored, since tinting works from that list. The flag starts as
    // true, so only a disabled button changes anything here.
    if (button) SetInteractable(button->interactable);
}

void UIButton::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    for (auto& image : Images) map.RemapInPlace(image);
}

void UIButton::SetInteractable(bool value) {
    platform::Log::Message("UI button " + Name() + " Int : " + (value ? "True" : "False"));
    if (value == interactable) return;
    interactable = value;
    const platform::Color tint = UnInteractableColor;
    for (const auto& [image, color] : defaultColors) {
        // Tints from the stored colour, not the shown one, so repeated switching never darkens
        // further: 0.8 with a tint of 0.5 gives 0.4, then 0.8 again.
        if (platform::Image* shown = image.Get()) shown->color = value ? color : color * tint;
    }
    if (!button) button = GetComponent<platform::Button>();
    if (platform::Button* target = button.Get()) target->interactable = value;
}

}  // namespace tavik::UI
