/*
 * Adds a running panel group to the panel fixture, together with the means to drive it and to read
 * its state as short strings. A test typically builds its panels, calls MakeGroup, raises requests
 * through Open or Request, and compares the journal and Situation with what it expects. Base order
 * matters: PanelFixture comes first because its world must exist when the pool member of
 * PanelGroupScene creates a scene object. The panel keys and signals exist from construction on,
 * the group pointers are set by MakeGroup.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/ui/panels/tests/PanelFixture.h"
#include "framework/ui/panels/tests/PanelGroupScene.h"

namespace varnel::testing {

// Panel actors X, Y and Z under one group controller on the keeper's signals; every command
// raised is written to the journal before the panels act on it.
class PanelGroupFixture : public PanelFixture, public PanelGroupScene {
  protected:
    PanelGroupFixture() {
        appearing = Asset<PanelEventSignalContainer>("Appearing");
        visible = Asset<PanelEventSignalContainer>("Visible");
        hiding = Asset<PanelEventSignalContainer>("Hiding");
        hidden = Asset<PanelEventSignalContainer>("Hidden");
        // These listeners are registered before a test can build a panel, so a command is noted
        // ahead of what its handlers set off, and nested commands stay in the order they were
        // raised.
        Note(keeper->_appearCommand.Get(), "open ");
        Note(keeper->_immediateAppearCommand.Get(), "openImm ");
        Note(keeper->_hideCommand.Get(), "close ");
        Note(keeper->_immediateHideCommand.Get(), "closeImm ");
        // Filled by position. Neighbours of the same type would swap without a compile error, so
        // the order has to match the members of PanelGroupSignals.
        signals = {keeper->_appearRequest.Get(),
                   keeper->_immediateAppearRequest.Get(),
                   keeper->_hideRequest.Get(),
                   keeper->_immediateHideRequest.Get(),
                   keeper->_appearCommand.Get(),
                   keeper->_immediateAppearCommand.Get(),
                   keeper->_hideCommand.Get(),
                   keeper->_immediateHideCommand.Get(),
                   appearing,
                   visible,
                   hiding,
                   hidden};
        x = Key("X");
        y = Key("Y");
        z = Key("Z");
    }

    void Note(PanelCommandSignalContainer* signal, std::string what) {
        signal->Register(
            PanelCommandSignalContainer::Action::FromLambda(this, signal, [this, what](PanelCommandArg arg) {
                journal.push_back(what + (arg.PanelKey ? arg.PanelKey->Name() : std::string("none")));
            }));
    }

    // The controller on its actor, in key-group mode over X, Y and Z unless a main group is given,
    // with the previous panel and its reopening event.
    void MakeGroup(UIPanelKey* initial = nullptr, MainBehaviourGroup* members = nullptr) {
        Group group = PanelGroupScene::MakeGroup({x, y, z}, initial, members);
        board = group.board;
        control = group.control;
        keyGroup = group.keyGroup;
        host = group.host;
        board->_previousPanel.Key = NewKey<UIPanelKeyCVK>("Previous");
        control->_previousPanel.Key = board->_previousPanel.Key;
        openPrevious = Asset<EventSignalContainer>("OpenPrevious");
        control->_openPreviousPanel.Event = openPrevious;
        control->_openPreviousPanel.IsGlobal = true;
        // Start comes last because it enters the controller, which must find its previous-panel
        // settings in place.
        Start(group);
    }

    void Request(PanelRequestSignalContainer* signal, UIPanelKey* key, bool wait = false,
                 bool closeImm = false) {
        PanelRequestArg arg;
        arg.PanelKey = key;
        arg.WaitForOtherPanelDisappear = wait;
        arg.OtherClosesImmediately = closeImm;
        signal->Raise(arg);
    }
    void Open(UIPanelKey* key, bool wait = false, bool closeImm = false) {
        Request(keeper->_appearRequest.Get(), key, wait, closeImm);
    }
    std::string Var(const platform::Ref<UIPanelKeyCVK>& key) {
        UIPanelKey* held = key->Get(*board)->Value().Get();
        return held ? held->Name() : "-";
    }
    // Appearing, visible, hiding, waiting normal, waiting immediate.
    std::string Situation() {
        // Example: "ZXX--" means Z is appearing, X is still the visible panel and also hiding, and
        // nothing waits. One-letter key names keep each variable to one character.
        return Var(board->AppearingPanelCVK) + Var(board->VisiblePanelCVK) + Var(board->HidingPanelCVK) +
               Var(board->WaitingNormalOpenPanelCVK) + Var(board->WaitingImmediateOpenPanelCVK);
    }
    // Steps frames of 0.1 s until the fades of 0.4 s are done.
    void Settle() { Step(6, 0.1f); }

    PanelEventSignalContainer* appearing = nullptr;
    PanelEventSignalContainer* visible = nullptr;
    PanelEventSignalContainer* hiding = nullptr;
    PanelEventSignalContainer* hidden = nullptr;
    EventSignalContainer* openPrevious = nullptr;
    UIPanelKey* x = nullptr;
    UIPanelKey* y = nullptr;
    UIPanelKey* z = nullptr;
    UIPanelGroupControlBlackboard* board = nullptr;
    PanelGroupControlState* control = nullptr;
    // Stays null when MakeGroup is given a main group.
    PanelKeyGroup* keyGroup = nullptr;
    PanelGroupControlActor* host = nullptr;
};

}  // namespace varnel::testing
