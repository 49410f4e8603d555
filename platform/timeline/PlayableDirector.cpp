/*
 * Adds the frame's delta to the director's time while it plays, with no upper end.
 */
#include "platform/timeline/PlayableDirector.h"

#include "platform/objects/Time.h"

namespace platform {

void PlayableDirector::Update() {
    if (_playing) _time += Time::DeltaTime();
}

}  // namespace platform
