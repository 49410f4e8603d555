#pragma once

#include "framework/mains/datasets/MBDataSet.h"

namespace qv {

// An agent's grounded movement record.
class GroundedMoveDataSet : public varnel::MBDataSet<GroundedMoveDataSet> {};

// Which locomotion or interaction style an agent uses; installed under "LocomotionStyle" and
// "InteractionStyle".
class AgentLocomotionStyleUsageData : public varnel::MBDataSet<AgentLocomotionStyleUsageData> {};

}  // namespace qv
