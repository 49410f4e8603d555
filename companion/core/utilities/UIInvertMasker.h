#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/UIComponents.h"

namespace tavik {

namespace detail {

// The stencil and colour settings an inverted-mask image draws with.
struct StencilSettings {
    int comparison;
    int reference;
    int operation;
    int writeMask;
    int readMask;
    int colorMask;
    int alphaClip;
};

// One copy of the image's source material, made when the source first draws or changes and freed
// with its owner; a copied image starts without one.
class StencilMaterialCopy {
  public:
    StencilMaterialCopy() = default;
    StencilMaterialCopy(const StencilMaterialCopy&) {}
    StencilMaterialCopy& operator=(const StencilMaterialCopy&) = delete;
    ~StencilMaterialCopy() { Release(); }

    platform::Material* For(platform::Material* source, const StencilSettings& settings);
    void Release();

  private:
    platform::Ref<platform::Material> _source;
    platform::Ref<platform::Material> _copy;
};

// An image drawn with a stencil copy of the material its base would draw with; Derived names the
// settings (Derived::kStencil).
template <class Derived>
class StencilImage : public platform::Cloneable<Derived, platform::Image> {
  public:
    platform::Material* MaterialForRendering() override {
        return _copy.For(platform::Image::MaterialForRendering(), Derived::kStencil);
    }
    void OnDestroy() override { _copy.Release(); }

  private:
    StencilMaterialCopy _copy;
};

}  // namespace detail

// Draws no colour and writes 1 into the stencil wherever its (alpha-clipped) shape covers.
class UIInvertMasker final : public detail::StencilImage<UIInvertMasker> {
  public:
    static constexpr detail::StencilSettings kStencil{8, 1, 2, 255, 255, 0, 1};
};

// Drawn only where no masker wrote: reference 2 read through mask 1 compares 0 with the stencil's
// lowest bit.
class UIInvertMasked final : public detail::StencilImage<UIInvertMasked> {
  public:
    static constexpr detail::StencilSettings kStencil{3, 2, 0, 0, 1, 15, 0};
};

}  // namespace tavik
