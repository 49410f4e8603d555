/*
 * Holds a player's possession record and event references and installs both on a main. The
 * manifest keeps the two records by value, so copying it copies them too, and RemapRefs then
 * points the scene references inside the copied possession record at the copy's own objects.
 */
#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "game/agents/QVPlayerDataSet.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"

namespace qv {

// PlayerEventSignalDataSet copies this base as a whole, so a reference added here needs no further
// copy code.
struct PlayerEventSignalDataSetAuthored {
    platform::Ref<varnel::EventSignalContainer> ReviveRequest;
    platform::Ref<varnel::EventSignalContainer> ReviveApplied;
    platform::Ref<varnel::EventSignalContainer> OnInhaleEvent;
    platform::Ref<varnel::EventSignalContainer> OnExhaleEvent;
    platform::Ref<varnel::EventSignalContainer> LoseEvent;
    platform::Ref<varnel::EventSignalContainer> WinEvent;
    platform::Ref<varnel::EventSignalContainer> PlayerHurtEvent;
};

// The player's event assets.
class PlayerEventSignalDataSet : public varnel::MBDataSet<PlayerEventSignalDataSet>,
                                 public PlayerEventSignalDataSetAuthored {
  public:
    PlayerEventSignalDataSet() = default;
    // Both bases are named because a hand-written copy constructor default-constructs a base it
    // leaves out, which would leave the copy's event references empty.
    PlayerEventSignalDataSet(const PlayerEventSignalDataSet& o)
        : MBDataSet(o), PlayerEventSignalDataSetAuthored(o) {}
};

struct PlayerCharacterManifestAuthored {
    QVPlayerDataSet _playerCharacterData;
    PlayerEventSignalDataSet _playerEventSignalData;
};

// Installs the player creature's possession record and its event assets.
class PlayerCharacterManifest
    : public platform::Cloneable<PlayerCharacterManifest, varnel::MBDataSetManifest>,
      public PlayerCharacterManifestAuthored {
  public:
    PlayerCharacterManifest() = default;
    PlayerCharacterManifest(const PlayerCharacterManifest& o)
        : Cloneable(o), PlayerCharacterManifestAuthored(o) {}

    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, _playerCharacterData);
        InstallData(main, _playerEventSignalData);
    }
    // The creature's anchors, particle body and sound source point into the copy.
    void RemapRefs(const platform::RefMap& map) override {
        // Only the possession record is remapped here; the event references stay as copied, so a
        // copy shares its signals with its source.
        Cloneable::RemapRefs(map);
        // The loop takes each anchor by reference, since a remapped temporary would leave the list
        // unchanged.
        for (auto& anchor : _playerCharacterData._allyingTransformList) map.RemapInPlace(anchor);
        map.RemapInPlace(_playerCharacterData.BlobParticle);
        map.RemapInPlace(_playerCharacterData.AudioSource);
    }
};

}  // namespace qv
