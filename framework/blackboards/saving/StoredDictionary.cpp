/*
 * Turns a key dictionary into one JSON text plus a list of object references, and rebuilds a
 * variable store from the two. The text names objects by zero-based position in that list, so text
 * and list belong together: reordering or shortening the list changes what the positions mean.
 * Storing walks the dictionary once and fills the list as objects are met. Loading empties the
 * store, then resolves each record's key, makes its variable and adds the pair.
 */
#include "framework/blackboards/saving/StoredDictionary.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Type.h"
#include "platform/io/JsonFile.h"
#include "platform/io/JsonValue.h"

namespace varnel {

// The stored form: one record per entry, in key order. A key asset is stored by its position in the
// object list, a pseudo key by its ID and value type; each value is the serializer's text with the
// positions of the objects it refers to.
std::string StoreDictionary(const KeyDictionary& dictionary, VSerialization::ObjectList& objects,
                            std::string_view owner) {
    objects.clear();
    // Compares by object identity, so a key or object met twice shares one position; the linear
    // search keeps positions in order of first use.
    auto position = [&](platform::Object* object) {
        for (size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].Get() == object) return i;
        }
        objects.emplace_back(object);
        return objects.size() - 1;
    };
    // A variable whose ID or value no text can hold costs only itself, with one line naming it.
    auto notStored = [&](const std::string& id, std::string_view why) {
        platform::Log::Error(std::string(owner) + ": the variable '" + id +
                             "' is not stored: " + std::string(why));
    };
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [key, variable] : dictionary) {
        nlohmann::json entry;
        if (const VariablePseudo* pseudo = key.Pseudo()) {
            // Tested before the ID enters the record, because dump() throws on text that is not
            // valid UTF-8 and would then lose the whole dictionary.
            if (std::string_view why = platform::JsonFile::WhyEntryUnwritable(pseudo->VariableID(), nullptr);
                !why.empty()) {
                notStored(pseudo->VariableID(), why);
                continue;
            }
            entry["id"] = pseudo->VariableID();
            // The value type is read back by name.
            platform::Types::Register(pseudo->ValueType());
            entry["type"] = pseudo->ValueType().FullName();
        } else {
            auto* asset = dynamic_cast<const CustomVariableKey<>*>(&key.Get());
            // A key that is neither a pseudo key nor a key asset is left out without a log line.
            if (!asset) continue;
            entry["key"] = position(const_cast<CustomVariableKey<>*>(asset));
        }
        if (variable) {
            const platform::Boxed value = variable->BoxedValue();
            // Marks that the entry holds a variable even when no value follows; without it the
            // entry loads back empty.
            entry["variable"] = true;
            const auto object = value.TryUnbox<platform::Ref<platform::Object>>();
            if (object && object->Get()) {
                entry["ref"] = position(object->Get());
            } else if (value.HasValue() && !value.IsNullReference()) {
                // The value's text numbers its references from 0 in this list of its own, and
                // "objects" maps them to the shared one. With A and B already shared at 0 and 1, a
                // value referring to B and C keeps 0 and 1 in its text and stores [1, 2].
                VSerialization::ObjectList valueObjects;
                std::string text;
                try {
                    VSerialization::SerializeValue(value, valueObjects, text);
                } catch (const std::exception& error) {
                    // The variable stays, holding its type's default.
                    notStored(key.Get().VariableID(), error.what());
                    entries.push_back(std::move(entry));
                    continue;
                }
                entry["value"] = text;
                nlohmann::json refers = nlohmann::json::array();
                for (const platform::Ref<platform::Object>& held : valueObjects)
                    refers.push_back(position(held.Get()));
                entry["objects"] = refers;
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries.dump();
}

void LoadDictionary(VariableStore& store, IVariableBlackboard& owner, const std::string& text,
                    const VSerialization::ObjectList& objects) {
    store.Reset();
    if (text.empty()) return;
    for (const nlohmann::json& entry : platform::JsonValue::Parse(text)) {
        const IVariableKeyProvider<>* key = nullptr;
        // Declared outside the branch because `key` may point to it until the entry is added.
        VariablePseudo pseudo;
        if (entry.contains("key")) {
            const size_t at = entry["key"].get<size_t>();
            key = at < objects.size() ? dynamic_cast<const CustomVariableKey<>*>(objects[at].Get()) : nullptr;
            // Without its key asset the whole record is dropped, its variable included.
            if (!key) continue;
        } else {
            pseudo = VariablePseudo(entry["id"].get<std::string>(),
                                    platform::Types::FindByName(entry["type"].get<std::string>()));
            key = &pseudo;
        }
        // A variable that fails to load leaves its entry without one.
        IVariableBlackboard::VariablePtr variable;
        if (entry.contains("variable")) {
            try {
                std::shared_ptr<CustomVariable<>> made =
                    CreateAssignedVariable(key->ValueType(), *key, owner);
                if (entry.contains("ref")) {
                    const size_t at = entry["ref"].get<size_t>();
                    // A position beyond the list leaves the variable as it was made.
                    if (at < objects.size()) made->SetBoxedValue(platform::Boxed(objects[at]));
                } else if (entry.contains("value")) {
                    VSerialization::ObjectList valueObjects;
                    for (const nlohmann::json& at : entry["objects"]) {
                        const size_t index = at.get<size_t>();
                        // A position beyond the list becomes a null reference instead of being
                        // skipped, so the references after it keep the numbers the text uses.
                        valueObjects.push_back(index < objects.size() ? objects[index]
                                                                      : platform::Ref<platform::Object>());
                    }
                    platform::Boxed value;
                    VSerialization::DeserializeValue(value, valueObjects, entry["value"].get<std::string>());
                    made->SetBoxedValue(value);
                }
                // Reached only once the value is set, so a failure above leaves `variable` null
                // and the key is still added below.
                variable = std::move(made);
            } catch (const platform::UsageError& error) {
                platform::Log::Error(std::string("A stored variable failed to load: ") + error.what());
            }
        }
        store.Add(*key, std::move(variable));
    }
}

}  // namespace varnel
