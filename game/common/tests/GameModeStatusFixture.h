/*
 * Gives tests a global blackboard with game-mode flags and an outcome, plus two status providers
 * wired to it. The constructor prepares everything in the state before injection. A test then
 * writes values through Set and SetOutcome, and calls Inject when the providers should start to
 * answer.
 */
#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/tests/FieldBlackboard.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/GenericKey.h"
#include "game/common/GameModeProviders.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

namespace qv::testing {

// The game-mode flags and outcome on a global blackboard, and the application's injection flag
// and signal that the status providers wait for.
class GameModeStatusFixture : public platform::testing::WorldFixture {
  protected:
    // The values index the flags array, and the last one is its size, so a new flag belongs before
    // kFlagCount.
    enum Flag { kGreet, kRunning, kEnded, kStopped, kFlagCount };

    GameModeStatusFixture();

    template <class K>
    static K* Key(const std::string& id) {
        // Creates a new asset on every call, so two calls with one id give two different keys.
        return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
    }
    // Points a provider field at a variable on the game-mode board. It copies gameModeKey, so that
    // key must exist before the call.
    template <class TField, class TKey>
    void Global(TField& field, TKey* key) {
        field.Options = varnel::VariableFieldOptions::Global;
        field.BlackboardKey = gameModeKey;
        field.Key = key;
    }
    // Fills the fields both provider types have in common. The injection key and signal must have
    // been created by then, or null pointers are stored.
    template <class TProvider>
    void Wire(TProvider& provider) {
        Global(provider._isApplicationInjected, injectedKey);
        provider._applicationInjected = injected;
    }
    void Inject();
    void Set(varnel::boolCVK* key, bool value);
    void SetOutcome(varnel::GenericKey* key);

    varnel::testing::FieldBlackboard board;
    varnel::BlackboardKey* gameModeKey = nullptr;
    varnel::boolCVK* flags[kFlagCount] = {};
    varnel::boolCVK* injectedKey = nullptr;
    varnel::GenericKeyCVK* outcomeKey = nullptr;
    varnel::GenericKey* win = nullptr;
    varnel::GenericKey* lose = nullptr;
    varnel::EventSignalContainer* injected = nullptr;
    GameModeStatusProvider* status = nullptr;
    HypercasualStatusProvider* hypercasual = nullptr;
};

}  // namespace qv::testing
