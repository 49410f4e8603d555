#pragma once

#include <vector>

#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/MaterialPropertyBlock.h"

namespace platform {
class Renderer;
}

namespace varnel {

struct MaterialValueHandlerAuthored {
    platform::Ref<platform::Renderer> _renderer;
    float _lerpFrom = 0.0f;
    float _lerpTo = 0.0f;
};

// Writes one shader float of a renderer through its own property block: the clamped ratio between
// the two authored values.
class MaterialValueHandler : public platform::Behaviour, public MaterialValueHandlerAuthored {
  public:
    void SetChargingPercentage(float percentage);
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    MaterialValueHandler() = default;
    MaterialValueHandler(const MaterialValueHandler& o)
        : platform::Behaviour(o), MaterialValueHandlerAuthored(o) {}
    virtual int PropertyID() const = 0;

  private:
    platform::MaterialPropertyBlock _block;
    bool _isBlockCreated = false;
};

// Shows a charge through the shader's "_ManualControl".
class ChargeMaterialHandler : public platform::Cloneable<ChargeMaterialHandler, MaterialValueHandler> {
  public:
    static int ChargingValue();

  protected:
    int PropertyID() const override { return ChargingValue(); }
};

// Shows a fill through the shader's "_Lerp".
class FillMaterialHandler : public platform::Cloneable<FillMaterialHandler, MaterialValueHandler> {
  public:
    static int ChargingValue();

  protected:
    int PropertyID() const override { return ChargingValue(); }
};

struct ChargingMaterialSetStateAuthored {
    platform::Ref<floatCVK> _currentChargeCVK;
    platform::Ref<floatCVK> _maxChargeCVK;
    platform::Ref<floatCVK> _minChargeCVK;
    platform::Ref<RendererCVK> _characterRendererCVK;
};

// Shows the charge ratio on the character's charge material each frame; a full charge shows the
// resting look.
class ChargingMaterialSetState : public platform::Cloneable<ChargingMaterialSetState, MonoStateComponent>,
                                 public ChargingMaterialSetStateAuthored {
  public:
    ChargingMaterialSetState() = default;
    ChargingMaterialSetState(const ChargingMaterialSetState& o)
        : Cloneable(o), ChargingMaterialSetStateAuthored(o) {}

    bool HandlerFound() const { return _handlerFound; }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();

    IVariable<float>* _currentCharge = nullptr;
    IVariable<float>* _maxCharge = nullptr;
    IVariable<float>* _minCharge = nullptr;
    platform::Ref<ChargeMaterialHandler> _materialHandler;
    bool _handlerFound = false;
};

struct FillMaterialOnGameObjectStateAuthored {
    platform::Ref<IListGameObjectCVK> _fillObjectCVK;
    platform::Ref<floatCVK> _currentCVK;
    platform::Ref<floatCVK> _maxCVK;
    platform::Ref<floatCVK> _minCVK;
};

// Shows a fill ratio on the fill materials of several objects, refreshed when the value changes.
class FillMaterialOnGameObjectState
    : public platform::Cloneable<FillMaterialOnGameObjectState, MonoStateComponent>,
      public FillMaterialOnGameObjectStateAuthored {
  public:
    FillMaterialOnGameObjectState() = default;
    FillMaterialOnGameObjectState(const FillMaterialOnGameObjectState& o)
        : Cloneable(o), FillMaterialOnGameObjectStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnCurrentChanged(const float&) { Apply(); }
    void Apply();

    IVariable<float>* _current = nullptr;
    IVariable<float>* _max = nullptr;
    IVariable<float>* _min = nullptr;
    std::vector<platform::Ref<FillMaterialHandler>> _fillMaterialHandler;
};

}  // namespace varnel
