/*
 * Flips a scene object on or off and gives its light the same state, but only while the debug
 * setting is on.
 */
#include "game/services/devtools/FpsTest.h"

#include "platform/debugpanel/DebugPanel.h"

namespace qv {

void FpsTest::Toggle(const platform::Ref<platform::SceneObject>& object,
                     const platform::Ref<platform::Light>& light) {
    if (!platform::DebugPanel::IsEnabled() || !object) return;
    const bool on = !object->ActiveSelf();
    object->SetActive(on);
    if (light) light->GetSceneObject()->SetActive(on);
}

}  // namespace qv
