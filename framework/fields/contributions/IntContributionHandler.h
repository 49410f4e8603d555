#pragma once

#include "framework/fields/contributions/SummedContributionHandler.h"

namespace varnel {

// Int contributions: plain sets and removals keep only the books (read through
// ContributionValue) and leave the variable's value as it is; the delegated set writes it.
class IntContributionHandler : public SummedContributionHandler<int> {
  protected:
    bool WritesVariable() const override { return false; }
};

}  // namespace varnel
