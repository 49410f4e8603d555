#pragma once

#include <memory>

#include "framework/states/conditions/Conditions.h"
#include "framework/variables/KeyValueField.h"
#include "platform/core/Errors.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// A map from scene object to the condition that stands for it, usable as a variable value.
class GameObjectToMonoConditionDictionary {
  public:
    using Map = platform::OrderedMap<platform::Ref<platform::SceneObject>, platform::Ref<MonoCondition>>;

    // A repeated object is a duplicate-key failure.
    void Add(platform::SceneObject* object, MonoCondition* condition) {
        const platform::Ref<platform::SceneObject> key(object);
        if (_map.ContainsKey(key))
            throw platform::DuplicateKeyError("An item with the same key has already been added.");
        _map.Add(key, platform::Ref<MonoCondition>(condition));
    }
    const Map& Entries() const { return _map; }
    int Count() const { return static_cast<int>(_map.Count()); }

  private:
    Map _map;
};

class GameObjectToMonoConditionDictionaryCVK
    : public FieldKey<GameObjectToMonoConditionDictionaryCVK,
                      std::shared_ptr<GameObjectToMonoConditionDictionary>> {};

// The key and variable classes of this value type are compiled once, in
// GameObjectToMonoConditionDictionary.cpp.
VARNEL_KEY_COMPILED_APART(std::shared_ptr<GameObjectToMonoConditionDictionary>);

}  // namespace varnel
