/*
 * Keeps the shown flag and its change event in one static state, which a reset returns to hidden
 * with the event cleared.
 */
#include "platform/bridge/ConsentScreen.h"

#include "platform/core/StaticReset.h"

namespace platform {

namespace {
struct ConsentState {
    bool shown = false;
    Event<bool> changed;
};
ConsentState& State() {
    static ConsentState state;
    static StaticReset::Registration reset([] {
        state.shown = false;
        state.changed.Clear();
    });
    return state;
}
}  // namespace

bool ConsentScreen::IsShown() { return State().shown; }

void ConsentScreen::SetShown(bool shown) {
    ConsentState& state = State();
    if (state.shown == shown) return;
    // Stored before the event is raised, so a listener that reads IsShown sees the new state, and
    // one that sets the same state again stops at the check above.
    state.shown = shown;
    state.changed.Raise(shown);
}

Event<bool>& ConsentScreen::onShownChanged() { return State().changed; }

}  // namespace platform
