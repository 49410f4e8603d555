/*
 * Checks a panel group from the outside: requests go in through the keeper's signals, and the
 * commands raised, the logged lines and the five group variables are compared with expected
 * results. Fades of 0.4 s hold a panel in its appearing or hiding phase so that the state in
 * between can be seen, while fades of 0 s let a whole chain of commands and events run inside one
 * call. Two tests do without a controller: one checks how a key group builds its set, the other a
 * sub-panel handler that answers requests by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/detection/TagContainer.h"
#include "framework/ui/panels/PanelSideComponents.h"
#include "framework/ui/panels/tests/PanelGroupFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using Strings = std::vector<std::string>;

class PanelGroupTest : public testing::PanelGroupFixture {
  protected:
    // X visible with the given fades, the journal cleared.
    void ShowX(float fade) {
        panelX = Panel(x, fade);
        panelY = Panel(y, fade);
        panelZ = Panel(z, fade);
        MakeGroup();
        Open(x);
        Settle();
        // A failed ASSERT here only leaves ShowX; the calling test goes on.
        ASSERT_EQ(Situation(), "-X---");
        journal.clear();
    }

    PanelActor* panelX = nullptr;
    PanelActor* panelY = nullptr;
    PanelActor* panelZ = nullptr;
};

TEST_F(PanelGroupTest, EnteringClosesWhatTheVariablesNameAndOpensTheInitialPanelUnheard) {
    Panel(x, 0.0f);
    Panel(y, 0.0f);
    MakeGroup(y);
    EXPECT_EQ(journal, Strings{"openImm Y"});
    EXPECT_EQ(Situation(), "-Y---") << "the group takes the initial panel as visible without its events";
    EXPECT_EQ(log.Messages(), Strings{});

    host->Stop();
    // Naming X as appearing while Y is still stored as visible gives the second entry two panels
    // to close. Y is closed and then opened again because it is also the initial panel.
    board->AppearingPanelCVK->Get(*board)->SetValue(x);
    journal.clear();
    host->Begin();
    EXPECT_EQ(journal, (Strings{"closeImm X", "closeImm Y", "openImm Y"}));
}

TEST_F(PanelGroupTest, AnOpenWithWaitClosesTheVisiblePanelAndOpensTheWaitingOneOnceItHasGone) {
    ShowX(0.4f);
    Open(z, true);
    EXPECT_EQ(journal, Strings{"close X"});
    // X counts as visible and hiding at once until its hide completes, and Z waits in the normal
    // slot.
    EXPECT_EQ(Situation(), "-XXZ-");
    Step(4, 0.1f);
    EXPECT_EQ(journal, Strings{"close X"}) << "X is still hiding";
    Step(1, 0.1f);
    EXPECT_EQ(journal, (Strings{"close X", "open Z"}));
    EXPECT_EQ(Situation(), "Z----") << "the waiting panel is opened and forgotten";
    Settle();
    EXPECT_EQ(Situation(), "-Z---");
}

TEST_F(PanelGroupTest, AnOpenWithoutWaitOpensTheNewPanelThenClosesTheVisibleOneInOneCall) {
    struct Case {
        float fade;
        bool closeImm;
        Strings commands;
        std::string after;
    };
    // In the first row X is still fading out, so it holds both the visible and the hiding place.
    // In the second it is gone within the call, which leaves only Z appearing.
    const Case cases[] = {
        {0.4f, false, {"open Z", "close X"}, "ZXX--"},
        {0.4f, true, {"open Z", "closeImm X"}, "Z----"},
        // With instant fades Z is visible before X is closed: X's hidden event leaves H set.
        {0.0f, false, {"open Z", "close X"}, "-ZX--"},
        {0.0f, true, {"open Z", "closeImm X"}, "-ZX--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fade) + (c.closeImm ? " immediately" : ""));
        journal.clear();
        ShowX(c.fade);
        Open(z, false, c.closeImm);
        EXPECT_EQ(journal, c.commands);
        EXPECT_EQ(Situation(), c.after);
        // Keys and signals are shared by the rows. The old group is stopped and its panels
        // destroyed so that they do not answer the next row's requests and commands as well.
        host->Stop();
        for (PanelActor* panel : {panelX, panelY, panelZ})
            platform::DestroyImmediate(panel->GetSceneObject());
    }
}

TEST_F(PanelGroupTest, AnOpenOfAHidingPanelFinishesItsHideFirst) {
    Panel(x, 0.4f);
    Panel(z, 0.0f);
    MakeGroup();
    Open(x);
    Settle();
    // Z has no fade, so it is visible at once and takes the visible place, while X remains only in
    // the hiding one.
    Open(z);
    ASSERT_EQ(Situation(), "-ZX--") << "X hides while Z is already shown";
    journal.clear();
    Open(x);
    EXPECT_EQ(journal, (Strings{"closeImm X", "open X", "close Z"}));
    EXPECT_EQ(Situation(), "X----") << "Z hides at once";
    Settle();
    EXPECT_EQ(Situation(), "-X---");
}

TEST_F(PanelGroupTest, AnOpenOfTheVisiblePanelWhileItHidesIsAlreadyOpened) {
    ShowX(0.4f);
    Request(keeper->_hideRequest.Get(), x);
    EXPECT_EQ(Situation(), "-XX--");
    journal.clear();
    log.Clear();
    // Here X still holds the visible place, as no other panel has replaced it, so the open is
    // taken as already done. In the test above Z held that place, and X was closed at once and
    // reopened.
    Open(x);
    EXPECT_EQ(log.Messages(), Strings{"Already opened X (UIPanelKey)"});
    EXPECT_EQ(journal, Strings{});
}

TEST_F(PanelGroupTest, RepeatedOpensLogTheirLinesAndRefusedRequestsStaySilent) {
    ShowX(0.4f);
    Open(z);
    journal.clear();
    log.Clear();
    ASSERT_EQ(Situation(), "ZXX--");
    Open(z);
    EXPECT_EQ(log.Messages(), Strings{"Already opening Z (UIPanelKey)"});
    Request(keeper->_immediateAppearRequest.Get(), z);
    Request(keeper->_immediateAppearRequest.Get(), x);
    Request(keeper->_hideRequest.Get(), z);
    Request(keeper->_immediateHideRequest.Get(), z);
    Request(keeper->_hideRequest.Get(), x);
    Open(Key("Stranger"));
    EXPECT_EQ(journal, Strings{}) << "immediate opens of the appearing or hiding panel, closes of a panel "
                                     "that is not simply visible and strangers are ignored";
    Settle();
    ASSERT_EQ(Situation(), "-Z---");
    log.Clear();
    Open(z);
    // The single logged line comes from the normal open; the immediate open of a visible panel is
    // refused silently.
    Request(keeper->_immediateAppearRequest.Get(), z);
    EXPECT_EQ(log.Messages(), Strings{"Already opened Z (UIPanelKey)"});
    EXPECT_EQ(journal, Strings{});
}

TEST_F(PanelGroupTest, UnexpectedEventsAreLoggedAndChangeNothing) {
    ShowX(0.0f);
    log.Clear();
    PanelEventArg arg;
    arg.PanelKey = y;
    // Y is neither appearing nor hiding, so neither event fits the group's state. They are raised
    // on the assets directly, without a panel behind them.
    visible->Raise(arg);
    hidden->Raise(arg);
    const std::string controller = control->ToString();
    EXPECT_EQ(log.Messages(), (Strings{"This panel wasn't expected to become VISIBLE by this , " +
                                           controller + " key = Y (UIPanelKey) WTF???",
                                       "This panel wasn't expected to become HIDDEN by this , " + controller +
                                           " key = Y (UIPanelKey) WTF???"}));
    EXPECT_EQ(Situation(), "-X---");
}

TEST_F(PanelGroupTest, AnImmediateOpenWithoutWaitClosesTheVisiblePanelAndOpensTheRequestedOne) {
    ShowX(0.4f);
    Request(keeper->_immediateAppearRequest.Get(), z);
    // The order is the reverse of a normal open without wait, which opens first and closes second.
    EXPECT_EQ(journal, (Strings{"closeImm X", "openImm Z"}));
    EXPECT_EQ(Situation(), "-Z---");
    journal.clear();
    // With wait the visible panel gets a normal close with its 0.4 s fade; only the opening of Y
    // stays immediate, once Z has gone.
    Request(keeper->_immediateAppearRequest.Get(), y, true);
    EXPECT_EQ(journal, (Strings{"close Z"}));
    Settle();
    EXPECT_EQ(journal, (Strings{"close Z", "openImm Y"}));
    EXPECT_EQ(Situation(), "-Y---");
}

TEST_F(PanelGroupTest, OpenPreviousReopensThePanelThatWasVisibleWhenTheLastHideCompleted) {
    ShowX(0.0f);
    std::vector<PanelRequestArg> requests;
    keeper->_appearRequest->Register(PanelRequestSignalContainer::Action::FromLambda(
        this, "seen", [&](PanelRequestArg arg) { requests.push_back(arg); }));
    openPrevious->Raise();
    EXPECT_TRUE(requests.empty()) << "no hide has completed yet";
    Request(keeper->_hideRequest.Get(), x);
    EXPECT_EQ(Situation(), "-----");
    Open(y);
    requests.clear();
    journal.clear();
    openPrevious->Raise();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].PanelKey.Get(), x);
    EXPECT_TRUE(requests[0].WaitForOtherPanelDisappear);
    EXPECT_FALSE(requests[0].OtherClosesImmediately);
    // The request asks to wait, so Y closes first; with fades of 0 s X opens within the same call.
    EXPECT_EQ(journal, (Strings{"close Y", "open X"}));
    EXPECT_EQ(Situation(), "-X---");
}

TEST_F(PanelGroupTest, AKeyGroupSetIsBuiltOnceAndRefillsDoNotReachIt) {
    auto* parent = platform::SceneObject::Create("Panels");
    auto* tagged = platform::SceneObject::Create("Tagged", &parent->GetTransform());
    auto* actor = tagged->AddComponent<PanelActor>();
    actor->_panelKey = z;
    tagged->AddComponent<TagDefiner>()->SetTag("Menu");
    auto* other = platform::SceneObject::Create("Other", &parent->GetTransform())->AddComponent<PanelActor>();
    other->_panelKey = y;
    other->GetSceneObject()->SetActive(false);
    auto* container = other->GetSceneObject()->AddComponent<TagContainer>();
    container->_tagList = {"Menu"};

    auto* group = platform::SceneObject::Create("Keys")->AddComponent<PanelKeyGroup>();
    group->_panelKeys = {x};
    group->_groupParent = &parent->GetTransform();
    group->_groupTag = "Menu";
    // This first query builds the set from the list as it is now, which holds only X.
    EXPECT_TRUE(group->ContainsKey(x));
    group->FillGroup();
    // One listed key plus Z, tagged by TagDefiner, and Y, tagged by TagContainer on an inactive
    // object.
    EXPECT_EQ(group->_panelKeys.size(), 3u) << "inactive actors and both tag sources count";
    EXPECT_FALSE(group->ContainsKey(z)) << "the set was built before the refill";
    EXPECT_EQ(group->PanelKeySet().size(), 1u);
    group->_clearFirst = true;
    group->FillGroup();
    // Clearing first drops X, which was listed by hand and has no actor under the parent; Y and Z
    // remain.
    EXPECT_EQ(group->_panelKeys.size(), 2u);
}

TEST_F(PanelGroupTest, InMainGroupModeMembersAddedAfterEntryAreAnsweredAndRemovedOnesNoLonger) {
    PanelActor* panelX = Panel(x, 0.0f);
    PanelActor* panelY = Panel(y, 0.0f);
    auto* members = platform::SceneObject::Create("Members")->AddComponent<MainBehaviourGroup>();
    members->AddMain(*panelX);
    MakeGroup(nullptr, members);
    Open(y);
    EXPECT_EQ(journal, Strings{}) << "Y is no member yet";
    members->AddMain(*panelY);
    Open(y);
    EXPECT_EQ(journal, Strings{"open Y"});
    EXPECT_EQ(Situation(), "-Y---");
    members->RemoveMain(*panelY);
    journal.clear();
    // Y is still shown, but after its removal the controller ignores requests for it.
    Request(keeper->_hideRequest.Get(), y);
    EXPECT_EQ(journal, Strings{});
}

TEST_F(PanelGroupTest, ASubPanelHandlerAnswersTheKeepersRequestsForItsOwnPanel) {
    auto* keyField = NewKey<GameObjectCVK>("Panel");
    PanelActor* panel = Panel(x, 0.0f);
    auto* boardObject = platform::SceneObject::Create("Board");
    auto* owner = boardObject->AddComponent<UIPanelBlackboard>();
    owner->PanelMainParentCVK = keyField;
    owner->PanelMainParent = panel->GetSceneObject();
    auto* handler = platform::SceneObject::Create("Sub")->AddComponent<SubPanelHandlerState>();
    handler->_panelMainBehaviourGameObject.Key = keyField;
    handler->_useSpecificBlackboard = true;
    handler->_specificBlackboard = owner;
    // No group exists in this test, so the handler is entered and left by hand; its exit ends its
    // answers to requests.
    handler->CheckoutEnter(nullptr);
    Open(y);
    Open(x, true, true);
    Request(keeper->_immediateHideRequest.Get(), x);
    EXPECT_EQ(journal, (Strings{"open X", "closeImm X"}));
    handler->CheckoutExit();
    Open(x);
    EXPECT_EQ(journal.size(), 2u);
}

}  // namespace
}  // namespace varnel
