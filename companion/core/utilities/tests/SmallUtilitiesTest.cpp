/*
 * Checks the frame-rate limiter, the lighting asset, the uniform scaler and the inverted-mask
 * images through their public results. Scene components are created and configured first, and Step
 * then lets them act, so a value read before Step still shows the old state. The mask tests need
 * no Step, because asking an image for its rendering material is what makes the copy. They follow
 * ownership by counting the assets in the store.
 */
#include <gtest/gtest.h>

#include "companion/core/utilities/FPSLimiter.h"
#include "companion/core/utilities/SetLightingAsset.h"
#include "companion/core/utilities/UIInvertMasker.h"
#include "companion/core/utilities/UniformScaled.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Screen.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

using platform::Vector3;

class SmallUtilitiesTest : public platform::testing::WorldFixture {};

TEST_F(SmallUtilitiesTest, TheLimiterAsksForSixtyWhateverItsLimit) {
    // Limit is set to 30 so that the 60 read after the step can't have come from it.
    platform::SceneObject::Create("Limiter")->AddComponent<FPSLimiter>()->Limit = 30;
    EXPECT_EQ(platform::Screen::TargetFrameRate(), -1) << "applied at start";
    Step();
    EXPECT_EQ(platform::Screen::TargetFrameRate(), 60);
}

TEST_F(SmallUtilitiesTest, TheLightingAssetHidesItsGradientInColourMode) {
    // Mode is left untouched for the first check, so it also pins the default mode as one that
    // hides the gradient.
    auto* asset = platform::DataAsset::Create<SetLightingAsset>("Lighting");
    EXPECT_EQ(asset->LightAssetPath, "Assets/_Project/Scenes/Lighting Settings.lighting");
    EXPECT_TRUE(asset->ShouldHideColor());
    asset->Mode = AmbientLightType::Gradient;
    EXPECT_FALSE(asset->ShouldHideColor());
}

TEST_F(SmallUtilitiesTest, UniformScalingEvensTheChosenAxes) {
    struct Case {
        V3AxisCombination axis;
        MinMaxValueType type;
        Vector3 scale;
    };
    // Each object starts at world scale {1, 3, 2}: local {1, 1, 2} under a parent of {1, 3, 1}. XZ
    // with Max takes max(1, 2) = 2 for both axes and leaves y at 3; YZ with Max takes 3. The cast
    // value 9 names no listed combination and must leave the scale alone.
    const Case cases[] = {
        {V3AxisCombination::XZ, MinMaxValueType::Max, {2, 3, 2}},
        {V3AxisCombination::XYZ, MinMaxValueType::Min, {1, 1, 1}},
        {V3AxisCombination::XY, MinMaxValueType::Min, {1, 1, 2}},
        {V3AxisCombination::YZ, MinMaxValueType::Max, {1, 3, 3}},
        {static_cast<V3AxisCombination>(9), MinMaxValueType::Max, {1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        platform::SceneObject* parent = platform::SceneObject::Create("Parent");
        parent->GetTransform().SetLocalScale({1, 3, 1});
        platform::SceneObject* object = platform::SceneObject::Create("Scaled", &parent->GetTransform());
        object->GetTransform().SetLocalScale({1, 1, 2});
        auto* scaled = object->AddComponent<UniformScaled>();
        scaled->Axis = c.axis;
        scaled->ScaleType = c.type;
        Step();
        // The world scale is compared, not the local one, because the parent's factor of 3 on y
        // takes part in the choice.
        EXPECT_EQ(object->GetTransform().LossyScale(), c.scale);
    }
}

TEST_F(SmallUtilitiesTest, InvertedMasksDrawWithOneStencilCopyPerSourceMaterial) {
    platform::SceneObject* canvas = platform::SceneObject::Create("Canvas");
    auto* masker =
        platform::SceneObject::Create("Masker", &canvas->GetTransform())->AddComponent<UIInvertMasker>();
    auto* masked =
        platform::SceneObject::Create("Masked", &canvas->GetTransform())->AddComponent<UIInvertMasked>();
    auto* source = platform::DataAsset::Create<platform::Material>("Tint");
    source->SetFloat("_Glow", 0.5f);
    masker->material = source;

    platform::Material* writes = masker->MaterialForRendering();
    ASSERT_NE(writes, source);
    EXPECT_EQ(masker->MaterialForRendering(), writes) << "asked again, the same copy";
    EXPECT_FLOAT_EQ(writes->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(source->GetInt("_Stencil"), 0) << "the source stays as it was";
    struct Expected {
        const char* name;
        int masker;
        int masked;
    };
    // No material was assigned to this image, so its copy comes from the default UI material.
    platform::Material* reads = masked->MaterialForRendering();
    for (const Expected& e :
         {Expected{"_StencilComp", 8, 3}, Expected{"_Stencil", 1, 2}, Expected{"_StencilOp", 2, 0},
          Expected{"_StencilWriteMask", 255, 0}, Expected{"_StencilReadMask", 255, 1},
          Expected{"_ColorMask", 0, 15}, Expected{"_UseUIAlphaClip", 1, 0}}) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(writes->GetInt(e.name), e.masker);
        EXPECT_EQ(reads->GetInt(e.name), e.masked);
    }
    EXPECT_NE(reads, platform::Image::DefaultMaterial()) << "the default UI material is copied too";
    // The masked copy holds 3 here, so an 8 in the default material shows that only the copy was
    // written.
    EXPECT_EQ(platform::Image::DefaultMaterial()->GetInt("_StencilComp"), 8);

    // Counted while both sources' copies exist, the masker's and the masked image's, and before
    // the second source is created.
    const size_t assets = platform::AssetStore::Instance().Count();
    // The Ref turns false once its material is destroyed; the raw pointer could not tell.
    const platform::Ref<platform::Material> old = writes;
    masker->material = platform::DataAsset::Create<platform::Material>("Other");
    platform::Material* fresh = masker->MaterialForRendering();
    EXPECT_FALSE(old) << "the old copy goes with its source";
    // Told apart by what they hold: the freed copy's address may well be handed out again.
    EXPECT_EQ(fresh->Name(), "Other(Clone)");
    EXPECT_FLOAT_EQ(fresh->GetFloat("_Glow"), 0.0f);
    EXPECT_EQ(fresh->GetInt("_Stencil"), 1);
    // The new source adds one, the old copy's release takes one and the new copy adds one, which
    // makes assets + 1.
    EXPECT_EQ(platform::AssetStore::Instance().Count(), assets + 1) << "one copy for the new source";
    platform::DestroyImmediate(canvas);
    // Destroying the canvas takes both children and their two copies: assets + 1 - 2 = assets - 1.
    // The two source materials stay.
    EXPECT_EQ(platform::AssetStore::Instance().Count(), assets - 1) << "each image frees its copy";
}

TEST_F(SmallUtilitiesTest, ACopiedMaskMakesItsOwnMaterial) {
    auto* masker = platform::SceneObject::Create("Masker")->AddComponent<UIInvertMasker>();
    // Asked for before cloning, so that the original already holds a material which the clone must
    // not take over.
    platform::Material* own = masker->MaterialForRendering();
    auto* copy = platform::Instantiate(masker);
    EXPECT_NE(copy->MaterialForRendering(), own);
    EXPECT_EQ(masker->MaterialForRendering(), own);
}

}  // namespace
}  // namespace tavik
