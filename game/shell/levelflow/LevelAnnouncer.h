#pragma once

#include <string>

#include "platform/ui/UIComponents.h"

namespace qv::LevelAnnouncer {

// Deactivates and reactivates the text's object, so that its appearance animation replays.
void Replay(platform::Text* text);
// Sets the text, then replays it.
void Show(platform::Text* text, const std::string& announcement);

}  // namespace qv::LevelAnnouncer
