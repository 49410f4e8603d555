/*
 * Exercises events that call registered listener components and instant delegates, plus a manager
 * that looks events up by name and a monitor that watches listener lists. A fixture helper builds
 * a listener component whose responses append text to a shared vector, and a small receiver object
 * appends to the same vector, so one comparison checks both who ran and in what order. Events keep
 * a stored listener count beside their list, and several tests check that the two agree or what a
 * raise does when they differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/core/GameEvent.h"
#include "companion/core/GameEventListener.h"
#include "companion/core/GameEventsManager.h"
#include "platform/core/Errors.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

// Receiver for instant listeners. Its vector pointer starts null and is dereferenced on the first
// call, so a test has to point it at the fixture's vector before raising an event it listens to.
struct Hearer : platform::LifetimeToken {
    std::vector<std::string>* calls = nullptr;
    void Heard(platform::Object* argument) {
        calls->push_back(argument ? "instant:" + argument->Name() : "instant");
    }
};

class GameEventTest : public platform::testing::WorldFixture {
  protected:
    // Builds one entry per event passed in, with the entry index in the recorded text. The object
    // stays inactive until the entries are stored, because registration with the events happens
    // when the component is switched on.
    GameEventListener* Listener(std::vector<GameEvent*> events) {
        platform::SceneObject* object = platform::SceneObject::Create("Listener");
        object->SetActive(false);
        auto* listener = object->AddComponent<GameEventListener>();
        for (size_t i = 0; i < events.size(); ++i) {
            GameEventSt entry;
            entry.Event = events[i];
            // Keys run from 1 upwards, so two entries for the same event still carry distinct
            // delegates. The lambda copies the index, since the loop variable is gone by the time
            // the event is raised.
            entry.Response.AddPersistentListener(ObjectEvent::DelegateType::FromLambda(
                &hearer, platform::DelegateKey(i + 1), [this, i](platform::Object* argument) {
                    calls.push_back("response" + std::to_string(i) +
                                    (argument ? ":" + argument->Name() : ""));
                }));
            listener->gameEvents.push_back(std::move(entry));
        }
        object->SetActive(true);
        return listener;
    }

    std::vector<std::string> calls;
    Hearer hearer;
    GameEvent* door = platform::DataAsset::Create<GameEvent>("DoorOpened");
};

TEST_F(GameEventTest, ListenersRunBeforeInstantListenersWithTheArgument) {
    hearer.calls = &calls;
    GameEventListener* listener = Listener({door});
    door->AddInstantListener(ObjectEvent::DelegateType::Bind<&Hearer::Heard>(hearer));
    // The count covers both kinds, one registered component plus one instant delegate, while the
    // list below holds just the component.
    EXPECT_EQ(door->ListenerCount, 2);
    EXPECT_EQ(door->GetListeners().size(), 1u);
    door->Raise(listener->GetSceneObject());
    EXPECT_EQ(calls, (std::vector<std::string>{"response0:Listener", "instant:Listener"}));
    EXPECT_TRUE(log.Messages().empty()) << "no debug log unless asked";
}

TEST_F(GameEventTest, AnEventHeldTwiceRegistersOnceAndRunsBothResponses) {
    GameEventListener* listener = Listener({door, door});
    EXPECT_EQ(door->ListenerCount, 1);
    // One registration is enough for two responses: the listener walks its own entries and runs
    // those that hold the raised event, in entry order.
    door->Raise(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"response0", "response1"}));
    // Disabling has to unregister once, not once per entry; taking two away from a count of 1
    // would leave it at -1.
    listener->SetEnabled(false);
    EXPECT_EQ(door->ListenerCount, 0) << "only the registration that existed is taken back";
    EXPECT_TRUE(door->GetListeners().empty());
}

TEST_F(GameEventTest, RemovalsCountOnlyWhatTheyRemove) {
    hearer.calls = &calls;
    GameEventListener* listener = Listener({door});
    // Neither the null listener nor the delegate that was not yet added may lower the count of 1.
    door->UnregisterListener(nullptr);
    door->RemoveInstantListener(ObjectEvent::DelegateType::Bind<&Hearer::Heard>(hearer));
    EXPECT_EQ(door->ListenerCount, 1) << "removing what is not there changes nothing";

    door->AddInstantListener(ObjectEvent::DelegateType::Bind<&Hearer::Heard>(hearer));
    // This delegate is a separate object from the one added above, so removal has to match by
    // receiver and method, not by identity.
    door->RemoveInstantListener(ObjectEvent::DelegateType::Bind<&Hearer::Heard>(hearer));  // built anew
    EXPECT_EQ(door->ListenerCount, 1);
    door->Raise(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"response0"}));
    listener->SetEnabled(false);
    EXPECT_EQ(door->ListenerCount, 0);
}

TEST_F(GameEventTest, AZeroCountSkipsRegisteredListenersButNotInstantOnes) {
    hearer.calls = &calls;
    Listener({door});
    door->AddInstantListener(ObjectEvent::DelegateType::Bind<&Hearer::Heard>(hearer));
    // The list still holds the component at this point. Raising consults the stored count before
    // walking that list, so the response is skipped, while the instant delegates run regardless.
    door->ListenerCount = 0;  // a stored count that drifted
    door->DebugLog = true;
    door->Raise(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"instant"}));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Event fired : DoorOpened"});
}

TEST_F(GameEventTest, TheManagerFindsEventsByName) {
    GameEvent* win = platform::DataAsset::Create<GameEvent>("LevelWon");
    // Shares its name with the previous asset, to show that the first one listed keeps the name.
    GameEvent* again = platform::DataAsset::Create<GameEvent>("LevelWon");
    platform::SceneObject* object = platform::SceneObject::Create("Events");
    object->SetActive(false);
    auto* manager = object->AddComponent<GameEventsManager>();
    manager->Events = {door, win, again};
    object->SetActive(true);
    EXPECT_EQ(GameEventsManager::Instance(), manager);
    EXPECT_EQ(manager->GetEvent("DoorOpened"), door);
    EXPECT_EQ(manager->GetEvent("LevelWon"), win);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Two game events are named LevelWon; the later one is not listed"});
    // An unknown name throws instead of answering null, so callers can't test the result for a
    // miss.
    EXPECT_THROW(manager->GetEvent("Nothing"), platform::KeyNotFoundError);

    // This object is active from the start, so the second manager wakes as it is added. The
    // reference turns false once the component is destroyed, which is checked after a step.
    platform::Ref<GameEventsManager> second =
        platform::SceneObject::Create("More")->AddComponent<GameEventsManager>();
    EXPECT_EQ(GameEventsManager::Instance(), manager);
    Step();
    EXPECT_FALSE(second) << "a second manager removes itself";
}

TEST_F(GameEventTest, TheMonitorSharesEachEventsListenerList) {
    auto* monitor = platform::SceneObject::Create("Monitor")->AddComponent<GameEventsMonitor>();
    monitor->GameEventsToMonitor = {door};
    // The monitor lists the event before it has any listener.
    Step();
    ASSERT_EQ(monitor->EventsAndListeners().size(), 1u);
    Listener({door});
    Step();
    // Compares addresses: the monitor points at the event's own list, so a listener registered
    // later shows up without being copied over.
    EXPECT_EQ(monitor->EventsAndListeners()[0].Listeners, &door->GetListeners());
    EXPECT_EQ(monitor->EventsAndListeners()[0].Listeners->size(), 1u);
}

}  // namespace
}  // namespace tavik
