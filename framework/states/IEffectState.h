#pragma once

namespace varnel {

// What one main does to another (damage, a push, a status), written as a state that knows its
// source and target.
class IEffectState {
  public:
    virtual ~IEffectState() = default;
};

}  // namespace varnel
