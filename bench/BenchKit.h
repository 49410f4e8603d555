#pragma once

// Pieces several benchmark programs build their scenes from.

#include <string>

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/actors/Actor.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace bench {

// An actor whose frame update the benchmark raises by hand.
class Ticking : public platform::Cloneable<Ticking, varnel::Actor>, public varnel::IUpdateBehaviour {
  public:
    varnel::IScriptableObjectPool* SOPool() override { return nullptr; }
    varnel::IGameObjectPoolKeeper* GOPool() override { return nullptr; }
    void AddOnUpdate(const varnel::UpdateAction& callback) override { _update.Add(callback); }
    void RemoveOnUpdate(const varnel::UpdateAction& callback) override { _update.Remove(callback); }
    void Raise() { _update.Raise(); }

  private:
    platform::Event<> _update;
};

// A key asset with the id `id`.
template <class K>
K* MakeKey(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& key) { key._id = id; });
}

// A key asset with the id `id` and a variable of it on `board` holding `value`.
template <class K, class V>
K* Bind(varnel::IVariableBlackboard& board, const std::string& id, V value) {
    K* key = MakeKey<K>(id);
    board.InsertVariable(*key, key->CreateVariable(value));
    return key;
}

}  // namespace bench
