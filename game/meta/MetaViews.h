#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"
#include "platform/ui/UIComponents.h"

namespace qv::MetaViews {

// Shows or hides an authored object or a button's object; an absent one is left alone.
inline void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
inline void SetActive(const platform::Ref<platform::Button>& button, bool active) {
    if (button) button->GetSceneObject()->SetActive(active);
}

// The coins the hub holds; 0 without a hub.
int HubCoins();

}  // namespace qv::MetaViews
