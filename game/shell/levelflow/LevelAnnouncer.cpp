/*
 * Restarts a text's appearance by switching its scene object off and on, after writing the new
 * string if one is given; a null text does nothing.
 */
#include "game/shell/levelflow/LevelAnnouncer.h"

#include "platform/objects/SceneObject.h"

namespace qv::LevelAnnouncer {

void Replay(platform::Text* text) {
    if (!text) return;
    platform::SceneObject* object = text->GetSceneObject();
    object->SetActive(false);
    object->SetActive(true);
}

void Show(platform::Text* text, const std::string& announcement) {
    if (!text) return;
    text->SetText(announcement);
    Replay(text);
}

}  // namespace qv::LevelAnnouncer
