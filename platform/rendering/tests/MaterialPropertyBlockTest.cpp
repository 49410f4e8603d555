/*
 * Covers shader property numbers, shader lookup by name and the property block a renderer holds.
 * The tests build on each other's subject: a block value can be addressed by name or by the number
 * of that name, and a renderer hands back the values it was given.
 */
#include <gtest/gtest.h>

#include "platform/objects/SceneObject.h"
#include "platform/rendering/MaterialPropertyBlock.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

TEST(ShaderProperty, ANameKeepsItsNumberAndTwoNamesDiffer) {
    EXPECT_EQ(Shader::PropertyToID("_Lerp"), Shader::PropertyToID("_Lerp"));
    EXPECT_NE(Shader::PropertyToID("_Lerp"), Shader::PropertyToID("_ManualControl"));
    EXPECT_GE(Shader::PropertyToID("_Lerp"), 0);
}

TEST(ShaderLookup, FindsAShaderAssetByItsExactName) {
    auto* lit = DataAsset::Create<Shader>("Lit");
    EXPECT_EQ(Shader::Find("Lit"), lit);
    // The comparison is case-sensitive.
    EXPECT_EQ(Shader::Find("lit"), nullptr);
    EXPECT_EQ(Shader::Find("Unlit"), nullptr);
}

class MaterialPropertyBlockTest : public testing::WorldFixture {};

TEST_F(MaterialPropertyBlockTest, ARendererDrawsWithACopyOfTheLastBlockSet) {
    auto* renderer = SceneObject::Create("Body")->AddComponent<MeshRenderer>();
    EXPECT_FALSE(renderer->HasPropertyBlock());
    MaterialPropertyBlock block;
    EXPECT_FLOAT_EQ(0.0f, block.GetFloat("_Lerp")) << "a property never set reads 0";
    block.SetFloat("_Lerp", 0.25f);
    // Overwrites the 0.25 written by name, which shows that both forms reach the same entry.
    block.SetFloat(Shader::PropertyToID("_Lerp"), 0.5f);
    renderer->SetPropertyBlock(block);
    // Changes the local block after it was handed over; the renderer must still report 0.5.
    block.SetFloat("_Lerp", 0.75f);
    MaterialPropertyBlock read;
    renderer->GetPropertyBlock(read);
    EXPECT_TRUE(renderer->HasPropertyBlock());
    EXPECT_FLOAT_EQ(0.5f, read.GetFloat("_Lerp")) << "the renderer keeps its own copy";
    EXPECT_FALSE(read.HasFloat(Shader::PropertyToID("_ManualControl")));
}

}  // namespace
}  // namespace platform
