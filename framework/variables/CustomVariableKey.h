#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/foundation/serialization/IRemoteDataProvider.h"
#include "framework/foundation/serialization/LazyCloner.h"
#include "framework/mains/IActor.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariable.h"
#include "framework/variables/KeywordInfo.h"
#include "framework/variables/PreconfiguredVariableFactory.h"
#include "framework/variables/VariableKeyProviders.h"
#include "platform/core/Boxed.h"
#include "platform/core/InterfaceCast.h"
#include "platform/debugpanel/DebugOption.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// The variable key asset: names a variable by a persistent string ID (the base ID, or the keyword
// prefix, "_" and the base ID). Two keys are the same key only when they are the same asset.
template <>
class CustomVariableKey<void>
    : public platform::DataAsset, public virtual IVariableKeyProvider<>, public ICustomVariableKeyProvider {
  public:
    // Computed on every read; never changes at run time.
    std::string ID() const;
    std::string StringID() const override { return ID(); }
    std::string VariableID() const override { return ID(); }
    const std::string& PrefixKeyword() const { return _prefixKeyword; }
    bool AddPrefixKeywords() const { return _addPrefixKeywords; }
    // Rebuilds the stored prefix from the keyword pairs: "Key=Value", separated by ",".
    void UpdateKeywordString();
    // An authoring operation of the editor; the running game never changes a key's ID.
    void SetIDEditor(const std::string& id) override;
    void RenameAsset(const std::string& newName) { SetName(newName); }
    // The category when set, else the short name of the value type.
    std::string GlobalBlackboardID() const override;
    const std::vector<std::string>& ImportableBlackboardIDs() const override {
        return _importableBlackboardIDs;
    }
    void SetIDFromBBCategory() { _importableBlackboardIDs = {_blackboardCategory}; }
    void AddIDFromBBCategory() { _importableBlackboardIDs.push_back(_blackboardCategory); }
    bool IsInjectable() const { return _isInjectable; }
    bool ShowInSceneGUI() const override { return _showInSceneGUI; }

    // Loading a key fills an empty category with the value type's short name.
    void OnCreated() override;

    IVariable<>& GetCustomVariableBoxed(IVariableBlackboard& blackboard) const {
        return blackboard.GetBoxed(*this);
    }
    IVariable<>& GetGlobalBoxed(const BlackboardKey& blackboardKey) const {
        return GlobalBlackboardKeeper::Get(blackboardKey).GetBoxed(*this);
    }

    // An option of the debug-options panel for the variable, or nothing for another value type.
    virtual std::optional<platform::DebugOption> CreateDebugOption(IVariable<>& variable) const = 0;
    // The value parsed from text; only the parsing keys parse anything.
    virtual platform::Boxed GetBoxedValueByString(const std::string& text) const {
        (void)text;
        return {};
    }
    // The remote configuration value named by the key's ID, or the value type's default.
    virtual platform::Boxed GetRemoteData(varnel::IRemoteDataProvider& provider) const = 0;
    // Puts the source's variable object into `to` (shared, not copied) when `from` has the key.
    virtual void ReplaceIfExists(IVariableBlackboard& from, IVariableBlackboard& to) const = 0;
    virtual void ReplaceOrAdd(IVariableBlackboard& from, IVariableBlackboard& to) const = 0;
    // Copies the value with a traced write when both blackboards have the key.
    virtual void MatchValueIfExists(IVariableBlackboard& from, IVariableBlackboard& to) const = 0;
    virtual std::shared_ptr<IVariable<>> CreateBaseVariable() const = 0;

    // Authored fields.
    bool _addPrefixKeywords = false;
    std::vector<KeywordInfo> _keywordSetup;
    std::string _blackboardCategory;
    std::vector<std::string> _importableBlackboardIDs;
    bool _isInjectable = false;
    bool _showInSceneGUI = false;
    std::string _prefixKeyword;
    std::string _id;
};

// The typed key of value type T: creates, finds, casts, shares and copies its variables.
// Defining it for a value type registers that type's variable classes and its deep copy.
template <class T>
class CustomVariableKey : public CustomVariableKey<>, public IVariableKeyProvider<T> {
  public:
    CustomVariableKey() { (void)kRegistered; }

    platform::Type ValueType() const override { return platform::TypeOf<T>(); }
    platform::Type VariableType() const override { return platform::TypeOf<CustomVariable<T>>(); }

    // A new variable of the concrete class chosen for the value type.
    virtual std::shared_ptr<CustomVariable<T>> CreatePreconfiguredType() const {
        return PreconfiguredVariableFactory::Create<T>(ValueType());
    }
    std::shared_ptr<CustomVariable<T>> CreateVariable() const { return CreatePreconfiguredType(); }
    std::shared_ptr<IVariable<T>> CreateVariable(const T& value) const override {
        std::shared_ptr<CustomVariable<T>> variable = CreatePreconfiguredType();
        if (variable) variable->SetValue(value);
        return variable;
    }
    std::shared_ptr<IVariable<>> CreateBaseVariable() const override { return CreateVariable(); }

    IVariable<T>* CastVariable(IVariable<>* variable) const override {
        return platform::InterfaceCast<IVariable<T>>(variable);
    }

