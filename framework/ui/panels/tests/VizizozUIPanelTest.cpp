/*
 * Drives a panel through its phases, hidden, showing, visible and back, and checks the phase, the
 * opacity, the input blocking and the exact order of events. Make builds a panel on a canvas
 * group, Watch and WatchGlobals write its events to the journal, and the note states write their
 * entries and exits to the same journal, so one list shows how events and states interleave.
 * Panels are initialised before they are shown, hidden or commanded. Timed fades advance through
 * Step, while a duration of zero completes inside the call. The later tests call back into the
 * panel, or destroy it, from within its own states.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/panels/VizizozUIPanel.h"
#include "framework/ui/panels/tests/PanelFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;
using State = VizizozUIPanel::PanelStates;

class VizizozUIPanelTest : public testing::PanelFixture {
  protected:
    // The group starts transparent, but its input blocking keeps the default of true, so a test
    // can see initialisation switch it off. A null key makes a keyless panel. With the default
    // duration of zero the built-in fades finish before the call returns, which lets most tests do
    // without Step.
    VizizozUIPanel* Make(const std::string& name, UIPanelKey* key, float duration = 0.0f) {
        auto* object = platform::SceneObject::Create(name);
        auto* group = object->AddComponent<platform::CanvasGroup>();
        group->alpha = 0.0f;
        auto* panel = object->AddComponent<VizizozUIPanel>();
        panel->_panelKey = key;
        panel->_panelCanvasGroup = group;
        panel->_defaultAppearDisappearDuration = duration;
        return panel;
    }
    // Notes the four instance events and the four global ones of every panel.
    void Watch(VizizozUIPanel& panel) {
        // Builds one handler per event; the panel argument is ignored, so the journal tells what
        // happened but not to which panel. Tests that use it therefore watch one panel at a time.
        auto note = [this](const char* what) {
            return [this, what](VizizozUIPanel& p) { (void)p, journal.push_back(what); };
        };
        panel.onPanelBeginAppear().Add(this, "a", note("appear"));
        panel.onPanelVisible().Add(this, "v", note("visible"));
        panel.onPanelBeginHide().Add(this, "h", note("hide"));
        panel.onPanelHidden().Add(this, "d", note("hidden"));
    }
    void WatchGlobals() {
        auto note = [this](const char* what) {
            return [this, what](VizizozUIPanel& p) { (void)p, journal.push_back(what); };
        };
        // These events are static and shared by all panels, so a listener added here is not bound
        // to the life of one panel. A test that calls this more than once has to clear them in
        // between.
        VizizozUIPanel::onPanelBeginAppearGlobal().Add(this, "A", note("global appear"));
        VizizozUIPanel::onPanelVisibleGlobal().Add(this, "V", note("global visible"));
        VizizozUIPanel::onPanelBeginHideGlobal().Add(this, "H", note("global hide"));
        VizizozUIPanel::onPanelHiddenGlobal().Add(this, "D", note("global hidden"));
    }
    static float Alpha(VizizozUIPanel& panel) { return panel._panelCanvasGroup->alpha; }
    static bool Blocks(VizizozUIPanel& panel) { return panel._panelCanvasGroup->blocksRaycasts; }
};

// No event is watched, so the journal holds just the three states. Each is left before the next
// one is entered although nothing here finishes them, unlike the show and hide states further
// down, which wait for FinishIfNot.
TEST_F(VizizozUIPanelTest, InitialisationLeavesThePanelHiddenWithoutInput) {
    VizizozUIPanel* panel = Make("P", Key("K"));
    panel->_initialize = testing::NoteState::Make("Init", &journal);
    panel->_beginning = testing::NoteState::Make("Begin", &journal);
    panel->_stopping = testing::NoteState::Make("Stop", &journal);
    EXPECT_TRUE(Blocks(*panel));
    panel->InitializeIfNot();
    EXPECT_FALSE(Blocks(*panel));
    EXPECT_EQ(panel->CurrentState(), State::Hidden);
    panel->BeginIfNot();
    panel->StopIfNot();
    EXPECT_EQ(journal,
              (Strings{"enter Init", "exit Init", "enter Begin", "exit Begin", "enter Stop", "exit Stop"}));
    EXPECT_EQ(panel->CurrentState(), State::Hidden) << "begin and stop do not show or hide";
}

TEST_F(VizizozUIPanelTest, ADefaultFadeRunsFromTheCurrentOpacityAndCompletesOneStepAfterItsTarget) {
    VizizozUIPanel* panel = Make("P", Key("K"), 0.4f);
    panel->InitializeIfNot();
    Watch(*panel);
    WatchGlobals();
    // Sets the frame time to 0.1 before the show, because the first fade step is taken inside Show
    // and needs a delta. The opacity is changed after that, to prove that the fade starts from the
    // current value and not from 0.
    Step(1, 0.1f);
    panel->_panelCanvasGroup->alpha = 0.5f;
    // The remaining 0.5 is spread over 0.4 seconds, a quarter of it per step of 0.1: 0.5 + 0.125 =
    // 0.625 inside Show, then 0.75, 0.875 and 1.0 in the next three steps. One more step is needed
    // before the phase becomes visible.
    panel->Show();
    EXPECT_EQ(journal, (Strings{"appear", "global appear"}));
    EXPECT_EQ(panel->CurrentState(), State::Showing);
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.625f) << "the first step runs inside Show";
    // The refused hide is dropped, not kept for later: the panel goes on to Visible, and the
    // journal checked below has no "hide" in it.
    panel->Hide();
    EXPECT_EQ(panel->CurrentState(), State::Showing) << "a hide while showing is refused";
    Step(3, 0.1f);
    EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);
    EXPECT_EQ(panel->CurrentState(), State::Showing) << "the target is reached one step before completion";
    // Full opacity alone does not open the panel for input; that comes with completion, one step
    // later.
    EXPECT_FALSE(Blocks(*panel));
    Step(1, 0.1f);
    EXPECT_EQ(panel->CurrentState(), State::Visible);
    EXPECT_TRUE(Blocks(*panel));
    EXPECT_EQ(journal, (Strings{"appear", "global appear", "visible", "global visible"}));

    journal.clear();
    panel->Hide();
    EXPECT_FALSE(Blocks(*panel)) << "input goes off as the hide starts";
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.75f);
    // Hide has already taken the first quarter, from 1.0 to 0.75. Three steps bring the opacity to
    // 0 and a fourth completes the hide; the fifth shows that an extra step changes nothing and
    // repeats no event.
    Step(5, 0.1f);
    EXPECT_EQ(panel->CurrentState(), State::Hidden);
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
    EXPECT_EQ(journal, (Strings{"hide", "global hide", "hidden", "global hidden"}));
}

// There is no Step in this test, so a transition left waiting for a frame would show up as Showing
// or as an opacity short of its end value.
TEST_F(VizizozUIPanelTest, WithADurationOfZeroShowAndHideCompleteBeforeTheyReturn) {
    VizizozUIPanel* panel = Make("P", Key("K"), 0.0f);
    panel->InitializeIfNot();
    panel->Show();
    EXPECT_EQ(panel->CurrentState(), State::Visible);
    EXPECT_FLOAT_EQ(Alpha(*panel), 1.0f);
    panel->Hide();
    EXPECT_EQ(panel->CurrentState(), State::Hidden);
    EXPECT_FLOAT_EQ(Alpha(*panel), 0.0f);
}

TEST_F(VizizozUIPanelTest, CommandsReachEveryPanelOfTheirKeyAndAKeylessOneReachesKeylessPanels) {
    UIPanelKey* key = Key("K");
    VizizozUIPanel* first = Make("First", key);
    VizizozUIPanel* second = Make("Second", key);
    VizizozUIPanel* other = Make("Other", Key("O"));
    VizizozUIPanel* keyless = Make("Keyless", nullptr);
    // All four are initialised, so a panel that stays hidden does so because of its key and not
    // because it was never set up.
    for (VizizozUIPanel* panel : {first, second, other, keyless}) panel->InitializeIfNot();

    Command(keeper->_appearCommand.Get(), key);
    EXPECT_EQ(first->CurrentState(), State::Visible);
    EXPECT_EQ(second->CurrentState(), State::Visible);
    EXPECT_EQ(other->CurrentState(), State::Hidden);
    EXPECT_EQ(keyless->CurrentState(), State::Hidden);
    Command(keeper->_hideCommand.Get(), key);
    EXPECT_EQ(first->CurrentState(), State::Hidden);
    EXPECT_EQ(second->CurrentState(), State::Hidden);

    // A null key is matched like any other value: it selects the panels whose key is null and is
    // not a wildcard, so the keyed panel first stays hidden.
    Command(keeper->_immediateAppearCommand.Get(), nullptr);
    EXPECT_EQ(keyless->CurrentState(), State::Visible);
    EXPECT_EQ(first->CurrentState(), State::Hidden);
    Command(keeper->_immediateHideCommand.Get(), nullptr);
    EXPECT_EQ(keyless->CurrentState(), State::Hidden);
}

TEST_F(VizizozUIPanelTest, ImmediateOperationsWithTheirStatesDoNothingMoreThanRunThem) {
    // With a state set, the panel runs it and changes its phase but leaves opacity, input and the
    // completion event alone. Without one, it does all three itself. The begin events and the
    // resulting phase are the same in both cases.
    struct Case {
        bool withStates;
        Strings showJournal;
        bool blocksAfterShow;
        Strings hideJournal;
    };
    const Case cases[] = {
        {true,
         {"appear", "global appear", "enter Imm", "exit Imm"},
         false,
         {"hide", "global hide", "enter ImmHide", "exit ImmHide"}},
        {false,
         {"appear", "global appear", "visible", "global visible"},
         true,
         {"hide", "global hide", "hidden", "global hidden"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withStates ? "with states" : "without states");
        journal.clear();
        VizizozUIPanel* panel = Make("P", Key("K"));
        if (c.withStates) {
            panel->_immediateShow = testing::NoteState::Make("Imm", &journal);
            panel->_immediateHide = testing::NoteState::Make("ImmHide", &journal);
        }
        panel->InitializeIfNot();
        Watch(*panel);
        WatchGlobals();
        panel->ImmediateShow();
        EXPECT_EQ(journal, c.showJournal);
        EXPECT_EQ(panel->CurrentState(), State::Visible);
        EXPECT_EQ(Blocks(*panel), c.blocksAfterShow);
        // The note state does not touch the canvas group, so the opacity stays at the 0 that Make
        // gave it although the phase is already Visible.
        EXPECT_FLOAT_EQ(Alpha(*panel), c.withStates ? 0.0f : 1.0f);
        journal.clear();
        panel->ImmediateHide();
        EXPECT_EQ(journal, c.hideJournal);
        EXPECT_EQ(panel->CurrentState(), State::Hidden);
        // The static events would otherwise carry this round's listeners into the next one, where
        // WatchGlobals adds its own and the journal must show each event once.
        VizizozUIPanel::onPanelBeginAppearGlobal().Clear();
        VizizozUIPanel::onPanelVisibleGlobal().Clear();
        VizizozUIPanel::onPanelBeginHideGlobal().Clear();
        VizizozUIPanel::onPanelHiddenGlobal().Clear();
    }
}

TEST_F(VizizozUIPanelTest, NormalStatesCarryTheTransitionsAndEachCompletionComesOncePerCycle) {
    VizizozUIPanel* panel = Make("P", Key("K"));
    auto* show = testing::NoteState::Make("Show", &journal);
    auto* hide = testing::NoteState::Make("Hide", &journal);
    panel->_normalShow = show;
    panel->_normalHide = hide;
    panel->_visible = testing::NoteState::Make("Visible", &journal);
    panel->_hidden = testing::NoteState::Make("Hidden", &journal);
    panel->InitializeIfNot();
    Watch(*panel);
    // The order to keep: the begin event precedes the entry of the transition state, that state is
    // left before the resting state is entered, and the completion event follows that entry. The
    // resting state is then left after the next begin event, as in "hide", "exit Visible".
    const Strings cycle{"appear",       "enter Show", "exit Show", "enter Visible", "visible", "hide",
                        "exit Visible", "enter Hide", "exit Hide", "enter Hidden",  "hidden"};
    // The second round reuses the same states, so a completion handler left on them from the first
    // would write "visible" or "hidden" twice.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        journal.clear();
        panel->Show();
        // A second show during the transition is ignored; the journal must hold a single "appear"
        // and a single "enter Show".
        panel->Show();
        EXPECT_EQ(panel->CurrentState(), State::Showing);
        show->FinishIfNot();
        EXPECT_EQ(panel->CurrentState(), State::Visible);
        EXPECT_TRUE(Blocks(*panel));
        panel->Hide();
        hide->FinishIfNot();
        EXPECT_EQ(panel->CurrentState(), State::Hidden);
        // In the second round "exit Hidden" goes in at index 1, right after "appear" and ahead of
        // "enter Show".
        Strings expected = cycle;
        // From the second show on, the hidden state entered at the end of the first is left.
        if (round > 0) expected.insert(expected.begin() + 1, "exit Hidden");
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(VizizozUIPanelTest, ADestroyedPanelIsNeitherCalledBackNorCommanded) {
    UIPanelKey* key = Key("K");
    VizizozUIPanel* panel = Make("P", key);
    auto* show = testing::NoteState::Make("Show", &journal);
    panel->_normalShow = show;
    panel->InitializeIfNot();
    panel->Show();
    // The show state has its own scene object and is still running when the panel goes, so
    // finishing it afterwards would reach any handler the panel had left on it. The journal is
    // cleared after the destruction so that it holds nothing but what follows.
    platform::DestroyImmediate(panel->GetSceneObject());
    journal.clear();
    show->FinishIfNot();
    Command(keeper->_appearCommand.Get(), key);
    EXPECT_EQ(journal, Strings{}) << "the completion handler went with the panel";
}

// The panel is never initialised, so its destruction finds nothing set up. An attempt to take back
// what was never registered is expected to show in the error log, which must stay empty.
TEST_F(VizizozUIPanelTest, APanelDestroyedBeforeInitialisationUnregistersNothing) {
    VizizozUIPanel* panel = Make("P", Key("K"));
    platform::DestroyImmediate(panel->GetSceneObject());
    EXPECT_EQ(log.Errors(), Strings{});
}

TEST_F(VizizozUIPanelTest, AnOperationAskedAsThePanelBecomesVisibleOrHiddenIsTakenOnceItIs) {
    // A one-shot pop-up: the visible state's entry closes the panel; the hidden state's entry
    // opens it again. The phase's events come first, then the operation asked.
    struct Case {
        bool fromVisible;  // the visible state's entry, else the hidden state's
        const char* ask;
        Strings journal;
        State phase;
    };
    // In the first case the hook asks for Hide during "enter Visible", yet "visible" still comes
    // before "hide": the request waits until the phase has been announced. The immediate cases end
    // in their own state, so neither the visible nor the hidden state is entered again there.
    const Case cases[] = {
        {true,
         "Hide",
         {"appear", "enter Visible", "visible", "hide", "exit Visible", "enter Hidden", "hidden"},
         State::Hidden},
        {true,
         "ImmediateHide",
         {"appear", "enter Visible", "visible", "hide", "exit Visible", "enter ImmHide", "exit ImmHide"},
         State::Hidden},
        {false,
         "Show",
         {"hide", "exit Visible", "enter Hidden", "hidden", "appear", "exit Hidden", "enter Visible",
          "visible"},
         State::Visible},
        {false,
         "ImmediateShow",
         {"hide", "exit Visible", "enter Hidden", "hidden", "appear", "exit Hidden", "enter Imm", "exit Imm"},
         State::Visible},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ask) +
                     (c.fromVisible ? " from the visible state" : " from the hidden state"));
        log.Clear();
        VizizozUIPanel* panel = Make("P", Key("K"));
        auto* visible = testing::NoteState::Make("Visible", &journal);
        auto* hidden = testing::NoteState::Make("Hidden", &journal);
        panel->_visible = visible;
        panel->_hidden = hidden;
        panel->_immediateShow = testing::NoteState::Make("Imm", &journal);
        panel->_immediateHide = testing::NoteState::Make("ImmHide", &journal);
        panel->InitializeIfNot();
        Watch(*panel);
        // To test the hidden state the panel must be visible first. This show runs before the hook
        // is attached, and its entries are cleared below. One state alone gets a hook, so the
        // panel turns round once and then rests.
        if (!c.fromVisible) panel->Show();
        (c.fromVisible ? visible : hidden)->enterHook = [panel, what = std::string(c.ask)] {
            if (what == "Hide") panel->Hide();
            if (what == "ImmediateHide") panel->ImmediateHide();
            if (what == "Show") panel->Show();
            if (what == "ImmediateShow") panel->ImmediateShow();
        };
        journal.clear();
        if (c.fromVisible) {
            panel->Show();
        } else {
            panel->Hide();
        }
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(panel->CurrentState(), c.phase);
        // A resting state is running at the end only when the ordinary operation led to it.
        // ImmediateShow also ends in the Visible phase, but through its own state, so the visible
        // state does not run and input stays off.
        EXPECT_EQ(visible->IsRunning(), c.phase == State::Visible && std::string(c.ask) == "Show");
        EXPECT_EQ(hidden->IsRunning(), c.phase == State::Hidden && std::string(c.ask) == "Hide");
        EXPECT_EQ(Blocks(*panel), c.phase == State::Visible && std::string(c.ask) == "Show");
        EXPECT_EQ(log.Errors(), Strings{});
        platform::DestroyImmediate(panel->GetSceneObject());
    }
}

TEST_F(VizizozUIPanelTest, APanelDestroyedByItsVisibleOrHiddenStateGoesNoFurther) {
    for (bool fromVisible : {true, false}) {
        for (bool immediate : {true, false}) {
            SCOPED_TRACE(std::string(fromVisible ? "the visible state" : "the hidden state") +
                         (immediate ? ", DestroyImmediate" : ", Destroy"));
            log.Clear();
            VizizozUIPanel* panel = Make("P", Key("K"));
            auto* visible = testing::NoteState::Make("Visible", &journal);
            auto* hidden = testing::NoteState::Make("Hidden", &journal);
            panel->_visible = visible;
            panel->_hidden = hidden;
            panel->InitializeIfNot();
            if (!fromVisible) panel->Show();
            // The hook and the checks use this reference instead of the panel pointer, which may
            // dangle once the hook has run. The reference turns false when the object is gone, and
            // the expectation below rests on that.
            platform::Ref<platform::SceneObject> object = panel->GetSceneObject();
            (fromVisible ? visible : hidden)->enterHook = [object, immediate] {
                // DestroyImmediate takes the panel away while its own Show or Hide is still on the
                // call stack; Destroy leaves it in place until the step below. The panel has to
                // stop cleanly in both cases.
                if (immediate) {
                    platform::DestroyImmediate(object.Get());
                } else {
                    platform::Destroy(object.Get());
                }
            };
            if (fromVisible) {
                panel->Show();
            } else {
                panel->Hide();
            }
            Step();
            EXPECT_FALSE(object);
            EXPECT_EQ(log.Errors(), Strings{});
            // The states live on objects of their own and can still be running after the panel
            // that entered them is gone, so the test leaves them itself.
            for (testing::NoteState* state : {visible, hidden})
                if (state->IsRunning()) state->CheckoutExit();
        }
    }
}

}  // namespace
}  // namespace varnel
