/*
 * Tests run-time type descriptions: assignability, base chains, kinds, names, lookup by full name
 * and a factory keyed by type. The small hierarchy in typetest declares itself through
 * PLATFORM_TYPE and PLATFORM_INTERFACE, and TypeOf<T>() turns a C++ type into a comparable Type
 * for the tables of cases. Names and factory entries registered inside a test last until
 * StaticReset::ResetAll(), whereas declared classes stay findable after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Type.h"

namespace typetest {

// A small hierarchy in which ISaved is reachable along two paths (IPersistent and Base).
class ISaved {
  public:
    PLATFORM_INTERFACE(ISaved);
    virtual ~ISaved() = default;
};
// Virtual inheritance keeps a single ISaved in Derived although Base inherits it as well, so
// converting a Derived to ISaved is unambiguous.
class IPersistent : public virtual ISaved {
  public:
    PLATFORM_INTERFACE(IPersistent, ISaved);
};
class INamed {
  public:
    PLATFORM_INTERFACE(INamed);
    virtual ~INamed() = default;
};
class Base : public virtual ISaved {
  public:
    PLATFORM_TYPE(Base, ISaved);
    virtual ~Base() = default;
};
class Derived : public Base, public IPersistent, public INamed {
  public:
    PLATFORM_TYPE(Derived, Base, IPersistent, INamed);
};
// No declaration of its own: it inherits its nearest declared ancestor as base.
class Undeclared : public Derived {};
class Unrelated {
  public:
    PLATFORM_TYPE(Unrelated);
    virtual ~Unrelated() = default;
};

// Undeclared, from a declared class and a declared interface: it keeps both.
class NamedUnrelated : public Unrelated, public INamed {};

class Asset : public platform::Object {
  public:
    PLATFORM_TYPE(Asset, platform::Object);
};

// One declaration serves each instance of the template, and the argument shows in the name, as in
// Box<typetest::Point>.
template <class T>
class Box : public Base {
  public:
    PLATFORM_TYPE(Box, Base);
};

// Carries no declaration: TypeOf<Point>() still works and reports a value type, but FindByName()
// finds it only after Register<Point>().
struct Point {
    int x = 0;
    int y = 0;
};
enum class Color { Red, Green };

}  // namespace typetest

namespace {

using namespace typetest;
using platform::Type;
using platform::TypeOf;

TEST(Type, AssignabilityAcrossTheHierarchy) {
    struct Case {
        const char* name;
        Type target;
        Type source;
        bool assignable;
    };
    // Each row asks whether the target accepts the source, so base from derived holds and the
    // reverse does not. An empty Type() is not assignable on either side.
    const Case cases[] = {
        {"itself", TypeOf<Derived>(), TypeOf<Derived>(), true},
        {"base from derived", TypeOf<Base>(), TypeOf<Derived>(), true},
        {"derived from base", TypeOf<Derived>(), TypeOf<Base>(), false},
        {"interface along two paths", TypeOf<ISaved>(), TypeOf<Derived>(), true},
        {"extended interface", TypeOf<ISaved>(), TypeOf<IPersistent>(), true},
        {"second interface", TypeOf<INamed>(), TypeOf<Derived>(), true},
        {"interface not implemented", TypeOf<INamed>(), TypeOf<Base>(), false},
        {"undeclared keeps the chain", TypeOf<ISaved>(), TypeOf<Undeclared>(), true},
        {"unrelated", TypeOf<Base>(), TypeOf<Unrelated>(), false},
        {"engine object root", TypeOf<platform::Object>(), TypeOf<Asset>(), true},
        {"generic instance", TypeOf<Base>(), TypeOf<Box<int>>(), true},
        {"none target", Type(), TypeOf<Base>(), false},
        {"none source", TypeOf<Base>(), Type(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.target.IsAssignableFrom(c.source), c.assignable) << c.name;
    }
}

TEST(Type, BasesAndInterfaces) {
    Type derived = TypeOf<Derived>();
    EXPECT_EQ(derived.BaseType(), TypeOf<Base>());
    EXPECT_EQ(TypeOf<Undeclared>().BaseType(), derived);
    EXPECT_EQ(TypeOf<Base>().BaseType(), Type());
    std::vector<Type> interfaces(derived.Interfaces().begin(), derived.Interfaces().end());
    // Order counts in this comparison: ISaved, reached along two paths, is listed once and ahead
    // of IPersistent and INamed.
    EXPECT_EQ(interfaces, (std::vector<Type>{TypeOf<ISaved>(), TypeOf<IPersistent>(), TypeOf<INamed>()}));
    EXPECT_TRUE(TypeOf<Undeclared>().IsSubclassOf(TypeOf<Base>()));
    // IsSubclassOf() is strict and follows classes only: a type is not its own subclass, and an
    // implemented interface does not count, unlike in IsAssignableFrom().
    EXPECT_FALSE(TypeOf<Base>().IsSubclassOf(TypeOf<Base>()));
    EXPECT_FALSE(derived.IsSubclassOf(TypeOf<ISaved>()));

    EXPECT_EQ(TypeOf<NamedUnrelated>().BaseType(), TypeOf<Unrelated>());
    EXPECT_TRUE(TypeOf<INamed>().IsAssignableFrom(TypeOf<NamedUnrelated>()));
    EXPECT_TRUE(TypeOf<NamedUnrelated>().IsClass());
}

TEST(Type, KindTests) {
    struct Case {
        const char* name;
        Type type;
        bool value, isEnum, isClass, isInterface, engineObject, generic;
    };
    // The flags follow the field order: value, enum, class, interface, engine object, generic. An
    // enum is a value type too; text and lists count as classes, and an interface is neither class
    // nor value.
    const Case cases[] = {
        {"int", TypeOf<int>(), true, false, false, false, false, false},
        {"enum", TypeOf<Color>(), true, true, false, false, false, false},
        {"plain struct", TypeOf<Point>(), true, false, false, false, false, false},
        {"text", TypeOf<std::string>(), false, false, true, false, false, false},
        {"list", TypeOf<std::vector<int>>(), false, false, true, false, false, true},
        {"class", TypeOf<Base>(), false, false, true, false, false, false},
        {"interface", TypeOf<ISaved>(), false, false, false, true, false, false},
        {"engine object", TypeOf<Asset>(), false, false, true, false, true, false},
        {"object root", TypeOf<platform::Object>(), false, false, true, false, true, false},
        {"generic class", TypeOf<Box<float>>(), false, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type.IsValueType(), c.value) << c.name;
        EXPECT_EQ(c.type.IsEnum(), c.isEnum) << c.name;
        EXPECT_EQ(c.type.IsClass(), c.isClass) << c.name;
        EXPECT_EQ(c.type.IsInterface(), c.isInterface) << c.name;
        EXPECT_EQ(c.type.IsEngineObject(), c.engineObject) << c.name;
        EXPECT_EQ(c.type.IsGeneric(), c.generic) << c.name;
        EXPECT_FALSE(c.type.IsComponent()) << c.name;
    }
}

TEST(Type, HandlesNameTheirTarget) {
    // A Ref, a pointer to const and a shared_ptr each unwrap to the class they point at, so the
    // kind of handle makes no difference to the comparison.
    EXPECT_EQ(TypeOf<platform::Ref<Asset>>(), TypeOf<Asset>());
    EXPECT_EQ(TypeOf<const Asset*>(), TypeOf<Asset>());
    EXPECT_EQ(TypeOf<std::shared_ptr<Base>>(), TypeOf<Base>());
    EXPECT_NE(TypeOf<int>(), TypeOf<float>());
}

TEST(Type, Names) {
    EXPECT_EQ(TypeOf<Derived>().Name(), "Derived");
    EXPECT_EQ(TypeOf<Derived>().FullName(), "typetest::Derived");
    // Name() drops the namespace of the class itself but keeps that of the template argument.
    EXPECT_EQ(TypeOf<Box<Point>>().Name(), "Box<typetest::Point>");
    EXPECT_EQ(TypeOf<std::string>().Name(), "string");
    EXPECT_EQ(TypeOf<float>().FullName(), "float");
    EXPECT_EQ(Type().Name(), "");
}

TEST(Types, DeclaredClassesAreFoundByFullName) {
    EXPECT_EQ(platform::Types::FindByName("typetest::Derived"), TypeOf<Derived>());
    EXPECT_EQ(platform::Types::FindByName("typetest::ISaved"), TypeOf<ISaved>());
    // Undeclared classes and uninstantiated generics are not registered.
    EXPECT_EQ(platform::Types::FindByName("typetest::Undeclared"), Type());
    EXPECT_EQ(platform::Types::FindByName("typetest::Point"), Type());
}

TEST(Types, RunTimeRegistrationLastsUntilReset) {
    // Registration makes Point findable by name; the reset drops that entry again but keeps
    // Derived, whose entry comes from its declaration.
    platform::Types::Register<Point>();
    EXPECT_EQ(platform::Types::FindByName("typetest::Point"), TypeOf<Point>());
    platform::StaticReset::ResetAll();
    EXPECT_EQ(platform::Types::FindByName("typetest::Point"), Type());
    EXPECT_EQ(platform::Types::FindByName("typetest::Derived"), TypeOf<Derived>());
}

struct Product {
    virtual ~Product() = default;
    virtual std::string What() const = 0;
};
// Keeps its construction argument so that What() shows which route built it: RegisterDefault
// yields "made d", the custom lambda "made base b".
struct Made : Product {
    explicit Made(std::string tag) : tag(std::move(tag)) {}
    std::string What() const override { return "made " + tag; }
    std::string tag;
};
using ProductFactory = platform::TypeFactory<Product, std::string>;

TEST(TypeFactory, CreatesByTypeKnownAtRunTime) {
    // These checks need a factory that holds nothing for Derived, so they come before
    // RegisterDefault().
    EXPECT_FALSE(ProductFactory::Has(TypeOf<Derived>()));
    EXPECT_EQ(ProductFactory::TryCreate(TypeOf<Derived>(), "x"), nullptr);
    EXPECT_THROW(ProductFactory::Create(TypeOf<Derived>(), "x"), platform::KeyNotFoundError);

    // The key is Derived but the product is a Made: the type only selects the factory, and the
    // product need not derive from it.
    ProductFactory::RegisterDefault<Derived, Made>();
    ASSERT_TRUE(ProductFactory::Has(TypeOf<Derived>()));
    EXPECT_EQ(ProductFactory::Create(TypeOf<Derived>(), "d")->What(), "made d");

    ProductFactory::Register<Base>(
        [](const std::string& tag) { return std::make_unique<Made>("base " + tag); });
    EXPECT_EQ(ProductFactory::Create(TypeOf<Base>(), "b")->What(), "made base b");
    // An empty Type is refused as a key at registration, not later at creation.
    EXPECT_THROW(ProductFactory::Register(Type(), [](const std::string&) { return nullptr; }),
                 platform::ArgumentError);
}

TEST(TypeFactory, RegistrationsOfATestDoNotLeak) {
    ProductFactory::RegisterDefault<Derived, Made>();
    platform::StaticReset::ResetAll();
    EXPECT_FALSE(ProductFactory::Has(TypeOf<Derived>()));
}

}  // namespace
