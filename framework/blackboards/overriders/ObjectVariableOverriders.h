#pragma once

#include <vector>

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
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

// A key-value entry of a list overrider.
template <class TKey, class TValue>
struct KeyValueInfo {
    platform::Ref<TKey> Key;
    TValue Value{};
};

// Presets one variable per entry, each made by its key holding the entry's value; a later entry
// with the same key overwrites an earlier one's value. An entry may carry AllMustBeDelegated,
// which takes effect where the blackboard adopts the new variable.
template <class TInfo>
class KeyValueListVBO : public VariableBlackboardOverrider {
  public:
    using Info = TInfo;

    // An entry without a key is skipped.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        for (const Info& entry : _variables) {
            const auto* key = entry.Key.Get();
            if (!key) continue;
            auto variable = key->CreateVariable(entry.Value);
            if constexpr (requires { entry.AllMustBeDelegated; })
                variable->SetAllMustBeDelegated(entry.AllMustBeDelegated);
            blackboard.SetValueOrCreateNewAndSet(*key, IVariableBlackboard::VariablePtr(std::move(variable)));
        }
    }
    // Values that point into the overrider's own hierarchy follow it into a copy.
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        for (Info& entry : _variables) {
            if constexpr (requires { map.RemapInPlace(entry.Value); }) map.RemapInPlace(entry.Value);
        }
    }

    // Authored.
    std::vector<Info> _variables;
};

template <class TKey, class TValue>
class VarListVBO
    : public platform::Cloneable<VarListVBO<TKey, TValue>, KeyValueListVBO<KeyValueInfo<TKey, TValue>>> {};

}  // namespace varnel
