/*
 * Refuses the delegated set of a 3-vector: it logs an error and books nothing.
 */
#include "framework/fields/contributions/Vector3ContributionHandler.h"

#include "platform/core/Log.h"

namespace varnel {

void Vector3ContributionHandler::SetContributionDelegated(std::string_view, const platform::Vector3&) {
    platform::Log::Error("Not implemented for Vector3!");
}

}  // namespace varnel
