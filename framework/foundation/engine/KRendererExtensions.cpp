#include "framework/foundation/engine/KRendererExtensions.h"

namespace varnel::KRendererExtensions {

bool IsVisibleFrom(const platform::Renderer& renderer, const platform::Camera& camera) {
    return platform::GeometryUtility::TestPlanesAABB(camera.FrustumPlanes(), renderer.WorldBounds());
}

}  // namespace varnel::KRendererExtensions
