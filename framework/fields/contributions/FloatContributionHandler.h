#pragma once

#include "framework/fields/contributions/SummedContributionHandler.h"

namespace varnel {

// Float variable as a sum of tagged parts; every set and removal writes the sum to the variable.
class FloatContributionHandler : public SummedContributionHandler<float> {
  protected:
    bool WritesVariable() const override { return true; }
};

}  // namespace varnel
