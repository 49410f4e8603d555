#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "companion/data/EngineSerializedDictionary.h"
#include "platform/core/CultureText.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace tavik {

namespace detail {
// A value's own text for the change log: numbers as the culture writes them, flags as "True" and
// "False", texts as they are, engine objects by name (empty for none), anything else by type name.
template <class T>
std::string DataText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        return platform::CultureText::Float(static_cast<float>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (requires { value.Get()->Name(); }) {
        return value.Get() ? value.Get()->Name() : std::string();
    } else {
        return platform::ShortTypeName(typeid(T));
    }
}

template <class TKey, class TValue>
std::true_type IsStoredDictionary(const EngineSerializedDictionary<TKey, TValue>*);
std::false_type IsStoredDictionary(const void*);
// A dictionary asset's run-time value is its stored dictionary itself, so edits through Data are kept.
template <class T>
inline constexpr bool kDataIsStored = decltype(IsStoredDictionary(std::declval<T*>()))::value;
}  // namespace detail

template <class T>
struct ScriptableObjectDataAuthored {
    T SerializedData{};
    bool debug = false;
};

// A data asset holding one shared value: readers use Data; SetData also stores it and tells the
// subscribers. Loading (or enabling) the asset sets Data from the stored value; a dictionary
// asset's Data is then the stored dictionary itself.
template <class T>
class ScriptableObjectData : public platform::DataAsset, public ScriptableObjectDataAuthored<T> {
  public:
    const T& Data() const { return const_cast<ScriptableObjectData*>(this)->Data(); }
    T& Data() {
        if constexpr (detail::kDataIsStored<T>) {
            if (_dataIsStored) return this->SerializedData;
        }
        return _data;
    }
    // Changes only the run-time value (a dictionary asset's Data is then another dictionary than
    // the stored one, until the next enable or SetData); nobody is told.
    void Data(T value) {
        _data = std::move(value);
        _dataIsStored = false;
    }

    void SetData(const T& value) {
        if constexpr (detail::kDataIsStored<T>) {
            this->SerializedData = value;
            _dataIsStored = true;
        } else {
            _data = value;
            this->SerializedData = value;
        }
        _onValueChanged.Raise(value);
        if (this->debug) platform::Log::Message(Name() + " new value : " + detail::DataText(value));
    }

    platform::Event<const T&>& OnValueChanged() { return _onValueChanged; }

    // The engine's enable step.
    virtual void OnEnable() {
        if constexpr (detail::kDataIsStored<T>) {
            _dataIsStored = true;
        } else {
            _data = this->SerializedData;
        }
    }
    void OnCreated() override { OnEnable(); }

  protected:
    ScriptableObjectData() = default;
    ScriptableObjectData(const ScriptableObjectData& o)
        : platform::DataAsset(o), ScriptableObjectDataAuthored<T>(o) {}

  private:
    T _data{};
    // Data reads the stored dictionary (dictionary assets only).
    bool _dataIsStored = true;
    platform::Event<const T&> _onValueChanged;
};

}  // namespace tavik
