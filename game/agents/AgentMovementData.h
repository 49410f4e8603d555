/*
 * Turns an authored animation setup into a play data object that belongs to one data set alone.
 */
#pragma once

#include <memory>

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/animation/ClipdeckPlayDataSetup.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "game/agents/AgentLocomotionStyleUsageData.h"
#include "platform/core/Ref.h"

namespace qv {

struct GroundedMoveDataSetAuthored {
    platform::Ref<varnel::ClipdeckPlayDataSetup> _groundedAnimPlaySetup;
};

// An agent's own instance of its locomotion animation, made from the setup when it is installed.
class GroundedMoveDataSet : public varnel::MBDataSet<GroundedMoveDataSet>,
                            public GroundedMoveDataSetAuthored {
  public:
    GroundedMoveDataSet() = default;
    // The play data sits in a unique_ptr and cannot be copied, so a copy starts without any and
    // makes its own when initialized.
    GroundedMoveDataSet(const GroundedMoveDataSet& o) : MBDataSet(o), GroundedMoveDataSetAuthored(o) {}

    // Null before initialization, and after it when no setup is assigned. The data set keeps
    // ownership, so the pointer must not outlive it or a further initialization.
    varnel::ClipdeckPlayData* GroundedMovementAnimPlay() const { return _groundedMovementAnimPlay.get(); }

  protected:
    void OnInitializeData(varnel::IMainBehaviour* main) override {
        MBDataSet::OnInitializeData(main);
        if (varnel::ClipdeckPlayDataSetup* setup = _groundedAnimPlaySetup.Get())
            _groundedMovementAnimPlay = setup->CreatePlayDataInstance();
    }

  private:
    std::unique_ptr<varnel::ClipdeckPlayData> _groundedMovementAnimPlay;
};

}  // namespace qv
