#pragma once

#include <unordered_map>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/ui/ItemKeyEventSignals.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/ItemKeyToUsableAbilitySetup.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct PlayerAbilityPermitterAuthored {
    // Mains carrying this tag keep their abilities and style.
    platform::Ref<varnel::GenericKey> _disallowAbilitySwitchTag;
    // Not used.
    platform::Ref<varnel::EventSignalContainer> _cloneCompletedEvent;
    // Raised with the chosen power's item.
    platform::Ref<varnel::ItemKeyEventSignalContainer> _powerSelected;
    // The powers the player may select, one per item.
    std::vector<ItemKeyToUsableAbilitySetup> _setup;
};

// Applies a chosen power's skill and style to the player's host and its mind-controlled followers,
// scaling the host's chosen record by its upgrade level; when it starts it hands its power table to
// the meta-game's ability manager, replacing the manager's own.
class PlayerAbilityPermitter
    : public platform::Cloneable<PlayerAbilityPermitter, varnel::VizizozGameModeBehaviour>,
      public PlayerAbilityPermitterAuthored {
  public:
    using ItemToAbilityDictionary =
        std::unordered_map<const varnel::ItemKeyProvider*, ItemKeyToUsableAbilitySetup>;

    PlayerAbilityPermitter() = default;
    PlayerAbilityPermitter(const PlayerAbilityPermitter& o)
        : Cloneable(o), PlayerAbilityPermitterAuthored(o) {}

    void OnSelectedPower(varnel::ItemKeyProvider* itemKeyProvider);
    const ItemToAbilityDictionary& ItemToAbility() const { return _itemToAbilityDictionary; }
    varnel::IMainBehaviour* HostMain() const { return _hostMain.Get(); }

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeFinalize(bool wasFinalized) override;

  protected:
    void OnStart() override;

  private:
    bool Disallowed(varnel::IMainBehaviour& main) const;
    static void Switch(varnel::IMainBehaviour& main, const ItemKeyToUsableAbilitySetup& setup);

    ItemToAbilityDictionary _itemToAbilityDictionary;
    platform::InterfaceRef<varnel::IMainBehaviour> _hostMain;
    bool _listens = false;
};

}  // namespace qv
