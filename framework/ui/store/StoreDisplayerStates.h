/*
 * Declares the states that draw a store tile in its different phases, from filling in icon and
 * price to the four button looks and the two background colours. The four looks share the detail
 * helpers: each passes its own set of true and false values to ShowLook, and the owned ones also
 * call ShowLabels. Looks do not finish by themselves, while the setup and colour states do their
 * work on entry and finish at once. Authored data sits in separate structs, which the copy
 * constructors hand on to clones.
 */
#pragma once

#include "framework/blackboards/BlackboardKeys.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

// The image and text are scene references and get remapped; the three keys are used for lookups
// and are left as they are.
struct InitializeStoreDisplayerStateAuthored {
    platform::Ref<platform::Image> _iconImage;
    platform::Ref<platform::Text> _costText;
    // Looked up on the tile. The cost and icon keys below are then looked up on the blackboard
    // this variable holds.
    platform::Ref<IVariableBlackboardCVK> _itemBlackboardCVK;
    platform::Ref<floatCVK> _costCVK;
    platform::Ref<SpriteCVK> _iconCVK;
};

// Shows the item's icon and its price, then finishes.
class InitializeStoreDisplayerState
    : public platform::Cloneable<InitializeStoreDisplayerState, MonoStateComponent>,
      public InitializeStoreDisplayerStateAuthored {
  public:
    InitializeStoreDisplayerState() = default;
    // The class has no runtime fields, so the base and the authored part are all there is to copy.
    InitializeStoreDisplayerState(const InitializeStoreDisplayerState& o)
        : Cloneable(o), InitializeStoreDisplayerStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
};

struct DisabledStoreDisplayerStateAuthored {
    // Leads to a variable holding the canvas group, so the group itself is found at run time and
    // there is no scene reference to remap.
    platform::Ref<CanvasGroupCVK> _canvasGroupCVK;
};

// The tile takes no presses while disabled, and takes them again when the state is left.
class DisabledStoreDisplayerState
    : public platform::Cloneable<DisabledStoreDisplayerState, MonoStateComponent>,
      public DisabledStoreDisplayerStateAuthored {
  public:
    DisabledStoreDisplayerState() = default;
    DisabledStoreDisplayerState(const DisabledStoreDisplayerState& o)
        : Cloneable(o), DisabledStoreDisplayerStateAuthored(o) {}

  protected:
    // Entry and exit form a pair: the tile stays without interaction until exit runs.
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    // Shared by entry and exit, so both find the group by the same lookup.
    void SetInteractable(bool interactable);
};

struct ActivateStoreDisplayerStateAuthored {
    platform::Ref<BlackboardKey> _playerInventoryKey;
    platform::Ref<InventoryDataCVK> _playerInventoryCVK;
    platform::Ref<boolCVK> _isObtainableCVK;
    // Looked up on the tile's own blackboard here, unlike in the initializing state, which looks
    // on the item's blackboard.
    platform::Ref<floatCVK> _costCVK;
};

// Resolves the player inventory, the obtainable flag and a cost, then finishes.
class ActivateStoreDisplayerState
    : public platform::Cloneable<ActivateStoreDisplayerState, MonoStateComponent>,
      public ActivateStoreDisplayerStateAuthored {
  public:
    ActivateStoreDisplayerState() = default;
    // The lookup results below are not copied, so a clone holds null pointers until its own entry.
    ActivateStoreDisplayerState(const ActivateStoreDisplayerState& o)
        : Cloneable(o), ActivateStoreDisplayerStateAuthored(o) {}

  protected:
    void OnActorEnter() override;

  private:
    IVariable<std::shared_ptr<InventoryData>>* _inventory = nullptr;
    IVariable<bool>* _isObtainable = nullptr;
    IVariable<float>* _cost = nullptr;
};

// Base of the four looks. The parents are switched as a set, so a parent added here also needs a
// place in ShowLook and RemapLook.
struct StoreItemLookAuthored {
    platform::Ref<platform::SceneObject> _purchaseButtonParent;
    platform::Ref<platform::SceneObject> _rewardedButtonParent;
    platform::Ref<platform::SceneObject> _selectButtonParent;
};

// Adds the two labels for an owned item. Deriving from the plain look lets ShowLook and RemapLook
// accept both kinds.
struct StoreItemOwnedLookAuthored : StoreItemLookAuthored {
    platform::Ref<platform::SceneObject> _selectLabelParent;
    platform::Ref<platform::SceneObject> _selectedLabelParent;
};

