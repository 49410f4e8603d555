#pragma once

#include <string>

#include "framework/blackboards/BaseScriptableVariableBlackboard.h"
#include "framework/blackboards/overriders/ObjectVariableOverriders.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/math/Color.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// The authoring marker and note an entry of the typed lists carries; no effect on play.
struct PresetNotes {
    // Grey and half transparent for an entry marked as having no initial value.
    platform::Color GetFieldColor() const {
        return ShouldNotHaveInitialValue ? platform::Color(0.8f, 0.8f, 0.8f, 0.5f)
                                         : platform::Color(0.8f, 0.9f, 1.0f, 1.0f);
    }

    bool ShouldNotHaveInitialValue = false;
    bool ShowNotes = false;
    std::string _note;
};

template <class TKey, class TValue>
struct NotedInfo : PresetNotes, KeyValueInfo<TKey, TValue> {};

struct FloatVBOInfo : NotedInfo<floatCVK, float> {
    bool AllMustBeDelegated = false;
};

class FloatVBOList : public platform::Cloneable<FloatVBOList, KeyValueListVBO<FloatVBOInfo>> {};
class BoolVBOList : public platform::Cloneable<BoolVBOList, KeyValueListVBO<NotedInfo<boolCVK, bool>>> {};
class IntVBOList : public platform::Cloneable<IntVBOList, KeyValueListVBO<NotedInfo<intCVK, int>>> {};
class stringVBOList : public platform::Cloneable<stringVBOList, VarListVBO<stringCVK, std::string>> {};
class Vector2VBOList : public platform::Cloneable<Vector2VBOList, VarListVBO<Vector2CVK, platform::Vector2>> {
};
class Vector3VBOList : public platform::Cloneable<Vector3VBOList, VarListVBO<Vector3CVK, platform::Vector3>> {
};

// The data-asset form for asset blackboards; entries without a key are skipped.
class BoolSOVBOList : public SOVariableBlackboardOverrider {
  public:
    using Info = NotedInfo<boolCVK, bool>;

    void ApplyOverrides(BaseScriptableVariableBlackboard& blackboard) override {
        for (const Info& entry : _variables) {
            if (const boolCVK* key = entry.Key.Get())
                blackboard.SetValueOrCreateNewAndSet(
                    *key, IVariableBlackboard::VariablePtr(key->CreateVariable(entry.Value)));
        }
    }

    // Authored.
    std::vector<Info> _variables;
};

}  // namespace varnel
