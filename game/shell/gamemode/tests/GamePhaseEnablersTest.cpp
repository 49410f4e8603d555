/*
 * Checks the small components that switch objects, write variables, rescan graphs or blink an
 * image when a game mode phase, an event or a state entry reaches them. The phase tests call the
 * phase method directly on a component instead of running a game mode, then look at what it
 * controls. Frames are stepped where time matters, in the delayed enable and the ending blink.
 * Objects that should appear begin inactive, so a switch that does nothing is noticed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/shell/gamemode/GamePhaseEnablers.h"
#include "platform/objects/Time.h"
#include "platform/pathfinding/PathfindingGraphs.h"

namespace qv {
namespace {

using platform::SceneObject;

class GamePhaseEnablersTest : public varnel::testing::ApplicationFixture {
  protected:
    static SceneObject* Hidden(const std::string& name) {
        SceneObject* object = SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }
    template <class T>
    static T* On(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(GamePhaseEnablersTest, TheDelayedObjectAppearsAfterItsDelayOfGameTimeAndTheListAtOnce) {
    for (float delay : {0.0f, 1.5f}) {
        SCOPED_TRACE(delay);
        auto* enabler = On<EnableOnGameStart>("Enabler");
        enabler->Delay = delay;
        enabler->enableObject = Hidden("Late");
        // The null in the middle must be skipped without stopping the loop, so that the object
        // after it still appears.
        enabler->EnableObjects = {Hidden("A"), nullptr, Hidden("B")};
        enabler->OnGameModeStart(false);
        EXPECT_TRUE(enabler->EnableObjects[0]->ActiveSelf() && enabler->EnableObjects[2]->ActiveSelf());
        EXPECT_EQ(enabler->enableObject->ActiveSelf(), delay == 0.0f);
        if (delay == 0.0f) continue;
        // A time scale of zero stops game time, so no number of frames may use up the delay.
        platform::Time::SetTimeScale(0.0f);
        Step(200);
        EXPECT_FALSE(enabler->enableObject->ActiveSelf()) << "waits while the game is paused";
        platform::Time::SetTimeScale(1.0f);
        // At 60 frames a second, 80 frames make about 1.33 seconds, short of the 1.5 second delay;
        // the 12 that follow bring it to about 1.53.
        Step(80, 1.0f / 60.0f);
        EXPECT_FALSE(enabler->enableObject->ActiveSelf());
        Step(12, 1.0f / 60.0f);
        EXPECT_TRUE(enabler->enableObject->ActiveSelf());
    }
}

TEST_F(GamePhaseEnablersTest, PhaseSwitchesActOnTheirOwnPhase) {
    struct Case {
        const char* name;
        std::function<varnel::VizizozGameModeBehaviour*(SceneObject&)> make;
        std::function<void(varnel::VizizozGameModeBehaviour&)> phase;
        bool expectActive;
    };
    auto start = [](varnel::VizizozGameModeBehaviour& b) { b.OnGameModeStart(false); };
    auto end = [](varnel::VizizozGameModeBehaviour& b) { b.OnGameModeEnd(false); };
    auto stop = [](varnel::VizizozGameModeBehaviour& b) { b.OnGameModeStopped(false); };
    // A row pairs a component with the phase it is sent and whether its own object should still be
    // active afterwards. The last row sends start to a component that waits for the end, which
    // must leave the panel alone.
    const Case cases[] = {
        {"disable on start", [](SceneObject& o) { return o.AddComponent<DisableOnGameStart>(); }, start,
         false},
        {"disable on end", [](SceneObject& o) { return o.AddComponent<DisableOnGameEnd>(); }, end, false},
        {"disable on stop", [](SceneObject& o) { return o.AddComponent<DisableOnGameStop>(); }, stop, false},
        {"disable on end ignores start", [](SceneObject& o) { return o.AddComponent<DisableOnGameEnd>(); },
         start, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* object = SceneObject::Create("Panel");
        c.phase(*c.make(*object));
        EXPECT_EQ(object->ActiveSelf(), c.expectActive);
    }
    auto* onEnd = On<EnableOnGameEnd>("End");
    onEnd->enableObject = Hidden("Won");
    onEnd->OnGameModeEnd(false);
    EXPECT_TRUE(onEnd->enableObject->ActiveSelf());
    auto* onContinue = On<EnableOnGameContinue>("Continue");
    onContinue->EnableObjects = {Hidden("A"), Hidden("B")};
    onContinue->OnGameModeContinue();
    EXPECT_TRUE(onContinue->EnableObjects[0]->ActiveSelf() && onContinue->EnableObjects[1]->ActiveSelf());
}

TEST_F(GamePhaseEnablersTest, TheEventMembersListenOnlyBetweenGameModeStartAndEnd) {
    for (bool enable : {true, false}) {
        SCOPED_TRACE(enable ? "enable" : "disable");
        SceneObject* target = SceneObject::Create("Target");
        target->SetActive(!enable);
        detail::ObjectsOnEventRaised* member =
            enable ? static_cast<detail::ObjectsOnEventRaised*>(On<QVEnableObjectsOnEventRaised>("Member"))
                   : On<QVDisableObjectsOnEventRaised>("Member");
        member->_event = Signal("Open");
        // Both members take their targets from _disableObjects, whichever way they switch them.
        // The null comes first, so the target is reached only if empty entries are passed over.
        member->_disableObjects = {nullptr, target};
        member->_event->Raise();
        EXPECT_EQ(target->ActiveSelf(), !enable) << "not yet started";
        // A start followed by an end must leave no listener behind, so the next raise changes
        // nothing; the second start shows that listening can begin again.
        member->OnGameModeStart(false);
        member->OnGameModeEnd(false);
        member->_event->Raise();
        EXPECT_EQ(target->ActiveSelf(), !enable) << "after the end";
        member->OnGameModeStart(false);
        member->_event->Raise();
        EXPECT_EQ(target->ActiveSelf(), enable);
    }
}

TEST_F(GamePhaseEnablersTest, ThePlainEventEnablerListensWhileEnabled) {
    auto* enabler = On<EnableOnEventRaised>("Enabler");
    enabler->_event = Signal("Open");
    enabler->_gameObject = Hidden("Door");
    enabler->OnEnable();  // the event was set after the component was enabled
    // Disabling has to take the listener off and enabling has to put it back: the same raise is
    // ignored the first time and opens the door the second time.
    enabler->SetEnabled(false);
    enabler->_event->Raise();
    EXPECT_FALSE(enabler->_gameObject->ActiveSelf());
    enabler->SetEnabled(true);
    enabler->_event->Raise();
    EXPECT_TRUE(enabler->_gameObject->ActiveSelf());
}

TEST_F(GamePhaseEnablersTest, EnterStatesSwitchTheirObjectWithABlackboardMain) {
    auto* enabler = actor->GetSceneObject()->AddComponent<QVEnableObjectOnEnterState>();
    enabler->_object = Hidden("Shown");
    auto* disabler = actor->GetSceneObject()->AddComponent<QVDisableObjectOnEnterState>();
    disabler->_object = SceneObject::Create("Hidden");
    enabler->CheckoutEnter(actor);
    disabler->CheckoutEnter(actor);
    EXPECT_TRUE(enabler->_object->ActiveSelf());
    EXPECT_FALSE(disabler->_object->ActiveSelf());
}

TEST_F(GamePhaseEnablersTest, StartSettersWriteTheirVariables) {
    auto* flag = On<SetCVKBoolOnGameStart>("Flag");
    // Hold puts a variable with a starting value behind the field; false here differs from the
    // expected true, so a setter that does nothing is noticed.
    Hold(flag->_bool, "Shown", false, true);
    flag->_set = true;
    flag->OnGameModeStart(false);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((Read<bool, varnel::boolCVK>("Shown")));

    using ObjectRef = platform::Ref<SceneObject>;
    auto* self = On<SetCVKGameObjectOnStart>("Self");
    Hold(self->_gameobject, "Self", ObjectRef(), true);
    self->OnGameModeStart(false);
    EXPECT_EQ((Read<ObjectRef, varnel::GameObjectCVK>("Self")).Get(), self->GetSceneObject());

    auto* other = On<SetGameObjectCVKOnStart>("Other");
    Hold(other->_object, "Other", ObjectRef(), true);
    other->SetGameObjectCVKOnStartAuthored::Object = SceneObject::Create("Spawn");
    other->OnGameModeStart(false);
    EXPECT_EQ((Read<ObjectRef, varnel::GameObjectCVK>("Other")),
              other->SetGameObjectCVKOnStartAuthored::Object);
}

TEST_F(GamePhaseEnablersTest, GraphsAreRescannedWhenTheGameModeInitialises) {
    auto* scanner = On<ScanPathfindingOnGreet>("Navigation");
    auto* graphs = scanner->GetSceneObject()->AddComponent<platform::PathfindingGraphs>();
    scanner->OnGameModeGreet(false);
    // Greet must not scan, whatever the component is called; the one scan comes from initialise.
    EXPECT_EQ(graphs->ScanCount(), 0);
    scanner->OnGameModeInitialize(false);
    EXPECT_EQ(graphs->ScanCount(), 1);
    On<ScanPathfindingOnGreet>("NoGraphs")->OnGameModeInitialize(false);  // nothing to rescan
}

TEST_F(GamePhaseEnablersTest, TheEndingBlinkFadesToItsColourAndBackUntilTheEnd) {
    auto* blink = On<ImageEndingBlinkAnimation>("Blink");
    blink->_image = blink->GetSceneObject()->AddComponent<platform::Image>();
    blink->_toColor = platform::Color(1, 0, 0, 1);
    blink->OnGameModeEnding(false);
    // Thirty frames are one half-second fade, so the colour stands at its target after 30 and at
    // white after 60.
    Step(30);
    EXPECT_EQ(blink->_image->color, platform::Color(1, 0, 0, 1)) << "one fade every half second";
    Step(30);
    EXPECT_EQ(blink->_image->color, platform::Color::white) << "and back";
    // Fifteen more frames stop in the middle of a fade, where a blink that went on running would
    // show up as a changed colour.
    Step(15);
    blink->OnGameModeEnd(false);
    const platform::Color stopped = blink->_image->color;
    Step(30);
    EXPECT_EQ(blink->_image->color, stopped);
}

}  // namespace
}  // namespace qv
