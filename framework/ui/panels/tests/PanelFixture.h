/*
 * Supplies the parts that panel tests share: a state that records its own entries and exits, and a
 * fixture whose constructor puts a command keeper with named signal assets into the world. Tests
 * send requests or commands by raising those assets, and read the resulting order from the
 * journal. States get the journal as a plain pointer, so the vector has to live longer than the
 * states that write to it.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/PanelSignalContainers.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/panels/VizizozUIPanelCommandKeeper.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel::testing {

// A state that writes its entries and exits into a journal and finishes on entry when told to,
// else when the test says so.
class NoteState : public platform::Cloneable<NoteState, MonoStateComponent> {
  public:
    bool finishOnEnter = false;
    // Not owned, and null turns recording off.
    std::vector<std::string>* journal = nullptr;
    // Run once at the end of the next entry or exit, when set.
    std::function<void()> enterHook;
    std::function<void()> exitHook;

    static NoteState* Make(const std::string& name, std::vector<std::string>* journal,
                           bool finishOnEnter = false) {
        auto* state = platform::SceneObject::Create(name)->AddComponent<NoteState>();
        state->journal = journal;
        state->finishOnEnter = finishOnEnter;
        return state;
    }

  protected:
    void OnAnyEnter() override {
        if (journal) journal->push_back("enter " + Name());
        if (finishOnEnter) FinishIfNot();
        // The hook is moved out and cleared before it is called, so it runs once even if it enters
        // this state again, and it may set a new hook for the next entry.
        if (auto hook = std::exchange(enterHook, nullptr)) hook();
    }
    void OnAnyExit() override {
        if (journal) journal->push_back("exit " + Name());
        if (auto hook = std::exchange(exitHook, nullptr)) hook();
    }
};

// A world with the application's command keeper and its eight signal assets.
class PanelFixture : public platform::testing::WorldFixture {
  protected:
    PanelFixture() {
        keeper = platform::SceneObject::Create("Keeper")->AddComponent<VizizozUIPanelCommandKeeper>();
        keeper->_appearRequest = Asset<PanelRequestSignalContainer>("AppearRequest");
        keeper->_immediateAppearRequest = Asset<PanelRequestSignalContainer>("ImmediateAppearRequest");
        keeper->_hideRequest = Asset<PanelRequestSignalContainer>("HideRequest");
        keeper->_immediateHideRequest = Asset<PanelRequestSignalContainer>("ImmediateHideRequest");
        keeper->_appearCommand = Asset<PanelCommandSignalContainer>("AppearCommand");
        keeper->_immediateAppearCommand = Asset<PanelCommandSignalContainer>("ImmediateAppearCommand");
        keeper->_hideCommand = Asset<PanelCommandSignalContainer>("HideCommand");
        keeper->_immediateHideCommand = Asset<PanelCommandSignalContainer>("ImmediateHideCommand");
    }
    // The world goes while journal still exists. Left to the base class it would outlive the
    // members of this class, and a state that exits during teardown would write to a destroyed
    // vector.
    ~PanelFixture() override { world.reset(); }

    template <class T>
    static T* Asset(const std::string& name) {
        return platform::DataAsset::Create<T>(name);
    }
    static UIPanelKey* Key(const std::string& name) { return Asset<UIPanelKey>(name); }
    static void Command(PanelCommandSignalContainer* signal, UIPanelKey* key) {
        PanelCommandArg arg;
        arg.PanelKey = key;
        signal->Raise(arg);
    }

    VizizozUIPanelCommandKeeper* keeper = nullptr;
    std::vector<std::string> journal;
};

}  // namespace varnel::testing
