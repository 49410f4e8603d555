/*
 * Puts objects into variables on globally registered blackboards and takes them out again. Every
 * pusher follows the same path: resolve the keys, get the blackboard from GlobalBlackboardKeeper,
 * create the variable if it is missing, then set a value or add to a list. What was pushed is
 * remembered next to an _isPushed flag, so removal works from that record and not from authored
 * fields that may have changed since. ObjectPusher delegates to ObjectPushInfo records, while the
 * other two pushers do the work themselves.
 */
#include "framework/blackboards/vbos/ObjectPushers.h"

#include <algorithm>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/variables/ListVariable.h"
#include "platform/core/Log.h"

namespace varnel {

namespace {
// Casting the address gives null for a variable that is not a list, where casting the reference
// would throw. Callers make sure that the key exists first, because GetBoxed expects an entry.
IListVariable<>* ListVariableOf(IVariableBlackboard& blackboard, const CustomVariableKey<>& key) {
    return dynamic_cast<IListVariable<>*>(&blackboard.GetBoxed(key));
}

// Keeps the order and also boxes empty references. Within this namespace the plain name Boxed
// means this function, so the type is written platform::Boxed.
std::vector<platform::Boxed> Boxed(const std::vector<platform::Ref<platform::Object>>& objects) {
    std::vector<platform::Boxed> boxed;
    boxed.reserve(objects.size());
    for (const platform::Ref<platform::Object>& object : objects) boxed.emplace_back(object);
    return boxed;
}
}  // namespace

void ObjectPushInfo::TryPush() {
    if (_isPushed) return;
    const CustomVariableKey<>* key = _variableCVK.Get();
    const varnel::BlackboardKey* blackboardKey = BlackboardKey.Get();
    if (!key || !blackboardKey) return;
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*blackboardKey);
    // A missing variable is created from the key itself, so it has the key's type and the GetBoxed
    // calls below find an entry.
    if (!blackboard.HasKey(*key, true)) blackboard.SetValueOrCreateNewAndSet(*key, key->CreateBaseVariable());
    if (IsListPush) {
        // A variable that is not a list takes nothing.
        IListVariable<>* list = ListVariableOf(blackboard, *key);
        // Returning before the flag is set leaves the record unpushed, so a later call tries
        // again.
        if (!list) return;
        _pushedList = Boxed(ObjectList);
        list->AddRangeBoxed(_pushedList);
    } else {
        _pushedValue = platform::Boxed(ObjectValue);
        blackboard.GetBoxed(*key).SetBoxedValue(_pushedValue);
    }
    _isPushed = true;
}

void ObjectPushInfo::TryRemove() {
    const CustomVariableKey<>* key = _variableCVK.Get();
    const varnel::BlackboardKey* blackboardKey = BlackboardKey.Get();
    // Contains is asked before Get, so removal goes no further when the keeper does not hold that
    // blackboard.
    if (!_isPushed || !key || !blackboardKey || !GlobalBlackboardKeeper::Contains(*blackboardKey)) return;
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*blackboardKey);
    if (!blackboard.HasKey(*key, true)) return;
    IVariable<>& variable = blackboard.GetBoxed(*key);
    if (IsListPush) {
        // What was pushed, not what the authored list holds now.
        if (auto* list = dynamic_cast<IListVariable<>*>(&variable)) list->RemoveRangeBoxed(_pushedList);
        _pushedList.clear();
    } else if (variable.BoxedValue().Equals(_pushedValue)) {
        // A value pushed by someone else since stays.
        variable.SetBoxedValue(platform::Boxed());
    }
    _pushedValue = platform::Boxed();
    _isPushed = false;
}

// Copies the authored fields and leaves the push state at its defaults. A copy that took over
// _isPushed would skip its own push and could remove what the original had pushed. A new authored
// field must be added here by hand.
ObjectPushInfo ObjectPusher::Fresh(const ObjectPushInfo& record) {
    ObjectPushInfo fresh;
    fresh.IsUniqueBlackboardKey = record.IsUniqueBlackboardKey;
    fresh.BlackboardKey = record.BlackboardKey;
    fresh.IsListPush = record.IsListPush;
    fresh._variableCVK = record._variableCVK;
    fresh.ObjectValue = record.ObjectValue;
    fresh.ObjectList = record.ObjectList;
    return fresh;
}

// Lets the single case use the same code as a list record. The _isPushed flag is not touched here.
void ObjectPusher::SyncSingle() {
    _single.BlackboardKey = _blackboardKey;
    _single.IsListPush = _isListPush;
    _single._variableCVK = _variableCVK;
    _single.ObjectValue = _object;
    _single.ObjectList = _objectList;
}

