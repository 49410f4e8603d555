#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/mains/ConfiguredUpdateHandler.h"
#include "framework/mains/tests/TickingActor.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel::testing {

using Journal = std::vector<std::string>;

// A key asset whose ID is its name.
inline GenericKey* Key(const std::string& id) {
    return platform::DataAsset::Create<GenericKey>(id, [&](GenericKey& key) { key.SetID(id); });
}

// Holds the data sets a test installs, so that they outlive the world whose mains let go of them
// when it is torn down.
class DataKeeper {
  public:
    template <class T, class... A>
    T& Keep(A&&... args) {
        auto kept = std::make_shared<T>(std::forward<A>(args)...);
        _kept.push_back(kept);
        return *kept;
    }

  private:
    std::vector<std::shared_ptr<void>> _kept;
};

// One character main with a blackboard (so the states' main hooks run), a frame update and the
// configured update slot "Tick".
class CharacterWorld : public DataKeeper, public platform::testing::WorldFixture {
  protected:
    CharacterWorld() {
        platform::SceneObject* object = platform::SceneObject::Create("Hero");
        main = object->AddComponent<TickingActor>();
        main->SetVariableBlackboard(object->AddComponent<ConfigurableBlackboard>());
        tick = Key("Tick");
        handler = object->AddComponent<ConfiguredUpdateHandler>();
        handler->_updateConfiguration = {tick};
        handler->InitializeIfNot();
        main->_configuredUpdateHandler = handler;
        main->InitializeIfNot();
    }
    // A state component on an object of its own.
    template <class T>
    T* State(const std::string& name = "State") {
        return platform::SceneObject::Create(name)->AddComponent<T>();
    }

    TickingActor* main = nullptr;
    ConfiguredUpdateHandler* handler = nullptr;
    GenericKey* tick = nullptr;
    platform::LifetimeToken owner;
    Journal journal;
};

}  // namespace varnel::testing
