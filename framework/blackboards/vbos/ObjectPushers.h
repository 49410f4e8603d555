#pragma once

#include <vector>

#include "framework/blackboards/vbos/PushValidation.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Boxed.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// One push into a global blackboard: a value, or objects added to a list variable. It takes back
// exactly what it pushed.
struct ObjectPushInfo {
    // Pushes once; the variable is created when the blackboard lacks it.
    void TryPush();
    // Undoes the push while the blackboard is registered and holds the variable.
    void TryRemove();
    bool IsPushed() const { return _isPushed; }

    // Inspector checks of the authored inputs.
    PushValidation ValidateCorrectCVKSet(const CustomVariableKey<>* key) const {
        return PushValidationRules::CorrectCVKSet(key, IsListPush);
    }
    PushValidation ValidateNonListField(platform::Ref<platform::Object>& value) const {
        return PushValidationRules::NonListField(_variableCVK.Get(), value);
    }
    // Checked for a list push with a key only.
    PushValidation ValidateListField(std::vector<platform::Ref<platform::Object>>& value) const {
        if (!IsListPush || !_variableCVK) return {};
        return PushValidationRules::ListField(_variableCVK.Get(), value);
    }

    // Authored.
    bool IsUniqueBlackboardKey = false;
    platform::Ref<varnel::BlackboardKey> BlackboardKey;
    bool IsListPush = false;
    platform::Ref<CustomVariableKey<>> _variableCVK;
    platform::Ref<platform::Object> ObjectValue;
    std::vector<platform::Ref<platform::Object>> ObjectList;

    // Run time: what was pushed.
    bool _isPushed = false;
    platform::Boxed _pushedValue;
    std::vector<platform::Boxed> _pushedList;
};

// What an author sets on an object pusher.
struct ObjectPusherAuthored {
    bool _sendMultiple = false;
    platform::Ref<BlackboardKey> _blackboardKey;
    std::vector<ObjectPushInfo> _pushList;
    bool _isListPush = false;
    platform::Ref<CustomVariableKey<>> _variableCVK;
    platform::Ref<platform::Object> _object;
    std::vector<platform::Ref<platform::Object>> _objectList;
};

// Announces an object, or objects in a list, through a global blackboard from its start to its
// destruction.
class ObjectPusher : public platform::Cloneable<ObjectPusher>, public ObjectPusherAuthored {
  public:
    ObjectPusher() = default;
    ObjectPusher(const ObjectPusher& other) : Cloneable(other), ObjectPusherAuthored(other) {
        for (ObjectPushInfo& record : _pushList) record = Fresh(record);
    }

    void TryPush();
    void TryRemove();
    bool IsPushed() const { return _single._isPushed; }

    // Inspector checks of the authored inputs; a pusher sending its records checks none here.
    PushValidation ValidateCorrectCVKSet(const CustomVariableKey<>* key) const {
        if (_sendMultiple) return {};
        return PushValidationRules::CorrectCVKSet(key, _isListPush);
    }
    PushValidation ValidateNonListField(platform::Ref<platform::Object>& value) const {
        if (_sendMultiple) return {};
        return PushValidationRules::NonListField(_variableCVK.Get(), value);
    }
    PushValidation ValidateListField(std::vector<platform::Ref<platform::Object>>& value) const {
        if (_sendMultiple || !_isListPush || !_variableCVK) return {};
        return PushValidationRules::ListField(_variableCVK.Get(), value);
    }

    void Start() override { TryPush(); }
    void OnDestroy() override { TryRemove(); }

  private:
    // A record as authored, without the run-time state of a push.
    static ObjectPushInfo Fresh(const ObjectPushInfo& record);
    // The single push as a record over the pusher's own fields.
    void SyncSingle();

    ObjectPushInfo _single;
};

// What an author sets on a scene-object pusher.
struct GameObjectPusherAuthored {
    platform::Ref<BlackboardKey> _blackboardKey;
    platform::Ref<platform::SceneObject> _gameObject;
    platform::Ref<IListGameObjectCVK> _gameObjectListCVK;
};

// Lists its scene object in a global list of scene objects from its start to its destruction.
class GameObjectPusher : public platform::Cloneable<GameObjectPusher>, public GameObjectPusherAuthored {
  public:
    GameObjectPusher() = default;
    GameObjectPusher(const GameObjectPusher& other) : Cloneable(other), GameObjectPusherAuthored(other) {}

    void TryPush();
    void TryRemove();
    bool IsPushed() const { return _isPushed; }

    void Start() override { TryPush(); }
    void OnDestroy() override { TryRemove(); }

  private:
    bool _isPushed = false;
    // The object listed, kept so that its entry goes even when the object is already destroyed.
    const void* _pushedIdentity = nullptr;
};

// What an author sets on a list-element pusher.
struct ListElementPusherAuthored {
    bool _removeOnDestroy = false;
    platform::Ref<BlackboardKey> _blackboardKey;
    platform::Ref<CustomVariableKey<>> _variableCVK;
    platform::Ref<platform::Object> _object;
};

// Adds one element to a global list variable when it starts.
class ListElementPusher : public platform::Cloneable<ListElementPusher>, public ListElementPusherAuthored {
  public:
    ListElementPusher() = default;
    ListElementPusher(const ListElementPusher& other) : Cloneable(other), ListElementPusherAuthored(other) {}

    void Start() override;
    void OnDestroy() override;

    // Inspector checks: the key must be a list key, and the element one of its element type.
    PushValidation ValidateCorrectCVKSet(const CustomVariableKey<>* key) const {
        return PushValidationRules::CorrectCVKSet(key, true);
    }
    PushValidation ValidateListField(platform::Ref<platform::Object>& value) const {
        std::vector<platform::Ref<platform::Object>> element{value};
        PushValidation result = PushValidationRules::ListField(_variableCVK.Get(), element);
        value = element.front();
        return result;
    }

  private:
    bool _isPushed = false;
    platform::Boxed _pushed;
};

}  // namespace varnel
