/*
 * Gives tests a component whose lifecycle callbacks all go through one private function, which
 * adds an entry to the test's journal and can then throw on demand, so one journal shows the order
 * of calls across several objects.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace platform::testing {

// Writes "label.Callback" for every lifecycle call into a shared journal.
class Recorder : public Cloneable<Recorder> {
  public:
    Recorder() = default;
    Recorder(std::vector<std::string>* journal, std::string label)
        : journal(journal), label(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // The flag picks the name, so throwIn has to be "Pause" or "Resume" to match here.
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // Not owned: the journal must outlive this component, whose last entries come at its
    // destruction.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    // The callback named here throws after noting itself.
    std::string throwIn;

  private:
    void Note(const std::string& call) {
        if (journal) journal->push_back(label + "." + call);
        if (call == throwIn) throw std::runtime_error(label + " failed in " + call);
    }
};

}  // namespace platform::testing
