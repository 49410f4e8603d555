/*
 * Holds the data and the state of an object that shatters when its health runs out. The manifest
 * carries the starting sets, and the state works on the installed ones through pointers it fetches
 * on entry. Authored fields live in separate structs so that copies carry them and leave runtime
 * pointers behind.
 */
#pragma once

#include <vector>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/MonoStateComponent.h"
#include "game/agents/AgentPerceptionData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace qv {

struct QVBreakableObjectDataSetAuthored {
    // The intact model, hidden at the moment of breaking.
    platform::Ref<platform::SceneObject> _nonFragmentParent;
    // Holds the pieces. It is activated before they are pushed apart.
    platform::Ref<platform::SceneObject> _fragmentParent;
};

class QVBreakableObjectDataSet : public varnel::MBDataSet<QVBreakableObjectDataSet>,
                                 public QVBreakableObjectDataSetAuthored {
  public:
    QVBreakableObjectDataSet() = default;
    QVBreakableObjectDataSet(const QVBreakableObjectDataSet& o)
        : MBDataSet(o), QVBreakableObjectDataSetAuthored(o) {}
    platform::SceneObject* NonFragmentParent() const { return _nonFragmentParent.Get(); }
    platform::SceneObject* FragmentParent() const { return _fragmentParent.Get(); }
};

struct QVBreakableObjectManifestAuthored {
    // Installed under the key "Health", while the other two sets go in without a key.
    varnel::RodiNumericAttributeDataSet _health;
    QVBreakableObjectDataSet _breakableObjectData;
    AgentTargetableDataSet _targetableData;
};

class QVBreakableObjectManifest
    : public platform::Cloneable<QVBreakableObjectManifest, varnel::MBDataSetManifest>,
      public QVBreakableObjectManifestAuthored {
  public:
    QVBreakableObjectManifest() = default;
    QVBreakableObjectManifest(const QVBreakableObjectManifest& o)
        : Cloneable(o), QVBreakableObjectManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
};

struct QVBreakableObjectStateAuthored {
    platform::Ref<platform::AudioSource> _breakAudioSource;
    // One clip is drawn at random per break. An empty list leaves the break silent, but the models
    // are still swapped.
    std::vector<platform::Ref<platform::AudioClip>> _breakClips;
    float _explosionForce = 0.4f;
};

// Swaps the intact model for its fragments and blows them apart when its health runs out.
class QVBreakableObjectState : public platform::Cloneable<QVBreakableObjectState, varnel::MonoStateComponent>,
                               public QVBreakableObjectStateAuthored {
  public:
    QVBreakableObjectState() = default;
    // The clone keeps the sound references and the force, while its data pointers stay null until
    // its own entry.
    QVBreakableObjectState(const QVBreakableObjectState& o)
        : Cloneable(o), QVBreakableObjectStateAuthored(o) {}
    // The parameters are there to fit the health signal; the handler does not use them.
    void OnMinimumReached(varnel::IMainBehaviour* main, float oldValue, float newValue);

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    QVBreakableObjectDataSet* _breakableObjectData = nullptr;
    // Not owned. Null until entry, which exit checks before it removes the listener.
    varnel::RodiNumericAttributeDataSet* _healthData = nullptr;
    AgentTargetableDataSet* _targetableData = nullptr;
};

}  // namespace qv
