#pragma once

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/RenderTexture.h"
#include "platform/rendering/Renderer.h"

namespace qv {

struct ConeOfSightRendererAuthored {
    platform::Ref<platform::Camera> ViewCamera;
    float ViewDistance = 0.0f;
    // Degrees.
    float ViewAngle = 0.0f;
};

// Draws a view cone from a depth camera: the camera renders depth into a texture each physics step
// and the cone's material samples it through the camera's view-projection matrix.
class ConeOfSightRenderer final : public platform::Cloneable<ConeOfSightRenderer, platform::Behaviour>,
                                  public ConeOfSightRendererAuthored {
  public:
    static constexpr const char* kViewDepthTexture = "_ViewDepthTexture";
    static constexpr const char* kViewSpaceMatrix = "_ViewSpaceMatrix";
    static constexpr const char* kViewAngle = "_ViewAngle";

    ConeOfSightRenderer() = default;
    ConeOfSightRenderer(const ConeOfSightRenderer& o) : Cloneable(o), ConeOfSightRendererAuthored(o) {}

    // The shader property numbers, looked up once for the class.
    static int sViewDepthTexturedID();
    static int sViewSpaceMatrixID();

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RefMap& map) override {
        Cloneable::RemapRefs(map);
        map.RemapInPlace(ViewCamera);
    }

    platform::Material* Material() const { return mMaterial.Get(); }

  private:
    platform::Ref<platform::Material> mMaterial;
    platform::Ref<platform::RenderTexture> _depthTexture;
};

}  // namespace qv
