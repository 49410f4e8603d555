#pragma once

#include "framework/states/EffectState.h"
#include "framework/states/PositionalEffectData.h"

namespace varnel {

// An effect that also knows where it hit: written by each application before the effect is entered.
class PositionalEffectState : public EffectState {
  public:
    const PositionalEffectData& PositionalData() const { return _positionalData; }
    void SetPositionalData(const PositionalEffectData& data) { _positionalData = data; }
    platform::Vector3 SourcePoint() const { return _positionalData.SourcePoint; }
    platform::Collider* SourceCollider() const { return _positionalData.SourceCollider.Get(); }
    platform::Collider* OtherCollider() const { return _positionalData.OtherCollider.Get(); }
    platform::Vector3 Point() const { return _positionalData.Point; }
    platform::Vector3 EffectDirection() const { return _positionalData.EffectDirection; }

  protected:
    PositionalEffectState() = default;
    // A clone starts with no hit of its own.
    PositionalEffectState(const PositionalEffectState& other) : EffectState(other) {}

  private:
    PositionalEffectData _positionalData;
};

}  // namespace varnel
