#pragma once

#include <string>

#include "platform/metadata/Attribute.h"

namespace varnel {

// The editor ID under which a data-set field is found by the reflective data-set lookup.
class EditorDataSetAttribute : public platform::Attribute {
  public:
    explicit EditorDataSetAttribute(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

  private:
    std::string _name;
};

// A display name of a variable field for the authoring tools.
class VariableNameAttribute : public platform::Attribute {
  public:
    explicit VariableNameAttribute(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

  private:
    std::string _name;
};

// Inspector title options.
class TopTitleAttribute : public platform::Attribute {
  public:
    bool IsNameCentered = true;
    bool LastIsReturn = false;
    bool BoldName = false;
    bool ShowGenericName = false;
    std::string PerGenericArgString;
    std::string NamePrefix;
    std::string NameSuffix;
};

}  // namespace varnel
