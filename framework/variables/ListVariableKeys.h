/*
 * Gives variables that hold collections a key class per container: plain vector, list interface,
 * ListHashSet, signalling list and signalling dictionary. A caller that knows a list or set key
 * only at run time hands boxed elements to IListCustomVariableKey<>, or object handles to
 * IObjectListCustomVariableKey, and gets back a box of the key's own value type.
 * CreatePreconfiguredType picks the variable class at compile time and, for the list and set keys,
 * gives it an empty collection through detail::WithEmptyCollection. The named keys further down
 * fix the element types, and the extern template lines hold back instantiation in the units that
 * include them.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/foundation/collections/IList.h"
#include "framework/foundation/collections/ListHashSet.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/KeyValueField.h"
#include "framework/variables/ListVariable.h"
#include "platform/core/Boxed.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"

namespace varnel {

// IListCustomVariableKey<> is what the object-list overrider asks of a collection key;
// IListCustomVariableKey<T> is the key of a variable holding any list-like collection of T.
template <class T = void>
class IListCustomVariableKey;

// This specialisation has to be complete before the key templates below, since they name
// IListCustomVariableKey<> as a base, and a base that depends on no template parameter must be a
// complete type where the template is defined. Carrying no T, it can be held by code that learns
// the element type only through ElementType.
template <>
class IListCustomVariableKey<void> {
  public:
    virtual ~IListCustomVariableKey() = default;
    virtual platform::Type ElementType() const = 0;
    // A new collection of the key's value type holding every element converted, in order, boxed as
    // the key's variables hold it; an element of another type is a type error.
    virtual platform::Boxed GetTypedBoxedListFromObjectList(
        const std::vector<platform::Boxed>& array) const = 0;
};

// Differs from IListCustomVariableKey<> in how a mismatch ends. Here three objects of which the
// second has another type give three entries with the second empty, so positions still line up
// with the input, while the boxed-element route ends in a type error.
class IObjectListCustomVariableKey {
  public:
    PLATFORM_INTERFACE(IObjectListCustomVariableKey);
    virtual ~IObjectListCustomVariableKey() = default;
    // The objects as a typed list boxed; an object of another type gives an empty entry.
    virtual platform::Boxed GetTypedBoxedList(
        const std::vector<platform::Ref<platform::Object>>& objects) const = 0;
};

namespace detail {
// The result has one element per box, in the same order and with repeats kept, so an empty input
// gives an empty vector.
template <class T>
std::vector<T> UnboxElements(const std::vector<platform::Boxed>& array) {
    std::vector<T> elements;
    elements.reserve(array.size());
    for (const platform::Boxed& element : array) elements.push_back(UnboxElement<T>(element));
    return elements;
}

// A new variable of class V holding a new empty collection of class Made, set by the traced write.
template <class V, class TList, class Made = typename TList::element_type>
std::shared_ptr<CustomVariable<TList>> WithEmptyCollection() {
    // V must be default-constructible and derive from CustomVariable<TList>, or the return below
    // does not compile.
    auto variable = std::make_shared<V>();
    // The new pointer converts to TList at this call, so Made may be a class other than the one
    // TList points at. Two calls make two collections, so variables made by the same key do not
    // start out sharing elements.
    variable->SetValue(std::make_shared<Made>());
    return variable;
}

// An exact match on the handle type: Ref<SceneObject> gives true, while Ref<Transform> and a bare
// SceneObject give false.
template <class T>
constexpr bool kIsSceneObject = std::is_same_v<T, platform::Ref<platform::SceneObject>>;
}  // namespace detail

// The key of a list-of-T variable; a list of scene objects gets the scene-object list variable.
template <class T>
class ListCustomVariableKey : public CustomVariableKey<std::shared_ptr<std::vector<T>>>,
                              public IListCustomVariableKey<> {
  public:
    using TList = std::shared_ptr<std::vector<T>>;

    // T is the element as stored, so ListColliderCVK asks for the type of Ref<Collider>, not of
    // the vector or its shared pointer.
    platform::Type ElementType() const override { return platform::TypeOf<T>(); }
    platform::Boxed GetTypedBoxedListFromObjectList(
        const std::vector<platform::Boxed>& array) const override {
        // The temporary vector is moved into the shared one, so the elements are not copied a
        // second time. The box is built from a std::shared_ptr<std::vector<T>>, which is TList.
        return platform::Boxed(std::make_shared<std::vector<T>>(detail::UnboxElements<T>(array)));
    }
    std::shared_ptr<CustomVariable<TList>> CreatePreconfiguredType() const override {
        // The choice has to be made at compile time: with an ordinary if, both branches would be
        // compiled for each T, and a scene-object list variable cannot be returned as a variable
        // of, say, a list of Vector3.
        if constexpr (detail::kIsSceneObject<T>) {
            return detail::WithEmptyCollection<GameObjectConcreteListVariable, TList>();
        } else {
            return detail::WithEmptyCollection<ListCustomVariable<T>, TList>();
        }
    }
};

// The key of a list of engine objects of type T.
template <class T>
class ObjectListCustomVariableKey : public ListCustomVariableKey<platform::Ref<T>>,
                                    public IObjectListCustomVariableKey {
  public:
    // T is the bare engine type here while the base is built on Ref<T>, so
    // ObjectListCustomVariableKey<Sprite> has Ref<Sprite> elements.
    platform::Boxed GetTypedBoxedList(
        const std::vector<platform::Ref<platform::Object>>& objects) const override {
        // Boxes the same pointer type as the inherited GetTypedBoxedListFromObjectList, so a
        // receiver can treat the results of both routes alike.
        return platform::Boxed(
            std::make_shared<std::vector<platform::Ref<T>>>(detail::ConvertToTypedList<T>(objects)));
    }
};

// The key of a ListHashSet<T> variable.
template <class T>
class ListHashSetCustomVariableKey : public CustomVariableKey<std::shared_ptr<ListHashSet<T>>>,
                                     public IListCustomVariableKey<> {
  public:
    using TList = std::shared_ptr<ListHashSet<T>>;

    platform::Type ElementType() const override { return platform::TypeOf<T>(); }
    // A set, not a plain list: the key's variables can only hold a ListHashSet<T>.
    platform::Boxed GetTypedBoxedListFromObjectList(
        const std::vector<platform::Boxed>& array) const override {
        auto set = std::make_shared<ListHashSet<T>>();
        // Elements go in one at a time, so what a repeated element does is up to AddItem; nothing
        // here expects the set to be as long as the array. The vector returned by UnboxElements
        // lives until the loop ends, because the range-for binds it to a reference.
        for (const T& element : detail::UnboxElements<T>(array)) set->AddItem(element);
        return platform::Boxed(set);
    }
    std::shared_ptr<CustomVariable<TList>> CreatePreconfiguredType() const override {
        // Made stays at its default, TList::element_type, which is ListHashSet<T>, so the variable
        // starts with an empty set.
        return detail::WithEmptyCollection<ListHashSetCustomVariable<T>, TList>();
    }
};

// The key of a variable holding any list-like collection of T; it installs a plain list.
template <class T>
class IListCustomVariableKey : public CustomVariableKey<std::shared_ptr<IList<T>>>,
                               public IListCustomVariableKey<> {
  public:
    using TList = std::shared_ptr<IList<T>>;

    platform::Type ElementType() const override { return platform::TypeOf<T>(); }
    platform::Boxed GetTypedBoxedListFromObjectList(
        const std::vector<platform::Boxed>& array) const override {
        // The conversion to TList comes before boxing, so the box is built from a
        // std::shared_ptr<IList<T>>, the type the key's variables hold. Without it the box would
        // be built from a std::shared_ptr<VectorList<T>>, a different type even though it points
        // at the same list.
        return platform::Boxed(TList(std::make_shared<VectorList<T>>(detail::UnboxElements<T>(array))));
    }
    // Scene objects get GameObjectListVariable here but GameObjectConcreteListVariable in
    // ListCustomVariableKey, since the two keys hold different value types: an IList<T> pointer
    // and a vector pointer. VectorList<T> is passed explicitly because the default for Made would
    // be IList<T> itself.
    std::shared_ptr<CustomVariable<TList>> CreatePreconfiguredType() const override {
        if constexpr (detail::kIsSceneObject<T>) {
            return detail::WithEmptyCollection<GameObjectListVariable, TList, VectorList<T>>();
        } else {
            return detail::WithEmptyCollection<IListCustomVariable<T>, TList, VectorList<T>>();
        }
    }
};

// The key of a signalling-list variable; its element type is TAbstract.
template <class TAbstract, class TConcrete>
class SignalingListCustomVariableKey
    : public CustomVariableKey<std::shared_ptr<SignalingList<TAbstract, TConcrete>>>,
      public IListCustomVariableKey<> {
  public:
    using TList = std::shared_ptr<SignalingList<TAbstract, TConcrete>>;

    // TAbstract is also the type the boxed elements are unboxed to below; TConcrete plays no part
    // in that conversion.
    platform::Type ElementType() const override { return platform::TypeOf<TAbstract>(); }
    // A signalling list, not a plain list: the key's variables can only hold one. It is made at
    // run time and needs no initialisation.
    platform::Boxed GetTypedBoxedListFromObjectList(
        const std::vector<platform::Boxed>& array) const override {
        auto list = std::make_shared<SignalingList<TAbstract, TConcrete>>();
        // Add is called once per element in array order, and the list is boxed only after the last
        // one, so the caller receives it already filled.
        for (const TAbstract& element : detail::UnboxElements<TAbstract>(array)) list->Add(element);
        return platform::Boxed(list);
    }
    std::shared_ptr<CustomVariable<TList>> CreatePreconfiguredType() const override {
        // Both arguments must be scene-object handles. A list with only one of them falls to the
        // general class, because GameObjectSignalingListVariable holds the SignalingList whose two
        // arguments are both Ref<SceneObject>.
        if constexpr (detail::kIsSceneObject<TAbstract> && detail::kIsSceneObject<TConcrete>) {
            return detail::WithEmptyCollection<GameObjectSignalingListVariable, TList>();
        } else {
            return detail::WithEmptyCollection<SignalingListCustomVariable<TAbstract, TConcrete>, TList>();
        }
    }
};

// What is asked of a dictionary key: its four type arguments.
class IDictionaryCustomVariableKey {
  public:
    PLATFORM_INTERFACE(IDictionaryCustomVariableKey);
    virtual ~IDictionaryCustomVariableKey() = default;
    // The order is that of DictionaryCustomVariableKey's template parameters: the abstract key and
    // value first, then the concrete key and value.
    virtual platform::Type KeyAbsType() const = 0;
    virtual platform::Type ValueAbsType() const = 0;
    virtual platform::Type KeyConType() const = 0;
    virtual platform::Type ValueConType() const = 0;
};

// The key of a signalling-dictionary variable. Its variables start with no dictionary: the
// authored content that presets the variable supplies one.
template <class TKeyAbs, class TValueAbs, class TKeyCon, class TValueCon>
class DictionaryCustomVariableKey
    : public CustomVariableKey<std::shared_ptr<SignalingDictionary<TKeyAbs, TValueAbs, TKeyCon, TValueCon>>>,
      public IDictionaryCustomVariableKey {
  public:
    using TDictionary = std::shared_ptr<SignalingDictionary<TKeyAbs, TValueAbs, TKeyCon, TValueCon>>;

    platform::Type KeyAbsType() const override { return platform::TypeOf<TKeyAbs>(); }
    platform::Type ValueAbsType() const override { return platform::TypeOf<TValueAbs>(); }
    platform::Type KeyConType() const override { return platform::TypeOf<TKeyCon>(); }
    platform::Type ValueConType() const override { return platform::TypeOf<TValueCon>(); }
    std::shared_ptr<CustomVariable<TDictionary>> CreatePreconfiguredType() const override {
        // There is no SetValue here, unlike in the list and set keys, so code that receives a
        // fresh variable must expect it to have no dictionary until a preset is applied.
        return std::make_shared<DictionaryCustomVariable<TKeyAbs, TValueAbs, TKeyCon, TValueCon>>();
    }
};

// Field pairs the key with a std::vector held directly, while the key's variables hold a
// std::shared_ptr to one. The class can be named inside its own body because an alias does not
// instantiate KeyValueField while ListColliderCVK is still incomplete.
class ListColliderCVK : public ListCustomVariableKey<platform::Ref<platform::Collider>> {
  public:
    using Field = KeyValueField<ListColliderCVK, std::vector<platform::Ref<platform::Collider>>>;
};
// Like ListColliderCVK, the keys from here to ListTransformCVK derive straight from
// ListCustomVariableKey and do not implement IObjectListCustomVariableKey, so they convert from
// boxed elements but not from object handles.
class ListRigidbodyCVK : public ListCustomVariableKey<platform::Ref<platform::Rigidbody>> {};
class ListRendererCVK : public ListCustomVariableKey<platform::Ref<platform::Renderer>> {};
class ListSkinnedMeshRendererCVK
    : public ListCustomVariableKey<platform::Ref<platform::SkinnedMeshRenderer>> {};
class ListVector3CVK : public ListCustomVariableKey<platform::Vector3> {};
class ListTransformCVK : public ListCustomVariableKey<platform::Ref<platform::Transform>> {};
// This key and the next two pass the bare type because ObjectListCustomVariableKey adds the
// handle. Here the element type becomes Ref<SceneObject>, which also selects
// GameObjectConcreteListVariable.
class ListGameObjectCVK : public ObjectListCustomVariableKey<platform::SceneObject> {};
class ListMaterialCVK : public ObjectListCustomVariableKey<platform::Material> {};
class ListSpriteCVK : public ObjectListCustomVariableKey<platform::Sprite> {};
// Shares its element type with ListGameObjectCVK but not its value type, which is an IList pointer
// instead of a vector pointer. This base adds no handle, so the Ref is written out.
class IListGameObjectCVK : public IListCustomVariableKey<platform::Ref<platform::SceneObject>> {};
class ListHashSetstringCVK : public ListHashSetCustomVariableKey<std::string> {};
class SignalingListGameObjectCVK
    : public SignalingListCustomVariableKey<platform::Ref<platform::SceneObject>,
                                            platform::Ref<platform::SceneObject>> {};
// These handles are not scene objects, so CreatePreconfiguredType takes the general
// SignalingListCustomVariable branch.
class SignalingListGenericKeyCVK
    : public SignalingListCustomVariableKey<platform::Ref<GenericKey>, platform::Ref<GenericKey>> {};
// Abstract and concrete types coincide here, so KeyAbsType equals KeyConType and ValueAbsType
// equals ValueConType.
class GenericKeyGameObjectDictionaryCVK
    : public DictionaryCustomVariableKey<platform::Ref<GenericKey>, platform::Ref<platform::SceneObject>,
                                         platform::Ref<GenericKey>, platform::Ref<platform::SceneObject>> {};

// The key and variable classes of these value types are compiled once, in ListVariableKeys.cpp
// and SignalingListVariableKeys.cpp.
extern template class ListCustomVariableKey<platform::Ref<platform::Collider>>;
// The macro takes the value type, the shared pointer, while the extern template line names the key
// class. A new entry needs both lines here and their counterparts in one .cpp: an instantiation
// declared extern and used, but defined nowhere, is an error the compiler need not report and may
// show only at link time.
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<platform::Collider>>>);
extern template class ListCustomVariableKey<platform::Ref<platform::Rigidbody>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<platform::Rigidbody>>>);
extern template class ListCustomVariableKey<platform::Ref<platform::Renderer>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<platform::Renderer>>>);
extern template class ListCustomVariableKey<platform::Ref<platform::SkinnedMeshRenderer>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<platform::SkinnedMeshRenderer>>>);
extern template class ListCustomVariableKey<platform::Vector3>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Vector3>>);
extern template class ListCustomVariableKey<platform::Ref<platform::Transform>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<platform::Transform>>>);
extern template class ObjectListCustomVariableKey<platform::SceneObject>;
// Explicit instantiation of a class does not extend to its base classes, so the
// ListCustomVariableKey base of an object-list key needs a line of its own.
extern template class ListCustomVariableKey<platform::Ref<platform::SceneObject>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<platform::SceneObject>>>);
extern template class ObjectListCustomVariableKey<platform::Material>;
extern template class ListCustomVariableKey<platform::Ref<platform::Material>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<platform::Material>>>);
extern template class ObjectListCustomVariableKey<platform::Sprite>;
extern template class ListCustomVariableKey<platform::Ref<platform::Sprite>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<std::vector<platform::Ref<platform::Sprite>>>);
extern template class IListCustomVariableKey<platform::Ref<platform::SceneObject>>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<IList<platform::Ref<platform::SceneObject>>>);
extern template class ListHashSetCustomVariableKey<std::string>;
VARNEL_KEY_COMPILED_APART(std::shared_ptr<ListHashSet<std::string>>);
extern template class SignalingListCustomVariableKey<platform::Ref<platform::SceneObject>,
                                                     platform::Ref<platform::SceneObject>>;
// The comma between the two type arguments is not shielded by the angle brackets, so the
// preprocessor sees several arguments and the macro has to be variadic to accept them.
VARNEL_KEY_COMPILED_APART(std::shared_ptr<SignalingList<platform::Ref<platform::SceneObject>,
                                                        platform::Ref<platform::SceneObject>>>);
extern template class SignalingListCustomVariableKey<platform::Ref<GenericKey>, platform::Ref<GenericKey>>;
VARNEL_KEY_COMPILED_APART(
    std::shared_ptr<SignalingList<platform::Ref<GenericKey>, platform::Ref<GenericKey>>>);
extern template class DictionaryCustomVariableKey<
    platform::Ref<GenericKey>, platform::Ref<platform::SceneObject>, platform::Ref<GenericKey>,
    platform::Ref<platform::SceneObject>>;
VARNEL_KEY_COMPILED_APART(
    std::shared_ptr<SignalingDictionary<platform::Ref<GenericKey>, platform::Ref<platform::SceneObject>,
                                        platform::Ref<GenericKey>, platform::Ref<platform::SceneObject>>>);

}  // namespace varnel
