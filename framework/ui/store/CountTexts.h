/*
 * Declares three text components, two for item counts and one for a string variable. Each splits
 * its data in two: an Authored base with the configured references, and private members for the
 * live subscription. Copy constructors pass on just the Authored part, so a copy starts
 * unsubscribed and makes its own subscription when its own start, prepare or enter call comes.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/RelationVariableField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/ui/InventoryKeys.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace varnel {

struct CoinTextAuthored {
    platform::Ref<EventSignalContainer> InitializeEvent;
    platform::Ref<BlackboardKey> _playerInventoryKey;
    platform::Ref<InventoryDataCVK> _playerInventoryCVK;
    // Selects the item to count; while it is unset the count is 0.
    platform::Ref<ItemKeyProvider> _currencyKey;
    platform::Ref<platform::Text> textMesh;
};

// Shows the player's currency count from the first raise of its event on. It follows one
// inventory at a time and lets go of it when destroyed.
class CoinText : public platform::Cloneable<CoinText>, public CoinTextAuthored {
  public:
    CoinText() = default;
    // Leaves _listened and _inventory empty: the copy is not registered anywhere yet, so it must
    // not hold anything to unregister from.
    CoinText(const CoinText& o) : Cloneable(o), CoinTextAuthored(o) {}

    void Initialize();
    void SetText(int count);

    void Start() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    // Acts on changes of the currency's key alone; changes of other items leave the text as it is.
    void OnItemChanged(const std::string& key, int total);
    int CurrencyCount() const;

    platform::Ref<EventSignalContainer> _listened;
    // Shared ownership keeps the followed inventory alive until the handler has been removed from
    // it.
    std::shared_ptr<InventoryData> _inventory;
};

struct DefaultPlayerItemCountTextDisplayAuthored {
    platform::Ref<ItemKeyProvider> _key;
    platform::Ref<platform::Text> _text;
};

// Shows the count of one item of the player inventory once the application has prepared.
class DefaultPlayerItemCountTextDisplay
    : public platform::Cloneable<DefaultPlayerItemCountTextDisplay, VizizozApplicationBehaviour>,
      public DefaultPlayerItemCountTextDisplayAuthored {
  public:
    DefaultPlayerItemCountTextDisplay() = default;
    DefaultPlayerItemCountTextDisplay(const DefaultPlayerItemCountTextDisplay& o)
        : Cloneable(o), DefaultPlayerItemCountTextDisplayAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnValidDestroy() override;

  private:
    // The parameter is there to fit the change event's signature; its value is not used.
    void Show(int count);

    // The key the change event was registered with. Non-null means registered, and it stays the
    // key to unregister even if _key changes.
    platform::Ref<ItemKeyProvider> _registered;
};

struct OnChangeStringSetTextAuthored {
    RelationVariableField<stringCVK, std::string> _textString;
    platform::Ref<platform::Text> _text;
};

// Mirrors a string variable into a text while entered.
class OnChangeStringSetText : public platform::Cloneable<OnChangeStringSetText, MonoStateComponent>,
                              public OnChangeStringSetTextAuthored {
  public:
    OnChangeStringSetText() = default;
    OnChangeStringSetText(const OnChangeStringSetText& o) : Cloneable(o), OnChangeStringSetTextAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

  private:
    void Show(const std::string& text);

    // Not owned. Null outside an enter and exit pair, and also when the field yields no variable
    // on entry.
    IVariable<std::string>* _subscribed = nullptr;
};

}  // namespace varnel
