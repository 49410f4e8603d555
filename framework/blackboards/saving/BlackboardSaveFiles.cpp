#include "framework/blackboards/saving/BlackboardSaveFiles.h"

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/saving/UnreadVariables.h"
#include "framework/foundation/collections/ListHashSet.h"
#include "framework/foundation/serialization/StoredRead.h"
#include "framework/foundation/serialization/VSerialization.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/io/JsonFile.h"
#include "platform/io/SaveFiles.h"

namespace varnel::VSerialization {

namespace {

namespace fs = std::filesystem;

std::string FileOf(const BlackboardKey& key) { return key.BlackboardID() + ".save"; }

// The files whose read failed (they could not be opened or read), each with its persisted variables
// as the read left them: the next save reads the file again and takes in its entries for the
// variables the run has not set (a value changed in place changes its text).
std::map<std::string, UnreadVariables>& UnreadFiles() {
    static std::map<std::string, UnreadVariables> files;
    static platform::StaticReset::Registration reset([] { files.clear(); });
    return files;
}

// The save files whose last read left entries unread, with those entries' IDs: the next write would
// put the run's values over texts that were never taken in.
std::unordered_map<std::string, std::vector<std::string>>& UnreadEntries() {
    static std::unordered_map<std::string, std::vector<std::string>> files;
    static platform::StaticReset::Registration reset([] { files.clear(); });
    return files;
}

// Before a file with unread entries is written, it is copied as it stands to the name a damaged file
// is kept under, once; false (with an error) when it could not be kept, and the file is then not
// written.
bool KeepUnreadAside(const std::string& file) {
    auto unread = UnreadEntries().find(file);
    if (unread == UnreadEntries().end()) return true;
    const std::optional<fs::path> path = platform::SaveFiles::PathOf(file);
    if (path &&
        !platform::JsonFile::KeepUnreadAside(*path, "Blackboard save file '" + file + "'", unread->second))
        return false;
    UnreadEntries().erase(unread);
    return true;
}

// The variable's text, and in `objects` the engine objects it refers to.
std::string TextOf(const IVariable<>& variable, ObjectList& objects) {
    std::string text;
    SerializeValue(variable.BoxedValue(), objects, text);
    return text;
}

// Reads the stored entry of one variable back into it, or a copy of its own value when the file
// holds none; an entry that cannot be read back is logged, the variable left as it was, and false
// returned. False too for an entry read without a part its reader skipped (the variable takes the
// rest): the file still holds that part. References in the stored texts are positions in `objects`, which the
// variables' current values fill in the order the writer numbered them. `intoHeldObject`: an object the
// variable's value points to takes in what was read (AssignShared), so that whoever holds it already sees it.
bool ReadEntry(const std::string& file, const std::string& variableId, IVariable<>& variable,
               const nlohmann::json& stored, ObjectList& objects, bool intoHeldObject = false) {
    try {
        std::string text = TextOf(variable, objects);
        auto entry = stored.find(variableId);
        if (entry != stored.end()) {
            if (!entry->is_string()) throw SerializationError("the entry is not a text");
            text = entry->get<std::string>();
        }
        platform::Boxed value;
        StoredRead read("'" + variableId + "' of blackboard save file '" + file + "'");
        DeserializeValue(value, objects, text);
        if (!intoHeldObject || !AssignShared(variable.BoxedValue(), value)) variable.SetBoxedValue(value);
        return !read.Skipped();
    } catch (const std::exception& error) {
        platform::Log::Error("Blackboard save file '" + file + "': the entry '" + variableId +
                             "' is not read back: " + error.what());
        return false;
    }
}

// Records the entries a read left unread (the file holds them but they were not taken in), so
// that the next write keeps the file aside first; a read that took everything clears the mark.
void NoteUnreadEntries(const std::string& file, std::vector<std::string> unread) {
    if (unread.empty()) {
        UnreadEntries().erase(file);
    } else {
        UnreadEntries()[file] = std::move(unread);
    }
}

// Reads again, before a save, a file whose read failed: true when it reads now (or is gone), its
// entries then taken into the variables the run has not set; false, logged, when it fails again or
// is found damaged. An entry that the run's value is to replace was never read back: the save keeps
// the file aside first, as for an entry a read left unread.
bool ReadAgain(IVariableBlackboard& blackboard, const std::string& file, const UnreadVariables& asRead) {
    platform::JsonFile::ReadResult result;  // its status, for the refusal's reason
    const nlohmann::json stored = platform::SaveFiles::LoadAll(file, &result.status);
    if (result.status != platform::JsonFile::ReadStatus::Read &&
        result.status != platform::JsonFile::ReadStatus::Missing) {
        platform::Log::Error("Blackboard save file '" + file +
                             "' is not written: " + std::string(result.WhyUnread()));
        return false;
    }
    ObjectList objects;
    std::vector<std::string> unread;
    for (const auto& [variableId, variable] : blackboard.StringKeyDictionary()) {
        if (!variable || !IsPersistedValueType(variable->ValueType())) continue;
        auto entry = stored.find(variableId);
        bool untouched = false;
        if (entry != stored.end()) {
            try {
                const IVariable<>& held = *variable;
                untouched = asRead.Untouched(variableId, [&held] {
                    ObjectList own;
                    return TextOf(held, own);
                });
            } catch (const std::exception&) {
                // the writer reports it
            }
        }
        if (untouched) {
            // The run is under way: what it holds of the value takes in the file's.
            if (!ReadEntry(file, variableId, *variable, stored, objects, true)) unread.push_back(variableId);
            continue;
        }
        // The run's value stays; its objects still take their positions in the list.
        std::string runs;
        try {
            runs = TextOf(*variable, objects);
        } catch (const std::exception&) {
            continue;  // not written: the entry stays
        }
        if (entry != stored.end() && (!entry->is_string() || entry->get_ref<const std::string&>() != runs))
            unread.push_back(variableId);
    }
    NoteUnreadEntries(file, std::move(unread));
    return true;
}

template <class V>
struct VariableValue;
template <class T>
struct VariableValue<CustomVariable<T>> {
    using type = T;
};

// Makes the value type of each key's variables readable, so persisted variables of the keys are
// written and read back.
template <class... Keys>
bool RegisterValueTypesOf() {
    (RegisterType<typename VariableValue<
         typename decltype(std::declval<const Keys&>().CreateVariable())::element_type>::type>(),
     ...);
    return true;
}

// The collections the key catalogue's variables hold (single values are built into the
// serializer), registered at start-up so that they stay.
[[maybe_unused]] const bool kCatalogueCollectionsRegistered =
    RegisterValueTypesOf<ListintCVK, ListfloatCVK, ListstringCVK, ListVector3CVK, ListColliderCVK,
                         ListRigidbodyCVK, ListRendererCVK, ListSkinnedMeshRendererCVK, ListTransformCVK,
                         ListGameObjectCVK, ListMaterialCVK, ListSpriteCVK, ListHashSetstringCVK,
                         ListButtonCVK>();

}  // namespace

bool IsPersistedValueType(platform::Type valueType) {
    return valueType && !valueType.IsAbstract() && !valueType.IsInterface() && !valueType.IsEngineObject();
}

bool PrepareBlackboardSave(const BlackboardKey* key, std::string& serializationString) {
    serializationString.clear();
    if (!key) {
        platform::Log::Message("Key is null!");
        return false;
    }
    const std::string id = key->BlackboardID();
    if (!GlobalBlackboardKeeper::Contains(*key)) {
        platform::Log::Message(id + " not contained, ignoring write...");
        return false;
    }
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*key);
    if (key->DoNotPersist()) return true;
    platform::Log::Message("Writing Blackboard Data = " + id);

