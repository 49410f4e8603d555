#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Errors.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace varnel {

class UnitVariableKeeper;

// Writes a keeper's values when the keeper installs or resets them.
class UnitVariableInstaller : public platform::Behaviour {
  public:
    virtual void Install(UnitVariableKeeper& keeper) = 0;
};

// Plain typed values of a scene object, one map per value type, keyed by the key assets.
class IUnitVariableKeeper {
  public:
    virtual ~IUnitVariableKeeper() = default;
    virtual void InitializeIfNot() = 0;
    virtual void ResetVariables() = 0;
    virtual void Set(const stringCVK& key, const std::string& value) = 0;
    virtual const std::string& Get(const stringCVK& key) const = 0;
    virtual void Set(const boolCVK& key, bool value) = 0;
    virtual bool Get(const boolCVK& key) const = 0;
    virtual void Set(const floatCVK& key, float value) = 0;
    virtual float Get(const floatCVK& key) const = 0;
    virtual void Set(const intCVK& key, int value) = 0;
    virtual int Get(const intCVK& key) const = 0;
    virtual void Set(const Vector3CVK& key, const platform::Vector3& value) = 0;
    virtual platform::Vector3 Get(const Vector3CVK& key) const = 0;
    virtual void Set(const Vector2CVK& key, const platform::Vector2& value) = 0;
    // Stored as a 2-vector, read as a 3-vector with z 0.
    virtual platform::Vector3 Get(const Vector2CVK& key) const = 0;
};

// What an author sets on a keeper.
struct UnitVariableKeeperAuthored {
    std::vector<platform::Ref<UnitVariableInstaller>> _variableInstallers;
};

// The keeper component; a key never set is a key-not-found failure.
class UnitVariableKeeper : public platform::Cloneable<UnitVariableKeeper>,
                           public UnitVariableKeeperAuthored,
                           public IUnitVariableKeeper {
  public:
    UnitVariableKeeper() = default;
    // A copy carries its installers, none of the values they wrote.
    UnitVariableKeeper(const UnitVariableKeeper& other)
        : Cloneable(other), UnitVariableKeeperAuthored(other) {}
    // Installers inside a copied hierarchy are the copy's.
    void RemapRefs(const platform::RefMap& map) override {
        Cloneable::RemapRefs(map);
        for (platform::Ref<UnitVariableInstaller>& installer : _variableInstallers)
            map.RemapInPlace(installer);
    }

    // The installers in list order, once.
    void InitializeIfNot() override;
    // The installers again; values they do not write keep what they hold.
    void ResetVariables() override;

    void Set(const stringCVK& key, const std::string& value) override { _stringDictionary[&key] = value; }
    const std::string& Get(const stringCVK& key) const override { return Lookup(_stringDictionary, key); }
    void Set(const boolCVK& key, bool value) override { _boolDictionary[&key] = value; }
    bool Get(const boolCVK& key) const override { return Lookup(_boolDictionary, key); }
    void Set(const floatCVK& key, float value) override { _floatDictionary[&key] = value; }
    float Get(const floatCVK& key) const override { return Lookup(_floatDictionary, key); }
    void Set(const intCVK& key, int value) override { _intDictionary[&key] = value; }
    int Get(const intCVK& key) const override { return Lookup(_intDictionary, key); }
    void Set(const Vector3CVK& key, const platform::Vector3& value) override {
        _vector3Dictionary[&key] = value;
    }
    platform::Vector3 Get(const Vector3CVK& key) const override { return Lookup(_vector3Dictionary, key); }
    void Set(const Vector2CVK& key, const platform::Vector2& value) override {
        _vector2Dictionary[&key] = value;
    }
    platform::Vector3 Get(const Vector2CVK& key) const override {
        const platform::Vector2& value = Lookup(_vector2Dictionary, key);
        return platform::Vector3(value.x, value.y, 0.0f);
    }
    void Set(const TransformCVK& key, platform::Transform* value) { _transformDictionary[&key] = value; }
    platform::Transform* Get(const TransformCVK& key) const {
        return Lookup(_transformDictionary, key).Get();
    }

  private:
    template <class K, class V>
    static const V& Lookup(const std::unordered_map<const K*, V>& map, const K& key) {
        auto found = map.find(&key);
        if (found == map.end())
            throw platform::KeyNotFoundError("No value is kept under the key " + key.VariableID());
        return found->second;
    }
    void InstallAll();

    std::unordered_map<const stringCVK*, std::string> _stringDictionary;
    std::unordered_map<const boolCVK*, bool> _boolDictionary;
    std::unordered_map<const floatCVK*, float> _floatDictionary;
    std::unordered_map<const intCVK*, int> _intDictionary;
    std::unordered_map<const Vector3CVK*, platform::Vector3> _vector3Dictionary;
    std::unordered_map<const Vector2CVK*, platform::Vector2> _vector2Dictionary;
    std::unordered_map<const TransformCVK*, platform::Ref<platform::Transform>> _transformDictionary;
    bool _isInitialized = false;
};

}  // namespace varnel
