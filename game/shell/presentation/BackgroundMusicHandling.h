#pragma once

#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct BackgroundMusicHandlingAuthored {
    platform::Ref<varnel::GenericKey> _groupBossLevelKey;
    platform::Ref<platform::AudioClip> _normalLevelMusic;
    platform::Ref<platform::AudioClip> _bossLevelMusic;
    platform::Ref<platform::AudioSource> _audioSource;
    float _fadeDuration = 0.0f;
};

// Picks the level music by the level's tags at each game-mode start and fades it with the game mode.
class BackgroundMusicHandling
    : public platform::Cloneable<BackgroundMusicHandling, varnel::VizizozGameModeBehaviour>,
      public BackgroundMusicHandlingAuthored {
  public:
    BackgroundMusicHandling() = default;
    BackgroundMusicHandling(const BackgroundMusicHandling& o)
        : Cloneable(o), BackgroundMusicHandlingAuthored(o) {}

    // Without a level-flow main there are no level tags: the normal music plays.
    void OnGameModeStart(bool wasRunning) override;
    // Fades out without stopping the source; the next start replaces the clip.
    void OnGameModeEnd(bool wasEnded) override;
};

}  // namespace qv
