// The player data fixture's body, compiled once for every test file that uses it.
#include "game/agents/tests/PlayerDataFixture.h"

#include "game/agents/QVPlayerDataSet.h"
#include "platform/objects/SceneObject.h"

namespace qv::testing {

// The player is made first because the listeners are hooked to its data. They stay for the whole
// test, so a test that wants to see just its own steps clears the journal after its setup.
PlayerDataFixture::PlayerDataFixture() {
    MakePlayer();
    PlayerData()._cannotBeKilledWillinglyTag = Key("Unkillable");
    PlayerData().onMainHostChanged().Add(
        &owner, "host",
        [this](varnel::IMainBehaviour*, varnel::IMainBehaviour* old, varnel::IMainBehaviour* now) {
            // Adds " stale" when the data set does not yet return the announced host, so a journal
            // comparison also proves that the host is stored before its event is raised.
            journal.push_back("host " + NameOf(old) + " " + NameOf(now) +
                              (PlayerData().HostMain() == now ? "" : " stale"));
        });
    PlayerData().onHostCanBeKilledWillinglyChanged().Add(
        &owner, "killable", [this](varnel::IMainBehaviour*, bool, bool now) {
            journal.push_back(now ? "killable" : "unkillable");
        });
    PlayerData().onBeforeKillHostWillingly().Add(&owner, "before", [this](varnel::IMainBehaviour*) {
        // Reads the host from the data, which shows that it is still in place when the kill
        // begins.
        journal.push_back("before " + NameOf(PlayerData().HostMain()));
    });
}

std::string PlayerDataFixture::NameOf(varnel::IMainBehaviour* main) {
    // One letter keeps the journal short, so hosts in a test need different initials; null becomes
    // a dash, as in "host A -".
    return main ? main->GetSceneObject()->Name().substr(0, 1) : "-";
}

}  // namespace qv::testing
