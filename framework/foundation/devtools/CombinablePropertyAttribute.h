#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/math/Rect.h"
#include "platform/metadata/Attribute.h"

namespace varnel {

// Roles an annotation plays for the inspector; they carry no operations.
class IPropertyConstrainer {
  public:
    PLATFORM_INTERFACE(IPropertyConstrainer);
    virtual ~IPropertyConstrainer() = default;
};
class IPropertyDisabler {
  public:
    PLATFORM_INTERFACE(IPropertyDisabler);
    virtual ~IPropertyDisabler() = default;
};
class IFullPropertyDrawer {
  public:
    PLATFORM_INTERFACE(IFullPropertyDrawer);
    virtual ~IFullPropertyDrawer() = default;
};
class IAdditiveDrawer {
  public:
    PLATFORM_INTERFACE(IAdditiveDrawer);
    virtual ~IAdditiveDrawer() = default;
};
class IAfterFieldAdditiveDrawer {
  public:
    PLATFORM_INTERFACE(IAfterFieldAdditiveDrawer);
    virtual ~IAfterFieldAdditiveDrawer() = default;
};

// Base of the framework's field annotations; the authoring tools bind it to its field before use.
class CombinablePropertyAttribute : public platform::PropertyAttribute {
  public:
    static constexpr const char* kNotInitializedError =
        "CombinablePropertyAttribute needed fieldInfo but was not initialized. Did you call Init()?";

    // Binds the attribute to its field and the edited objects (the authoring tools' step).
    void Init(platform::FieldInfo fieldInfo, std::vector<platform::Ref<platform::Object>> targets);
    bool IsInitialized() const { return _isInitialized; }

    // Both log an error when read before Init, then return what is stored.
    const platform::FieldInfo& fieldInfo() const;
    void SetFieldInfo(platform::FieldInfo fieldInfo) { _fieldInfo = std::move(fieldInfo); }
    const std::vector<platform::Ref<platform::Object>>& targets() const;
    void SetTargets(std::vector<platform::Ref<platform::Object>> targets) { _targets = std::move(targets); }

  private:
    bool _isInitialized = false;
    platform::FieldInfo _fieldInfo;
    std::vector<platform::Ref<platform::Object>> _targets;
};

class CurveBoundsAttribute : public CombinablePropertyAttribute, public IFullPropertyDrawer {
  public:
    explicit CurveBoundsAttribute(platform::Rect bounds) : _bounds(bounds) {}
    CurveBoundsAttribute(float width, float height) : _bounds{0.0f, 0.0f, width, height} {}
    const platform::Rect& bounds() const { return _bounds; }

  private:
    platform::Rect _bounds;
};

class UnitCurveAttribute : public CurveBoundsAttribute {
  public:
    UnitCurveAttribute() : CurveBoundsAttribute(platform::Rect{0.0f, 0.0f, 1.0f, 1.0f}) {}
};

class DisableAttribute : public CombinablePropertyAttribute, public IPropertyDisabler {};
class EditTimeOnly : public CombinablePropertyAttribute, public IPropertyDisabler {};
class RunTimeOnlyAttribute : public CombinablePropertyAttribute, public IPropertyDisabler {};

// Draws an enumeration as a set of flags; not combinable with the framework's other drawers.
class EnumFlags : public platform::PropertyAttribute {};

class EnumLabel : public CombinablePropertyAttribute, public IFullPropertyDrawer {};
class BoolLabel : public CombinablePropertyAttribute, public IFullPropertyDrawer {};
class NumericLabel : public CombinablePropertyAttribute, public IFullPropertyDrawer {};
class Label : public CombinablePropertyAttribute, public IFullPropertyDrawer {};

class InspectorNameAttribute : public CombinablePropertyAttribute, public IFullPropertyDrawer {
  public:
    explicit InspectorNameAttribute(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

  private:
    std::string _name;
};

class InterfaceFieldAttribute : public CombinablePropertyAttribute, public IFullPropertyDrawer {
  public:
    InterfaceFieldAttribute(std::string name, platform::Type type) : _name(std::move(name)), _type(type) {}
    const std::string& name() const { return _name; }
    platform::Type type() const { return _type; }

  private:
    std::string _name;
    platform::Type _type;
};

// Offers the types implementing a base type; the editor fills the list and the labels.
class ImplementsTypeNameDropdownAttribute : public CombinablePropertyAttribute, public IFullPropertyDrawer {
  public:
    explicit ImplementsTypeNameDropdownAttribute(platform::Type baseType) : _baseType(baseType) {}

    platform::Type BaseType() const { return _baseType; }
    std::vector<platform::Type>& ImplementingTypes() { return _implementingTypes; }
    std::vector<std::string>& TypeOptions() { return _typeOptions; }

  private:
    platform::Type _baseType;
    std::vector<platform::Type> _implementingTypes;
    std::vector<std::string> _typeOptions;
};

class MinMax : public CombinablePropertyAttribute, public IFullPropertyDrawer {
  public:
    static constexpr float PERCENT_NUM = 0.2f;
    static constexpr float SPACING = 3.0f;

    MinMax(float min, float max) : _min(min), _max(max), _isInt(false) {}
    MinMax(int min, int max) : _min(static_cast<float>(min)), _max(static_cast<float>(max)), _isInt(true) {}

    float min() const { return _min; }
    float max() const { return _max; }
    bool isInt() const { return _isInt; }

  private:
    float _min;
    float _max;
    bool _isInt;
};

class MinValue : public CombinablePropertyAttribute, public IPropertyConstrainer {
  public:
    explicit MinValue(float minValue) : minValue(minValue) {}
    float minValue;
};

class MaxValue : public CombinablePropertyAttribute, public IPropertyConstrainer {
  public:
    explicit MaxValue(float maxValue) : maxValue(maxValue) {}
    float maxValue;
};

class UnitsAttribute : public CombinablePropertyAttribute,
                       public IAdditiveDrawer,
                       public IAfterFieldAdditiveDrawer {
  public:
    explicit UnitsAttribute(std::string unitsName) : _unitsName(std::move(unitsName)) {}
    const std::string& unitsName() const { return _unitsName; }

  private:
    std::string _unitsName;
};

class Incrementable : public CombinablePropertyAttribute,
                      public IAdditiveDrawer,
                      public IAfterFieldAdditiveDrawer {
  public:
    static constexpr float BUTTON_WIDTH = 20.0f;
};

class OnEditorChangeAttribute : public CombinablePropertyAttribute {
  public:
    explicit OnEditorChangeAttribute(std::string methodName) : _methodName(std::move(methodName)) {}
    const std::string& methodName() const { return _methodName; }

  private:
    std::string _methodName;
};

}  // namespace varnel
