/*
 * Pushes charge and fill ratios into shader floats. Two states resolve their float variables from
 * the blackboard on entry and find the handler components that own the renderers. One recomputes
 * its ratio on every update, the other when its current value changes. Both end in the shared
 * SetChargingPercentage, where the derived handler supplies the property id. Subscriptions made on
 * entry are taken back on exit.
 */
#include "framework/combat/MaterialEffects.h"

#include "framework/combat/OptionalVariable.h"
#include "framework/foundation/math/VMath.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "platform/math/Mathf.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"

namespace varnel {

namespace {
// An unresolved variable reads as 0, so a state with an unset key still runs.
float ValueOf(IVariable<float>* variable) { return variable ? variable->Value() : 0.0f; }
}  // namespace

void MaterialValueHandler::SetChargingPercentage(float percentage) {
    // The block is made on first use and then kept. The copy constructor copies neither block nor
    // flag, so a clone builds its own block instead of sharing one.
    if (!_isBlockCreated) {
        _block = platform::MaterialPropertyBlock();
        _isBlockCreated = true;
    }
    _block.SetFloat(PropertyID(), platform::Mathf::Lerp(_lerpFrom, _lerpTo, percentage));
    if (platform::Renderer* renderer = _renderer.Get()) renderer->SetPropertyBlock(_block);
}

void MaterialValueHandler::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    map.RemapInPlace(_renderer);
}

// The name is looked up on the first call and the id is kept for later ones.
int ChargeMaterialHandler::ChargingValue() {
    static const int id = platform::Shader::PropertyToID("_ManualControl");
    return id;
}

int FillMaterialHandler::ChargingValue() {
    static const int id = platform::Shader::PropertyToID("_Lerp");
    return id;
}

void ChargingMaterialSetState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _currentCharge = OptionalVariable<float>(_currentChargeCVK, blackboard);
    _maxCharge = OptionalVariable<float>(_maxChargeCVK, blackboard);
    _minCharge = OptionalVariable<float>(_minChargeCVK, blackboard);
    // This variable holds a reference to a renderer, so there are two steps that can come up
    // empty: the variable and the reference in it.
    auto* renderer = OptionalVariable<platform::Ref<platform::Renderer>>(_characterRendererCVK, blackboard);
    platform::Renderer* found = renderer ? renderer->Value().Get() : nullptr;
    // The handler is expected on the same scene object as the renderer.
    _materialHandler = found ? found->GetSceneObject()->GetComponent<ChargeMaterialHandler>() : nullptr;
    _handlerFound = static_cast<bool>(_materialHandler);
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(UpdateAction::Bind<&ChargingMaterialSetState::OnUpdate>(*this));
}

void ChargingMaterialSetState::OnActorExit() {
    // The binding must name the same method and object as on entry for the removal to match.
    if (IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(UpdateAction::Bind<&ChargingMaterialSetState::OnUpdate>(*this));
}

void ChargingMaterialSetState::OnUpdate() {
    ChargeMaterialHandler* handler = _materialHandler.Get();
    if (!handler) return;
    // Clamping makes the test for a full charge below exact. With 0 to 4, a charge of 3 gives
    // 0.75; a charge of 5 gives 1, and the second write then leaves _lerpFrom on the renderer.
    const float percentage = platform::Mathf::Clamp01(
        VMath::GetPercentage(ValueOf(_minCharge), ValueOf(_maxCharge), ValueOf(_currentCharge)));
    handler->SetChargingPercentage(percentage);
    // A full charge shows the resting look.
    if (percentage >= 1.0f) handler->SetChargingPercentage(0.0f);
}

void FillMaterialOnGameObjectState::OnActorEnter() {
    IVariableBlackboard* blackboard = VariableBlackboard();
    _current = OptionalVariable<float>(_currentCVK, blackboard);
    _max = OptionalVariable<float>(_maxCVK, blackboard);
    _min = OptionalVariable<float>(_minCVK, blackboard);
    // Entering again rebuilds the list, so handlers from an earlier run are not kept or doubled.
    _fillMaterialHandler.clear();
    if (auto* objects = OptionalVariable<IListGameObjectCVK::TList>(_fillObjectCVK, blackboard);
        objects && objects->Value()) {
        const IList<platform::Ref<platform::SceneObject>>& list = *objects->Value();
        for (int i = 0; i < list.Count(); ++i)
            if (platform::SceneObject* object = list.At(i).Get())
                if (auto* handler = object->GetComponent<FillMaterialHandler>())
                    _fillMaterialHandler.push_back(handler);
    }
    // The event reports only later changes, so the present value is shown once by hand.
    Apply();
    if (_current)
        _current->onVariableValueChanged().Add(IVariable<float>::ValueChangedEvent::DelegateType::Bind<
                                               &FillMaterialOnGameObjectState::OnCurrentChanged>(*this));
}

void FillMaterialOnGameObjectState::OnActorExit() {
    if (_current)
        _current->onVariableValueChanged().Remove(IVariable<float>::ValueChangedEvent::DelegateType::Bind<
                                                  &FillMaterialOnGameObjectState::OnCurrentChanged>(*this));
}

void FillMaterialOnGameObjectState::Apply() {
    // Unclamped here: the handler clamps.
    const float percentage = VMath::GetPercentage(ValueOf(_min), ValueOf(_max), ValueOf(_current));
    // Each reference is tested again, as this also runs long after the list was collected.
    for (const platform::Ref<FillMaterialHandler>& handler : _fillMaterialHandler)
        if (handler) handler->SetChargingPercentage(percentage);
}

}  // namespace varnel
