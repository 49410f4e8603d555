#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/mains/UpdatingCustomMain.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class MonoStateComponent;

// What an author sets on a character main.
struct RodiMainAuthored {
    // Initialise and begin when the object is started.
    bool _beginOnStart = false;
    // Entered and left at once at initialisation.
    platform::Ref<MonoStateComponent> _initialize;
    // Entered at begin and left at stop: the entry point of the character's behaviour.
    platform::Ref<MonoStateComponent> _running;
    // The character's tags, by key ID.
    std::vector<platform::Ref<GenericKey>> _tagList;
};

// The character main: tags from key assets, one state run once at initialisation and one kept
// running while the main runs; its update events fire only while it runs.
class RodiMain : public platform::Cloneable<RodiMain, UpdatingCustomMain>, public RodiMainAuthored {
  public:
    RodiMain() = default;
    RodiMain(const RodiMain& other) : Cloneable(other), RodiMainAuthored(other) {}

    void Start() override;
    // A copy's states point into the copy.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    std::unordered_set<std::string> OnCreateTagSet() override;
    void OnInitialize() override;
    void OnBegin() override;
    void OnStop() override;
};

}  // namespace varnel
