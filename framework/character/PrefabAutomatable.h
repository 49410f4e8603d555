#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class Object;
class RefMap;
}  // namespace platform

namespace varnel {

struct PrefabAutomatableAuthored {
    std::string _automatableInfo =
        "Automations run only while content is prepared; a playing game that creates one destroys it at "
        "once.";
    bool _dontDestroyOnAwake = false;
};

// A preparation step that content builders run on object templates; it removes itself when it
// wakes in a playing world unless told to stay.
class PrefabAutomatable : public platform::Behaviour, public PrefabAutomatableAuthored {
  public:
    void Awake() override;
    // Runs the step.
    void Run() { OnRun(); }
    // Record-keeping of the content tools; nothing in a game build.
    void MarkForChange(platform::Object* object) { (void)object; }
    void MarkUndo(platform::Object* object, const std::string& undoName) {
        (void)object;
        (void)undoName;
    }

  protected:
    PrefabAutomatable() = default;
    PrefabAutomatable(const PrefabAutomatable& o) : platform::Behaviour(o), PrefabAutomatableAuthored(o) {}
    virtual void OnRun() {}
};

struct ListAutomatableAuthored {
    std::vector<platform::Ref<PrefabAutomatable>> _automatables;
};

// Runs a list of steps in order; it never runs itself.
class ListAutomatable : public platform::Cloneable<ListAutomatable, PrefabAutomatable>,
                        public ListAutomatableAuthored {
  public:
    ListAutomatable() = default;
    ListAutomatable(const ListAutomatable& o) : Cloneable(o), ListAutomatableAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnRun() override;
};

}  // namespace varnel
