/*
 * Checks which variable class the factory picks for a value type. A typed Create<T> chooses from T
 * and accepts just a matching run-time type, while the untyped Create depends on classes
 * registered beforehand, by Register or by constructing a key. Registration goes through static
 * calls and not through an object the tests own, so Probe, Row and Only are declared inside their
 * tests, where no other test can register them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/PreconfiguredVariableFactory.h"
#include "platform/objects/Component.h"
#include "platform/objects/DataAsset.h"

namespace varnel {
namespace {

class FactoryCollider : public platform::Component {};
class Material : public platform::DataAsset {};
class IActorState {
  public:
    PLATFORM_INTERFACE(IActorState);
    virtual ~IActorState() = default;
};
struct GroundArg {
    bool IsHittingGround = false;
    bool operator==(const GroundArg&) const = default;
};
enum class Side { Left, Right };
class Plain {};

// True when the typed factory returns an object whose dynamic type is Made or derives from it. A
// null result gives false, so EXPECT_FALSE on its own does not show that something was created.
template <class Made, class T>
bool Makes() {
    auto variable = PreconfiguredVariableFactory::Create<T>(platform::TypeOf<T>());
    return variable && dynamic_cast<Made*>(variable.get()) != nullptr;
}

TEST(PreconfiguredVariableFactory, ChoosesTheClassPerValueType) {
    EXPECT_TRUE((Makes<FloatVariable, float>()));
    EXPECT_TRUE((Makes<BoolVariable, bool>()));
    EXPECT_TRUE((Makes<IntVariable, int>()));
    EXPECT_TRUE((Makes<DoubleVariable, double>()));
    EXPECT_TRUE((Makes<Vector2Variable, platform::Vector2>()));
    EXPECT_TRUE((Makes<Vector3Variable, platform::Vector3>()));
    EXPECT_TRUE((Makes<QuaternionVariable, platform::Quaternion>()));
    EXPECT_TRUE((Makes<ComponentVariable<platform::Ref<FactoryCollider>>, platform::Ref<FactoryCollider>>()));
    EXPECT_TRUE((Makes<EngineObjectVariable<platform::Ref<Material>>, platform::Ref<Material>>()));
    // The counterpart of the line before: Material is an asset and not a component, so being held
    // by a Ref is not enough to get a ComponentVariable.
    EXPECT_FALSE((Makes<ComponentVariable<platform::Ref<Material>>, platform::Ref<Material>>()));
    EXPECT_TRUE((Makes<ClassVariable<std::string>, std::string>()));
    EXPECT_TRUE((Makes<ClassVariable<std::shared_ptr<Plain>>, std::shared_ptr<Plain>>()));
}

TEST(PreconfiguredVariableFactory, InterfacesRecordsAndEnumerationsGetThePlainVariable) {
    auto state =
        PreconfiguredVariableFactory::Create<std::shared_ptr<IActorState>>(platform::TypeOf<IActorState>());
    ASSERT_TRUE(state);
    // A shared pointer to an interface does not get the ClassVariable that a shared pointer to the
    // class Plain gets above. The assertion before it rules out a null result passing this cast
    // check.
    EXPECT_EQ(dynamic_cast<ClassVariable<std::shared_ptr<IActorState>>*>(state.get()), nullptr);
    auto record = PreconfiguredVariableFactory::Create<GroundArg>(platform::TypeOf<GroundArg>());
    ASSERT_TRUE(record);
    auto side = PreconfiguredVariableFactory::Create<Side>(platform::TypeOf<Side>());
    ASSERT_TRUE(side);
    // A new variable starts from the zero value, which for Side is its first enumerator, Left.
    EXPECT_EQ(side->Value(), Side::Left);
}

TEST(PreconfiguredVariableFactory, AValueTypeThatIsNotTheCallsOwnYieldsNothing) {
    // The run-time type has to agree with T. There is no conversion from float to int and no
    // exception, just a null pointer that callers must check.
    EXPECT_EQ(PreconfiguredVariableFactory::Create<int>(platform::TypeOf<float>()), nullptr);
    EXPECT_EQ(PreconfiguredVariableFactory::Create<std::shared_ptr<Plain>>(platform::TypeOf<std::string>()),
              nullptr);
}

TEST(PreconfiguredVariableFactory, DefiningAKeyRegistersTheClassesForRunTimeCreation) {
    struct Probe {};
    // Probe belongs to this function, so nothing else can have registered it; an unregistered type
    // gives null.
    EXPECT_EQ(PreconfiguredVariableFactory::Create(platform::TypeOf<Probe>()), nullptr);
    // Constructing the key is the registration, and the object is not used again. It has to come
    // before the untyped Create below, which knows the component just by its run-time type.
    CustomVariableKey<platform::Ref<FactoryCollider>> key;
    auto made = PreconfiguredVariableFactory::Create(platform::TypeOf<FactoryCollider>());
    EXPECT_NE(dynamic_cast<ComponentVariable<platform::Ref<FactoryCollider>>*>(made.get()), nullptr);
    EXPECT_NE(
        dynamic_cast<FloatVariable*>(PreconfiguredVariableFactory::Create(platform::TypeOf<float>()).get()),
        nullptr);
}

TEST(PreconfiguredVariableFactory, ATypeHeldAsItselfOrSharedKeepsBothClassesWhateverTheOrder) {
    struct Row {
        int value = 0;
        bool operator==(const Row&) const = default;
    };
    using Rows = std::vector<Row>;
    using SharedRows = std::shared_ptr<Rows>;
    // Both orders are tried because a registry that kept one entry per type would let the later
    // registration replace the earlier one.
    for (bool sharedLast : {true, false}) {
        SCOPED_TRACE(sharedLast ? "shared registered last" : "plain registered last");
        if (sharedLast) {
            PreconfiguredVariableFactory::Register<Rows>();
            PreconfiguredVariableFactory::Register<SharedRows>();
        } else {
            PreconfiguredVariableFactory::Register<SharedRows>();
            PreconfiguredVariableFactory::Register<Rows>();
        }
        // The run-time choice holds the value as itself, and a typed creation keeps its own kind.
        auto made = PreconfiguredVariableFactory::Create(platform::TypeOf<Rows>());
        EXPECT_NE(dynamic_cast<CustomVariable<Rows>*>(made.get()), nullptr);
        // The run-time type is Rows in both typed calls, yet T selects whether the value is held
        // shared or as itself.
        EXPECT_NE((PreconfiguredVariableFactory::Create<SharedRows>(platform::TypeOf<Rows>())), nullptr);
        EXPECT_NE((PreconfiguredVariableFactory::Create<Rows>(platform::TypeOf<Rows>())), nullptr);
    }
}

TEST(PreconfiguredVariableFactory, ATypeOnlyKeysHoldSharedIsCreatedShared) {
    struct Only {};
    // With no plain registration for Only, the untyped Create has just the shared form to offer;
    // for Rows above, the plain form won.
    PreconfiguredVariableFactory::Register<std::shared_ptr<Only>>();
    auto made = PreconfiguredVariableFactory::Create(platform::TypeOf<Only>());
    EXPECT_NE(dynamic_cast<CustomVariable<std::shared_ptr<Only>>*>(made.get()), nullptr);
}

TEST(PreconfiguredVariableFactory, TheClassTextVariableComparesCharacters) {
    auto variable = PreconfiguredVariableFactory::Create<std::string>(platform::TypeOf<std::string>());
    // Stores the first text before the listener is attached, so the count covers the next write
    // alone.
    variable->SetNonTraced("same");
    int changes = 0;
    variable->onVariableChanged().Add(&changes, "c", [&](IVariable<>&) { ++changes; });
    // A separate string object with equal characters, so zero changes means the texts are compared
    // and not their addresses.
    variable->SetValue(std::string("same"));
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace varnel
