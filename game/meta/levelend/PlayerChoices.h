#pragma once

#include <string>
#include <vector>

#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/fields/VarField.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct PlayerChoicesVBOAuthored {
    // The ability keys of the player's deck.
    varnel::VariableCreateField<varnel::ListstringCVK, std::vector<std::string>> _currentDeck;
    varnel::VariableCreateField<varnel::boolCVK, bool> _isSomethingDone;
    // Attempts at the current level.
    varnel::VariableCreateField<varnel::intCVK, int> _levelAttemptCount;
};

// Presets the player-choices blackboard with its authored values; a variable already there stays.
class PlayerChoicesVBO : public platform::Cloneable<PlayerChoicesVBO, varnel::VariableBlackboardOverrider>,
                         public PlayerChoicesVBOAuthored {
  public:
    PlayerChoicesVBO() = default;
    PlayerChoicesVBO(const PlayerChoicesVBO& o) : Cloneable(o), PlayerChoicesVBOAuthored(o) {}

    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) override;
};

struct PlayerChoicesHandlingSABAuthored {
    varnel::VarField<varnel::ListstringCVK, std::vector<std::string>> _abilities;
    // The player-choices blackboard.
    platform::Ref<varnel::BlackboardKey> _key;
};

// Checks the player-choices wiring when the application is prepared: the deck resolves and the
// blackboard is registered (an unregistered one fails).
class PlayerChoicesHandlingSAB
    : public platform::Cloneable<PlayerChoicesHandlingSAB, varnel::VizizozApplicationBehaviour>,
      public PlayerChoicesHandlingSABAuthored {
  public:
    PlayerChoicesHandlingSAB() = default;
    PlayerChoicesHandlingSAB(const PlayerChoicesHandlingSAB& o)
        : Cloneable(o), PlayerChoicesHandlingSABAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
};

}  // namespace qv
