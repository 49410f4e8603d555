#pragma once

#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/mains/tests/TickingActor.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel::testing {

// A world with an actor that owns a blackboard, and helpers that make keys and bind variables.
class LibraryFixture : public platform::testing::WorldFixture {
  protected:
    template <class A = TickingActor>
    A* MakeActor(const std::string& name) {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        auto* board = object->AddComponent<ConfigurableBlackboard>();
        auto* actor = object->AddComponent<A>();
        actor->SetVariableBlackboard(board);
        actor->SetMovementTransform(&object->GetTransform());
        return actor;
    }
    template <class K>
    K* MakeKey(const std::string& id) {
        return platform::DataAsset::Create<K>(id, [&](K& key) { key._id = id; });
    }
    // A new key whose variable in `board` starts at `value`.
    template <class K, class V>
    K* Bind(IVariableBlackboard& board, const std::string& id, V value) {
        K* key = MakeKey<K>(id);
        board.InsertVariable(*key, key->CreateVariable(value));
        return key;
    }
    template <class T, class K>
    IVariable<T>& Var(IVariableBlackboard& board, const K& key) {
        return *key.Get(board);
    }
};

}  // namespace varnel::testing
