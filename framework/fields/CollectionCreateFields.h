#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/detection/ITagContainer.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/foundation/collections/IList.h"
#include "framework/foundation/collections/ListHashSet.h"
#include "framework/foundation/collections/SignalingList.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/variables/ListVariableKeys.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {
namespace detail {

// The components of an object that can stand as elements of a list: handles to a component class
// or to an interface of one. Other element types (key assets, texts) find none.
template <class TElement>
struct ComponentElements {
    static void AppendAll(const platform::SceneObject&, std::vector<TElement>&) {}
    static void AppendFirst(const platform::SceneObject&, std::vector<TElement>&) {}
};
template <class TComponent>
struct ComponentElements<platform::Ref<TComponent>> {
    using Element = platform::Ref<TComponent>;
    static void AppendAll(const platform::SceneObject& object, std::vector<Element>& out) {
        for (TComponent* component : object.GetComponents<TComponent>()) out.emplace_back(component);
    }
    static void AppendFirst(const platform::SceneObject& object, std::vector<Element>& out) {
        if (TComponent* component = object.GetComponent<TComponent>()) out.emplace_back(component);
    }
};
template <class I>
struct ComponentElements<platform::InterfaceRef<I>> : ComponentElements<platform::Ref<I>> {
    using Element = platform::InterfaceRef<I>;
    static void AppendAll(const platform::SceneObject& object, std::vector<Element>& out) {
        for (I* component : object.GetComponents<I>()) out.emplace_back(component);
    }
    static void AppendFirst(const platform::SceneObject& object, std::vector<Element>& out) {
        if (I* component = object.GetComponent<I>()) out.emplace_back(component);
    }
};

template <class TElement>
std::vector<TElement>& ElementVector(std::vector<TElement>& elements) {
    return elements;
}
template <class TElement>
std::vector<TElement>& ElementVector(VectorList<TElement>& elements) {
    return elements.Vector();
}

// What the four collection forms share: the initial elements, filled from the objects below a
// parent, and an install that always replaces the blackboard's collection without notice.
// `Derived::Fill(collection)` puts the initial elements into a new variable's collection; the
// elements are kept in a TElements, a plain list or one behind the list interface.
template <class Derived, class TVariableKey, class TElement, class TElements = std::vector<TElement>>
class CollectionCreateField : public VariableCreateFieldBase<TVariableKey> {
  public:
    using Elements = TElements;

    bool CanHaveInitialValue() const { return !this->IsGlobal() && !this->IsRuntime(); }
    bool ClearFirst() const { return _clearFirst; }
    void SetClearFirst(bool value) { _clearFirst = value; }
    platform::Transform* Parent() const { return _parent.Get(); }
    void SetParent(platform::Transform* parent) { _parent = parent; }

    // Unless Global or Runtime, the initial elements; otherwise the key's empty collection. The
    // delegation flag is not applied.
    auto CreateVariable() const {
        auto variable = this->Key->CreateVariable();
        if (CanHaveInitialValue()) static_cast<const Derived&>(*this).Fill(*variable);
        return variable;
    }
    // A key already present takes the new collection as its value, its listeners not told. A
    // missing key is reported as by the other forms, unless ignorable.
    void InstallVariableTo(IVariableBlackboard& blackboard) const {
        if (this->KeyMissing(blackboard)) return;
        blackboard.SetValueOrCreateNewAndSet(*this->Key, IVariableBlackboard::VariablePtr(CreateVariable()));
    }

    // Appends, in hierarchy order from the parent's own object, the components that match: all of
    // the element type without a tag; with one, the first of an object whose tag container holds
    // the tag, else of an object with a definer of exactly that tag. No parent appends nothing.
    void FillListByChildren() {
        std::vector<TElement>& values = ElementVector(*InitialValues);
        if (_clearFirst) values.clear();
        const platform::Transform* parent = _parent.Get();
        if (!parent) return;
        using Components = ComponentElements<TElement>;
        for (platform::SceneObject* object : KGameObjectExtension::GetChildGameObjects(*parent)) {
            if (_tag.empty()) {
                Components::AppendAll(*object, values);
            } else if (ITagContainer* container = KTagExtension::GetObjectTagContainer(*object);
                       container && container->Tags().contains(_tag)) {
                Components::AppendFirst(*object, values);
            } else {
                for (ITagDefiner* definer : object->GetComponents<ITagDefiner>()) {
                    if (definer->Tag() != _tag) continue;
                    Components::AppendFirst(*object, values);
                    break;
                }
            }
        }
    }

