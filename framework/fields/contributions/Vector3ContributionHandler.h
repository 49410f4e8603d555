#pragma once

#include "framework/fields/contributions/SummedContributionHandler.h"
#include "platform/math/Vector3.h"

namespace varnel {

// 3-vector as a sum of tagged parts, component by component; the delegated set is refused.
class Vector3ContributionHandler : public SummedContributionHandler<platform::Vector3> {
  public:
    void SetContributionDelegated(std::string_view tag, const platform::Vector3& value) override;

  protected:
    bool WritesVariable() const override { return true; }
};

}  // namespace varnel
