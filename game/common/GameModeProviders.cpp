/*
 * Relays game-mode phase signals to code, raises game-mode requests and answers status questions,
 * all through static calls. Phase signals reach plain static events through handlers that the
 * provider instance attaches and later detaches. Requests travel the other way, from a static call
 * to a signal field on the current instance. Status questions read variable fields, and only once
 * their provider reports that it is injected; until then the answer is false.
 */
#include "game/common/GameModeProviders.h"

#include <array>

#include "game/common/SignalLinks.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace qv {

namespace {

// Identity of key assets; an outcome that is none matches no key.
bool IsOutcome(GameModeOutcomeField& outcome, const platform::Ref<varnel::GenericKey>& key) {
    // Compares addresses, so two key assets with equal contents still differ. Without the null
    // test, an unset outcome would equal an unassigned key and count as a win or a loss.
    const varnel::GenericKey* current = outcome.Value().Get();
    return current && current == key.Get();
}

}  // namespace

GameModeEventProvider::StaticEvent* GameModeEventProvider::Statics() {
    // Built on the first call, so code can subscribe before a provider exists, and kept when an
    // instance is destroyed.
    static std::array<StaticEvent, kPhaseCount> events;
    static platform::StaticReset::Registration reset([] {
        // Empties the events in place, so references handed out earlier by the accessors stay
        // valid.
        for (StaticEvent& event : events) event.Clear();
    });
    return events.data();
}

// Attaching and detaching share these eight bindings, so a removal names the same object and
// method as its addition. A new phase needs a line here too, or its static event stays silent.
void GameModeEventProvider::Listen(bool add) {
    auto listen = [add](const GameModeSignal& signal, const varnel::EventAction& action) {
        SignalLinks::Listen(signal, action, add);
    };
    using Self = GameModeEventProvider;
    listen(_gameModePrepare, varnel::EventAction::Bind<&Self::Forward<kPrepare>>(*this));
    listen(_gameModeGreet, varnel::EventAction::Bind<&Self::Forward<kGreet>>(*this));
    listen(_gameModeStarted, varnel::EventAction::Bind<&Self::Forward<kStarted>>(*this));
    listen(_gameModeStopped, varnel::EventAction::Bind<&Self::Forward<kStopped>>(*this));
    listen(_gameModeContinue, varnel::EventAction::Bind<&Self::Forward<kContinue>>(*this));
    listen(_gameModeEnded, varnel::EventAction::Bind<&Self::Forward<kEnded>>(*this));
    listen(_gameModeFinalizing, varnel::EventAction::Bind<&Self::Forward<kFinalizing>>(*this));
    listen(_gameModeFinalized, varnel::EventAction::Bind<&Self::Forward<kFinalized>>(*this));
}

// The member pointer selects the signal field on whichever instance is current at the time of the
// call. Without an instance the request is dropped silently.
void GameModeRequestProvider::Raise(GameModeSignal GameModeRequestProviderAuthored::*request) {
    GameModeRequestProvider* provider = instance();
    if (!provider) return;
    SignalLinks::Raise(provider->*request);
}

// Every question below passes through here. Null makes the caller's && yield false, and the error
// is logged on each such question, so polling too early repeats it.
GameModeStatusProvider* GameModeStatusProvider::Injected() {
    GameModeStatusProvider* provider = instance();
    if (provider && provider->IsInjected()) return provider;
    platform::Log::Error(kNotInjectedError);
    return nullptr;
}

bool GameModeStatusProvider::IsGameModeGreet() {
    GameModeStatusProvider* provider = Injected();
    return provider && provider->_isGameModeGreet.Value();
}

bool GameModeStatusProvider::IsGameModeRunning() {
    GameModeStatusProvider* provider = Injected();
    return provider && provider->_isGameModeRunning.Value();
}

bool GameModeStatusProvider::IsGameModeEnded() {
    GameModeStatusProvider* provider = Injected();
    return provider && provider->_isGameModeEnded.Value();
}

bool GameModeStatusProvider::IsOutcomeWin() {
    GameModeStatusProvider* provider = Injected();
    return provider && IsOutcome(provider->_outcome, provider->_outcomeWin);
}

bool GameModeStatusProvider::IsOutcomeLose() {
    GameModeStatusProvider* provider = Injected();
    return provider && IsOutcome(provider->_outcome, provider->_outcomeLose);
}

void GameModeStatusProvider::OnInitializeInjected() {
    _isGameModeGreet.Get(nullptr);
    _isGameModeRunning.Get(nullptr);
    _isGameModeEnded.Get(nullptr);
    _outcome.Get(nullptr);
}

// The same gate as in GameModeStatusProvider but without the log line, so this provider can be
// polled early without filling the log.
HypercasualStatusProvider* HypercasualStatusProvider::Injected() {
    HypercasualStatusProvider* provider = instance();
    return provider && provider->IsInjected() ? provider : nullptr;
}

bool HypercasualStatusProvider::IsGameModeRunning() {
    HypercasualStatusProvider* provider = Injected();
    return provider && provider->_isGameModeRunning.Value();
}

bool HypercasualStatusProvider::IsGameModeStopped() {
    HypercasualStatusProvider* provider = Injected();
    return provider && provider->_isGameModeStopped.Value();
}

bool HypercasualStatusProvider::IsCurrentOutcomeWin() {
    HypercasualStatusProvider* provider = Injected();
    return provider && IsOutcome(provider->_outcome, provider->_winOutcome);
}

void HypercasualStatusProvider::OnInitializeInjected() {
    _isGameModeRunning.Get(nullptr);
    _isGameModeStopped.Get(nullptr);
    _outcome.Get(nullptr);
}

}  // namespace qv
