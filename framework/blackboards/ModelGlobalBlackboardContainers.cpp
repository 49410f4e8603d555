/*
 * Registers blackboards by ID and moves their persisted variables to and from one save file, one
 * entry per variable. The whole-file passes walk the table of registered blackboards, while the
 * specific calls look up a single one, and both end in the same Write and Read helpers. These two
 * share the unread notes: a Read that could not read the file notes the text of what the variables
 * hold, and a later Write uses a note to choose between the file's entry and the run's value.
 */
#include "framework/blackboards/ModelGlobalBlackboardContainers.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "framework/blackboards/saving/BlackboardSaveFiles.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/io/JsonFile.h"
#include "platform/io/SaveFiles.h"

namespace varnel {

namespace detail {

bool BlackboardIdTable::Register(IBlackboardKey& key, IVariableBlackboard& blackboard) {
    const std::string id = key.BlackboardID();
    if (Find(id)) {
        platform::Log::Error("Blackboard with id -> " + id + " already exists!");
        return false;
    }
    // Set also covers an ID whose entry is still in the table although its blackboard is gone,
    // which Find reports as absent.
    _entries.Set(id, Entry{platform::InterfaceRef<IVariableBlackboard>(&blackboard),
                           platform::InterfaceRef<IBlackboardKey>(&key)});
    return true;
}

bool BlackboardIdTable::Unregister(const IBlackboardKey& key) {
    const std::string id = key.BlackboardID();
    // Removal goes by the entry alone, so an ID whose blackboard has been destroyed can still be
    // unregistered.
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

// Blackboard ID "main" and variable ID "hp" give "main_hp". Write, Read and the unread notes must
// all use this same form, or a note would not be found again.
std::string EntryKey(const IBlackboardKey& key, const std::string& variableId) {
    return key.BlackboardID() + "_" + variableId;
}

// Variables without a note go straight to the save. A noted one first has the file read again, at
// most once per call, and is then either loaded from its entry or saved.
void Write(IVariableBlackboard& blackboard, const IBlackboardKey& key, UnreadVariables& unread) {
    if (key.DoNotPersist()) return;
    // The file, read again for the first variable whose entry a read left unread.
    std::optional<nlohmann::json> stored;
    bool readable = false;
    for (const auto& [variableId, variable] : blackboard.StringKeyDictionary()) {
        if (!variable || !VSerialization::IsPersistedValueType(variable->ValueType())) continue;
        const std::string entryKey = EntryKey(key, variableId);
        if (unread.Noted(entryKey)) {
            if (!stored) {
                platform::JsonFile::ReadResult result;
                stored = platform::SaveFiles::LoadAll(ModelGlobalPersistentBlackboardContainer::kFileName,
                                                      &result.status);
                readable = result.Writable();
            }
            // While it still cannot be read, the write below is refused and the note stays.
            if (readable) {
                const IVariable<>& held = *variable;
                bool untouched = false;
                try {
                    untouched = unread.Untouched(
                        entryKey, [&held] { return nlohmann::json(held.BoxedValue()).dump(); });
                } catch (const std::exception&) {
                    // No text to compare (one that is not UTF-8): the run's value goes to the save,
                    // which refuses it alone with its line.
                }
                // Once the file is readable the note has served its purpose, whichever way the
                // choice below falls. A changed variable, or one without an entry in the file,
                // goes on to the save.
                unread.Forget(entryKey);
                auto entry = stored->find(entryKey);
                if (untouched && entry != stored->end()) {
                    // The run is under way: an object it holds of the value takes in the file's.
                    const platform::Boxed read = entry->get<platform::Boxed>();
                    // The value is first assigned into the object already held, so that other
                    // holders see it too; only when that is refused is the variable given the new
                    // box.
                    if (!VSerialization::AssignShared(variable->BoxedValue(), read))
                        variable->SetBoxedValue(read);
                    // Skipping the save leaves the file's entry as it was, since the variable has
                    // just taken it in.
                    continue;
                }
            }
        }
        platform::SaveFiles::SaveJson(entryKey, nlohmann::json(variable->BoxedValue()),
                                      ModelGlobalPersistentBlackboardContainer::kFileName);
    }
}

// A variable without an entry gets its own value back, the same object.
void Read(IVariableBlackboard& blackboard, const IBlackboardKey& key, UnreadVariables& unread) {
    if (key.DoNotPersist()) return;
    platform::JsonFile::ReadResult result;
    const nlohmann::json stored =
        platform::SaveFiles::LoadAll(ModelGlobalPersistentBlackboardContainer::kFileName, &result.status);
    for (const auto& [variableId, variable] : blackboard.StringKeyDictionary()) {
        if (!variable || !VSerialization::IsPersistedValueType(variable->ValueType())) continue;
        const std::string entryKey = EntryKey(key, variableId);
        auto entry = stored.find(entryKey);
        variable->SetBoxedValue(entry != stored.end() ? entry->get<platform::Boxed>()
                                                      : variable->BoxedValue());
        // A successful read makes any earlier note stale. If it were kept, the next write could
        // treat the variable as still waiting for its entry.
        if (result.Writable()) {
            unread.Forget(entryKey);
            continue;
        }
        // What the variable holds after a read that could not read the file.
        try {
            // Taken after the value is set and built the same way as the text in Write, because
            // the two are compared to tell whether the run has changed the variable.
            std::string text = nlohmann::json(variable->BoxedValue()).dump();
            unread.Note(*variable, entryKey, std::move(text));
        } catch (const std::exception&) {
            // no text to compare: the run's value is written
        }
    }
}

}  // namespace

// Uses Find and not Get, so that an unknown ID ends in a log line and a null result instead of an
// exception.
IVariableBlackboard* ModelGlobalRuntimeBlackboardContainer::GetBlackboard(const IBlackboardKey& key) {
    IVariableBlackboard* blackboard = _blackboards.Find(key.BlackboardID());
    if (!blackboard) platform::Log::Error("Key " + key.BlackboardID() + " not found");
    return blackboard;
}

void ModelGlobalPersistentBlackboardContainer::WriteToFile() {
    for (const auto& [id, entry] : _blackboards.Entries()) {
        IVariableBlackboard* blackboard = entry.blackboard.Get();
        IBlackboardKey* key = entry.key.Get();
        // An entry whose blackboard or key no longer exists is passed over, and the pass goes on
        // with the next one.
        if (blackboard && key) Write(*blackboard, *key, _unread);
    }
}

void ModelGlobalPersistentBlackboardContainer::ReadFromFile() {
    for (const auto& [id, entry] : _blackboards.Entries()) {
        IVariableBlackboard* blackboard = entry.blackboard.Get();
        IBlackboardKey* key = entry.key.Get();
        if (blackboard && key) Read(*blackboard, *key, _unread);
    }
}

// The look-up comes first, so an unregistered ID fails even when the key is marked as not
// persisted. That mark is read from the key passed in, not from the registered one.
void ModelGlobalPersistentBlackboardContainer::WriteSpecificToFile(const IBlackboardKey& key) {
    Write(RegisteredBlackboard(key), key, _unread);
}

void ModelGlobalPersistentBlackboardContainer::ReadSpecificFromFile(const IBlackboardKey& key) {
    Read(RegisteredBlackboard(key), key, _unread);
}

}  // namespace varnel
