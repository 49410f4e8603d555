/*
 * Casts the rays one after another on the calling thread, so all results are written before it
 * returns and the handle only records that Complete has yet to be called.
 */
#include "platform/physics/RaycastBatch.h"

#include "platform/core/Errors.h"
#include "platform/physics/Physics.h"

namespace platform {

JobHandle ScheduleRaycastBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> results,
                               int minCommandsPerJob, JobHandle dependency) {
    if (results.size() < commands.size()) throw ArgumentError("A ray batch needs one result per command");
    (void)minCommandsPerJob;
    dependency.Complete();
    for (size_t i = 0; i < commands.size(); ++i) {
        const RaycastCommand& command = commands[i];
        // Cleared first, so a command skipped for asking no hits leaves no stale hit in the
        // buffer.
        results[i] = RaycastHit{};
        if (command.maxHits < 1) continue;
        Physics::Raycast(command.from, command.direction, results[i], command.distance, command.layerMask);
    }
    JobHandle handle;
    handle._pending = true;
    return handle;
}

}  // namespace platform
