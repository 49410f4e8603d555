#pragma once

#include <span>

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// One ray of a batch: from a point along a unit direction, within a distance, against layers.
struct RaycastCommand {
    Vector3 from;
    Vector3 direction;
    float distance = Mathf::Infinity;
    int layerMask = PhysicsWorld::kDefaultRaycastLayers;
    // Only the nearest hit is reported; a batch writes one result per command.
    int maxHits = 1;
};

// A scheduled batch of work. The headless job system runs a batch inside Schedule, so completing
// it only marks that the caller may touch the batch's buffers again.
class JobHandle {
  public:
    JobHandle() = default;
    // Waits for the batch (returns at once headless); a handle of nothing completes trivially.
    void Complete() { _pending = false; }
    bool IsCompleted() const { return !_pending; }

  private:
    friend JobHandle ScheduleRaycastBatch(std::span<const RaycastCommand>, std::span<RaycastHit>, int,
                                          JobHandle);
    bool _pending = false;
};

// Casts every command into the result of the same index (a miss leaves an empty collider) in the
// current world, in jobs of at least `minCommandsPerJob` commands once `dependency` has completed.
// Commands and results must stay untouched until the returned handle is completed. Fewer results
// than commands is refused with ArgumentError.
JobHandle ScheduleRaycastBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> results,
                               int minCommandsPerJob, JobHandle dependency = {});

}  // namespace platform
