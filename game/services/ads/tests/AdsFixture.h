#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/events/AdSignalArgs.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/mains/application/tests/ApplicationKit.h"

namespace qv::testing {

// The application actor and its global blackboard, with ad request and ad event assets whose raises
// a test reads back.
class AdsFixture : public varnel::testing::ApplicationFixture {
  protected:
    // A new ad event asset; every raise is kept in the returned list.
    varnel::AdEventSignalContainer* AdEvent(
        const std::string& name, std::shared_ptr<std::vector<varnel::AdEventArgs>>* heard = nullptr);
    // A new ad request asset; every raise is kept in the returned list.
    varnel::AdRequestSignalContainer* AdRequest(
        const std::string& name, std::shared_ptr<std::vector<varnel::AdRequestArgs>>* heard = nullptr);
    // Sets the global bool variable `id` of the application blackboard, creating it when absent.
    void SetBool(const std::string& id, bool value);
};

}  // namespace qv::testing
