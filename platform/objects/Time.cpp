/*
 * Answers time queries from the current frame clock or the current world. Plain getters fall back
 * to a default value when there is no world, while the setters go through Required() and throw.
 */
#include "platform/objects/Time.h"

#include "platform/core/Errors.h"
#include "platform/objects/FrameClock.h"
#include "platform/objects/World.h"

namespace platform::Time {

namespace {
World& Required() {
    World* world = World::Current();
    if (!world) throw InvalidOperationError("There is no current world");
    return *world;
}
// Calls the given World getter, or returns a zero value of its type without a world: 0.0f for a
// float, false for a bool.
template <class R>
R Read(R (World::*getter)() const) {
    World* world = World::Current();
    return world ? (world->*getter)() : R{};
}
}  // namespace

float DeltaTime() { return FrameClock::Current().deltaTime; }
float UnscaledDeltaTime() { return FrameClock::Current().unscaledDeltaTime; }
float Time() { return FrameClock::Current().time; }
float UnscaledTime() { return FrameClock::Current().unscaledTime; }
float TimeScale() {
    World* world = World::Current();
    // Does not use Read, because the value without a world is 1 here, and 0.02 for the fixed step,
    // rather than zero.
    return world ? world->TimeScale() : 1.0f;
}
void SetTimeScale(float scale) { Required().SetTimeScale(scale); }
float FixedDeltaTime() {
    World* world = World::Current();
    return world ? world->FixedDeltaTime() : 0.02f;
}
void SetFixedDeltaTime(float step) { Required().SetFixedDeltaTime(step); }
float FixedTime() { return Read(&World::FixedTime); }
float MaximumDeltaTime() { return Read(&World::MaximumDeltaTime); }
int FrameCount() { return FrameClock::Current().frameCount; }
float RealtimeSinceStartup() { return Read(&World::RealtimeSinceStartup); }
bool IsPlaying() { return Read(&World::IsPlaying); }
bool InFixedStep() { return Read(&World::InFixedStep); }

}  // namespace platform::Time
