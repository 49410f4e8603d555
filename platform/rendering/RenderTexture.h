#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/objects/DataAsset.h"

namespace platform {

enum class RenderTextureFormat { Default, Depth };

// A picture a camera renders into. The headless platform keeps its pixels in memory, bottom row
// first, so a read-back sees exactly what a render wrote.
class RenderTexture final : public DataAsset {
  public:
    RenderTexture() = default;

    // A target of width x height pixels with a depth buffer of `depthBits` (0, 16, 24 or 32);
    // released with ReleaseTemporary.
    static RenderTexture* GetTemporary(int width, int height, int depthBits = 0);
    static void ReleaseTemporary(RenderTexture* texture);
    // A target kept in the asset store until destroyed; a size of 0 or less throws ArgumentError.
    static RenderTexture* Create(int width, int height, int depthBits, RenderTextureFormat format);

    // The target that pixel reads come from; nullptr stands for the screen.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* texture);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Depth() const { return _depth; }
    RenderTextureFormat Format() const { return _format; }

    void Clear(Color color);
    // Outside the picture: clear black.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

  private:
    int _width = 0;
    int _height = 0;
    int _depth = 0;
    RenderTextureFormat _format = RenderTextureFormat::Default;
    std::vector<Color> _pixels;
};

}  // namespace platform