namespace detail {
// Shows and hides the parents of one look on entry; a label pair is touched only by the owned looks.
void ShowLook(const StoreItemLookAuthored& look, bool purchase, bool rewarded, bool select);
// Touches the labels alone; the button parents need a separate ShowLook call.
void ShowLabels(const StoreItemOwnedLookAuthored& look, bool select, bool selected);
// Takes the look by mutable reference because the references are rewritten in place.
void RemapLook(const platform::RefMap& map, StoreItemLookAuthored& look);
// Includes the work of RemapLook, so calling both for one state would remap the button parents
// twice.
void RemapLabels(const platform::RefMap& map, StoreItemOwnedLookAuthored& look);
}  // namespace detail

// The not obtainable look: no button.
class StoreItemNotObtainableState
    : public platform::Cloneable<StoreItemNotObtainableState, MonoStateComponent>,
      public StoreItemLookAuthored {
  public:
    StoreItemNotObtainableState() = default;
    StoreItemNotObtainableState(const StoreItemNotObtainableState& o)
        : Cloneable(o), StoreItemLookAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    // Passes false for all three, which hides the buttons an earlier look left active. FinishIfNot
    // is not called, so the look does not end itself.
    void OnActorEnter() override { detail::ShowLook(*this, false, false, false); }
};

// The obtainable look: the purchase and rewarded buttons.
class StoreItemObtainableState : public platform::Cloneable<StoreItemObtainableState, MonoStateComponent>,
                                 public StoreItemLookAuthored {
  public:
    StoreItemObtainableState() = default;
    StoreItemObtainableState(const StoreItemObtainableState& o) : Cloneable(o), StoreItemLookAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    // Offers both ways to get the item side by side, and hides the select button in case an
    // earlier look showed it.
    void OnActorEnter() override { detail::ShowLook(*this, true, true, false); }
};

// The obtained look: the select button with its "select" label.
class StoreItemObtainedState : public platform::Cloneable<StoreItemObtainedState, MonoStateComponent>,
                               public StoreItemOwnedLookAuthored {
  public:
    StoreItemObtainedState() = default;
    StoreItemObtainedState(const StoreItemObtainedState& o) : Cloneable(o), StoreItemOwnedLookAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    // Both calls are needed: the first shows the select button's parent, and the second picks
    // which of its two labels is active.
    void OnActorEnter() override {
        detail::ShowLook(*this, false, false, true);
        detail::ShowLabels(*this, true, false);
    }
};

// The selected look: the select button with its "selected" label.
class StoreItemSelectedState : public platform::Cloneable<StoreItemSelectedState, MonoStateComponent>,
                               public StoreItemOwnedLookAuthored {
  public:
    StoreItemSelectedState() = default;
    StoreItemSelectedState(const StoreItemSelectedState& o) : Cloneable(o), StoreItemOwnedLookAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override {
        detail::ShowLook(*this, false, false, true);
        // The reverse of the obtained look's label pair, and the one difference between the two
        // entries.
        detail::ShowLabels(*this, false, true);
    }
};

// Kept apart from the not-hovered struct, so each state has its own image reference and colour;
// both must point at the same image for one colour to replace the other.
struct StoreItemDisplayHoveredStateAuthored {
    platform::Ref<platform::Image> _backgroundImage;
    platform::Color _hoveredColor = platform::Color::white;
};

struct StoreItemDisplayNotHoveredStateAuthored {
    platform::Ref<platform::Image> _backgroundImage;
    // White unless authored otherwise, the same default as the hovered colour, so the two phases
    // look alike until one of them is changed.
    platform::Color _notHoveredColor = platform::Color::white;
};

// The background takes the hovered colour, then the state finishes.
class StoreItemDisplayHoveredState
    : public platform::Cloneable<StoreItemDisplayHoveredState, MonoStateComponent>,
      public StoreItemDisplayHoveredStateAuthored {
  public:
    StoreItemDisplayHoveredState() = default;
    StoreItemDisplayHoveredState(const StoreItemDisplayHoveredState& o)
        : Cloneable(o), StoreItemDisplayHoveredStateAuthored(o) {}
    // The image is the only scene reference to rewrite; the colour is a plain value that the copy
    // constructor carries over.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
};

// The background takes the not-hovered colour, then the state finishes.
class StoreItemDisplayNotHoveredState
    : public platform::Cloneable<StoreItemDisplayNotHoveredState, MonoStateComponent>,
      public StoreItemDisplayNotHoveredStateAuthored {
  public:
    StoreItemDisplayNotHoveredState() = default;
    StoreItemDisplayNotHoveredState(const StoreItemDisplayNotHoveredState& o)
        : Cloneable(o), StoreItemDisplayNotHoveredStateAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    // Sets the colour and finishes within the same call. There is no exit override, so leaving the
    // state does not change the colour back.
    void OnActorEnter() override;
};

// The hovered phase itself; it does nothing.
class StoreItemHoverState : public platform::Cloneable<StoreItemHoverState, MonoStateComponent> {};

}  // namespace varnel
