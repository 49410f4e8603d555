#pragma once

#include <unordered_map>
#include <vector>

#include "framework/detection/hits/DetectionRecords.h"
#include "framework/mains/IActor.h"
#include "platform/core/InterfaceRef.h"

namespace varnel {

// The detection records of each detected actor; it adds nothing to the dictionary. Actors are
// keyed weakly by their stable identity, so a destroyed actor's entry can never be found by an
// actor made later at its address; the records hold them weakly too.
class DetectedActorDictionary
    : public std::unordered_map<platform::InterfaceRef<IActor>, std::vector<EnterExitDetectedActorInfo>> {};

}  // namespace varnel
