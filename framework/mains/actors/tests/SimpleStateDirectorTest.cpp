/*
 * Drives a state director through starting, switching, pausing and finishing, and checks two
 * records: the owner's journal of hook calls and the fixture's error log. The director takes an
 * owner, a first key and a table from key to state, and hands the owner to the hooks, which is how
 * the states reach the journal. Misuse is expected to leave a logged error and no other effect,
 * while a key without a state is expected to throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/mains/actors/SimpleStateDirector.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using Journal = std::vector<std::string>;

// A state that writes its hooks, with the owner's name, into the owner's journal.
struct Owner {
    Journal journal;
};

class Noted : public SimpleState<Owner*> {
  public:
    explicit Noted(std::string name) : _name(std::move(name)) {}
    void OnEnter(Owner* o) override { o->journal.push_back("enter " + _name); }
    void OnExit(Owner* o) override { o->journal.push_back("exit " + _name); }
    void OnPause(Owner* o) override { o->journal.push_back("pause " + _name); }
    void OnUnpause(Owner* o) override { o->journal.push_back("unpause " + _name); }

  private:
    std::string _name;
};

enum class Mode { Idle, Run };

class SimpleStateDirectorTest : public platform::testing::WorldFixture {
  protected:
    // Builds new state objects on each call; what they have in common is the owner that the
    // director hands them.
    SimpleStateDirector<Mode, Owner*>::StateTable Table() {
        return {{Mode::Idle, std::make_shared<Noted>("idle")}, {Mode::Run, std::make_shared<Noted>("run")}};
    }
    Owner owner;
    SimpleStateDirector<Mode, Owner*> director;
};

TEST_F(SimpleStateDirectorTest, PausingTwiceLogsOnceAndCallsTheHookOnce) {
    director.Start(&owner, Mode::Idle, Table());
    director.Pause();
    director.Pause();
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"YOU TRIED PAUSING STATE DIRECTOR THAT WAS ALREADY PAUSED"}));
    // Idle is left and run entered while the pause holds, without a pause hook for run. The later
    // unpause therefore reaches run, which had no pause call of its own.
    director.EnterState(Mode::Run);
    EXPECT_TRUE(director.IsPaused()) << "a switch while paused keeps the flag";
    director.Unpause();
    director.Unpause();
    EXPECT_EQ(owner.journal, (Journal{"enter idle", "pause idle", "exit idle", "enter run", "unpause run"}));
    // The pause error is still in the log, so the second unpause is checked through the last
    // entry.
    EXPECT_EQ(log.Errors().back(), "YOU TRIED UNPAUSING STATE DIRECTOR THAT WAS NOT PAUSED");
}

TEST_F(SimpleStateDirectorTest, EnteringTheCurrentKeyReentersItUnlessOnlyIfNotEntered) {
    director.Start(&owner, Mode::Idle, Table());
    // Drops the entry made by Start, so that the journal shows just the calls under test.
    owner.journal.clear();
    director.EnterStateIfNotEntered(Mode::Idle);
    EXPECT_TRUE(owner.journal.empty());
    director.EnterState(Mode::Idle);
    EXPECT_EQ(owner.journal, (Journal{"exit idle", "enter idle"}));
    director.EnterStateIfNotEntered(Mode::Run);
    EXPECT_EQ(director.Current(), Mode::Run);
}

TEST_F(SimpleStateDirectorTest, LifecycleMisusesAreLoggedAndChangeNothing) {
    const std::pair<void (*)(SimpleStateDirector<Mode, Owner*>&), const char*> notRunning[] = {
        {[](auto& d) { d.Pause(); }, "YOU TRIED PAUSING STATE DIRECTOR THAT WAS NOT RUNNING"},
        {[](auto& d) { d.Unpause(); }, "YOU TRIED UNPAUSING STATE DIRECTOR THAT WAS NOT RUNNING"},
        {[](auto& d) { d.Finish(); }, "TIRED STOPPING STATEDIRECTOR THAT WAS NOT RUNNING!"}};
    for (const auto& [call, error] : notRunning) {
        // Without this the errors of earlier rounds would pile up and the one-entry comparison
        // would fail from the second round on.
        log.Clear();
        call(director);
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{error}));
    }
    director.Start(&owner, Mode::Idle, Table());
    log.Clear();
    // Asks for another key on purpose: had the second Start been obeyed, Current would be Run and
    // the journal would hold run's entry.
    director.Start(&owner, Mode::Run, Table());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"TIRED STARTING STATEDIRECTOR THAT WAS RUNNING!"}));
    EXPECT_EQ(director.Current(), Mode::Idle);
    director.Finish();
    EXPECT_EQ(owner.journal, (Journal{"enter idle", "exit idle"}));
    EXPECT_FALSE(director.IsRunning());
}

TEST_F(SimpleStateDirectorTest, AKeyMissingFromTheTableFailsTheLookup) {
    director.Start(&owner, Mode::Idle, {{Mode::Idle, std::make_shared<Noted>("idle")}});
    EXPECT_THROW(director.EnterState(Mode::Run), platform::KeyNotFoundError);
    // The lookup fails before the current key is replaced, so the director still names Idle.
    EXPECT_EQ(director.Current(), Mode::Idle);
}

}  // namespace
}  // namespace varnel
