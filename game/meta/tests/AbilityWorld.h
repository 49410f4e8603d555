#pragma once

#include <string>

#include "game/meta/QRBAbilityManager.h"
#include "game/meta/tests/MetaWorld.h"
#include "platform/ui/UIComponents.h"

namespace qv::testing {

// The meta-game with an ability manager over three abilities, each of card price 300, whose items
// have the keys "name=A,number=3", "name=B,number=1" and "name=C,number=7" at indices 0 to 2.
class AbilityWorld : public MetaWorld {
  protected:
    AbilityWorld();

    static platform::Button* Button(const std::string& name);
    static platform::Text* Text(const std::string& name);

    QRBAbilityManager* abilities;
    varnel::ItemKeyProvider* ability[3];
};

}  // namespace qv::testing
