#pragma once

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/timing/Timer.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct OnEnableTimerReturnPoolAuthored {
    // Its duration and whether it runs on unscaled time.
    Timer _timer;
    platform::Ref<GOPoolMember> _poolMember;
};

// Gives its object back to its pool once a timer, restarted at every enable, runs out.
class OnEnableTimerReturnPool : public platform::Cloneable<OnEnableTimerReturnPool>,
                                public OnEnableTimerReturnPoolAuthored {
  public:
    OnEnableTimerReturnPool() = default;
    OnEnableTimerReturnPool(const OnEnableTimerReturnPool& other)
        : Cloneable(other), OnEnableTimerReturnPoolAuthored(other) {}

    void OnEnable() override { _timer.Reset(); }
    // Without a pool member the return fails as a configuration error.
    void Update() override {
        if (_timer.IsFinished()) return;
        _timer.Tick(1.0f);
        if (_timer.IsFinished()) _poolMember->ReturnPool();
    }

    void RemapRefs(const platform::RefMap& map) override {
        platform::Behaviour::RemapRefs(map);
        map.RemapInPlace(_poolMember);
    }
};

}  // namespace varnel
