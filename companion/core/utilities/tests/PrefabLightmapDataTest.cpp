#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/core/utilities/PrefabLightmapData.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/RenderSettings.h"
#include "platform/rendering/Shader.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

using platform::LightmapsMode;
using platform::Texture2D;

class PrefabLightmapDataTest : public platform::testing::WorldFixture {
  protected:
    Texture2D* Texture(std::string name) { return platform::DataAsset::Create<Texture2D>(std::move(name)); }
    platform::LightmapSettingsData& Lightmaps() { return platform::LightmapSettings::Current(); }

    // An inactive template-like object with one renderer baked into its own lightmap 1 of two.
    platform::SceneObject* Baked(std::vector<platform::Ref<Texture2D>> lightmaps,
                                 std::vector<platform::Ref<Texture2D>> dirs = {}) {
        platform::SceneObject* root = platform::SceneObject::Create("Baked");
        root->SetActive(false);
        renderer = platform::SceneObject::Create("Mesh", &root->GetTransform())
                       ->AddComponent<platform::MeshRenderer>();
        light = platform::SceneObject::Create("Lamp", &root->GetTransform())->AddComponent<platform::Light>();
        data = root->AddComponent<PrefabLightmapData>();
        data->m_Lightmaps = std::move(lightmaps);
        data->m_LightmapsDir = std::move(dirs);
        data->m_RendererInfo = {{renderer, 1, {0.5f, 0.5f, 0.25f, 0.0f}}};
        data->m_LightInfo = {{light, 2, 1}};
        return root;
    }

    platform::MeshRenderer* renderer = nullptr;
    platform::Light* light = nullptr;
    PrefabLightmapData* data = nullptr;
};

TEST_F(PrefabLightmapDataTest, WakingAppendsItsLightmapsAndPointsItsRenderersAtThem) {
    Texture2D* scene = Texture("Scene");
    Lightmaps().lightmaps = {{scene, nullptr, nullptr}};
    Texture2D* a = Texture("A");
    Texture2D* b = Texture("B");
    Texture2D* aDir = Texture("ADir");
    Texture2D* bDir = Texture("BDir");
    Baked({a, b}, {aDir, bDir})->SetActive(true);
    ASSERT_EQ(Lightmaps().lightmaps.size(), 3u);
    EXPECT_EQ(Lightmaps().lightmaps[1].lightmapColor, a);
    EXPECT_EQ(Lightmaps().lightmaps[2].lightmapColor, b);
    EXPECT_EQ(Lightmaps().lightmaps[2].lightmapDir, bDir);
    EXPECT_EQ(Lightmaps().lightmaps[2].shadowMask, nullptr) << "no shadow mask for each lightmap";
    EXPECT_EQ(Lightmaps().lightmapsMode, LightmapsMode::CombinedDirectional);
    EXPECT_EQ(renderer->lightmapIndex, 2);
    EXPECT_EQ(renderer->lightmapScaleOffset, (platform::Vector4{0.5f, 0.5f, 0.25f, 0.0f}));
    EXPECT_TRUE(light->bakingOutput.isBaked);
    EXPECT_EQ(light->bakingOutput.lightmapBakeType, 2);
    EXPECT_EQ(light->bakingOutput.mixedLightingMode, 1);
    EXPECT_EQ(light->bakingOutput.occlusionMaskChannel, 0);
    EXPECT_EQ(light->bakingOutput.probeOcclusionLightIndex, 0);
}

TEST_F(PrefabLightmapDataTest, ASecondInstanceFindsTheFirstOnesLightmaps) {
    Texture2D* a = Texture("A");
    Texture2D* b = Texture("B");
    platform::SceneObject* first = Baked({a, b});
    first->SetActive(true);
    platform::SceneObject* second = platform::Instantiate(first);
    EXPECT_EQ(Lightmaps().lightmaps.size(), 2u);
    EXPECT_EQ(second->GetComponentInChildren<platform::MeshRenderer>()->lightmapIndex, 1);
    EXPECT_EQ(Lightmaps().lightmapsMode, LightmapsMode::NonDirectional) << "no directional lightmaps";
}

TEST_F(PrefabLightmapDataTest, EachSceneLoadMergesAgainWhileEnabled) {
    platform::SceneManager::Register("Next", [](platform::Scene&) {});
    Texture2D* a = Texture("A");
    Texture2D* b = Texture("B");
    Baked({a, b})->SetActive(true);
    Lightmaps().lightmaps.clear();
    platform::SceneManager::Current().LoadScene("Next", platform::LoadSceneMode::Additive);
    EXPECT_EQ(Lightmaps().lightmaps.size(), 2u) << "merged into the emptied list";
    data->SetEnabled(false);
    Lightmaps().lightmaps.clear();
    platform::SceneManager::Current().LoadScene("Next", platform::LoadSceneMode::Additive);
    EXPECT_TRUE(Lightmaps().lightmaps.empty());
}

TEST_F(PrefabLightmapDataTest, EmptyRecordsChangeNothingAndShortDirectionalListsGoNonDirectional) {
    Texture2D* a = Texture("A");
    Texture2D* b = Texture("B");
    platform::SceneObject* object = Baked({a, b}, {Texture("ADir")});
    data->m_RendererInfo.clear();
    Lightmaps().lightmapsMode = LightmapsMode::CombinedDirectional;
    object->SetActive(true);
    EXPECT_TRUE(Lightmaps().lightmaps.empty());
    EXPECT_EQ(Lightmaps().lightmapsMode, LightmapsMode::CombinedDirectional);

    Baked({a, b}, {Texture("ADir")})->SetActive(true);
    ASSERT_EQ(Lightmaps().lightmaps.size(), 2u);
    EXPECT_EQ(Lightmaps().lightmaps[0].lightmapDir, nullptr);
    EXPECT_EQ(Lightmaps().lightmapsMode, LightmapsMode::NonDirectional);
}

TEST_F(PrefabLightmapDataTest, NoLightmapsAtAllGoCombinedDirectionalAndLeaveTheList) {
    Texture2D* scene = Texture("Scene");
    Lightmaps().lightmaps = {{scene, nullptr, nullptr}};
    platform::SceneObject* object = Baked({});
    data->m_RendererInfo[0].lightmapIndex = 0;
    object->SetActive(true);
    EXPECT_EQ(Lightmaps().lightmaps.size(), 1u);
    EXPECT_EQ(Lightmaps().lightmapsMode, LightmapsMode::CombinedDirectional);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{std::string(PrefabLightmapData::kIndexOutOfRangeError) + "0"}));
    EXPECT_EQ(renderer->lightmapIndex, -1) << "a record outside the lightmaps is skipped";
}

TEST_F(PrefabLightmapDataTest, MaterialsAreReboundToTheShaderFoundByTheirShadersName) {
    auto* first = platform::DataAsset::Create<platform::Shader>("Lit");
    auto* second = platform::DataAsset::Create<platform::Shader>("Lit");
    auto* rebound = platform::DataAsset::Create<platform::Material>("Rebound");
    auto* plain = platform::DataAsset::Create<platform::Material>("Plain");
    rebound->shader = second;
    platform::SceneObject* object = Baked({Texture("A"), Texture("B")});
    renderer->materials = {rebound, nullptr, plain};
    object->SetActive(true);
    EXPECT_EQ(rebound->shader, first);
    EXPECT_EQ(plain->shader, nullptr);
}

}  // namespace
}  // namespace tavik
