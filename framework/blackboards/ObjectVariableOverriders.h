#pragma once

#include <vector>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/VariableBlackboardOverrider.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Presets engine-object variables filled in by authoring automation; during play each entry is
// applied once, then the list is emptied.
class ObjectVariableOverrider
    : public platform::Cloneable<ObjectVariableOverrider, VariableBlackboardOverrider> {
  public:
    struct OVIEntry {
        platform::Ref<CustomVariableKey<>> Key;
        platform::Ref<platform::Object> Value;
    };

    // A key already listed moves to the end with its new value.
    void Add(CustomVariableKey<>& key, platform::Object* value);
    platform::Object* Get(const CustomVariableKey<>& key) const;
    void Clear() { InstallList.clear(); }

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    void RemapRefs(const platform::RefMap& map) override;

    // Authored.
    std::vector<OVIEntry> InstallList;
};

// Presets list variables with lists of engine objects; emptied by its first application in play.
class ObjectListVariableOverrider
    : public platform::Cloneable<ObjectListVariableOverrider, VariableBlackboardOverrider> {
  public:
    using ObjectList = std::vector<platform::Ref<platform::Object>>;
    struct OVIListEntry {
        platform::Ref<CustomVariableKey<>> Key;
        ObjectList Value;
    };

    void AddOrReplace(CustomVariableKey<>& key, ObjectList value);
    // A new empty list, not stored, for a key without an entry.
    ObjectList Get(const CustomVariableKey<>& key) const;
    void Clear() { InstallList.clear(); }

    // An entry without a key, or whose key is not a list key, is skipped.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    void RemapRefs(const platform::RefMap& map) override;

    // Authored.
    std::vector<OVIListEntry> InstallList;
};

// Presets one variable per entry, each made by its key holding the entry's value.
template <class TKey, class TValue>
class VarListVBO : public platform::Cloneable<VarListVBO<TKey, TValue>, VariableBlackboardOverrider> {
  public:
    struct Info {
        platform::Ref<TKey> Key;
        TValue Value{};
    };

    // An entry without a key is skipped.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        for (const Info& entry : _variables) {
            if (const TKey* key = entry.Key.Get())
                blackboard.SetValueOrCreateNewAndSet(
                    *key, IVariableBlackboard::VariablePtr(key->CreateVariable(entry.Value)));
        }
    }

    // Authored.
    std::vector<Info> _variables;
};

}  // namespace varnel