    const std::string file = FileOf(*key);
    if (auto unread = UnreadFiles().find(file); unread != UnreadFiles().end()) {
        if (!ReadAgain(blackboard, file, unread->second)) return false;
        UnreadFiles().erase(unread);
    }
    std::vector<std::pair<std::string, std::string>> entries;
    bool allSerialized = true;
    ObjectList objects;
    for (const auto& [variableId, variable] : blackboard.StringKeyDictionary()) {
        if (!variable || !IsPersistedValueType(variable->ValueType())) continue;
        std::string json;
        try {
            // The file keeps reference positions only; the objects themselves are not stored.
            SerializeValue(variable->BoxedValue(), objects, json);
        } catch (const std::exception& error) {
            platform::Log::Error("Blackboard save file '" + file + "': the variable '" + variableId +
                                 "' is not written: " + error.what());
            allSerialized = false;
            continue;
        }
        serializationString = json;
        entries.emplace_back(variableId, std::move(json));
    }
    if (!entries.empty() && !KeepUnreadAside(file)) return false;
    // Both steps report their own lines; a variable left out makes the save a failed one too.
    return platform::SaveFiles::SaveTexts(entries, file) && allSerialized;
}

bool ReadBlackboardSave(const BlackboardKey* key) {
    if (!key) throw platform::ArgumentError("A blackboard save is read without a key");
    const std::string id = key->BlackboardID();
    if (!GlobalBlackboardKeeper::Contains(*key)) {
        platform::Log::Message(id + " not contained, ignoring read...");
        return false;
    }
    IVariableBlackboard& blackboard = GlobalBlackboardKeeper::Get(*key);
    if (key->DoNotPersist()) return false;
    platform::Log::Message("Reading Blackboard Data = " + id);

    const std::string file = FileOf(*key);
    platform::JsonFile::ReadResult result;
    const nlohmann::json stored = platform::SaveFiles::LoadAll(file, &result.status);
    UnreadFiles().erase(file);
    UnreadVariables* asRead = result.Writable() ? nullptr : &UnreadFiles()[file];
    ObjectList objects;
    std::vector<std::string> unread;
    for (const auto& [variableId, variable] : blackboard.StringKeyDictionary()) {
        if (!variable || !IsPersistedValueType(variable->ValueType())) continue;
        if (!ReadEntry(file, variableId, *variable, stored, objects) && stored.contains(variableId))
            unread.push_back(variableId);
        if (!asRead) continue;
        try {
            ObjectList own;
            asRead->Note(*variable, variableId, TextOf(*variable, own));
        } catch (const std::exception&) {
            // No text to compare: the run's value is kept, and the writer reports it.
        }
    }
    NoteUnreadEntries(file, std::move(unread));
    return true;
}

}  // namespace varnel::VSerialization
