#include "framework/mains/units/Unit.h"

#include <algorithm>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/states/IEffectState.h"
#include "platform/core/RefMap.h"

namespace varnel {

void Unit::AddEffect(IEffectState* effect) { _effects.emplace_back(effect); }

void Unit::RemoveEffect(IEffectState* effect) {
    auto found = std::find_if(
        _effects.begin(), _effects.end(),
        [effect](const platform::InterfaceRef<IEffectState>& held) { return held.Get() == effect; });
    if (found != _effects.end()) _effects.erase(found);
}

void Unit::AddOnUpdate(const UpdateAction& callback) { StaticUpdater::onUpdate.Add(callback); }
void Unit::RemoveOnUpdate(const UpdateAction& callback) { StaticUpdater::onUpdate.Remove(callback); }
void Unit::AddOnFixedUpdate(const UpdateAction& callback) { StaticUpdater::onFixedUpdate.Add(callback); }
void Unit::RemoveOnFixedUpdate(const UpdateAction& callback) {
    StaticUpdater::onFixedUpdate.Remove(callback);
}
void Unit::AddOnLateUpdate(const UpdateAction& callback) { StaticUpdater::onLateUpdate.Add(callback); }
void Unit::RemoveOnLateUpdate(const UpdateAction& callback) { StaticUpdater::onLateUpdate.Remove(callback); }

void Unit::AddTagSetup() {
    for (const std::string& tag : _tagSetup) _tags.insert(tag);
}

void Unit::PreparePrefabData() {
    if (_isPrefabPrepared) return;
    AddTagSetup();
    _isPrefabPrepared = true;
}

void Unit::InitializeIfNot() {
    if (_isInitialized) return;
    AddTagSetup();
    _soPool.GetGlobal(this);
    _goPool.GetGlobal(this);
    _isDataPrepared = true;
    onMainDataReady()(*this);
    OnInitialize();
    _isInitialized = true;
}

void Unit::BeginIfNot() {
    if (_isRunning) return;
    OnBegin();
    _isRunning = true;
    onMainBegin()(*this);
}

void Unit::StopIfNot() {
    if (!_isRunning) return;
    OnStop();
    _isRunning = false;
    onMainStop()(*this);
}

void Unit::OnDestroy() {
    _isBeingDestroyed = true;
    StopIfNot();
    OnUnitDestroy();
    RaiseRemoval();
}

void Unit::RemapRefs(const platform::RefMap& map) {
    MainBehaviour::RemapRefs(map);
    map.RemapInPlace(_poolMember);
    map.RemapInPlace(_mainTransform);
}

}  // namespace varnel
