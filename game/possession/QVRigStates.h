#pragma once

#include <vector>

#include "framework/animation/ClipdeckPlayDataSetup.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/ItemKeyEventSignals.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/rendering/Renderer.h"

namespace qv {

class CharacterDataSet;

struct QVCloneRigStateAuthored {
    // A main with this tag clones at once; others wait for a power to be selected.
    platform::Ref<varnel::GenericKey> _disallowAbilitySelectKey;
    platform::Ref<varnel::ItemKeyEventSignalContainer> _event;
    platform::Ref<varnel::EventSignalContainer> _cloneCompleteEvent;
    platform::Ref<varnel::EventSignalContainer> _cloneStartedEvent;
    platform::Ref<varnel::ClipdeckPlayDataSetup> _playDataSetup;
    platform::Ref<platform::Template> _cloningParticle;
};

// Leaves a copy of the character's model behind that plays an animation and then falls as a
// ragdoll, once per entry, when a power is selected (at once for mains that may not select one).
// Never in a group-boss level. The copy goes when the character's main does.
class QVCloneRigState : public platform::Cloneable<QVCloneRigState, varnel::MonoStateComponent>,
                        public QVCloneRigStateAuthored {
  public:
    QVCloneRigState() = default;
    QVCloneRigState(const QVCloneRigState& o) : Cloneable(o), QVCloneRigStateAuthored(o) {}

    // The latest clone; none before one and after it went.
    platform::SceneObject* CloneInstance() const { return _cloneInstance.Get(); }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnPowerSelected(varnel::ItemKeyProvider* itemKey);
    void Clone();
    platform::Routine RagdollClone();
    void OnMainGone(varnel::IMainBehaviour&) { DestroyClones(); }
    void OnMainReturned() { DestroyClones(); }
    void WatchMain(bool on);
    void DestroyClones();

    CharacterDataSet* _characterData = nullptr;
    platform::Ref<platform::SceneObject> _cloneInstance;
    // Every clone made for the main's current life.
    std::vector<platform::Ref<platform::SceneObject>> _clones;
    platform::Ref<varnel::MainBehaviour> _watchedMain;
    platform::Ref<varnel::GOPoolMember> _watchedMember;
    bool _isRegistered = false;
};

struct QVPindleRandomColorSetterAuthored {
    std::vector<platform::Ref<platform::Material>> _pindleMaterialList;
};

// Gives the character's "PindleRandomColor" renderers one random material in every slot whose
// material is a "Pindle" one.
class QVPindleRandomColorSetter
    : public platform::Cloneable<QVPindleRandomColorSetter, varnel::MonoStateComponent>,
      public QVPindleRandomColorSetterAuthored {
  public:
    QVPindleRandomColorSetter() = default;
    QVPindleRandomColorSetter(const QVPindleRandomColorSetter& o)
        : Cloneable(o), QVPindleRandomColorSetterAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

}  // namespace qv
