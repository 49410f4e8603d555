/*
 * Passes the main found from the manifest's object to OnConfigureEditorData; without one, nothing
 * happens.
 */
#include "framework/mains/datasets/MBDataSetManifest.h"

#include "platform/objects/SceneObject.h"

namespace varnel {

void MBDataSetManifest::ConfigureEditorData() {
    if (auto* main = GetSceneObject()->GetComponentInParent<IMainBehaviour>(true))
        OnConfigureEditorData(*main);
}

}  // namespace varnel
