/*
 * Checks that VSerialization turns values into JSON text and back without changing their type or
 * silently altering a number. A value is written as an envelope with "$type" and "value", and
 * engine objects go into a separate ObjectList to which the text refers by index, so text and list
 * must be passed to the reader together. Polymorphic pointers and boxes find the type to build
 * through registrations, which the fixture and the tests make before they write or read. Much of
 * the rest feeds in hand-written envelopes and expects a SerializationError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/serialization/VSerialization.h"
#include "framework/foundation/serialization/tests/CommaDecimalLocale.h"
#include "platform/core/StaticReset.h"

namespace varnel {
namespace {

using platform::Boxed;
using platform::Object;
using platform::Ref;
using VSerialization::ObjectList;

// The virtual destructor makes the class polymorphic, which the dynamic_casts in the tests need.
// The owner is an engine object, so it travels through the ObjectList and not as text.
struct TypedShape {
    virtual ~TypedShape() = default;
    Ref<Object> owner;
};
struct TypedCircle : TypedShape {
    float radius = 0;
};
struct TypedSquare : TypedShape {
    int side = 0;
};
// The json library turns a braced list into an object when each inner pair starts with a string,
// as both do here.
void to_json(nlohmann::json& j, const TypedCircle& c) { j = {{"radius", c.radius}, {"owner", c.owner}}; }
void from_json(const nlohmann::json& j, TypedCircle& c) {
    // at throws when the key is missing, so an incomplete text does not quietly leave the default
    // radius.
    j.at("radius").get_to(c.radius);
    j.at("owner").get_to(c.owner);
}
void to_json(nlohmann::json& j, const TypedSquare& s) { j = {{"side", s.side}}; }
void from_json(const nlohmann::json& j, TypedSquare& s) { j.at("side").get_to(s.side); }

// Has working conversions like the other shapes, so when it is refused the cause is its
// registration and not a lack of code to read or write it.
struct Stranger : TypedShape {};
void to_json(nlohmann::json& j, const Stranger&) { j = nlohmann::json::object(); }
void from_json(const nlohmann::json&, Stranger&) {}

// A distinct engine class, needed to show that a Ref<Marker> does not accept a plain Object.
class Marker : public Object {
  public:
    using Object::Object;
};

class VSerializationTest : public ::testing::Test {
  protected:
    // Runs before each test because registrations made in a test do not outlive it. TypedSquare is
    // left out on purpose; the test that needs it registers it, and a later one checks that it is
    // gone.
    void SetUp() override { VSerialization::RegisterDerived<TypedCircle, TypedShape>(); }
};

TEST_F(VSerializationTest, PolymorphicListWithEngineObjectsRoundTrips) {
    Marker a("A"), b("B");
    std::vector<std::shared_ptr<TypedShape>> shapes;
    auto circle = std::make_shared<TypedCircle>();
    circle->radius = 1.5f;
    circle->owner = &b;
    auto again = std::make_shared<TypedCircle>();
    again->owner = &b;
    // Must come before SerializeValue, which refuses a concrete class not registered under the
    // pointer's base.
    VSerialization::RegisterDerived<TypedSquare, TypedShape>();
    auto square = std::make_shared<TypedSquare>();
    square->side = 3;
    shapes = {circle, nullptr, square, again};
    std::vector<Ref<Marker>> markers{&a, nullptr, &b};

    ObjectList objects{&a};  // replaced by what the value refers to
    std::string json;
    VSerialization::SerializeValue(shapes, objects, json);
    // Both circles refer to b, yet it takes one slot: an object is listed once however often it is
    // used. The entry for a, put in beforehand, is gone.
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].AsObject(), &b);
    EXPECT_NE(json.find("1.5"), std::string::npos);

    std::vector<std::shared_ptr<TypedShape>> read;
    VSerialization::DeserializeValue(read, objects, json);
    ASSERT_EQ(read.size(), 4u);
    auto* readCircle = dynamic_cast<TypedCircle*>(read[0].get());
    ASSERT_NE(readCircle, nullptr);
    EXPECT_EQ(readCircle->radius, 1.5f);
    EXPECT_EQ(readCircle->owner.AsObject(), &b);
    EXPECT_EQ(read[1], nullptr);
    ASSERT_NE(dynamic_cast<TypedSquare*>(read[2].get()), nullptr);
    EXPECT_EQ(dynamic_cast<TypedSquare*>(read[2].get())->side, 3);

    ObjectList markerObjects;
    VSerialization::SerializeValue(markers, markerObjects, json);
    // Three references give two objects, since the null one takes no slot and is still read back
    // in its place.
    EXPECT_EQ(markerObjects.size(), 2u);
    std::vector<Ref<Marker>> readMarkers;
    VSerialization::DeserializeValue(readMarkers, markerObjects, json);
    EXPECT_EQ(readMarkers, markers);
}

TEST_F(VSerializationTest, BoxedCollectionsReadBackAsWhatWasWritten) {
    using Table = platform::OrderedMap<std::string, int>;
    using Names = platform::OrderedSet<std::string>;
    // The containers need registering before they can travel in a box. Vector3, float and string
    // are not registered here and work all the same.
    VSerialization::RegisterType<std::vector<int>>();
    VSerialization::RegisterType<Table>();
    VSerialization::RegisterType<Names>();
    const Boxed values[] = {Boxed(std::vector<int>{3, 1, 2}),
                            Boxed(Table{{"z", 1}, {"a", 2}}),
                            Boxed(Names{"q", "b"}),
                            Boxed(platform::Vector3(1, 2, 3)),
                            Boxed(2.5f),
                            Boxed(std::string("text")),
                            Boxed()};
    for (const Boxed& value : values) {
        ObjectList objects;
        std::string json;
        VSerialization::SerializeValue(value, objects, json);
        // Starts as an int that none of the cases holds, so a read that did nothing would fail the
        // comparisons, including the one for the empty box.
        Boxed read(7);
        VSerialization::DeserializeValue(read, objects, json);
        EXPECT_EQ(read.Type(), value.Type()) << json;
        EXPECT_TRUE(read.Equals(value)) << json;
    }
}

TEST_F(VSerializationTest, UnregisteredTypesCannotBeReadBack) {
    // The text names a type nobody registered: a clear error, and the value is left alone.
    const std::string forged = R"({"$type":"Stranger","value":{}})";
    Boxed boxed(5);
    EXPECT_THROW(VSerialization::DeserializeValue(boxed, {}, forged), SerializationError);
    EXPECT_EQ(boxed.Unbox<int>(), 5);

    std::shared_ptr<TypedShape> shape;
    // Two envelopes are nested: the outer one names the pointer type and matches, the inner one
    // names the concrete class and is what gets refused.
    const std::string asShape =
        R"({"$type":"shared_ptr<TypedShape>","value":{"$type":"Stranger","value":{}}})";
    EXPECT_THROW(VSerialization::DeserializeValue(shape, {}, asShape), SerializationError);

    // Registered, but under another base.
    VSerialization::RegisterDerived<Stranger, Stranger>();
    EXPECT_THROW(VSerialization::DeserializeValue(shape, {}, asShape), SerializationError);

    ObjectList objects;
    std::string json;
    std::shared_ptr<TypedShape> stranger = std::make_shared<Stranger>();
    // Writing follows the same rule as reading, so no text is produced that could not be read
    // back. The pointer's static type is TypedShape; the class of the object behind it decides.
    EXPECT_THROW(VSerialization::SerializeValue(stranger, objects, json), SerializationError);
    EXPECT_THROW(VSerialization::SerializeValue(Boxed(std::vector<char>{'x'}), objects, json),
                 SerializationError);
}

TEST_F(VSerializationTest, TextThatDoesNotFitIsAClearError) {
    int value = 4;
    const char* texts[] = {
        "",                                    // no JSON at all
        "{not json",                           // malformed
        "12",                                  // no recorded type
        R"({"$type":"float","value":1.5})",    // another type
        R"({"$type":"int","value":"seven"})",  // wrong JSON for the type
    };
    for (const char* text : texts) {
        EXPECT_THROW(VSerialization::DeserializeValue(value, {}, text), SerializationError) << text;
        EXPECT_EQ(value, 4) << text;
    }
    Ref<Marker> marker;
    Marker m("M");
    // Refers to slot 0 of whatever list is passed along. With an empty list that slot does not
    // exist and the read throws; with a list holding m, the same text gives m.
    const std::string outside =
        R"({"$type":")" + VSerialization::TypeName<Ref<Marker>>() + R"(","value":{"$ref":0}})";
    EXPECT_THROW(VSerialization::DeserializeValue(marker, {}, outside), SerializationError);
    VSerialization::DeserializeValue(marker, ObjectList{&m}, outside);
    EXPECT_EQ(marker.Get(), &m);
    Object plain("P");
    std::string json;
    ObjectList objects;
    VSerialization::SerializeValue(Ref<Marker>(&m), objects, json);
    // Slot 0 exists here but holds an Object that is not a Marker, so the class is checked as well
    // as the index.
    EXPECT_THROW(VSerialization::DeserializeValue(marker, ObjectList{&plain}, json), SerializationError);
    VSerialization::DeserializeValue(marker, objects, json);
    EXPECT_EQ(marker.Get(), &m);
}

// The same value text read through the typed and the boxed path.
template <class T>
void ExpectRefusedBothWays(const std::string& type, const std::string& value) {
    // Both parts are pasted in unescaped, so value must itself be a piece of JSON; a string has to
    // bring its own quotes.
    const std::string text = R"({"$type":")" + type + R"(","value":)" + value + "}";
    T typed{};
    EXPECT_THROW(VSerialization::DeserializeValue(typed, {}, text), SerializationError) << text;
    // The typed read knows T from the caller and compares it with the recorded name; the box has
    // only the name in the text to go by.
    Boxed boxed;
    EXPECT_THROW(VSerialization::DeserializeValue(boxed, {}, text), SerializationError) << text;
}

TEST_F(VSerializationTest, NumbersReadOnlyAsATypeThatHoldsThem) {
    const std::string int32 = VSerialization::TypeName<int32_t>();
    const std::string byte = VSerialization::TypeName<uint8_t>();
    const std::string single = VSerialization::TypeName<float>();
    // A plain conversion would let several of these through changed: 3.7 would become 3, true
    // would become 1, and 4294967296, which is 2 to the power 32, would wrap to 0.
    for (const char* value : {"1e39", "-0.5", "3.7", "true", "4294967296", "\"3\"", "null", "[1]"})
        ExpectRefusedBothWays<int32_t>(int32, value);
    // Cut down to one byte, -9 would read as 247 and 300 as 44.
    for (const char* value : {"-9", "300", "1.5", "true"}) ExpectRefusedBothWays<uint8_t>(byte, value);
    for (const char* value : {"true", "1e39", "-1e39", "\"inf\"", "null"})
        ExpectRefusedBothWays<float>(single, value);
    ExpectRefusedBothWays<platform::Vector2Int>(VSerialization::TypeName<platform::Vector2Int>(),
                                                R"({"x":1e39,"y":0})");
    ExpectRefusedBothWays<bool>(VSerialization::TypeName<bool>(), "1");

    // The error names the value and the type.
    int32_t typed = 0;
    // Caught by hand instead of with EXPECT_THROW because the wording is checked as well.
    try {
        VSerialization::DeserializeValue(typed, {}, R"({"$type":")" + int32 + R"(","value":3.7})");
        FAIL();
    } catch (const SerializationError& error) {
        EXPECT_EQ(std::string(error.what()), "VSerialization: the value 3.7 cannot be read as a " + int32);
    }
    // Whole numbers still read whatever their written form.
    VSerialization::DeserializeValue(typed, {}, R"({"$type":")" + int32 + R"(","value":-2147483648})");
    EXPECT_EQ(typed, INT32_MIN);
    float single_ = 0;
    VSerialization::DeserializeValue(single_, {}, R"({"$type":")" + single + R"(","value":3})");
    EXPECT_EQ(single_, 3.0f);
}

TEST_F(VSerializationTest, NumbersInsideContainersAreCheckedAtEveryDepth) {
    using Nested = std::vector<std::vector<int>>;
    using Table = std::map<std::string, std::vector<uint8_t>>;
    // The last text has the wrong shape and not a bad number: a plain 1 stands where an inner list
    // is expected.
    for (const char* value : {"[[1],[3.7]]", "[[1e20]]", "[[true]]", "[1]"})
        ExpectRefusedBothWays<Nested>(VSerialization::TypeName<Nested>(), value);
    // A std::map with string keys is read from a JSON object, so the list of pairs at the end is
    // refused. OrderedMap works the other way round, as a later test shows.
    for (const char* value : {R"({"k":[300]})", R"({"k":[-1]})", R"({"k":1})", R"([["k",[1]]])"})
        ExpectRefusedBothWays<Table>(VSerialization::TypeName<Table>(), value);
    Nested nested;
    // 2.0 is accepted as an int because nothing is lost, and the empty inner list is kept.
    VSerialization::DeserializeValue(
        nested, {}, R"({"$type":")" + VSerialization::TypeName<Nested>() + R"(","value":[[1,2.0],[]]})");
    EXPECT_EQ(nested, (Nested{{1, 2}, {}}));
}

TEST_F(VSerializationTest, AnOwningPointerReadsOnlyAnOwningPointerToItsClass) {
    using List = std::vector<int>;
    const std::string shared = VSerialization::TypeName<std::shared_ptr<List>>();
    const std::string unique = VSerialization::TypeName<std::unique_ptr<List>>();
    // The first three texts hold a fitting list under a type that is not a pointer to List; the
    // others name the right type but contain an element that is no int.
    const std::pair<std::string, const char*> refused[] = {
        {"float", "[1,2]"},
        {VSerialization::TypeName<List>(), "[1,2]"},
        {VSerialization::TypeName<std::shared_ptr<std::vector<float>>>(), "[1,2]"},
        {shared, "[1e20]"},
        {shared, "[3.7]"},
        {shared, "[4294967296]"},
        {shared, "[true]"},
    };
    for (const auto& [type, value] : refused) {
        const std::string text = R"({"$type":")" + type + R"(","value":)" + value + "}";
        // Made anew for each text, so the check for 9 shows that this very read left the old
        // object alone, even though the failure lay inside the list.
        auto read = std::make_shared<List>(List{9});
        EXPECT_THROW(VSerialization::DeserializeValue(read, {}, text), SerializationError) << text;
        EXPECT_EQ(*read, List{9}) << text;
    }
    // Either owning pointer's text holds the same value.
    std::shared_ptr<List> asShared;
    VSerialization::DeserializeValue(asShared, {}, R"({"$type":")" + unique + R"(","value":[1,2.0]})");
    EXPECT_EQ(*asShared, (List{1, 2}));
    std::unique_ptr<List> asUnique;
    VSerialization::DeserializeValue(asUnique, {}, R"({"$type":")" + shared + R"(","value":[3]})");
    EXPECT_EQ(*asUnique, List{3});

    // Behind a polymorphic class the recorded concrete class decides; the text must still be a pointer.
    auto circle = std::make_shared<TypedCircle>();
    circle->radius = 2;
    ObjectList objects;
    std::string json;
    VSerialization::SerializeValue(std::shared_ptr<TypedShape>(circle), objects, json);
    // Written from a shared_ptr and read into a unique_ptr: the kind of ownership may differ as
    // long as the class pointed to is the same.
    std::unique_ptr<TypedShape> shape;
    VSerialization::DeserializeValue(shape, objects, json);
    ASSERT_NE(dynamic_cast<TypedCircle*>(shape.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TypedCircle*>(shape.get())->radius, 2.0f);
    // The inner envelope is a complete, registered circle, so only the outer "float" can cause the
    // refusal.
    const std::string asFloat = R"({"$type":"float","value":{"$type":")" +
                                VSerialization::TypeName<TypedCircle>() +
                                R"(","value":{"radius":1,"owner":null}}})";
    EXPECT_THROW(VSerialization::DeserializeValue(shape, objects, asFloat), SerializationError);
}

TEST_F(VSerializationTest, FloatsThatJsonCannotHoldReadBack) {
    const float inf = std::numeric_limits<float>::infinity();
    // JSON has no infinity or NaN, and a null is refused when a float is read, so these values
    // need a written form of their own. The decay_t drops const and the reference from the
    // parameter's type, so that read can be filled.
    auto roundTrip = [](const auto& value) {
        ObjectList objects;
        std::string json;
        VSerialization::SerializeValue(value, objects, json);
        std::decay_t<decltype(value)> read{};
        VSerialization::DeserializeValue(read, objects, json);
        return read;
    };
    EXPECT_EQ(roundTrip(inf), inf);
    EXPECT_EQ(roundTrip(-std::numeric_limits<double>::infinity()), -std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, so EXPECT_EQ could not be used here.
    EXPECT_TRUE(std::isnan(roundTrip(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(roundTrip(std::vector<float>{1.5f, -inf}), (std::vector<float>{1.5f, -inf}));
    const platform::Vector3 vector = roundTrip(platform::Vector3(inf, 0, -inf));
    EXPECT_EQ(vector.x, inf);
    EXPECT_EQ(vector.z, -inf);
    const Boxed boxed = roundTrip(Boxed(inf));
    EXPECT_EQ(boxed.Unbox<float>(), inf);
}

TEST_F(VSerializationTest, DictionariesAndSetsReadOnlyFromTheirOwnForm) {
    using Table = platform::OrderedMap<int, std::string>;
    using Names = platform::OrderedSet<std::string>;
    const std::string table = VSerialization::TypeName<Table>();
    const std::string names = VSerialization::TypeName<Names>();
    // In turn: no list, an object, key 2 given twice, a pair without its value, a single pair not
    // wrapped in a list, and a string where the int key belongs.
    for (const char* value :
         {"null", R"({"a":[2,"x"]})", R"([[2,"a"],[2,"b"]])", R"([[2]])", R"([2,"a"])", R"([["2","a"]])"}) {
        const std::string text = R"({"$type":")" + table + R"(","value":)" + value + "}";
        // Filled beforehand to show that a refused text neither clears nor partly fills the
        // dictionary.
        Table read{{1, "kept"}};
        EXPECT_THROW(VSerialization::DeserializeValue(read, {}, text), SerializationError) << text;
        EXPECT_EQ(read.Get(1), "kept");
    }
    // A repeated element is an error and is not merged, even though a set could hold it once.
    for (const char* value : {"null", R"({"a":"x"})", R"(["a","a"])", "[1]"}) {
        const std::string text = R"({"$type":")" + names + R"(","value":)" + value + "}";
        Names read;
        EXPECT_THROW(VSerialization::DeserializeValue(read, {}, text), SerializationError) << text;
    }
}

// A pointer read back copies into the object a held pointer points to only when both point to an
// object of exactly the registered pointer's class; anything else changes nothing.
TEST_F(VSerializationTest, AReadPointerIsAssignedOnlyIntoAHeldObjectOfItsExactClass) {
    using Numbers = std::shared_ptr<std::vector<int>>;
    using Shapes = std::shared_ptr<TypedShape>;
    VSerialization::RegisterType<Numbers>();
    VSerialization::RegisterType<Shapes>();
    // Only the pointer is const, not the vector. The boxes in the cases share this vector, which
    // is how a change made through a box shows up in *held.
    const Numbers held = std::make_shared<std::vector<int>>(std::vector<int>{1});
    const auto circle = std::make_shared<TypedCircle>();
    circle->radius = 2;
    struct Case {
        const char* name;
        Boxed held, read;
        bool assigned;
    };
    // The last case has circles on both sides, but the registered pointer's class is TypedShape.
    // Assigning through that base would copy just the owner and leave the radius behind, so
    // nothing is assigned.
    const Case cases[] = {
        {"the same class", Boxed(held), Boxed(std::make_shared<std::vector<int>>(std::vector<int>{4, 5})),
         true},
        {"nothing read", Boxed(held), Boxed(Numbers()), false},
        {"nothing held", Boxed(Numbers()), Boxed(std::make_shared<std::vector<int>>()), false},
        {"another type read", Boxed(held), Boxed(7), false},
        {"no pointer", Boxed(3), Boxed(4), false},
        {"a derived class behind the pointer", Boxed(Shapes(circle)),
         Boxed(Shapes(std::make_shared<TypedCircle>())), false},
    };
    for (const Case& c : cases) {
        // The vector is put back to {1} in each round, because the first case overwrites it with
        // {4, 5}.
        SCOPED_TRACE(c.name);
        *held = {1};
        EXPECT_EQ(VSerialization::AssignShared(c.held, c.read), c.assigned);
        EXPECT_EQ(*held, (c.assigned ? std::vector<int>{4, 5} : std::vector<int>{1}));
        EXPECT_EQ(circle->radius, 2);
    }
}

// The error a text gives when read as a T.
template <class T>
std::string DeserializeErrorOf(const std::string& text) {
    T value{};
    try {
        VSerialization::DeserializeValue(value, {}, text);
    } catch (const SerializationError& error) {
        return error.what();
    }
    // Returned when nothing was thrown; it matches none of the expected messages, so a text that
    // was accepted by mistake fails the comparison.
    return "read";
}

// A text nested past the bound is refused before it is built, and an error quotes at most 80
// characters of what it could not read, however deep or wide that is.
TEST_F(VSerializationTest, DeepTextsAreRefusedAndErrorsQuoteABoundedPrefix) {
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string tooDeep = "VSerialization: the JSON is nested deeper than 256 levels";
    // Far deeper than the bound, so a reader that recursed into the text before checking its depth
    // could exhaust the stack.
    const std::string deep = R"({"$type":"int","value":)" + nested(100000) + "}";
    std::string wide = "[0";
    for (int i = 1; i < 100000; ++i) wide += ",0";
    wide += "]";
    const std::string name(1000, 'n');
    // Adds up to the limit of 80: the opening quote, 76 letters and three dots.
    const std::string quotedName = "\"" + std::string(76, 'n') + "...";
    const std::string names = VSerialization::TypeName<platform::OrderedSet<std::string>>();
    const std::string marker = VSerialization::TypeName<Ref<Marker>>();
    EXPECT_EQ(DeserializeErrorOf<Boxed>(deep), tooDeep);
    EXPECT_EQ(DeserializeErrorOf<int32_t>(deep), tooDeep);
    // The envelope itself is one level, so 255 brackets inside it reach exactly 256 and are still
    // parsed. The text then fails only because a list is not an int.
    EXPECT_EQ(DeserializeErrorOf<Boxed>(R"({"$type":"int","value":)" + nested(255) + "}"),
              "VSerialization: the value " + std::string(77, '[') + "... cannot be read as a int");
    EXPECT_EQ(DeserializeErrorOf<Boxed>(R"({"$type":"int","value":)" + nested(256) + "}"), tooDeep)
        << "one level past the bound";
    // A hundred thousand elements but a single level: the depth bound does not apply, and the
    // quoted prefix keeps the message short.
    EXPECT_EQ(DeserializeErrorOf<int32_t>(wide),
              "VSerialization: the text does not hold a typed value: " + wide.substr(0, 77) + "...");
    EXPECT_EQ(DeserializeErrorOf<platform::OrderedSet<std::string>>(
                  R"({"$type":")" + names + R"(","value":[")" + name + R"(",")" + name + R"("]})"),
              "VSerialization: the set holds " + quotedName + " twice");
    using Table = platform::OrderedMap<std::string, int>;
    EXPECT_EQ(DeserializeErrorOf<Table>(R"({"$type":")" + VSerialization::TypeName<Table>() +
                                        R"(","value":[[")" + name + R"(",1],[")" + name + R"(",2]]})"),
              "VSerialization: the dictionary holds the key " + quotedName + " twice");
    // The quote begins with {"$ref": which takes 8 characters, so 69 of the name's text and three
    // dots fill up the 80.
    EXPECT_EQ(DeserializeErrorOf<Ref<Marker>>(R"({"$type":")" + marker + R"(","value":{"$ref":")" + name +
                                              R"("}})"),
              "VSerialization: an engine-object reference is malformed: {\"$ref\":" +
                  quotedName.substr(0, 77 - 8) + "...");
}

// A value whose text would nest past the bound is not written: its reader would refuse it.
TEST_F(VSerializationTest, AValueNestedPastTheBoundIsNotWritten) {
    VSerialization::RegisterType<std::vector<Boxed>>();
    // Each box is an envelope holding a list: two levels.
    const auto boxes = [](int count) {
        Boxed value(3);
        for (int i = 0; i < count; ++i) value = Boxed(std::vector<Boxed>{value});
        return value;
    };
    ObjectList objects;
    std::string json;
    // 127 boxes make 254 levels and the envelope of the innermost 3 adds one, giving 255. One more
    // box makes 257, which is past 256.
    VSerialization::SerializeValue(boxes(127), objects, json);
    Boxed read;
    VSerialization::DeserializeValue(read, objects, json);
    std::string again;
    VSerialization::SerializeValue(read, objects, again);
    // Compares the texts, which covers the types and values at every level in one step.
    EXPECT_EQ(again, json);

    // Set beforehand to show that a refused write leaves the caller's text as it was.
    json = "kept";
    try {
        VSerialization::SerializeValue(boxes(128), objects, json);
        ADD_FAILURE() << "written";
    } catch (const SerializationError& error) {
        EXPECT_EQ(std::string(error.what()), "VSerialization: the JSON is nested deeper than 256 levels");
    }
    EXPECT_EQ(json, "kept");
}

TEST_F(VSerializationTest, NumberTextIsInvariantUnderADecimalCommaLocale) {
    testing::CommaDecimalLocale comma;
    const std::vector<float> values{1.5f, -0.25f, 1234567.0f};
    ObjectList objects;
    std::string json;
    VSerialization::SerializeValue(values, objects, json);
    // A decimal comma would also break the list itself, since 1,5 reads as two elements. Whole
    // floats keep their ".0".
    EXPECT_NE(json.find("[1.5,-0.25,1234567.0]"), std::string::npos) << json;
    std::vector<float> read;
    VSerialization::DeserializeValue(read, objects, json);
    EXPECT_EQ(read, values);

    Boxed boxed;
    VSerialization::DeserializeValue(boxed, {}, R"({"$type":"double","value":2.75})");
    EXPECT_EQ(boxed.Unbox<double>(), 2.75);
    if (!comma.HasCLocale())
        GTEST_SKIP() << "no decimal-comma C locale installed; only the C++ one was tried";
}

TEST_F(VSerializationTest, RegistrationsOfATestEndWithIt) {
    EXPECT_NE(VSerialization::detail::DerivedTypes<TypedShape>().FindByName(
                  VSerialization::TypeName<TypedCircle>()),
              nullptr);
    // TypedSquare is registered by the first test of this fixture. When that has run earlier in
    // the same process, finding nothing here shows that its registration was undone.
    EXPECT_EQ(VSerialization::detail::DerivedTypes<TypedShape>().FindByName(
                  VSerialization::TypeName<TypedSquare>()),
              nullptr);
    EXPECT_NE(VSerialization::detail::FindRootTypeByName("int"), nullptr);
}

TEST_F(VSerializationTest, ATestRegisteringABuiltInAgainLeavesItToTheProgram) {
    VSerialization::RegisterType<float>();
    // Runs the reset by hand, so the state after it can be examined inside this test. Registering
    // float again must not turn the built-in entry into one that belongs to the test, or the
    // lookup below would return null.
    platform::StaticReset::ResetAll();
    ASSERT_NE(VSerialization::detail::FindRootTypeByName("float"), nullptr);
    ObjectList objects;
    std::string json;
    VSerialization::SerializeValue(Boxed(2.5f), objects, json);
    Boxed read;
    VSerialization::DeserializeValue(read, objects, json);
    EXPECT_TRUE(read.Equals(Boxed(2.5f))) << json;
}

}  // namespace
}  // namespace varnel
