/*
 * Tests the clock that decides when a player's new day begins, fed by the Date header of a
 * simulated server or by a simulated device clock. A controller asks the server once it is active
 * and, after the first outcome, good or bad, judges the entry against the stored one, stores the
 * new time and raises its events. The fixture subscribes to these static events and records them,
 * so that tests compare lists and counts. Frames must be stepped for requests, replies and
 * midnight checks to happen. The device clock stays at the value set, whereas fetched time runs on
 * with real seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/DebugPanelOptions.h"
#include "game/services/GameTimeController.h"
#include "game/services/PZAdsManager.h"
#include "platform/core/DateTime.h"
#include "platform/io/Prefs.h"
#include "platform/net/SimulatedHttpServer.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::DateTime;

// Subscribes before any controller exists, so that even the entry of the very first frame is
// recorded.
class GameTimeControllerTest : public platform::testing::WorldFixture {
  protected:
    GameTimeControllerTest() {
        platform::Prefs::DeleteAll();
        GameTimeController::OnFinishedInit().Add(&entries, 1,
                                                 [this](bool first) { entries.push_back(first); });
        GameTimeController::OnChangeToNextDay().Add(&entries, 2, [this] { ++dayChanges; });
        GameTimeController::OnGotInternetTime().Add(&entries, 3, [this] { ++gotTimes; });
    }
    // The device clock is static state; a time left set would leak into later tests.
    ~GameTimeControllerTest() override { DateTime::ResetDeviceClock(); }

    GameTimeController* Make(const char* url = "https://time.test/") {
        auto* object = platform::SceneObject::Create("Clock");
        // The object is inactive while the component is added, so the controller cannot start
        // before its address is set. Activating it afterwards starts it with the right server.
        object->SetActive(false);
        auto* controller = object->AddComponent<GameTimeController>();
        controller->timeServerUrl = url;
        object->SetActive(true);
        return controller;
    }
    // The game started again: the clock of the last run gone, a new one asks the server.
    GameTimeController* Restart() {
        // The old clock must be gone at once: while it lives, a new controller takes itself for a
        // second one and removes itself.
        if (GameTimeController* running = GameTimeController::Instance())
            platform::DestroyImmediate(running->GetSceneObject());
        GameTimeController* clock = Make();
        // One frame sends the request and the next one handles the reply.
        Step(2);
        return clock;
    }
    // Real seconds at 50 frames a second.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 50.0f + 0.5f), 0.02f); }
    static std::string Stored() { return platform::Prefs::GetString(GameTimeController::kLastEntryKey); }

    platform::SimulatedHttpServer& server = platform::Http::Simulated();
    // One item for each finished entry; true means it was the first of its day.
    std::vector<bool> entries;
    int dayChanges = 0;
    int gotTimes = 0;
};

TEST_F(GameTimeControllerTest, WithoutAStoredEntryTheFirstRunIsAFirstEntryAndTheLocalClockSendsNothing) {
    DebugPanelOptions::SetUseLocalTime(true);
    // 1,234,567 ticks of 100 ns are 0.1234567 s. The stored text keeps milliseconds and cuts off
    // the rest, giving .123.
    DateTime::SetDeviceClock(DateTime(DateTime(2024, 3, 6, 10, 0, 0).Ticks() + 1'234'567));
    GameTimeController* clock = Make();
    Step();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(clock->IsGotInternetTime());
    EXPECT_EQ(entries, (std::vector<bool>{true}));
    EXPECT_EQ(Stored(), "2024-03-06 10:00:00.123");
    // With nothing stored the last entry falls back to the earliest date, and the reset to the
    // midnight after it, so the present time is later and counts as a first entry.
    EXPECT_EQ(GameTimeController::TimeLastEnterGame(), DateTime(1, 1, 1));
    EXPECT_EQ(GameTimeController::TimeNextResetGame(), DateTime(1, 1, 2));
    EXPECT_EQ(dayChanges, 0) << "a first entry is no day change";
}

TEST_F(GameTimeControllerTest, AFirstEntryIsStrictlyLaterThanTheMidnightAfterTheStoredOne) {
    DebugPanelOptions::SetUseLocalTime(true);
    GameTimeController* clock = Make();
    Step();
    struct Case {
        int64_t ticksAfterMidnight;
        bool first;
    };
    // The stored 23:59 on 5 March puts the reset at 00:00 on 6 March. Exactly at that midnight and
    // one tick before it the entry is not a first one; one tick after it is.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{-1, false}}) {
        // Written again for each case so that no case is judged from what an earlier one left.
        platform::Prefs::SetString(GameTimeController::kLastEntryKey, "2024-03-05 23:59:00.000");
        DateTime::SetDeviceClock(DateTime(DateTime(2024, 3, 6).Ticks() + c.ticksAfterMidnight));
        clock->InitData();
        EXPECT_EQ(GameTimeController::IsFirstTimeEnterGameToday(), c.first) << c.ticksAfterMidnight;
        EXPECT_EQ(clock->RefreshTimeNextResetGame(), c.first) << c.ticksAfterMidnight;
    }
}

TEST_F(GameTimeControllerTest, TheServersDateIsTakenInChinaStandardTime) {
    // 16:30 GMT plus eight hours is 00:30 on the next day, so a missing offset would show in the
    // date as well. The device clock is years away, which exposes any use of it.
    server.script.date = "Tue, 05 Mar 2024 16:30:00 GMT";
    DateTime::SetDeviceClock(DateTime(2030, 1, 1));
    GameTimeController* clock = Make();
    Step();
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "HEAD");
    EXPECT_EQ(server.Requests()[0].url, "https://time.test/");
    EXPECT_FALSE(server.Requests()[0].followRedirects);
    EXPECT_EQ(server.Requests()[0].timeoutSeconds, 5.0f);
    Step();
    EXPECT_EQ(clock->InternetNow(), DateTime(2024, 3, 6, 0, 30, 0));
    EXPECT_TRUE(clock->IsGotInternetTime());
    EXPECT_EQ(gotTimes, 1);
    EXPECT_TRUE(log.Contains("GetBeiJingTime_ success"));
    // Compared only to the minute, since the clock may already have run on for a few frames.
    EXPECT_EQ(Stored().substr(0, 16), "2024-03-06 00:30") << "the entry on network time";
    // Longer than two retry intervals of five seconds, so a repeated fetch would be seen.
    Seconds(12);
    EXPECT_EQ(server.Requests().size(), 1u) << "fetched once";
}

TEST_F(GameTimeControllerTest, ASlowReplyLetsFramesRunAndTheClockThenRunsWhilePaused) {
    server.script.date = "Tue, 05 Mar 2024 16:30:00 GMT";
    server.script.delaySeconds = 2.0f;
    DateTime::SetDeviceClock(DateTime(2030, 1, 1));
    GameTimeController* clock = Make();
    // The reply takes two seconds. After one second nothing has been decided yet; the further 1.1
    // s carries the clock past the reply.
    Seconds(1);
    EXPECT_GE(platform::Time::FrameCount(), 50);
    EXPECT_FALSE(clock->IsGotInternetTime());
    EXPECT_EQ(clock->Now(), DateTime(2030, 1, 1)) << "the device's clock until the reply";
    EXPECT_TRUE(entries.empty()) << "the entry waits for the first outcome";
    Seconds(1.1f);
    ASSERT_TRUE(clock->IsGotInternetTime());
    EXPECT_EQ(entries, (std::vector<bool>{true}));
    const DateTime got = clock->Now();
    // A time scale of zero stops game time, so the ten seconds measured below can only come from
    // real time.
    platform::Time::SetTimeScale(0.0f);
    Seconds(10);
    EXPECT_NEAR(clock->Now().SecondsSince(got), 10.0, 0.01) << "real time, also while paused";
}

TEST_F(GameTimeControllerTest, AFailedFetchIsLoggedAndRetriedEveryFiveRealSeconds) {
    // The game is paused for the whole test, so the retries have to count real seconds.
    platform::Time::SetTimeScale(0.0f);
    DateTime::SetDeviceClock(DateTime(2024, 3, 6, 9, 0, 0));
    server.script.error = "no route to host";
    GameTimeController* clock = Make();
    Step(2);
    EXPECT_TRUE(log.Contains("GetBeiJingTime_ errorno route to host"));
    // A failed first fetch does not hold the entry back; it is judged and stored on the device's
    // clock instead.
    EXPECT_EQ(entries, (std::vector<bool>{true})) << "the entry on the device's clock";
    EXPECT_EQ(Stored(), "2024-03-06 09:00:00.000");
    // Clears the scripted error. The next reply then succeeds as a transfer and fails only for
    // want of the header.
    server.script = {};
    server.script.status = 200;  // no Date header
    // Slightly more than one interval, so each such wait lets exactly one more request through:
    // four in all by the end.
    Seconds(5.1f);
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_TRUE(log.Contains("GetBeiJingTime_ errorthe reply has no Date header"));
    // The same date without its GMT suffix must be refused and not read as some other zone.
    server.script.date = "Tue, 05 Mar 2024 16:30:00";
    Seconds(5.1f);
    EXPECT_TRUE(
        log.Contains("GetBeiJingTime_ errorthe Date header cannot be read: Tue, 05 Mar 2024 16:30:00"));
    server.script.date = "Tue, 05 Mar 2024 16:30:00 GMT";
    Seconds(5.1f);
    EXPECT_TRUE(clock->IsGotInternetTime());
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(GameTimeControllerTest, AnAddressThatIsNotHttpsIsRefusedOnce) {
    DateTime::SetDeviceClock(DateTime(2024, 3, 6, 9, 0, 0));
    GameTimeController* clock = Make("http://time.test/");
    // The address is refused before anything is sent, and twelve seconds without a second error
    // line show that it is not retried. The entry still takes place, on the device's clock.
    Seconds(12);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "GameTimeController: the time server must be an HTTPS address: http://time.test/"}));
    EXPECT_FALSE(clock->IsGotInternetTime());
    EXPECT_EQ(entries, (std::vector<bool>{true}));
}

TEST_F(GameTimeControllerTest, MidnightDuringPlayStoresTheNewEntryAndReportsTheDayOnce) {
    DebugPanelOptions::SetUseLocalTime(true);
    platform::Prefs::SetString(GameTimeController::kLastEntryKey, "2024-03-05 08:00:00.000");
    DateTime::SetDeviceClock(DateTime(2024, 3, 5, 23, 59, 58));
    Make();
    // The device clock does not move with the frames, so these five seconds stay at 23:59:58 and
    // midnight comes only with the jump below.
    Seconds(5);
    EXPECT_EQ(entries, (std::vector<bool>{false}));
    DateTime::SetDeviceClock(DateTime(2024, 3, 6, 0, 0, 1));
    Seconds(5);
    EXPECT_EQ(dayChanges, 1);
    // The new entry is stored before it is judged, so the day's flag stays off.
    EXPECT_EQ(entries, (std::vector<bool>{false, false}));
    EXPECT_EQ(Stored(), "2024-03-06 00:00:01.000");
    // The reset time has moved on to the next midnight, so further checks on the same day must
    // stay silent.
    Seconds(10);
    EXPECT_EQ(dayChanges, 1);
}

// A start on a server time earlier than the stored entry is no first entry and changes nothing
// stored; a later start that day is no first entry either, and the day changes after the stored one.
TEST_F(GameTimeControllerTest, TheStoredEntryNeverMovesBack) {
    // Far from the server's dates, so a stored entry taken from the device would stand out.
    DateTime::SetDeviceClock(DateTime(2030, 1, 1));
    server.script.date = "Wed, 06 Mar 2024 02:00:00 GMT";
    Restart();
    EXPECT_EQ(Stored(), "2024-03-06 10:00:00.000");
    server.script.date = "Tue, 05 Mar 2024 02:00:00 GMT";
    GameTimeController* clock = Restart();
    EXPECT_EQ(Stored(), "2024-03-06 10:00:00.000") << "an earlier time changes nothing";
    EXPECT_FALSE(clock->RefreshTimeNextResetGame());
    server.script.date = "Wed, 06 Mar 2024 03:00:00 GMT";
    Restart();
    // Only the first start finds nothing stored. The third, at 11:00 on the stored day, is no
    // first entry but still moves the stored time forward.
    EXPECT_EQ(entries, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Stored(), "2024-03-06 11:00:00.000");
    EXPECT_TRUE(log.Errors().empty());

    // A run that began before the stored entry sees no new day at the midnight before it.
    server.script.date = "Tue, 05 Mar 2024 15:59:50 GMT";
    // 15:59:50 GMT is 23:59:50 on 5 March in China, and fifteen seconds carry the run past
    // midnight. The reset follows the stored entry of 6 March and so lies a day further on.
    Restart();
    Seconds(15);
    EXPECT_EQ(dayChanges, 0);
    EXPECT_EQ(Stored(), "2024-03-06 11:00:00.000");
}

// Past the year 9999 the stored text would have a year the reader does not read: such an entry is
// refused with one line and the stored one stays, so the next start is judged from it.
TEST_F(GameTimeControllerTest, AnEntryWhoseTextCannotBeReadBackIsNotStored) {
    DateTime::SetDeviceClock(DateTime(2030, 1, 1));
    struct Case {
        const char* date;
        std::vector<bool> entries;
    };
    // 16:00:00 GMT becomes 00:00:00 on 1 January 10000, exactly the reset and so no first entry.
    // 23:59:59 GMT becomes 07:59:59, which is later and is one.
    const Case cases[] = {{"Fri, 31 Dec 9999 16:00:00 GMT", {false, false}},
                          {"Fri, 31 Dec 9999 23:59:59 GMT", {true, true}}};
    for (const Case& c : cases) {
        platform::Prefs::SetString(GameTimeController::kLastEntryKey, "9999-12-31 10:00:00.000");
        entries.clear();
        log.Clear();
        server.script.date = c.date;
        Restart();
        // The second start must give the same answer as the first, because the refused time did
        // not replace the stored one. Two starts also mean two refusal lines.
        Restart();
        EXPECT_EQ(entries, c.entries) << c.date;
        EXPECT_EQ(Stored(), "9999-12-31 10:00:00.000") << c.date;
        const std::string refused = std::string("GameTimeController: the entry time ") +
                                    (c.entries[0] ? "10000-01-01 07:59:59.000" : "10000-01-01 00:00:00.000") +
                                    " is not stored: its text cannot be read back";
        EXPECT_EQ(log.Errors(), (std::vector<std::string>{refused, refused})) << c.date;
    }

    // A run that passes into the year 10000 changes the day once, without storing it.
    platform::Prefs::SetString(GameTimeController::kLastEntryKey, "9999-12-31 10:00:00.000");
    log.Clear();
    server.script.date = "Fri, 31 Dec 9999 15:59:30 GMT";
    Restart();
    EXPECT_EQ(Stored(), "9999-12-31 23:59:30.000");
    // The run starts at 23:59:30 and passes midnight after thirty seconds. The refused time ends
    // in .020 because the change needs a time strictly later than midnight, reached one 0.02 s
    // frame after it.
    Seconds(40);
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(Stored(), "9999-12-31 23:59:30.000");
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"GameTimeController: the entry time 10000-01-01 "
                                        "00:00:00.020 is not stored: its text cannot be read back"}));
}

TEST_F(GameTimeControllerTest, TheFacadesFlagAgreesWithTheClocksThoughTheEntryIsStoredAnew) {
    DebugPanelOptions::SetUseLocalTime(true);
    platform::Prefs::SetString(GameTimeController::kLastEntryKey, "2024-03-05 23:59:00.000");
    DateTime::SetDeviceClock(DateTime(2024, 3, 6, 0, 0, 5));
    Make();
    Step();
    ASSERT_TRUE(GameTimeController::IsFirstTimeEnterGameToday());
    EXPECT_EQ(Stored(), "2024-03-06 00:00:05.000");
    PZAdsManager::InitData();
    // By now the stored entry is 00:00:05 on 6 March, and judging afresh from it would give false.
    // The facade has to agree with the answer the clock reached before storing.
    EXPECT_TRUE(PZAdsManager::statics().IsFirstTimeEnterGameToday);
    EXPECT_EQ(PZAdsManager::statics().TimeEnterGameToday, DateTime(2024, 3, 6, 0, 0, 5));
}

TEST_F(GameTimeControllerTest, ASecondClockRemovesItself) {
    DebugPanelOptions::SetUseLocalTime(true);
    GameTimeController* first = Make();
    // Held by a reference that turns false on destruction, since the second controller removes
    // itself while the first stays the instance and reports the only entry.
    platform::Ref<GameTimeController> second = Make();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameTimeController::Instance(), first);
    EXPECT_EQ(entries.size(), 1u);
}

}  // namespace
}  // namespace qv
