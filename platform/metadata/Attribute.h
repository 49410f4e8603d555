#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Type.h"

namespace platform {

// Metadata attached to a class or to one of its serialised fields. Attributes only carry the data
// their constructor stores; the tools that read them decide what it means.
class Attribute {
  public:
    virtual ~Attribute() = default;

  protected:
    Attribute() = default;
    Attribute(const Attribute&) = default;
    Attribute& operator=(const Attribute&) = default;
};

// The marker that attaches an inspector drawer to a serialised field.
class PropertyAttribute : public Attribute {};

// Description of one serialised field of a class, as the attribute table knows it.
struct FieldInfo {
    Type declaringType;
    std::string name;
    Type fieldType;

    bool operator==(const FieldInfo&) const = default;
};

// The table of class and field annotations. An attribute is constructed when the annotated type's
// attributes are first read, so a constructor that refuses its arguments throws to that reader
// (and again to the next one). Registrations made at program start last for the whole program;
// later ones (tests) last until the next StaticReset.
class Attributes {
  public:
    using Factory = std::function<std::unique_ptr<Attribute>()>;

    static void AddToClass(Type owner, Factory make);
    static void AddToField(const FieldInfo& field, Factory make);

    // In registration order.
    static std::vector<Attribute*> OfClass(Type owner);
    static std::vector<Attribute*> OfField(Type owner, std::string_view field);
    // The annotated fields of the class, each once, in registration order.
    static std::vector<FieldInfo> Fields(Type owner);

    template <class A>
    static A* GetOfClass(Type owner) {
        for (Attribute* attribute : OfClass(owner))
            if (A* typed = dynamic_cast<A*>(attribute)) return typed;
        return nullptr;
    }
    template <class A>
    static A* GetOfField(Type owner, std::string_view field) {
        for (Attribute* attribute : OfField(owner, field))
            if (A* typed = dynamic_cast<A*>(attribute)) return typed;
        return nullptr;
    }
};

}  // namespace platform
