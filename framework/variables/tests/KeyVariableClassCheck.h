#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/variables/ConcreteVariables.h"
#include "framework/variables/ListVariable.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/Component.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/WorldFixture.h"

// Checks that each key makes the variable class its value type calls for. The catalogue is split
// over test files of a few keys each: every key checked costs the compiler about 90 MB, and a
// test file compiles in under 1.5 GB.
namespace varnel::keycheck {

// The value type a key holds.
template <class T>
T ValueOf(const CustomVariableKey<T>*);

template <class KA, class VA, class KC, class VC>
DictionaryCustomVariable<KA, VA, KC, VC>* DictionaryOf(const DictionaryCustomVariableKey<KA, VA, KC, VC>*);

template <class V>
struct Handle {
    static constexpr bool kRef = false;
    static constexpr bool kInterface = false;
    static constexpr bool kShared = false;
};
template <class U>
struct Handle<platform::Ref<U>> : Handle<void> {
    static constexpr bool kRef = true;
    static constexpr bool kComponent = std::is_base_of_v<platform::Component, U>;
};
template <class I>
struct Handle<platform::InterfaceRef<I>> : Handle<void> {
    static constexpr bool kInterface = true;
};
template <class U>
struct Handle<std::shared_ptr<U>> : Handle<void> {
    static constexpr bool kShared = true;
};

// The variable class a scalar key's value type calls for, worked out from the C++ type alone.
template <class V>
const std::type_info& ExpectedVariable() {
    if constexpr (std::is_same_v<V, float>) {
        return typeid(FloatVariable);
    } else if constexpr (std::is_same_v<V, bool>) {
        return typeid(BoolVariable);
    } else if constexpr (std::is_same_v<V, int>) {
        return typeid(IntVariable);
    } else if constexpr (std::is_same_v<V, double>) {
        return typeid(DoubleVariable);
    } else if constexpr (std::is_same_v<V, platform::Vector3>) {
        return typeid(Vector3Variable);
    } else if constexpr (std::is_same_v<V, platform::Vector2>) {
        return typeid(Vector2Variable);
    } else if constexpr (std::is_same_v<V, platform::Quaternion>) {
        return typeid(QuaternionVariable);
    } else if constexpr (Handle<V>::kRef) {
        if constexpr (Handle<V>::kComponent) {
            return typeid(ComponentVariable<V>);
        } else {
            return typeid(EngineObjectVariable<V>);
        }
    } else if constexpr (Handle<V>::kInterface) {
        return typeid(CustomVariable<V>);  // an interface is held as it is
    } else if constexpr (Handle<V>::kShared || std::is_same_v<V, std::string> ||
                         requires(const V& v) { v.begin(); }) {  // containers are classes
        return typeid(ClassVariable<V>);
    } else {
        return typeid(CustomVariable<V>);  // records and enumerations are values
    }
}

class KeyVariableClassTest : public platform::testing::WorldFixture {
  protected:
    template <class K>
    void Check() {
        using V = decltype(ValueOf(static_cast<const K*>(nullptr)));
        const std::string name = platform::ShortTypeName(typeid(K));
        K* key = platform::DataAsset::Create<K>(name);
        auto variable = key->CreateVariable();
        ASSERT_NE(variable, nullptr) << name;
        if constexpr (std::is_base_of_v<IListCustomVariableKey<>, K>) {
            // Collection keys make their own collection variable, holding an empty collection.
            EXPECT_NE(dynamic_cast<IListVariable<>*>(variable.get()), nullptr) << name;
            EXPECT_NE(variable->Value(), nullptr) << name;
        } else if constexpr (std::is_base_of_v<IDictionaryCustomVariableKey, K>) {
            EXPECT_NE(dynamic_cast<decltype(DictionaryOf(static_cast<const K*>(nullptr)))>(variable.get()),
                      nullptr)
                << name;
        } else {
            EXPECT_EQ(platform::ShortTypeName(typeid(*variable)),
                      platform::ShortTypeName(ExpectedVariable<V>()))
                << name;
        }
        if constexpr (Handle<V>::kInterface) {
            EXPECT_TRUE(platform::TypeOf<V>().IsInterface()) << name;
        }
    }
    template <class... K>
    void CheckAll(platform::TypeList<K...>) {
        (Check<K>(), ...);
    }
};

}  // namespace varnel::keycheck
