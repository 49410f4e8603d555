/*
 * Checks what a panel actor does when it is asked for a change, destroyed or finished in the
 * middle of opening or closing. Each pass makes an actor with one content state, puts a hook at
 * one of four points of the transition and then opens or closes the panel. The journal shows the
 * order of entries, exits and events, while the running flags show what was left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/panels/PanelActor.h"
#include "framework/ui/panels/tests/PanelActorFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;
using testing::NoteState;

// Where a panel is asked for its next change while it opens or closes.
enum class AskedFrom { BeginListener, ContentEntry, StopListener, ContentExit };

std::string TextOf(AskedFrom from) {
    switch (from) {
        case AskedFrom::BeginListener:
            return "a begin listener";
        case AskedFrom::ContentEntry:
            return "the content's entry";
        case AskedFrom::StopListener:
            return "a stop listener";
        case AskedFrom::ContentExit:
            return "the content's exit";
    }
    return "";
}

// A panel actor with one running state, Content; a listener after its begin and stop events
// runs a hook.
class PanelRequestTest : public testing::PanelActorFixture {
  protected:
    // Returns an initialised, hidden actor with an empty journal. It also sets content, so HookOf
    // may be used only after this call.
    PanelActor* MakeWithContent() {
        PanelActor* actor = Make();
        content = NoteState::Make("Content", &journal);
        actor->_runningStates.emplace_back().MonoState = content;
        actor->onActorBegin().Add(this, "ask", [this](IActor&) {
            // The hook is emptied before it is called, so it runs once even if it leads to another
            // begin event.
            if (auto hook = std::exchange(beginHook, nullptr)) hook();
        });
        actor->onActorStopped().Add(this, "ask", [this](IActor&) {
            if (auto hook = std::exchange(stopHook, nullptr)) hook();
        });
        actor->InitializeIfNot();
        journal.clear();
        return actor;
    }
    // Returns the slot itself, so assigning to the result arms the hook. ContentExit leaves the
    // switch and takes the final return.
    std::function<void()>& HookOf(AskedFrom from) {
        switch (from) {
            case AskedFrom::BeginListener:
                return beginHook;
            case AskedFrom::ContentEntry:
                return content->enterHook;
            case AskedFrom::StopListener:
                return stopHook;
            case AskedFrom::ContentExit:
                break;
        }
        return content->exitHook;
    }
    static bool DuringOpening(AskedFrom from) {
        return from == AskedFrom::BeginListener || from == AskedFrom::ContentEntry;
    }
    // Opens a hidden panel: the showing state finishes in a frame, or on its entry outside one.
    void Open(PanelActor& actor, bool inFrame) {
        // In a frame, the showing state is finished by hand and Step carries the switch to
        // Visible. Otherwise the state finishes as it is entered, and the whole opening happens
        // inside the call to Show.
        if (inFrame) {
            actor.Show();
            showing->FinishIfNot();
            Step();
        } else {
            showing->finishOnEnter = true;
            actor.Show();
            // The flag is lowered again so that a later show through the same state waits for
            // FinishIfNot.
            showing->finishOnEnter = false;
        }
    }
    // The counterpart of Open for a visible panel, driven through the hiding state.
    void Close(PanelActor& actor, bool inFrame) {
        if (inFrame) {
            actor.Hide();
            hiding->FinishIfNot();
            Step();
        } else {
            hiding->finishOnEnter = true;
            actor.Hide();
            hiding->finishOnEnter = false;
        }
    }
    NoteState* content = nullptr;
    std::function<void()> beginHook;
    std::function<void()> stopHook;
};

// The expected journals are those of an undisturbed opening and closing: a repeated request must
// add no entry, exit or event.
TEST_F(PanelRequestTest, AShowAskedAsThePanelOpensOrAHideAsItClosesChangesNothing) {
    const Strings opened{"exit Hidden",   "enter Showing", "exit Showing",
                         "enter Content", "begin event",   "enter Visible"};
    const Strings closed{"exit Visible", "enter Hiding", "exit Hiding",
                         "exit Content", "stop event",   "enter Hidden"};
    for (AskedFrom from : {AskedFrom::BeginListener, AskedFrom::ContentEntry, AskedFrom::StopListener,
                           AskedFrom::ContentExit}) {
        for (const char* ask : {"Show", "ImmediateShow", "Hide", "ImmediateHide"}) {
            const bool opening = DuringOpening(from);
            // A panel asked for what it is becoming: asked to show as it opens, or to hide as it closes.
            if (opening != (std::string(ask).find("Show") != std::string::npos)) continue;
            SCOPED_TRACE(std::string(ask) + " from " + TextOf(from));
            log.Clear();
            PanelActor* actor = MakeWithContent();
            HookOf(from) = [actor, what = std::string(ask)] {
                if (what == "Show") actor->Show();
                if (what == "ImmediateShow") actor->ImmediateShow();
                if (what == "Hide") actor->Hide();
                if (what == "ImmediateHide") actor->ImmediateHide();
            };
            // In a closing case the hook is already armed here, but it stays unused: opening
            // neither raises the stop event nor exits the content.
            if (!opening) Open(*actor, true);
            journal.clear();
            if (opening) {
                Open(*actor, true);
            } else {
                Close(*actor, true);
            }
            EXPECT_EQ(journal, opening ? opened : closed) << "no restart";
            EXPECT_EQ(Current(*actor), opening ? "Visible" : "Hidden");
            // Exactly one phase state may run, and it must be the current one.
            EXPECT_EQ(RunningPhases(*actor), Strings{Current(*actor)});
            EXPECT_EQ(actor->IsRunning(), opening);
            EXPECT_EQ(content->IsRunning(), opening);
            EXPECT_EQ(log.Errors(), Strings{});

            // The next close and open run as any other.
            journal.clear();
            // An opening case ended in Visible and has to be closed before it can open again,
            // which gives twelve journal lines. A closing case is already Hidden and gives the six
            // of the opening alone.
            if (opening) Close(*actor, true);
            Open(*actor, true);
            EXPECT_EQ(journal,
                      opening ? (Strings{"exit Visible", "enter Hiding", "exit Hiding", "exit Content",
                                         "stop event", "enter Hidden", "exit Hidden", "enter Showing",
                                         "exit Showing", "enter Content", "begin event", "enter Visible"})
                              : (Strings{"exit Hidden", "enter Showing", "exit Showing", "enter Content",
                                         "begin event", "enter Visible"}));
            EXPECT_EQ(log.Errors(), Strings{});
            // Removed before the next pass, whose actor writes to the same journal.
            platform::DestroyImmediate(actor->GetSceneObject());
        }
    }
}

// Sixteen passes: four points, each with immediate and deferred destruction, inside and outside a
// frame. The rule tested is that every state entered is also left, with no error logged.
TEST_F(PanelRequestTest, APanelDestroyedAsItOpensOrClosesLeavesEveryStateItEntered) {
    for (AskedFrom from : {AskedFrom::BeginListener, AskedFrom::ContentEntry, AskedFrom::StopListener,
                           AskedFrom::ContentExit}) {
        for (bool immediate : {true, false}) {
            for (bool inFrame : {true, false}) {
                SCOPED_TRACE(std::string(immediate ? "DestroyImmediate" : "Destroy") + " from " +
                             TextOf(from) + (inFrame ? " in a frame" : " outside a frame"));
                log.Clear();
                PanelActor* actor = MakeWithContent();
                // Collected beforehand, because the actor and its slots are gone by the time the
                // states are checked.
                std::vector<IActorState*> states{content};
                for (StateField* slot : {&actor->_initializeState, &actor->_hiddenState,
                                         &actor->_showingState, &actor->_visibleState, &actor->_hidingState,
                                         &actor->_immediateShowingState, &actor->_immediateHidingState})
                    states.push_back(slot->State());
                // This reference reads as null once the object is destroyed, which the check after
                // the step relies on.
                platform::Ref<platform::SceneObject> object = actor->GetSceneObject();
                HookOf(from) = [object, immediate] {
                    if (immediate) {
                        platform::DestroyImmediate(object.Get());
                    } else {
                        platform::Destroy(object.Get());
                    }
                };
                if (DuringOpening(from)) {
                    Open(*actor, inFrame);
                } else {
                    // A closing case first opens in the usual way, so that only the closing varies
                    // with inFrame.
                    Open(*actor, true);
                    Close(*actor, inFrame);
                }
                // A deferred destruction happens at the end of the next frame.
                Step();
                EXPECT_FALSE(object) << "destroyed";
                for (IActorState* state : states) EXPECT_FALSE(state->IsRunning()) << state->Name();
                EXPECT_EQ(log.Errors(), Strings{});
            }
        }
    }
}

// Finishing must exit the content and the current phase whether or not a hide is under way, and
// must leave the actor fit to be initialised again.
TEST_F(PanelRequestTest, AFinishedPanelLeavesItsContentAndOpensAgainOnceInitialisedAgain) {
    // The finish cuts short a hide under way: the hiding state never finishes.
    for (bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "finished while visible" : "finished while hiding");
        log.Clear();
        PanelActor* actor = MakeWithContent();
        Open(*actor, true);
        // The content is left only when the hiding state finishes, so it is still running here and
        // the finish itself has to stop it.
        if (!visible) actor->Hide();
        journal.clear();
        actor->Finish();
        EXPECT_FALSE(content->IsRunning());
        EXPECT_EQ(RunningPhases(*actor), Strings{});
        EXPECT_FALSE(actor->IsRunning());
        // No phase is running after the finish. Initialising again brings the actor back to
        // Hidden, which is why the next journal begins with the exit from there.
        actor->InitializeIfNot();
        journal.clear();
        Open(*actor, true);
        EXPECT_EQ(journal, (Strings{"exit Hidden", "enter Showing", "exit Showing", "enter Content",
                                    "begin event", "enter Visible"}));
        EXPECT_EQ(log.Errors(), Strings{});
        platform::DestroyImmediate(actor->GetSceneObject());
    }
}

}  // namespace
}  // namespace varnel
