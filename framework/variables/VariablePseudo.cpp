/*
 * Gives a variable key built from an ID and a value type its identity as a plain value, deriving
 * the blackboard name from the type and copying no variable values.
 */
#include "framework/variables/VariablePseudo.h"

#include <functional>

namespace varnel {

VariablePseudo::VariablePseudo(std::string id, platform::Type valueType)
    : _id(std::move(id)), _createdPseudoIDs(true), _valueType(valueType) {}

std::string VariablePseudo::GlobalBlackboardID() const { return "Pseudo-" + _valueType.Name(); }

const std::vector<std::string>& VariablePseudo::ImportableBlackboardIDs() const {
    _createdPseudoIDs = true;
    return _importableBlackboardIDs;
}

platform::Boxed VariablePseudo::CopyValue(IVariable<>&) const { return {}; }

bool VariablePseudo::operator==(const VariablePseudo& other) const {
    return _id == other._id && _importableBlackboardIDs == other._importableBlackboardIDs &&
           _createdPseudoIDs == other._createdPseudoIDs && _valueType == other._valueType;
}

// Covers two of the four compared members, so equal keys hash alike.
size_t VariablePseudo::Hash() const { return std::hash<std::string>()(_id) ^ (_valueType.Hash() << 1); }

}  // namespace varnel
