#pragma once

#include "framework/mains/datasets/MBDataSet.h"

namespace qv {

// What a user of the tentacle ability keeps between uses.
class TentacleAbilityUserDataSet : public varnel::MBDataSet<TentacleAbilityUserDataSet> {};

}  // namespace qv
