#include "framework/blackboards/ModelGlobalBlackboardContainers.h"

#include <nlohmann/json.hpp>

#include "framework/blackboards/saving/BlackboardSaveFiles.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/io/SaveFiles.h"

namespace varnel {

namespace detail {

bool BlackboardIdTable::Register(IBlackboardKey& key, IVariableBlackboard& blackboard) {
    const std::string id = key.BlackboardID();
    if (Find(id)) {
        platform::Log::Error("Blackboard with id -> " + id + " already exists!");
        return false;
    }
    _entries.Set(id, Entry{platform::InterfaceRef<IVariableBlackboard>(&blackboard),
                           platform::InterfaceRef<IBlackboardKey>(&key)});
    return true;
}

bool BlackboardIdTable::Unregister(const IBlackboardKey& key) {
    const std::string id = key.BlackboardID();
    if (!_entries.Remove(id)) {
        platform::Log::Error("Blackboard with id -> " + id + " doesn't exist!");
        return false;
    }
    return true;
}

IVariableBlackboard* BlackboardIdTable::Find(const std::string& id) const {
    const Entry* entry = _entries.Find(id);
    return entry ? entry->blackboard.Get() : nullptr;
}

IVariableBlackboard& BlackboardIdTable::Get(const std::string& id) const {
    IVariableBlackboard* blackboard = Find(id);
    if (!blackboard) throw platform::KeyNotFoundError("No blackboard is registered under the ID " + id);
    return *blackboard;
}

}  // namespace detail

namespace {

std::string EntryKey(const IBlackboardKey& key, const std::string& variableId) {
    return key.BlackboardID() + "_" + variableId;
}

void Write(IVariableBlackboard& blackboard, const IBlackboardKey& key) {
    if (key.DoNotPersist()) return;
    for (const auto& [variableId, variable] : blackboard.StringKeyDictionary()) {
        if (!variable || !VSerialization::IsPersistedValueType(variable->ValueType())) continue;
        platform::SaveFiles::SaveJson(EntryKey(key, variableId), nlohmann::json(variable->BoxedValue()),
                                      ModelGlobalPersistentBlackboardContainer::kFileName);
    }
}

// A variable without an entry gets its own value back, the same object.
void Read(IVariableBlackboard& blackboard, const IBlackboardKey& key) {
    if (key.DoNotPersist()) return;
    for (const auto& [variableId, variable] : blackboard.StringKeyDictionary()) {
        if (!variable || !VSerialization::IsPersistedValueType(variable->ValueType())) continue;
        auto stored = platform::SaveFiles::LoadJson(EntryKey(key, variableId),
                                                    ModelGlobalPersistentBlackboardContainer::kFileName);
        variable->SetBoxedValue(stored ? stored->get<platform::Boxed>() : variable->BoxedValue());
    }
}

}  // namespace

IVariableBlackboard* ModelGlobalRuntimeBlackboardContainer::GetBlackboard(const IBlackboardKey& key) {
    IVariableBlackboard* blackboard = _blackboards.Find(key.BlackboardID());
    if (!blackboard) platform::Log::Error("Key " + key.BlackboardID() + " not found");
    return blackboard;
}

void ModelGlobalPersistentBlackboardContainer::WriteToFile() {
    for (const auto& [id, entry] : _blackboards.Entries()) {
        IVariableBlackboard* blackboard = entry.blackboard.Get();
        IBlackboardKey* key = entry.key.Get();
        if (blackboard && key) Write(*blackboard, *key);
    }
}

void ModelGlobalPersistentBlackboardContainer::ReadFromFile() {
    for (const auto& [id, entry] : _blackboards.Entries()) {
        IVariableBlackboard* blackboard = entry.blackboard.Get();
        IBlackboardKey* key = entry.key.Get();
        if (blackboard && key) Read(*blackboard, *key);
    }
}

void ModelGlobalPersistentBlackboardContainer::WriteSpecificToFile(const IBlackboardKey& key) {
    Write(RegisteredBlackboard(key), key);
}

void ModelGlobalPersistentBlackboardContainer::ReadSpecificFromFile(const IBlackboardKey& key) {
    Read(RegisteredBlackboard(key), key);
}

}  // namespace varnel