    // The blackboard reports a missing key.
    IVariable<T>* Get(IVariableBlackboard& blackboard) const override {
        return blackboard.Get<T>(static_cast<const IVariableKeyProvider<T>&>(*this), false);
    }
    // Finders included; no report when missing.
    bool TryGet(IVariableBlackboard& blackboard, IVariable<T>*& variable) const {
        if (!blackboard.HasKey(*this, true)) {
            variable = nullptr;
            return false;
        }
        variable = Get(blackboard);
        return true;
    }
    bool GlobalContains(const BlackboardKey& blackboardKey) const {
        return GlobalBlackboardKeeper::Contains(blackboardKey) &&
               GlobalBlackboardKeeper::Get(blackboardKey).HasKey(*this, true);
    }
    // An unregistered blackboard is a key-not-found failure.
    IVariable<T>* GetGlobal(const BlackboardKey& blackboardKey) const {
        return Get(GlobalBlackboardKeeper::Get(blackboardKey));
    }

    // A unit's value comes from its unit hook, an actor's from its own blackboard; any other main,
    // or an actor whose blackboard lacks the key, gives the default value.
    T GetValue(IMainBehaviour& main) const {
        if (auto* unit = platform::InterfaceCast<IUnit>(&main)) return GetUnitValue(*unit);
        if (auto* actor = platform::InterfaceCast<IActor>(&main)) {
            IVariable<T>* variable = Get(actor->VariableBlackboard());
            return variable ? variable->Value() : T{};
        }
        return T{};
    }
    // Only units take a value this way.
    void SetValue(IMainBehaviour& main, const T& value) const {
        if (auto* unit = platform::InterfaceCast<IUnit>(&main)) SetUnitValue(*unit, value);
    }
    // Units own no blackboard; these hooks are their only path through a key.
    virtual void SetUnitValue(IUnit& unit, const T& value) const {
        (void)unit;
        (void)value;
    }
    virtual T GetUnitValue(IUnit& unit) const {
        (void)unit;
        return T{};
    }

    void ReplaceIfExists(IVariableBlackboard& from, IVariableBlackboard& to) const override {
        IVariable<T>* variable = nullptr;
        if (TryGet(from, variable) && variable) to.ReplaceOrCreateAdd(*this, variable->shared_from_this());
    }
    void ReplaceOrAdd(IVariableBlackboard& from, IVariableBlackboard& to) const override {
        ReplaceIfExists(from, to);
    }
    void MatchValueIfExists(IVariableBlackboard& from, IVariableBlackboard& to) const override {
        IVariable<T>* source = nullptr;
        IVariable<T>* target = nullptr;
        if (TryGet(from, source) && TryGet(to, target) && source && target) target->SetValue(source->Value());
    }

    // A deep copy of the variable's value: engine objects and texts shared or copied as values,
    // containers and plain objects copied.
    platform::Boxed CopyValue(IVariable<>& variable) const override {
        if (auto* typed = platform::InterfaceCast<IVariable<T>>(&variable)) {
            return platform::Boxed(LazyCloner::CloneRecursively(typed->Value()));
        }
        return LazyCloner::CloneRecursively(variable.BoxedValue());
    }

    platform::Boxed GetRemoteData(varnel::IRemoteDataProvider& provider) const override {
        return platform::Boxed(provider.GetRemoteData<T>(ID(), T{}));
    }

    std::optional<platform::DebugOption> CreateDebugOption(IVariable<>& variable) const override {
        auto* typed = platform::InterfaceCast<IVariable<T>>(&variable);
        if (!typed) return std::nullopt;
        // The option may outlive the variable: it reads and writes through the variable's lifetime,
        // and once the variable has gone it reads nothing and writes nowhere.
        using Getter = platform::Delegate<platform::Boxed()>;
        using Setter = platform::Delegate<void(const platform::Boxed&)>;
        platform::DebugOption option;
        option.Name = ID();
        option.Category = _blackboardCategory;
        option.SortOrder = 0;
        option.Getter =
            Getter::FromLambda(&variable, "get", [typed] { return platform::Boxed(typed->GetValue()); });
        option.Setter = Setter::FromLambda(
            &variable, "set", [typed](const platform::Boxed& value) { typed->SetValue(value.Unbox<T>()); });
        return option;
    }

  private:
    // Not const: a const one would be compiled into every file that names the key, even where the
    // key's classes are declared compiled apart (VARNEL_KEY_COMPILED_APART).
    static inline bool kRegistered = [] {
        PreconfiguredVariableFactory::Register<T>();
        LazyCloner::Register<T>();
        return true;
    }();
};

}  // namespace varnel

// A key header declares, after its key classes, that the key and variable classes of each value
// type are compiled once, in the library source beside it (VARNEL_KEY_COMPILED_HERE there), so a
// file that uses a key does not compile them again: each costs a compile about 90 MB.
#define VARNEL_KEY_COMPILED_APART(...)                              \
    extern template class ::varnel::CustomVariableKey<__VA_ARGS__>; \
    extern template class ::varnel::CustomVariable<__VA_ARGS__>
#define VARNEL_KEY_COMPILED_HERE(...)                        \
    template class ::varnel::CustomVariableKey<__VA_ARGS__>; \
    template class ::varnel::CustomVariable<__VA_ARGS__>
