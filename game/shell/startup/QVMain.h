#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/mains/UpdatingCustomMain.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct QVStateMainAuthored {
    // Initialise and begin when the component starts.
    bool _beginOnStart = false;
    // Entered at begin and left at stop.
    platform::Ref<varnel::MonoStateComponent> _running;
};

// A game main that keeps one state entered while it runs; its update events fire only then.
class QVStateMain : public varnel::UpdatingCustomMain, public QVStateMainAuthored {
  public:
    void Start() override;
    // A copy's state points into the copy.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    QVStateMain() = default;
    QVStateMain(const QVStateMain& other) : UpdatingCustomMain(other), QVStateMainAuthored(other) {}

    void OnBegin() override;
    void OnStop() override;
};

struct QVMainAuthored {
    // Entered and left at once at initialisation.
    platform::Ref<varnel::MonoStateComponent> _initialize;
    // The main's tags, by key ID.
    std::vector<platform::Ref<varnel::GenericKey>> _tagList;
};

// The game's general main.
class QVMain : public platform::Cloneable<QVMain, QVStateMain>, public QVMainAuthored {
  public:
    QVMain() = default;
    QVMain(const QVMain& other) : Cloneable(other), QVMainAuthored(other) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    std::unordered_set<std::string> OnCreateTagSet() override;
    void OnInitialize() override;
};

}  // namespace qv
