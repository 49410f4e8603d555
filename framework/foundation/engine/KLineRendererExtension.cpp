#include "framework/foundation/engine/KLineRendererExtension.h"

namespace varnel::KLineRendererExtension {

void SetDirectionLine(platform::LineRenderer& lineRenderer, platform::Vector3 startPosition,
                      platform::Vector3 direction, float length) {
    SetTwoPointLine(lineRenderer, startPosition, startPosition + direction * length);
}

void SetTwoPointLine(platform::LineRenderer& lineRenderer, platform::Vector3 startPosition,
                     platform::Vector3 endPosition) {
    lineRenderer.GetTransform()->SetPosition(platform::Vector3::zero);
    lineRenderer.SetPositions({startPosition, endPosition});
}

}  // namespace varnel::KLineRendererExtension
