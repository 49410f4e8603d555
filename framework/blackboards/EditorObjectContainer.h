#pragma once

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// What the editor tools write into an object container.
struct EditorObjectContainerAuthored {
    struct Entry {
        std::string TypeName;
        std::string Key;
        platform::Ref<platform::Object> Value;
    };
    struct ListEntry {
        std::string TypeName;
        std::string Key;
        std::vector<platform::Ref<platform::Object>> Value;
    };

    std::vector<Entry> Values;
    std::vector<ListEntry> ListValues;
};

// Named engine objects and lists of them kept by editor tools; it removes itself when it wakes, so
// it carries nothing into play. The first entry with a key is the one used.
class EditorObjectContainer : public platform::Cloneable<EditorObjectContainer>,
                              public EditorObjectContainerAuthored {
  public:
    using ObjectList = std::vector<platform::Ref<platform::Object>>;

    EditorObjectContainer() = default;
    EditorObjectContainer(const EditorObjectContainer& other)
        : Cloneable(other), EditorObjectContainerAuthored(other) {}

    // Replaces the entry with the key, or appends one; the object must be present.
    void SetValue(const std::string& key, platform::Object& obj);
    void SetValueUser(const std::string& key, platform::Object& obj) { SetValue(key, obj); }
    // The stored object as a T; a type-name mismatch is logged and the object still returned.
    template <class T>
    T* GetValue(const std::string& key) const {
        const Entry* entry = Find(Values, key);
        if (!entry) {
            platform::Log::Error(key + " doesn't exist!");
            return nullptr;
        }
        CheckTypeName(key, entry->TypeName, platform::ShortTypeName(typeid(T)));
        return dynamic_cast<T*>(entry->Value.Get());
    }

    void SetListValueUser(const std::string& key, ObjectList list);
    template <class T>
    void SetListValue(const std::string& key, const std::vector<platform::Ref<T>>& list) {
        SetListValueUser(key, ObjectList(list.begin(), list.end()));
    }
    // Appends to the list of the key; without one, nothing.
    void AddListValueUser(const std::string& key, platform::Object* obj);
    // A new list of the elements that are T.
    template <class T>
    std::vector<platform::Ref<T>> GetListValue(const std::string& key) const {
        const ListEntry* entry = Find(ListValues, key);
        if (!entry) {
            platform::Log::Error(key + " doesn't exist!");
            return {};
        }
        std::vector<platform::Ref<T>> list;
        for (const platform::Ref<platform::Object>& element : entry->Value) {
            if (T* typed = dynamic_cast<T*>(element.Get())) list.emplace_back(typed);
        }
        if (entry->TypeName != ListTypeName<T>())
            CheckTypeName(key, entry->TypeName, platform::ShortTypeName(typeid(T)));
        return list;
    }

    void Awake() override;

  private:
    // A list is named by its kind, whatever its elements.
    template <class T>
    static std::string ListTypeName() {
        const std::string name = platform::ShortTypeName(typeid(std::vector<platform::Ref<T>>));
        return name.substr(0, name.find('<'));
    }
    template <class E>
    static const E* Find(const std::vector<E>& entries, const std::string& key) {
        for (const E& entry : entries) {
            if (entry.Key == key) return &entry;
        }
        return nullptr;
    }
    template <class E>
    static E* Find(std::vector<E>& entries, const std::string& key) {
        return const_cast<E*>(Find(static_cast<const std::vector<E>&>(entries), key));
    }
    static void CheckTypeName(const std::string& key, const std::string& stored,
                              const std::string& requested);
};

}  // namespace varnel
