#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/variables/VariableKeyProviders.h"

namespace varnel {

// The key of a variable that a blackboard created from a key ID and a value type instead of a key
// asset. A value record: copies are equal to their original.
class VariablePseudo final : public IVariableKeyProvider<> {
  public:
    VariablePseudo() = default;
    VariablePseudo(std::string id, platform::Type valueType);

    bool ShowInSceneGUI() const override { return false; }
    // "Pseudo-" and the short name of the value type.
    std::string GlobalBlackboardID() const override;
    std::string VariableID() const override { return _id; }
    platform::Type ValueType() const override { return _valueType; }
    const std::vector<std::string>& ImportableBlackboardIDs() const override;
    // A pseudo key copies no value.
    platform::Boxed CopyValue(IVariable<>& variable) const override;
    std::string StringID() const override { return _id; }
    void SetIDEditor(const std::string& id) override { _id = id; }

    bool operator==(const VariablePseudo& other) const;
    size_t Hash() const;

  private:
    std::string _id;
    // Always empty; made on first read for a pseudo key built without the constructor.
    mutable std::vector<std::string> _importableBlackboardIDs;
    mutable bool _createdPseudoIDs = false;
    platform::Type _valueType;
};

}  // namespace varnel

template <>
struct std::hash<varnel::VariablePseudo> {
    size_t operator()(const varnel::VariablePseudo& key) const noexcept { return key.Hash(); }
};
