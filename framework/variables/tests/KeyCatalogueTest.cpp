/*
 * Checks what the catalogue keys do with text and with variables. The first group turns strings
 * into boxed values and pins down which texts are refused. The second group runs in a test world,
 * where keys create variables, place them on a blackboard and find them again. It also covers when
 * a record variable reports a change and how a transform key searches a hierarchy by name.
 */
#include <gtest/gtest.h>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/detection/DetectionKeys.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/TransformKey.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

template <class K>
K* CatalogueKey(const char* id) {
    // The ID is set inside the creation callback, so the key already has it when Create returns;
    // blackboard lookups in these tests rely on it.
    return platform::DataAsset::Create<K>(id, [id](K& key) { key._id = id; });
}

TEST(ParsingKeyTest, ScalarTexts) {
    auto* b = CatalogueKey<boolCVK>("b");
    // Letter case and surrounding blanks do not matter for a bool, but the words do: "1" is
    // refused in the next test.
    EXPECT_TRUE(b->GetBoxedValueByString("  TrUe ").Unbox<bool>());
    EXPECT_FALSE(b->GetBoxedValueByString("FALSE").Unbox<bool>());
    auto* i = CatalogueKey<intCVK>("i");
    EXPECT_EQ(i->GetBoxedValueByString("-12").Unbox<int>(), -12);
    // Numbers may have blanks around them and one leading plus sign.
    EXPECT_EQ(i->GetBoxedValueByString(" +7 ").Unbox<int>(), 7);
    auto* f = CatalogueKey<floatCVK>("f");
    EXPECT_FLOAT_EQ(f->GetBoxedValueByString("1.5").Unbox<float>(), 1.5f);
    EXPECT_FLOAT_EQ(f->GetBoxedValueByString("-2e3").Unbox<float>(), -2000.0f);
    auto* s = CatalogueKey<stringCVK>("s");
    // A string key trims nothing, so the blanks are part of the value.
    EXPECT_EQ(s->GetBoxedValueByString(" as is ").Unbox<std::string>(), " as is ");
}

TEST(ParsingKeyTest, RefusedTextsFailTheCaller) {
    struct Case {
        // Held through the common base, so keys of different value types fit in one table.
        const CustomVariableKey<>* key;
        const char* text;
    };
    auto* b = CatalogueKey<boolCVK>("b");
    auto* i = CatalogueKey<intCVK>("i");
    auto* f = CatalogueKey<floatCVK>("f");
    auto* li = CatalogueKey<ListintCVK>("li");
    auto* lf = CatalogueKey<ListfloatCVK>("lf");
    // Each text breaks one rule: 99999999999 does not fit a 32-bit int, "1.5" is no whole number,
    // "12abc" has text left over, "1,5" uses a comma as its decimal sign, "+-5" has two signs and
    // "+" has no digits. Floats must be finite, so "nan" and "inf" fail. In number lists an empty
    // part fails, which is why the trailing separator in "1;2;" is refused.
    const Case cases[] = {{b, "1"},   {b, ""},      {i, "1.5"}, {i, ""},      {i, "99999999999"},
                          {f, "x"},   {f, "nan"},   {f, ""},    {li, "1;2;"}, {li, ";1"},
                          {li, ""},   {lf, "1;;2"}, {f, "1,5"}, {i, "12abc"}, {f, "inf"},
                          {i, "+-5"}, {f, "+-1.5"}, {i, "+"}};
    for (const Case& c : cases) {
        EXPECT_THROW(c.key->GetBoxedValueByString(c.text), platform::ArgumentError) << c.text;
    }
}

TEST(ParsingKeyTest, ListTextsKeepEveryPart) {
    EXPECT_EQ(CatalogueKey<ListintCVK>("li")->GetBoxedValueByString("1;2;3").Unbox<std::vector<int>>(),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CatalogueKey<ListfloatCVK>("lf")->GetBoxedValueByString("0.5;2").Unbox<std::vector<float>>(),
              (std::vector<float>{0.5f, 2.0f}));
    auto* ls = CatalogueKey<ListstringCVK>("ls");
    // String lists accept empty parts, unlike number lists. There is always one part more than
    // there are separators: "a;;b" has two separators and gives three parts.
    EXPECT_EQ(ls->GetBoxedValueByString("a;;b").Unbox<std::vector<std::string>>(),
              (std::vector<std::string>{"a", "", "b"}));
    // No separator still means one part, so empty text gives a list holding one empty string and
    // not an empty list.
    EXPECT_EQ(ls->GetBoxedValueByString("").Unbox<std::vector<std::string>>(), std::vector<std::string>{""});
    EXPECT_EQ(ls->GetBoxedValueByString(";").Unbox<std::vector<std::string>>(),
              (std::vector<std::string>{"", ""}));
}

