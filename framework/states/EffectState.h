#pragma once

#include "framework/states/ActorState.h"
#include "framework/states/EffectStateOf.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/PositionalEffectData.h"
#include "platform/core/Delegate.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// The asset form of an effect: each application enters its own clone from the pool.
class EffectState : public EffectStateOf<ActorState> {
  protected:
    EffectState() = default;
    EffectState(const EffectState& other) : EffectStateOf(other) {}
};

// The component form of an effect: on an object template, each application takes an instance
// from the object pool.
class MonoEffectState : public EffectStateOf<MonoStateComponent> {
  protected:
    MonoEffectState() = default;
    MonoEffectState(const MonoEffectState& other) : EffectStateOf(other) {}
};

// An effect that knows where it hit; the combat code fills the data for each application.
class PositionalEffectState : public platform::Cloneable<PositionalEffectState, EffectState> {
  public:
    PositionalEffectState() = default;
    // A clone starts with empty hit data.
    PositionalEffectState(const PositionalEffectState& other) : Cloneable(other) {}

    const varnel::PositionalEffectData& PositionalEffectData() const { return _data; }
    void SetPositionalEffectData(const varnel::PositionalEffectData& data) { _data = data; }
    platform::Vector3 SourcePoint() const { return _data.SourcePoint; }
    void SetSourcePoint(const platform::Vector3& point) { _data.SourcePoint = point; }
    platform::Collider* SourceCollider() const { return _data.SourceCollider.Get(); }
    void SetSourceCollider(platform::Collider* collider) { _data.SourceCollider = collider; }
    platform::Collider* OtherCollider() const { return _data.OtherCollider.Get(); }
    void SetOtherCollider(platform::Collider* collider) { _data.OtherCollider = collider; }
    platform::Vector3 Point() const { return _data.Point; }
    void SetPoint(const platform::Vector3& point) { _data.Point = point; }
    platform::Vector3 EffectDirection() const { return _data.EffectDirection; }
    void SetEffectDirection(const platform::Vector3& direction) { _data.EffectDirection = direction; }

  private:
    varnel::PositionalEffectData _data;
};

// A positional effect that announces each application with an actor to its callback.
class RegisterableInstantEffect
    : public platform::Cloneable<RegisterableInstantEffect, PositionalEffectState> {
  public:
    using EffectCallback = platform::Delegate<void(RegisterableInstantEffect&)>;

    RegisterableInstantEffect() = default;
    // A clone starts without a callback.
    RegisterableInstantEffect(const RegisterableInstantEffect& other) : Cloneable(other) {}

    EffectCallback& onEffect() { return _onEffect; }

  protected:
    void OnActorEnter() override {
        PositionalEffectState::OnActorEnter();
        if (_onEffect) _onEffect(*this);
    }

  private:
    EffectCallback _onEffect;
};

}  // namespace varnel
