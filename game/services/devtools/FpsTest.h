#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Light.h"

namespace qv {

struct FpsTestAuthored {
    platform::Ref<platform::SceneObject> ParticleCamera;
    platform::Ref<platform::SceneObject> Buildings;
    platform::Ref<platform::SceneObject> LayoutCanvas;
    platform::Ref<platform::SceneObject> CaveSceneModel;
    // One light for each object, in the same order.
    platform::Ref<platform::Light> light1;
    platform::Ref<platform::Light> light2;
    platform::Ref<platform::Light> light3;
    platform::Ref<platform::Light> light4;
};

// Developer buttons that switch heavy scene parts, each with its light, to compare frame rates.
class FpsTest final : public platform::Cloneable<FpsTest>, public FpsTestAuthored {
  public:
    FpsTest() = default;
    FpsTest(const FpsTest& o) : Cloneable(o), FpsTestAuthored(o) {}

    void ToggleParticleCamera() { Toggle(ParticleCamera, light1); }
    void ToggleBuildings() { Toggle(Buildings, light2); }
    void ToggleLayoutCanvas() { Toggle(LayoutCanvas, light3); }
    void ToggleCaveSceneModel() { Toggle(CaveSceneModel, light4); }

  private:
    // Both follow the object: an active object and its light go off, else both come on.
    static void Toggle(const platform::Ref<platform::SceneObject>& object,
                       const platform::Ref<platform::Light>& light);
};

}  // namespace qv