TEST(ParsingKeyTest, OtherKeysParseNothing) {
    // A key type without a parser answers with a missing box instead of throwing, so callers can
    // tell this apart from bad text.
    EXPECT_TRUE(CatalogueKey<Vector3CVK>("v")->GetBoxedValueByString("1").IsMissing());
}

class KeyCatalogueTest : public platform::testing::WorldFixture {};

TEST_F(KeyCatalogueTest, KeysCreateAndFindTheirVariables) {
    auto& board = *platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
    auto* floatKey = CatalogueKey<floatCVK>("speed");
    auto* transformKey = CatalogueKey<TransformCVK>("hand");
    auto* recordKey = CatalogueKey<CollisionEventArgsCVK>("hit");
    auto* listKey = CatalogueKey<ListstringCVK>("names");

    auto* object = platform::SceneObject::Create("Hand");
    board.InsertVariable(*floatKey, floatKey->CreateVariable(2.5f));
    board.InsertVariable(*transformKey, transformKey->CreateVariable(
                                            platform::Ref<platform::Transform>(&object->GetTransform())));
    board.InsertVariable(*recordKey, recordKey->CreateVariable(CollisionEventArgs{}));
    board.InsertVariable(
        *listKey,
        listKey->CreateVariable(listKey->GetBoxedValueByString("a;b").Unbox<std::vector<std::string>>()));

    // ASSERT stops the test here if the lookup fails, before the next line goes through the
    // pointer.
    ASSERT_NE(floatKey->Get(board), nullptr);
    EXPECT_EQ(floatKey->Get(board)->Value(), 2.5f);
    EXPECT_EQ(transformKey->Get(board)->Value().Get(), &object->GetTransform());
    EXPECT_EQ(listKey->Get(board)->Value(), (std::vector<std::string>{"a", "b"}));
    IVariable<CollisionEventArgs>* hit = nullptr;
    EXPECT_TRUE(recordKey->TryGet(board, hit));

    // A destroyed component reads as absent in its variable.
    platform::DestroyImmediate(object);
    // The variable itself stays on the board; only the reference inside it now reads as null.
    EXPECT_EQ(transformKey->Get(board)->Value().Get(), nullptr);

    // This key's variable was never inserted, so the lookup reports false.
    auto* missing = CatalogueKey<Vector3CVK>("missing");
    IVariable<platform::Vector3>* none = nullptr;
    EXPECT_FALSE(missing->TryGet(board, none));
}

TEST_F(KeyCatalogueTest, RecordVariablesChangeOnlyWhenAMemberDiffers) {
    auto* key = CatalogueKey<EnterExitDetectedActorInfoCVK>("entered");
    auto variable = key->CreateVariable(EnterExitDetectedActorInfo{});
    int changes = 0;
    variable->onVariableChanged().Add(this, 1, [&changes](IVariable<>&) { ++changes; });
    // A second default record equals the stored one member by member, so no change is announced.
    variable->SetValue(EnterExitDetectedActorInfo{});
    EXPECT_EQ(changes, 0);
    EnterExitDetectedActorInfo info;
    // One differing member is enough: the next write raises the count from 0 to 1.
    info.DetectionObject = platform::SceneObject::Create("Seen");
    variable->SetValue(info);
    EXPECT_EQ(changes, 1);
}

TEST_F(KeyCatalogueTest, TransformKeyFindsByNameFromTheStartItself) {
    auto* root = platform::SceneObject::Create("Root");
    auto* hand = platform::SceneObject::Create("Hand", &root->GetTransform());
    auto* key = platform::DataAsset::Create<TransformKey>("HandKey");
    key->SetID("Hand");
    EXPECT_EQ(key->TransformName(), "Hand");
    // For this key, SetID changes the name it searches for and leaves _id alone.
    EXPECT_TRUE(key->_id.empty());
    EXPECT_EQ(key->FindInGameObjectHierarchy(*root), &hand->GetTransform());
    key->SetID("Root");
    // The starting object is a candidate too, so searching from Root for "Root" finds Root.
    EXPECT_EQ(key->FindInGameObjectHierarchy(*root), &root->GetTransform());
    key->SetID("Nowhere");
    EXPECT_EQ(key->FindInGameObjectHierarchy(*root), nullptr);
}

}  // namespace
}  // namespace varnel
