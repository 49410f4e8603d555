/*
 * Declares the blackboards of two kinds of store tile, each made of an Authored struct with the
 * configured keys and a class that turns them into variables. The first mostly uses bare keys, the
 * second uses create fields throughout. CreateBlackboard is a protected override, so outside code
 * reaches it through the base class.
 */
#pragma once

#include <string>

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/blackboards/CustomVariableBlackboard.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

using BoolCreateField = VariableCreateField<boolCVK, bool>;

// A bare key here yields a variable without an authored starting value, except that
// _canvasGroupCVK is paired with _canvasGroup. An unset key leaves its entry out.
struct StoreItemDisplayerBlackboardAuthored {
    platform::Ref<varnel::CanvasGroupCVK> _canvasGroupCVK;
    // Used only together with _canvasGroupCVK; without that key it is not put on the blackboard.
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Ref<boolCVK> _isObtainableCVK;
    platform::Ref<boolCVK> _isObtainedCVK;
    platform::Ref<boolCVK> _isSelectedCVK;
    platform::Ref<boolCVK> _isActivatedCVK;
    platform::Ref<IVariableBlackboardCVK> _itemBlackboardCVK;
    platform::Ref<stringCVK> _itemKeyCVK;
    platform::Ref<boolCVK> _isHoveredCVK;
    // Unlike the flags above, these two are create fields and make their variables themselves.
    BoolCreateField _isUnlocked;
    BoolCreateField _isOnlyPurchasableByRewarded;
};

// A store tile's own blackboard: its canvas group, its five flags, its item's data and key.
class StoreItemDisplayerBlackboard
    : public platform::Cloneable<StoreItemDisplayerBlackboard, CustomVariableBlackboard>,
      public StoreItemDisplayerBlackboardAuthored {
  public:
    StoreItemDisplayerBlackboard() = default;
    // Copies the authored keys and values, not a finished dictionary of this class.
    StoreItemDisplayerBlackboard(const StoreItemDisplayerBlackboard& o)
        : Cloneable(o), StoreItemDisplayerBlackboardAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    KeyDictionary CreateBlackboard() override;
};

// Every member is a create field, so a new entry needs both a field here and an AddField call in
// CreateBlackboard.
struct UpgradeableDisplayerBlackboardAuthored {
    VariableCreateField<CanvasGroupCVK, platform::Ref<platform::CanvasGroup>> _canvasGroup;
    BoolCreateField _isActive;
    BoolCreateField _isHovered;
    BoolCreateField _isRewardedOnly;
    VariableCreateField<IVariableBlackboardCVK, platform::InterfaceRef<IVariableBlackboard>> _itemBlackboard;
    VariableCreateField<stringCVK, std::string> _itemKey;
    BoolCreateField _isMaxReached;
};

// An upgradable tile's own blackboard.
class UpgradeableDisplayerBlackboard
    : public platform::Cloneable<UpgradeableDisplayerBlackboard, CustomVariableBlackboard>,
      public UpgradeableDisplayerBlackboardAuthored {
  public:
    UpgradeableDisplayerBlackboard() = default;
    UpgradeableDisplayerBlackboard(const UpgradeableDisplayerBlackboard& o)
        : Cloneable(o), UpgradeableDisplayerBlackboardAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    KeyDictionary CreateBlackboard() override;
};

}  // namespace varnel
