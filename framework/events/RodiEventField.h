#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/events/RodiEventKey.h"
#include "framework/events/RodiEventRegistry.h"
#include "framework/mains/keys/EventKeyPath.h"
#include "framework/mains/relations/KespAddressField.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"

namespace varnel {

// Anything that can install a keyed event on a main.
class IRodiEventInstaller {
  public:
    virtual ~IRodiEventInstaller() = default;
    virtual void Install(IMainBehaviour* selfMain) = 0;
    virtual void Remove() = 0;
};

// The name under which the editor shows a type: the keyword of a built-in type, else its short name.
template <class T>
std::string RodiTypeDisplayName() {
    using U = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<T>>>;
    if constexpr (std::is_same_v<U, float>)
        return "float";
    else if constexpr (std::is_same_v<U, double>)
        return "double";
    else if constexpr (std::is_same_v<U, int>)
        return "int";
    else if constexpr (std::is_same_v<U, bool>)
        return "bool";
    else if constexpr (std::is_same_v<U, std::string>)
        return "string";
    else
        return platform::ShortTypeName(typeid(U));
}

namespace detail {

// What the six keyed event fields share: the address, the key and the relation stack. Nothing is
// cached; the address and the key's ID are worked out on every call.
struct RodiEventFieldBase {
    RodiEventAddressType _addressType = RodiEventAddressType::Self;
    platform::Ref<RodiEventKey> _eventKey;
    platform::Ref<KespAssetRelationStack> _relationStack;

    bool FromRelative() const { return _addressType == RodiEventAddressType::FromRelative; }
    bool FromUserRelative() const { return _addressType == RodiEventAddressType::FromUserRelative; }
    bool ShowRelationStack() const { return FromRelative() || FromUserRelative(); }
    bool IsGlobal() const { return _addressType == RodiEventAddressType::Global; }
    bool HasKey() const { return _eventKey.Get() != nullptr; }

    // Editor: an only-global key forces the global address.
    void OnEventKeyChanged() {
        if (const RodiEventKey* key = _eventKey.Get(); key && key->OnlyGlobal())
            _addressType = RodiEventAddressType::Global;
    }
    // Editor: true without a key, else whether the key's declared names fit the field's.
    bool ValidateKey(const std::string& arg1, const std::string& arg2, const std::string& result) {
        const RodiEventKey* key = _eventKey.Get();
        if (!key) return true;
        OnEventKeyChanged();
        return key->Arg1Type() == arg1 && key->Arg2Type() == arg2 && key->ReturnType() == result;
    }
    // The key picker's list; none while "PathLists/EventKeyPaths" is missing.
    static const std::vector<ResourceGenericKeyInfo>* GetAllResourceKeys() {
        return EventKeyPath::GetAllResourceKeys();
    }
    static bool EvaluateForAppropriateResource(const ResourceGenericKeyInfo&) { return false; }

    // A field without a key has no ID to pass.
    std::string KeyID() const {
        const RodiEventKey* key = _eventKey.Get();
        if (!key) throw platform::ArgumentError("Value cannot be null. (Parameter 'key')");
        return key->ID();
    }
    IMainBehaviour* AddressMain(IMainBehaviour* selfMain) const {
        return GetAddressMain(_addressType, _relationStack.Get(), selfMain);
    }
};

// Only the one-argument form carries an intent; its Optional bit makes a per-main raise tolerant.
struct RodiNoIntent {
    bool IsOptional() const { return false; }
};
struct RodiIntentField {
    RodiEventIntent _intent = RodiEventIntent::Must;
    bool IsOptional() const { return HasIntent(_intent, RodiEventIntent::Optional); }
};

// The operations of a keyed field of one signature (R is void for events) on its registry.
template <class Signature, class TIntent>
struct RodiKeyedField;

template <class R, class... Args, class TIntent>
struct RodiKeyedField<R(Args...), TIntent> : RodiEventFieldBase, TIntent, IRodiEventInstaller {
    using Registry = KeyedEventTables<R(Args...)>;
    using Action = typename Registry::Action;

    const platform::Ref<RodiEventKey>& EventKey() const { return _eventKey; }

    void Install(IMainBehaviour* selfMain) override {
        if (IsGlobal()) {
            Registry::Install(KeyID());
        } else {
            Registry::Install(AddressMain(selfMain), KeyID());
        }
    }
    // Per-main entries go with their main.
    void Remove() override {
        if (IsGlobal()) Registry::Remove(KeyID());
    }
    void Register(IMainBehaviour* selfMain, const Action& action) const {
        if (!HasKey()) return;
        if (IsGlobal()) {
            Registry::Register(KeyID(), action);
        } else {
            Registry::Register(AddressMain(selfMain), KeyID(), action);
        }
    }
    void Unregister(IMainBehaviour* selfMain, const Action& action) const {
        if (!HasKey()) return;
        if (IsGlobal()) {
            Registry::Unregister(KeyID(), action);
        } else {
            Registry::Unregister(AddressMain(selfMain), KeyID(), action);
        }
    }
    // The global raise tolerates a missing entry; at a main only the Optional intent does.
    R Raise(IMainBehaviour* selfMain, Args... args) const {
        if (IsGlobal()) return Registry::Raise(KeyID(), args...);
        IMainBehaviour* main = AddressMain(selfMain);
        if (this->IsOptional()) return Registry::TryRaise(main, KeyID(), args...);
        return Registry::Raise(main, KeyID(), args...);
    }

    // Editor: the key's declared argument and result names must be the field's.
    bool ValidateCurrentKey() {
        std::string result;
        if constexpr (!std::is_void_v<R>) result = RodiTypeDisplayName<R>();
        return ValidateKey(ArgName<0>(), ArgName<1>(), result);
    }

  private:
    template <size_t I>
    static std::string ArgName() {
        if constexpr (I < sizeof...(Args)) {
            return RodiTypeDisplayName<std::tuple_element_t<I, std::tuple<Args...>>>();
        } else {
            return {};
        }
    }
};

}  // namespace detail

// A keyed event without a result addressed relative to the caller's main: RodiEventField<>,
// RodiEventField<TArg1> and RodiEventField<TArg1, TArg2>, each on the registry of its arguments.
// Only the one-argument form has an intent.
template <class... TArgs>
requires(sizeof...(TArgs) <= 2) struct RodiEventField
    : detail::RodiKeyedField<
          void(TArgs...),
          std::conditional_t<sizeof...(TArgs) == 1, detail::RodiIntentField, detail::RodiNoIntent>> {
    bool ShowIntentField() const {
        if constexpr (sizeof...(TArgs) == 1) return this->_addressType != RodiEventAddressType::Global;
        return false;
    }
};

}  // namespace varnel
