/*
 * Puts an actor and its blackboard on one scene object and registers that board globally as well,
 * so that a state's fields can be bound to variables by plain text ids. A test binds the fields
 * with Hold, enters the state, and then looks at the outcome through Read. Both find their key
 * through Existing, which keeps one key per type and id, so states that hold the same id share one
 * variable. Raises of a signal are counted through Heard.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VariableFieldOptions.h"
#include "framework/mains/application/ILevelListConfig.h"
#include "framework/mains/tests/TickingActor.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel::testing {

// A level list held in code.
class CodeLevelList : public platform::DataAsset, public ILevelListConfig {
  public:
    std::vector<std::string> levels;
    int TotalLevelCount() const override { return static_cast<int>(levels.size()); }
    // The cast turns a negative index into a huge one, so at() throws for -1 just as it does for
    // an index past the end.
    std::string GetLevel(int index) const override { return levels.at(static_cast<size_t>(index)); }
};

// The application actor with its blackboard, which is also the global one, and helpers that give a
// state's fields their variables there.
class ApplicationFixture : public platform::testing::WorldFixture {
  protected:
    ApplicationFixture() {
        auto* object = platform::SceneObject::Create("Application");
        board = object->AddComponent<ConfigurableBlackboard>();
        actor = object->AddComponent<TickingActor>();
        actor->SetVariableBlackboard(board);
        gameKey = platform::DataAsset::Create<BlackboardKey>(
            "Game", [](BlackboardKey& k) { k._blackboardId = "Game"; });
        GlobalBlackboardKeeper::Add(*gameKey, *board);
    }

    // Points the field at a new variable of the actor's blackboard holding `value`.
    template <class TField, class TValue>
    void Hold(TField& field, const std::string& id, const TValue& value, bool global = false) {
        using Key = typename std::remove_reference_t<decltype(*field.Key.Get())>;
        Key* key = Existing<Key>(id);
        // A variable already on the board keeps its value: when a second field is held under the
        // same id, its `value` is ignored and both fields share the first variable.
        if (!board->HasKey(*key, false)) board->AddAndCreate(*key, value);
        field.Key = key;
        if (global) {
            field.Options = VariableFieldOptions::Global;
            field.BlackboardKey = gameKey;
        }
    }
    template <class TValue, class TKey>
    TValue Read(const std::string& id) {
        // The id must have been held with this same key type before, since the variable is used
        // without a check.
        return board->template Get<TValue>(*Existing<TKey>(id), false)->Value();
    }
    template <class TKey>
    TKey* Existing(const std::string& id) {
        for (TKey* key : keys<TKey>())
            if (key->ID() == id) return key;
        TKey* key = platform::DataAsset::Create<TKey>(id, [&](TKey& k) { k._id = id; });
        keys<TKey>().push_back(key);
        return key;
    }
    static platform::Ref<EventSignalContainer> Signal(const std::string& name) {
        return platform::DataAsset::Create<EventSignalContainer>(name);
    }
    // Counts the raises of a signal.
    std::shared_ptr<int> Heard(EventSignalContainer& signal) {
        auto heard = std::make_shared<int>(0);
        // Each registration gets a number of its own under this owner, and the lambda's copy of
        // the pointer keeps the count alive for as long as the callback exists.
        signal.Register(EventAction::FromLambda(this, ++lambdaKeys, [heard] { ++*heard; }));
        return heard;
    }
    void RegisterScenes(const std::vector<std::string>& names) {
        for (const std::string& name : names) platform::SceneManager::Register(name, [](platform::Scene&) {});
    }

    ConfigurableBlackboard* board;
    TickingActor* actor;
    BlackboardKey* gameKey;
    int lambdaKeys = 0;

  private:
    template <class TKey>
    static std::vector<TKey*>& keys() {
        static std::vector<TKey*> held;
        // Registered once per key type, on first use. The list is static, so without a reset the
        // keys of one test would be found again by the next.
        static platform::StaticReset::Registration reset([] { held.clear(); });
        return held;
    }
};

}  // namespace varnel::testing
