#pragma once

#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/FloatCVK.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"

namespace qv {

struct CreateDeckAuthored {
    // The three slots, each "Empty" or an item key text.
    std::vector<std::string> CreateDeckList;
    // The saved deck.
    varnel::VarField<varnel::ListstringCVK, std::vector<std::string>> _abilities;
    platform::Ref<varnel::EventSignalContainer> _createDeckOpened;
    platform::Ref<varnel::EventSignalContainer> _createDeckClosed;
    // Plays "Intro" when the overlay is shown.
    platform::Ref<platform::Animator> anim;
    bool CreateDeckInGame = false;
};

// The deck builder: an overlay of three slots in which the player chooses the abilities of the
// deck; the level stands still while it is open.
class CreateDeck : public platform::Cloneable<CreateDeck, varnel::VizizozGameModeBehaviour>,
                   public CreateDeckAuthored {
  public:
    static constexpr const char* kEmptySlot = "Empty";

    CreateDeck() = default;
    CreateDeck(const CreateDeck& o) : Cloneable(o), CreateDeckAuthored(o) {}

    // The builder of the scene; absent once it is destroyed.
    static CreateDeck* instance();

    void OnGameModeInitialize(bool wasInitialized) override;
    // Opens the builder after `delay` seconds of scaled time.
    void EnableCreateDeckOverlay(float delay);

    // The builder was opened through the change-skills rewarded button.
    bool RVSuccess = false;

  protected:
    void OnStart() override;

  private:
    platform::Routine Opening(float delay);
};

}  // namespace qv
