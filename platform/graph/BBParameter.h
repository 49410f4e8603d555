#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/CultureText.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/graph/GraphVariables.h"

namespace platform {

// A saved field of a node or task: a value of its own, a link by name to a variable of the
// graph's blackboard, or none (which reads the type's empty value).
template <class T>
class BBParameter {
  public:
    BBParameter() = default;
    BBParameter(T value) : _value(std::move(value)), _mode(Mode::Own) {}  // NOLINT: a value converts

    bool IsNone() const { return _mode == Mode::None; }
    bool UseBlackboard() const { return _mode == Mode::Linked; }
    const std::string& Name() const { return _name; }

    void SetOwnValue(T value) {
        _value = std::move(value);
        _mode = Mode::Own;
        _name.clear();
    }
    void Link(std::string name) {
        _name = std::move(name);
        _mode = Mode::Linked;
        _cachedBoard = nullptr;
    }
    void SetNone() {
        _mode = Mode::None;
        _name.clear();
        _value = T{};
    }

    // A linked parameter reads the variable of `blackboard` (empty when it has none of that name).
    T Value(IGraphBlackboard* blackboard) const {
        if (_mode != Mode::Linked) return _value;
        IGraphVariableOf<T>* variable = Find(blackboard);
        return variable ? variable->GetGraphValue() : T{};
    }
    // A linked parameter writes its variable (nothing when there is none); otherwise its own value.
    void SetValue(IGraphBlackboard* blackboard, const T& value) {
        if (_mode != Mode::Linked) {
            _value = value;
            _mode = Mode::Own;
            return;
        }
        if (IGraphVariableOf<T>* variable = Find(blackboard)) variable->SetGraphValue(value);
    }

    // The rendering embedded in titles: "$" and the name of a link, the text of an own value,
    // "NONE" for none.
    std::string DisplayText() const {
        if (_mode == Mode::Linked) return "$" + _name;
        if (_mode == Mode::None) return "NONE";
        return ValueText(_value);
    }

    // Authored: the parameter is only ever linked, never given its own value.
    bool blackboardOnly = false;

  private:
    enum class Mode : uint8_t { None, Own, Linked };

    // Remembered per blackboard until a blackboard changes what a name finds.
    IGraphVariableOf<T>* Find(IGraphBlackboard* blackboard) const {
        if (!blackboard) return nullptr;
        const uint64_t generation = GraphLookups::Generation();
        if (blackboard == _cachedBoard && generation == _cachedGeneration) return _cached;
        _cached = blackboard->GetVariable<T>(_name);
        _cachedBoard = blackboard;
        _cachedGeneration = generation;
        return _cached;
    }
    static std::string ValueText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, float>) {
            return CultureText::Float(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return std::to_string(static_cast<long long>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "\"" + value + "\"";
        } else if constexpr (requires { value.Get()->Name(); }) {
            return value ? value.Get()->Name() : "NULL";
        } else if constexpr (requires { value->Name(); }) {
            return value ? value->Name() : "NULL";
        } else {
            return TypeOf<T>().Name();
        }
    }

    T _value{};
    Mode _mode = Mode::None;
    std::string _name;
    mutable IGraphBlackboard* _cachedBoard = nullptr;
    mutable uint64_t _cachedGeneration = 0;
    mutable IGraphVariableOf<T>* _cached = nullptr;
};

}  // namespace platform
