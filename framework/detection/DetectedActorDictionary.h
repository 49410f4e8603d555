#pragma once

#include <unordered_map>
#include <vector>

#include "framework/detection/DetectionRecords.h"
#include "framework/mains/IActor.h"

namespace varnel {

// The detection records of each detected actor; it adds nothing to the dictionary. Actors are
// keys by identity; the records hold them weakly.
class DetectedActorDictionary : public std::unordered_map<IActor*, std::vector<EnterExitDetectedActorInfo>> {
};

}  // namespace varnel