    platform::Color GetValidateColor() const {
        return this->Key ? platform::Color(0.5f, 1.0f, 0.5f) : platform::Color::red;
    }

    // Authored. Copies of the field share the one list, as variables made from it do.
    std::shared_ptr<Elements> InitialValues = std::make_shared<Elements>();
    bool _clearFirst = false;
    platform::Ref<platform::Transform> _parent;
    std::string _tag;
};

}  // namespace detail

// Installs a list variable that holds the field's own list of initial elements, not a copy.
template <class TVariableKey, class TValue>
requires std::derived_from<TVariableKey, ListCustomVariableKey<TValue>>
class VariableCreateFieldList
    : public detail::CollectionCreateField<VariableCreateFieldList<TVariableKey, TValue>, TVariableKey,
                                           TValue> {
  public:
    template <class Variable>
    void Fill(Variable& variable) const {
        variable.SetValue(this->InitialValues);
    }
};

// Installs an indexable list of scene objects or other elements, held through its list interface,
// that is the field's own list of initial elements, not a copy.
template <class TVariableKey, class TValue>
requires std::derived_from<TVariableKey, IListCustomVariableKey<TValue>>
class VariableCreateFieldIList
    : public detail::CollectionCreateField<VariableCreateFieldIList<TVariableKey, TValue>, TVariableKey,
                                           TValue, VectorList<TValue>> {
  public:
    template <class Variable>
    void Fill(Variable& variable) const {
        variable.SetValue(std::shared_ptr<IList<TValue>>(this->InitialValues));
    }
};

// Installs a list-backed hash set of the converted initial elements, each once in first-seen order;
// empty elements are skipped.
template <class TVariableKey, class TValue, class TInitialValue, class TInitialVariableValueConverter>
requires std::derived_from<TVariableKey, ListHashSetCustomVariableKey<TValue>> &&
    InitialVariableValueConverter<TInitialVariableValueConverter, TInitialValue, TValue>
class VariableCreateFieldListHashSet
    : public detail::CollectionCreateField<
          VariableCreateFieldListHashSet<TVariableKey, TValue, TInitialValue, TInitialVariableValueConverter>,
          TVariableKey, TInitialValue> {
  public:
    template <class Variable>
    void Fill(Variable& variable) const {
        auto set = std::make_shared<ListHashSet<TValue>>();
        variable.SetValue(set);
        const TInitialVariableValueConverter converter;
        for (const TInitialValue& element : *this->InitialValues) {
            if constexpr (std::is_constructible_v<bool, const TInitialValue&>) {
                if (!static_cast<bool>(element)) continue;
            }
            TValue converted = converter.GetInitialValue(element);
            if (!set->Contains(converted)) set->AddItem(converted);
        }
    }
};

// Installs a signalling list with each initial element added in order, empty ones included; the
// list's own rule decides on repeats.
template <class TVariableKey, class TAbstractValue, class TConcreteValue>
requires std::derived_from<TVariableKey, SignalingListCustomVariableKey<TAbstractValue, TConcreteValue>>
class VariableCreateFieldSignalingList
    : public detail::CollectionCreateField<
          VariableCreateFieldSignalingList<TVariableKey, TAbstractValue, TConcreteValue>, TVariableKey,
          TConcreteValue> {
  public:
    template <class Variable>
    void Fill(Variable& variable) const {
        const auto& list = variable.Value();
        for (const TConcreteValue& element : *this->InitialValues) list->Add(TAbstractValue(element));
    }

    // Authored; stored with the field, read by nothing.
    bool IsUnique = false;
};

}  // namespace varnel
