/*
 * Start sets up the depth camera and binds its target to the cone's material once; after that,
 * each FixedUpdate only re-renders the camera and refreshes the matrix. Start must have run first,
 * since it obtains the material.
 */
#include "game/scripted/ConeOfSightRenderer.h"

#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Shader.h"

namespace qv {

int ConeOfSightRenderer::sViewDepthTexturedID() {
    static const int id = platform::Shader::PropertyToID(kViewDepthTexture);
    return id;
}

int ConeOfSightRenderer::sViewSpaceMatrixID() {
    static const int id = platform::Shader::PropertyToID(kViewSpaceMatrix);
    return id;
}

void ConeOfSightRenderer::Start() {
    mMaterial = GetSceneObject()->GetComponent<platform::MeshRenderer>()->OwnMaterial();
    platform::Camera& camera = *ViewCamera;
    _depthTexture = platform::RenderTexture::Create(camera.PixelWidth(), camera.PixelHeight(), 24,
                                                    platform::RenderTextureFormat::Depth);
    camera.targetTexture = _depthTexture;
    camera.farClipPlane = ViewDistance;
    camera.fieldOfView = ViewAngle;
    platform::Transform& transform = *GetTransform();
    // ViewDistance is a radius, so x and z take the diameter: a distance of 5 gives a scale of 10.
    // The height keeps its authored scale.
    transform.SetLocalScale({2.0f * ViewDistance, transform.LocalScale().y, 2.0f * ViewDistance});
    mMaterial->SetTexture(kViewDepthTexture, camera.targetTexture.Get());
    mMaterial->SetFloat(kViewAngle, ViewAngle);
}

void ConeOfSightRenderer::FixedUpdate() {
    platform::Camera* camera = ViewCamera.Get();
    if (!camera || !mMaterial) return;
    camera->Render();
    // Matrices apply from the right: a world point goes into camera space first and is then
    // projected. Swapping the factors would break the lookup.
    mMaterial->SetMatrix(kViewSpaceMatrix, camera->ProjectionMatrix() * camera->WorldToCameraMatrix());
}

// The depth target is the cone's own; it goes with the cone.
void ConeOfSightRenderer::OnDestroy() {
    if (platform::RenderTexture* texture = _depthTexture.Get()) platform::Destroy(texture);
}

}  // namespace qv
