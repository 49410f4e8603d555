/*
 * Exercises platform::Boxed, a holder for one value or one reference of varying type, through
 * construction, Unbox, TryUnbox, Is, Equals, copying and moving. The small classes at the top
 * supply the shapes that conversions must handle: an engine object with a subclass, classes that
 * implement an interface beside another base, and plain structs. The table-driven tests loop over
 * named boxes and stream the name into each check, so a failure points to its row. Many
 * expectations rest on one distinction: a missing value has no type, while an empty reference
 * counts as a value and still knows its type.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/core/Boxed.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"

namespace boxedtest {

class Thing : public platform::Object {
  public:
    PLATFORM_TYPE(Thing, platform::Object);
};
// Sits one level below Thing, so the tests can unbox upward to the base and also try the refused
// way down.
class SubThing : public Thing {
  public:
    PLATFORM_TYPE(SubThing, Thing);
};
// Has no operator==, which is why two boxes holding Plain{1} are expected to compare unequal in
// the equality table.
struct Plain {
    int a = 0;
};
class IShape {
  public:
    virtual ~IShape() = default;
    virtual int Sides() const = 0;
};
// IShape is the second base, so a Square* and the IShape* to the same object normally hold
// different addresses.
class Square : public platform::Object, public IShape {
  public:
    PLATFORM_TYPE(Square, platform::Object);
    int Sides() const override { return 4; }
};
struct Tag {
    virtual ~Tag() = default;
    int tag = 0;
};
// A plain implementor whose interface sits behind another base, so a conversion must adjust.
struct PlainShape : Tag, IShape {
    int Sides() const override { return 3; }
};
struct Big {
    std::array<double, 8> values{};
    bool operator==(const Big&) const = default;
};

}  // namespace boxedtest

namespace {

using namespace boxedtest;
using platform::Boxed;
using platform::Ref;
using platform::TypeOf;

TEST(Boxed, MissingValueAndEmptyReferenceDiffer) {
    struct Case {
        const char* name;
        Boxed box;
        bool hasValue;
        bool nullReference;
        platform::Type type;
    };
    // An untyped nullptr gives a missing value, while a null Thing* keeps its static type. The
    // reported type is that of the referent, not of the handle: an empty Ref<Thing> and a null
    // Thing* both report Thing. Zero is an ordinary value, and a string literal is held as
    // std::string.
    const Case cases[] = {
        {"missing", Boxed(), false, false, platform::Type()},
        {"nullptr", Boxed(nullptr), false, false, platform::Type()},
        {"empty Ref", Boxed(Ref<Thing>()), true, true, TypeOf<Thing>()},
        {"null pointer", Boxed(static_cast<Thing*>(nullptr)), true, true, TypeOf<Thing>()},
        {"null shared_ptr", Boxed(std::shared_ptr<Plain>()), true, true, TypeOf<Plain>()},
        {"zero", Boxed(0), true, false, TypeOf<int>()},
        {"text", Boxed("abc"), true, false, TypeOf<std::string>()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.box.HasValue(), c.hasValue) << c.name;
        EXPECT_EQ(c.box.IsNullReference(), c.nullReference) << c.name;
        EXPECT_EQ(c.box.Type(), c.type) << c.name;
    }
}

TEST(Boxed, DestroyedObjectReadsAsEmptyReference) {
    auto thing = std::make_unique<Thing>();
    Boxed box{Ref<Thing>(thing.get())};
    EXPECT_FALSE(box.IsNullReference());
    // The box is not touched here. Its Ref notices the death of the object, so the same box
    // changes from a live reference to an empty one, yet still has a value.
    thing.reset();
    EXPECT_TRUE(box.IsNullReference());
    EXPECT_TRUE(box.HasValue());
}

TEST(Boxed, UnboxExactAndConverted) {
    EXPECT_EQ(Boxed(5).Unbox<int>(), 5);
    EXPECT_EQ(Boxed("abc").Unbox<std::string>(), "abc");
    EXPECT_EQ(Boxed(Big{{1, 2, 3}}).Unbox<Big>().values[2], 3);

    SubThing sub;
    // The braces matter: with parentheses, Ref<SubThing>(&sub) could be read as a parameter named
    // sub, and the line would declare a function.
    Boxed box{Ref<SubThing>(&sub)};
    EXPECT_EQ(box.Unbox<Ref<Thing>>().Get(), &sub);
    EXPECT_EQ(box.Unbox<Thing*>(), &sub);
    EXPECT_TRUE(box.Is<Ref<Thing>>());
    EXPECT_TRUE(box.Is<Ref<SubThing>>());

    Thing plainThing;
    // The static type Thing* says nothing about a subclass, and the object really is a plain
    // Thing, so the downcast is refused with an error instead of a null result.
    EXPECT_FALSE(Boxed(&plainThing).Is<SubThing*>());
    EXPECT_THROW(Boxed(&plainThing).Unbox<SubThing*>(), platform::TypeMismatchError);

    // Absent values become empty references, as a cast of null does.
    EXPECT_EQ(Boxed().Unbox<Ref<Thing>>(), nullptr);
    // An empty reference has no object that could mismatch, so it unboxes even to an unrelated
    // reference type. Is answers false for it all the same, even when asked for its own type.
    EXPECT_EQ(Boxed(Ref<Thing>()).Unbox<std::shared_ptr<Plain>>(), nullptr);
    EXPECT_FALSE(Boxed(Ref<Thing>()).Is<Ref<Thing>>());
}

TEST(Boxed, InterfaceReferencesUnboxLikeOtherReferences) {
    using Shape = platform::InterfaceRef<IShape>;
    Square square;
    PlainShape plain;
    // The compiler's implicit conversion yields the adjusted interface addresses, which the table
    // then expects from Unbox.
    IShape* squareShape = &square;
    IShape* plainShape = &plain;
    struct Case {
        const char* name;
        Boxed box;
        IShape* expected;
    };
    const Case cases[] = {
        {"missing", Boxed(), nullptr},
        {"empty interface reference", Boxed(Shape()), nullptr},
        {"empty Ref", Boxed(Ref<Square>()), nullptr},
        {"engine object", Boxed(Ref<Square>(&square)), squareShape},
        {"engine object pointer", Boxed(&square), squareShape},
        {"plain implementor", Boxed(&plain), plainShape},
        {"interface reference", Boxed(Shape(&plain)), plainShape},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.box.Unbox<Shape>().Get(), c.expected) << c.name;
        // For the empty rows the two calls part ways: Unbox succeeds with a null reference, but Is
        // needs a live object and says false.
        EXPECT_EQ(c.box.Is<Shape>(), c.expected != nullptr) << c.name;
    }

    // Back from the interface to the implementing class.
    EXPECT_EQ(Boxed(Shape(&square)).Unbox<Ref<Square>>().Get(), &square);
    EXPECT_EQ(Boxed(&plain).Unbox<Tag*>(), static_cast<Tag*>(&plain));
    // Equality follows the object, so an interface handle and a Ref to the same Square match
    // despite their different handle types.
    EXPECT_TRUE(Boxed(Shape(&square)) == Boxed(Ref<Square>(&square)));

    Thing thing;
    Tag tag;
    // A live object that does not implement IShape is an error, not a null result. Tag is a base
    // of PlainShape, but this instance is only a Tag.
    for (const Boxed& other : {Boxed(5), Boxed(std::string("x")), Boxed(&thing), Boxed(&tag)}) {
        EXPECT_THROW(other.Unbox<Shape>(), platform::TypeMismatchError) << other.Type().Name();
        EXPECT_FALSE(other.Is<Shape>()) << other.Type().Name();
    }
    try {
        Boxed(Shape()).Unbox<int>();
        ADD_FAILURE() << "no error";
    } catch (const platform::TypeMismatchError& error) {
        EXPECT_STREQ(error.what(), "Cannot unbox a value of type InterfaceRef<IShape> as int");
    }
}

TEST(Boxed, ASharedPointerUnboxesAsOneToABaseSharingTheObject) {
    auto plain = std::make_shared<PlainShape>();
    Boxed box(plain);
    auto shape = box.Unbox<std::shared_ptr<IShape>>();
    EXPECT_EQ(shape.get(), static_cast<IShape*>(plain.get()));
    EXPECT_EQ(box.Unbox<std::shared_ptr<Tag>>().get(), static_cast<Tag*>(plain.get()));
    EXPECT_TRUE(box.Is<std::shared_ptr<IShape>>());
    // The converted pointer owns the object as the held one does.
    box.Reset();
    // With the box reset as well, shape is now the last owner. A converted pointer without its own
    // share would dangle in the call below.
    plain.reset();
    EXPECT_EQ(shape->Sides(), 3);

    // No downcast, no other class, and no ownership to share from a plain handle.
    Square square;
    // Square does implement IShape, but its box holds a plain Ref with no shared ownership to hand
    // on. The Tag row also covers the downcast, since TryUnbox below asks for PlainShape.
    for (const Boxed& other : {Boxed(std::make_shared<Tag>()), Boxed(std::make_shared<Plain>()),
                               Boxed(Ref<Square>(&square)), Boxed(5)}) {
        EXPECT_THROW(other.Unbox<std::shared_ptr<IShape>>(), platform::TypeMismatchError)
            << other.Type().Name();
        EXPECT_FALSE(other.TryUnbox<std::shared_ptr<PlainShape>>().has_value()) << other.Type().Name();
    }
}

TEST(Boxed, WrongUnboxNamesBothTypes) {
    struct Case {
        const char* name;
        Boxed box;
        std::string message;
    };
    const Case cases[] = {
        {"text as int", Boxed(std::string("x")), "Cannot unbox a value of type string as int"},
        {"float as int", Boxed(1.5f), "Cannot unbox a value of type float as int"},
        {"empty reference as int", Boxed(Ref<Thing>()), "Cannot unbox a value of type Ref<Thing> as int"},
    };
    for (const Case& c : cases) {
        // A try block is used because the message is compared too; ADD_FAILURE reports the case
        // where nothing was thrown.
        try {
            c.box.Unbox<int>();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const platform::TypeMismatchError& error) {
            EXPECT_EQ(error.what(), c.message) << c.name;
        }
        EXPECT_EQ(c.box.TryUnbox<int>(), std::nullopt) << c.name;
    }
    try {
        // A missing value has no type to name, so unboxing it as a non-reference type raises
        // NullReferenceError instead of TypeMismatchError.
        Boxed().Unbox<int>();
        ADD_FAILURE() << "missing value: no error";
    } catch (const platform::NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "Cannot unbox a missing value as int");
    }
}

TEST(Boxed, Equality) {
    Thing thing;
    struct Case {
        const char* name;
        Boxed left;
        Boxed right;
        bool equal;
    };
    // Types must match before values count, so 3 and 3L differ. Empty references are equal
    // whatever their types, but a missing value equals only another missing one here.
    const Case cases[] = {
        {"equal ints", Boxed(3), Boxed(3), true},
        {"different ints", Boxed(3), Boxed(4), false},
        {"int and long", Boxed(3), Boxed(3L), false},
        {"texts", Boxed("a"), Boxed(std::string("a")), true},
        {"large values", Boxed(Big{{1}}), Boxed(Big{{1}}), true},
        {"same object, other handles", Boxed(Ref<Thing>(&thing)), Boxed(&thing), true},
        {"empty references", Boxed(Ref<Thing>()), Boxed(std::shared_ptr<Plain>()), true},
        {"missing and missing", Boxed(), Boxed(), true},
        {"missing and empty reference", Boxed(), Boxed(Ref<Thing>()), false},
        {"type without ==", Boxed(Plain{1}), Boxed(Plain{1}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left.Equals(c.right), c.equal) << c.name;
    }
}

TEST(Boxed, CopiesAndMovesKeepTheValue) {
    Boxed text("a long text that does not fit in place at all, really");
    Boxed big(Big{{4}});
    Boxed copy = text;
    Boxed moved = std::move(big);
    EXPECT_EQ(copy.Unbox<std::string>(), text.Unbox<std::string>());
    EXPECT_EQ(moved.Unbox<Big>().values[0], 4);
    EXPECT_FALSE(big.HasValue());  // NOLINT(bugprone-use-after-move): a moved box is missing
    // Assignment replaces the held string with a value of another type, so the old content has to
    // be released and the new one copied in.
    copy = moved;
    EXPECT_EQ(copy.Unbox<Big>().values[0], 4);
    ASSERT_NE(copy.TryGet<Big>(), nullptr);
    // TryGet points into the box's own value. Writing 9 through it must leave moved at 4, which
    // shows that the assignment copied the Big and did not share it.
    copy.TryGet<Big>()->values[0] = 9;
    EXPECT_EQ(moved.Unbox<Big>().values[0], 4);
}

}  // namespace
