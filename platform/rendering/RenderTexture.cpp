/*
 * Creates, releases and accesses in-memory render targets, and holds the one active target that
 * pixel reads use. Targets live in the asset store: GetTemporary and Create put them there,
 * ReleaseTemporary takes them out. The pixels are one flat array, row after row.
 */
#include "platform/rendering/RenderTexture.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"

namespace platform {

namespace {
Ref<RenderTexture>& ActiveTarget() {
    static Ref<RenderTexture> active;
    static StaticReset::Registration reset([] { active = nullptr; });
    return active;
}
}  // namespace

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depthBits) {
    if (width <= 0 || height <= 0) throw ArgumentError("A render target needs a positive size");
    return DataAsset::Create<RenderTexture>("TempBuffer", [&](RenderTexture& texture) {
        texture._width = width;
        texture._height = height;
        texture._depth = depthBits;
        // Both factors are widened before multiplying, so a large size does not overflow int.
        texture._pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color::clear);
    });
}

// Relies on GetTemporary for the size check and the cleared pixels, then changes just the name and
// format.
RenderTexture* RenderTexture::Create(int width, int height, int depthBits, RenderTextureFormat format) {
    RenderTexture* texture = GetTemporary(width, height, depthBits);
    texture->SetName("RenderTexture");
    texture->_format = format;
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (!texture || !AssetStore::Instance().Contains(*texture)) return;
    // The active target is dropped before the texture is destroyed, so later reads find no target
    // instead of a released one.
    if (ActiveTarget().Get() == texture) ActiveTarget() = nullptr;
    AssetStore::Instance().DestroyNow(*texture);
}

RenderTexture* RenderTexture::Active() { return ActiveTarget().Get(); }
void RenderTexture::SetActive(RenderTexture* texture) { ActiveTarget() = texture; }

void RenderTexture::Clear(Color color) { std::fill(_pixels.begin(), _pixels.end(), color); }

Color RenderTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::clear;
    // The bounds check above keeps the index valid: in a picture 4 wide, pixel (1, 2) is at 2 × 4
    // + 1 = 9.
    return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
}

void RenderTexture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)] = color;
}

}  // namespace platform
