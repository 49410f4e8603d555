#pragma once

#include "framework/mains/datasets/MBDataSet.h"
#include "platform/math/Vector3.h"

namespace varnel {

// The raw move and look input of a character: the move as a fraction of full speed per axis.
class RodiMoveInputDataSet : public MBDataSet<RodiMoveInputDataSet> {
  public:
    platform::Vector3 MoveInputPercentage() const { return _moveInputPercentage; }
    void SetMoveInputPercentage(platform::Vector3 value) { _moveInputPercentage = value; }
    platform::Vector3 LookInputDirection() const { return _lookInputDirection; }
    void SetLookInputDirection(platform::Vector3 value) { _lookInputDirection = value; }

  private:
    platform::Vector3 _moveInputPercentage{};
    platform::Vector3 _lookInputDirection{};
};

}  // namespace varnel