void ObjectPusher::TryPush() {
    // The flag of _single stands for the whole pusher, also when several records are sent.
    if (_single._isPushed) return;
    if (_sendMultiple) {
        for (ObjectPushInfo& record : _pushList) {
            if (!record.IsUniqueBlackboardKey) record.BlackboardKey = _blackboardKey;
            record.TryPush();
        }
        // Set even if some records could not push. Each record keeps its own flag, so removal
        // passes over those that delivered nothing.
        _single._isPushed = true;
        return;
    }
    if (!_variableCVK.Get()) {
        platform::Log::Error("Key null! " + Name(), GetSceneObject());
        return;
    }
    SyncSingle();
    _single.TryPush();
}

void ObjectPusher::TryRemove() {
    const BlackboardKey* key = _blackboardKey.Get();
    if (!_single._isPushed || !key || !GlobalBlackboardKeeper::Contains(*key)) return;
    if (_sendMultiple) {
        for (ObjectPushInfo& record : _pushList) {
            if (!record.IsUniqueBlackboardKey) record.BlackboardKey = _blackboardKey;
            record.TryRemove();
        }
        _single._isPushed = false;
        return;
    }
    // The record clears its own flag, which is also the pusher's flag, so nothing is left to reset
    // here.
    _single.TryRemove();
}

void GameObjectPusher::TryPush() {
    const BlackboardKey* key = _blackboardKey.Get();
    const IListGameObjectCVK* listKey = _gameObjectListCVK.Get();
    if (_isPushed || !key || !listKey) return;
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*key);
    if (!blackboard.HasKey(*listKey, true)) {
        blackboard.CreateAdd(*listKey);
        // The new entry gets an empty list at once, because a null list would end the push at the
        // check below. The conversion to TList makes the box hold the interface pointer type
        // instead of a pointer to VectorList.
        blackboard.GetBoxed(*listKey).SetBoxedValue(platform::Boxed(
            IListGameObjectCVK::TList(std::make_shared<VectorList<platform::Ref<platform::SceneObject>>>())));
    }
    auto* variable = blackboard.Get(*listKey, false);
    if (!variable || !variable->Value()) return;
    variable->Value()->Add(_gameObject);
    // The identity is noted now because the object may be destroyed before TryRemove runs.
    _pushedIdentity = _gameObject.Identity();
    _isPushed = true;
}

void GameObjectPusher::TryRemove() {
    const BlackboardKey* key = _blackboardKey.Get();
    const IListGameObjectCVK* listKey = _gameObjectListCVK.Get();
    if (!_isPushed || !key || !listKey || !GlobalBlackboardKeeper::Contains(*key)) return;
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*key);
    if (!blackboard.HasKey(*listKey, true)) return;
    auto* variable = blackboard.Get(*listKey, false);
    if (variable && variable->Value()) {
        IList<platform::Ref<platform::SceneObject>>& list = *variable->Value();
        // By identity: a destroyed object reads as absent, and must not take another absent entry.
        for (int i = 0; i < list.Count(); ++i) {
            if (list[i].Identity() == _pushedIdentity) {
                list.RemoveAt(i);
                // Stops at the first match, so one push takes back one entry: with A, B, A and a
                // pushed A, the list becomes B, A. Another pusher's entry for the same object
                // remains.
                break;
            }
        }
    }
    _pushedIdentity = nullptr;
    _isPushed = false;
}

void ListElementPusher::Start() {
    const BlackboardKey* key = _blackboardKey.Get();
    const CustomVariableKey<>* variableKey = _variableCVK.Get();
    if (!key || !variableKey) return;
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*key);
    if (!blackboard.HasKey(*variableKey, true))
        blackboard.InsertVariable(*variableKey, variableKey->CreateBaseVariable());
    IListVariable<>* list = ListVariableOf(blackboard, *variableKey);
    if (!list) return;
    // The boxed object is kept so that OnDestroy removes this very value, even if _object has been
    // changed in the meantime.
    _pushed = platform::Boxed(_object);
    list->AddBoxed(_pushed);
    _isPushed = true;
}

void ListElementPusher::OnDestroy() {
    const BlackboardKey* key = _blackboardKey.Get();
    const CustomVariableKey<>* variableKey = _variableCVK.Get();
    // Without _removeOnDestroy the element is meant to outlive its pusher. The other conditions
    // end the call when nothing was added or the blackboard is no longer registered.
    if (!_removeOnDestroy || !_isPushed || !key || !variableKey || !GlobalBlackboardKeeper::Contains(*key))
        return;
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*key);
    if (!blackboard.HasKey(*variableKey, true)) return;
    if (IListVariable<>* list = ListVariableOf(blackboard, *variableKey)) list->RemoveBoxed(_pushed);
    _isPushed = false;
}

}  // namespace varnel
