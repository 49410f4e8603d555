#include "companion/core/utilities/UIInvertMasker.h"

#include "platform/objects/Objects.h"

namespace tavik::detail {

platform::Material* StencilMaterialCopy::For(platform::Material* source, const StencilSettings& settings) {
    if (!source) return nullptr;
    if (!_copy || _source.Get() != source) {
        Release();
        _source = source;
        _copy = platform::Instantiate(source);
    }
    platform::Material& copy = *_copy;
    copy.SetInt("_StencilComp", settings.comparison);
    copy.SetInt("_Stencil", settings.reference);
    copy.SetInt("_StencilOp", settings.operation);
    copy.SetInt("_StencilWriteMask", settings.writeMask);
    copy.SetInt("_StencilReadMask", settings.readMask);
    copy.SetInt("_ColorMask", settings.colorMask);
    copy.SetInt("_UseUIAlphaClip", settings.alphaClip);
    return &copy;
}

void StencilMaterialCopy::Release() {
    if (platform::Material* copy = _copy.Get()) platform::AssetStore::Instance().DestroyNow(*copy);
    _copy = nullptr;
    _source = nullptr;
}

}  // namespace tavik::detail
