#pragma once

#include <string>
#include <vector>

#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "game/shell/startup/QVMain.h"
#include "game/shell/startup/TamsuMain.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace qv::testing {

// A state that notes its entries and exits with its object's name.
class NotingState : public platform::Cloneable<NotingState, varnel::MonoStateComponent> {
  public:
    std::vector<std::string>* journal = nullptr;

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void Note(const std::string& what);
};

// Game mains whose states note their entries and exits in one journal.
class GameMainsFixture : public platform::testing::WorldFixture {
  protected:
    // The states still running when the world ends note their exits: the journal outlives them.
    ~GameMainsFixture() override { world.reset(); }
    NotingState* State(platform::SceneObject& owner, const std::string& name);
    // An authored QVMain, woken once its settings are in.
    QVMain* MakeQVMain(bool beginOnStart);
    TamsuMain* MakeTamsu(varnel::GenericKey* archetype, const std::string& name);
    static varnel::GenericKey* Key(const std::string& id);

    std::vector<std::string> journal;
};

}  // namespace qv::testing
