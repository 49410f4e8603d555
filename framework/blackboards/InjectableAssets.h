#pragma once

#include <type_traits>

#include "platform/core/Errors.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// A data asset whose fields are stored by the object serializer instead of the engine, so that maps
// and interface-typed fields survive in the asset.
class SerializedDataAsset : public platform::DataAsset {
  protected:
    SerializedDataAsset() = default;
    SerializedDataAsset(const SerializedDataAsset& other) = default;
};

// An asset injected once.
class IInjectableScriptableObject {
  public:
    PLATFORM_INTERFACE(IInjectableScriptableObject);
    virtual ~IInjectableScriptableObject() = default;
    virtual bool IsInjected() const = 0;
    virtual void CheckoutInjection() = 0;
};

namespace detail {
// The one injection rule of both asset kinds: the hook runs at the first checkout only.
template <class Base>
class Injectable : public Base, public IInjectableScriptableObject {
  public:
    bool IsInjected() const override { return _isInjected; }
    void CheckoutInjection() override {
        if (_isInjected) return;
        OnInjected();
        _isInjected = true;
    }

  protected:
    Injectable() = default;
    Injectable(const Injectable& other) : Base(other), _isInjected(other._isInjected) {}
    virtual void OnInjected() {}

    bool _isInjected = false;
};
}  // namespace detail

class InjectableScriptableObject : public detail::Injectable<platform::DataAsset> {};
class InjectableSerializedScriptableObject : public detail::Injectable<SerializedDataAsset> {};

template <class T = void>
class ProvidedInjectableScriptableObject;

// Hands out per-user clones of provided assets and takes them back.
class IInstanceSOProvider {
  public:
    PLATFORM_INTERFACE(IInstanceSOProvider);
    virtual ~IInstanceSOProvider() = default;
    virtual bool IsRemoved() const = 0;
    virtual ProvidedInjectableScriptableObject<>* Get(
        ProvidedInjectableScriptableObject<>& clonedOrOriginal) = 0;
    virtual void Return(ProvidedInjectableScriptableObject<>& cloned) = 0;
    virtual void Remove() = 0;

    template <class T>
    T* Get(T& clonedOrOriginal) {
        return dynamic_cast<T*>(Get(static_cast<ProvidedInjectableScriptableObject<>&>(clonedOrOriginal)));
    }
    template <class T>
    void Return(T& cloned) {
        Return(static_cast<ProvidedInjectableScriptableObject<>&>(cloned));
    }
};

// An asset handed out as a per-user clone by a provider; a clone knows its provider and original.
template <>
class ProvidedInjectableScriptableObject<void> : public platform::DataAsset {
  public:
    bool IsInstance() const { return _isInstance; }
    ProvidedInjectableScriptableObject* Original() const { return _original.Get(); }
    IInstanceSOProvider* AssignedProvider() const { return _assignedProvider.Get(); }

    void CheckoutClone(IInstanceSOProvider* provider, ProvidedInjectableScriptableObject* original) {
        _assignedProvider = provider;
        _original = original;
        _isInstance = true;
    }
    // The hooks are the provider's to call.
    void CheckoutGet() {}
    void CheckoutReturn() {}

  protected:
    ProvidedInjectableScriptableObject() = default;
    ProvidedInjectableScriptableObject(const ProvidedInjectableScriptableObject& other)
        : platform::DataAsset(other) {}

    virtual void OnCloned() {}
    virtual void OnGet() {}
    virtual void OnReturn() {}

    platform::InterfaceRef<IInstanceSOProvider> _assignedProvider;
    bool _isInstance = false;
    platform::Ref<ProvidedInjectableScriptableObject> _original;
};

// The provided asset that gives itself back as a T.
template <class T>
class ProvidedInjectableScriptableObject : public ProvidedInjectableScriptableObject<> {
  public:
    // An object that is not a T is a type error; no provider is a null reference.
    void Return() {
        T* self = dynamic_cast<T*>(this);
        if (!self)
            throw platform::TypeMismatchError("The provided asset is not a " + platform::TypeOf<T>().Name());
        IInstanceSOProvider* provider = _assignedProvider.Get();
        if (!provider)
            throw platform::NullReferenceError("The provided asset " + Name() + " has no provider");
        provider->Return<T>(*self);
    }

  protected:
    ProvidedInjectableScriptableObject() = default;
    ProvidedInjectableScriptableObject(const ProvidedInjectableScriptableObject&) = default;
};

// Something that names a key.
template <class T>
class IKeyProvider {
  public:
    virtual ~IKeyProvider() = default;
    virtual T Key() const = 0;
};

// A data asset that names a key.
template <class T>
class KeyProviderAsset : public platform::DataAsset, public IKeyProvider<T> {
  protected:
    KeyProviderAsset() = default;
    KeyProviderAsset(const KeyProviderAsset&) = default;
};

// A data asset carrying a map.
template <class TKey, class TValue>
class SerializedDictionaryAsset : public SerializedDataAsset {
  public:
    using Map = platform::OrderedMap<TKey, TValue>;
    Map& Dictionary() { return _dictionary; }

    // Authored.
    Map _dictionary;
};

// A data asset carrying a list.
template <class T>
class SerializedListAsset : public SerializedDataAsset {
  public:
    std::vector<T>& List() { return _list; }

    // Authored.
    std::vector<T> _list;
};

template <class TKey, class TProperty>
class IPointerModelInscription {
  public:
    virtual ~IPointerModelInscription() = default;
    virtual platform::OrderedMap<TKey, TProperty>& Dictionary() = 0;
};

// A map of properties by key, made empty.
template <class TKey, class TProperty>
class PointerModelInscription : public IPointerModelInscription<TKey, TProperty> {
  public:
    platform::OrderedMap<TKey, TProperty>& Dictionary() override { return _dictionary; }

  private:
    platform::OrderedMap<TKey, TProperty> _dictionary;
};

// A configuration of properties by key provider, read as properties by key.
template <class TAbstractKey, class TKeyProvider, class TProperty>
requires std::is_base_of_v<IKeyProvider<TAbstractKey>, TKeyProvider>
class CD_KeyPropertyConfig : public SerializedDataAsset {
  public:
    using Config = platform::OrderedMap<platform::Ref<TKeyProvider>, TProperty>;

    // A new map in the configuration's order; two providers with equal keys are a duplicate-key
    // failure.
    platform::OrderedMap<TAbstractKey, TProperty> GetPropertyDictionary() const {
        platform::OrderedMap<TAbstractKey, TProperty> properties;
        for (const auto& [provider, property] : _config) {
            const TKeyProvider* live = provider.Get();
            if (!live) throw platform::NullReferenceError("A key provider of the configuration is missing");
            TAbstractKey key = live->Key();
            if (properties.ContainsKey(key))
                throw platform::DuplicateKeyError("An item with the same key has already been added.");
            properties.Add(std::move(key), property);
        }
        return properties;
    }

    // Authored.
    Config _config;

  protected:
    CD_KeyPropertyConfig() = default;
    CD_KeyPropertyConfig(const CD_KeyPropertyConfig&) = default;
};

}  // namespace varnel
