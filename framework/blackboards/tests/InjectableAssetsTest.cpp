#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/EditorObjectContainer.h"
#include "framework/blackboards/IVariableBlackboardSource.h"
#include "framework/blackboards/InheritedScriptableVariableBlackboard.h"
#include "framework/blackboards/InjectableAssets.h"
#include "platform/core/Errors.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

class CountedInjection : public InjectableSerializedScriptableObject {
  public:
    int injections = 0;

  protected:
    void OnInjected() override { ++injections; }
};

// Takes back what is returned to it.
class Provider : public platform::DataAsset, public IInstanceSOProvider {
  public:
    bool IsRemoved() const override { return false; }
    ProvidedInjectableScriptableObject<>* Get(ProvidedInjectableScriptableObject<>& asset) override {
        return &asset;
    }
    void Return(ProvidedInjectableScriptableObject<>& cloned) override { returned.push_back(&cloned); }
    void Remove() override {}
    std::vector<ProvidedInjectableScriptableObject<>*> returned;
};
class Token : public ProvidedInjectableScriptableObject<Token> {};
class Impostor : public ProvidedInjectableScriptableObject<Token> {};

class NamedKey : public KeyProviderAsset<std::string> {
  public:
    std::string Key() const override { return key; }
    std::string key;
};
class NamedConfig : public CD_KeyPropertyConfig<std::string, NamedKey, int> {};

class InjectableAssetsTest : public platform::testing::WorldFixture {};

TEST_F(InjectableAssetsTest, InjectionRunsOnceAndProvidedAssetsGoBackToTheirProvider) {
    auto* asset = platform::DataAsset::Create<CountedInjection>("Injected");
    asset->CheckoutInjection();
    asset->CheckoutInjection();
    EXPECT_TRUE(asset->IsInjected());
    EXPECT_EQ(asset->injections, 1);

    auto* provider = platform::DataAsset::Create<Provider>("Provider");
    auto* original = platform::DataAsset::Create<Token>("Original");
    auto* clone = platform::DataAsset::Create<Token>("Clone");
    EXPECT_THROW(clone->Return(), platform::NullReferenceError);
    clone->CheckoutClone(provider, original);
    EXPECT_TRUE(clone->IsInstance());
    EXPECT_EQ(clone->Original(), original);
    clone->Return();
    EXPECT_EQ(provider->returned, (std::vector<ProvidedInjectableScriptableObject<>*>{clone}));

    auto* impostor = platform::DataAsset::Create<Impostor>("Impostor");
    impostor->CheckoutClone(provider, original);
    EXPECT_THROW(impostor->Return(), platform::TypeMismatchError);
}

TEST_F(InjectableAssetsTest, AKeyPropertyConfigIsReadByKeyAndRefusesARepeatedKey) {
    auto key = [](const std::string& text) {
        return platform::DataAsset::Create<NamedKey>(text, [&](NamedKey& k) { k.key = text; });
    };
    auto* config = platform::DataAsset::Create<NamedConfig>("Config");
    config->_config.Add(key("b"), 2);
    config->_config.Add(key("a"), 1);
    const auto properties = config->GetPropertyDictionary();
    ASSERT_EQ(properties.Count(), 2u);
    EXPECT_EQ(properties.begin()->first, "b") << "in the configuration's order";
    EXPECT_EQ(*properties.Find("a"), 1);
    config->_config.Add(key("a"), 3);
    EXPECT_THROW(config->GetPropertyDictionary(), platform::DuplicateKeyError);
}

TEST_F(InjectableAssetsTest, TheEditorContainerKeepsOneEntryPerKeyAndNamesTypeMismatches) {
    SceneObject* object = SceneObject::Create("Template");
    object->SetActive(false);
    auto* container = object->AddComponent<EditorObjectContainer>();
    auto* box = object->AddComponent<platform::BoxCollider>();
    SceneObject* hips = SceneObject::Create("Hips");

    container->SetValue("HumanoidBodyTransform", *object);
    container->SetValueUser("HumanoidBodyTransform", hips->GetTransform());
    ASSERT_EQ(container->Values.size(), 1u);
    EXPECT_EQ(container->GetValue<platform::Transform>("HumanoidBodyTransform"), &hips->GetTransform());
    EXPECT_TRUE(log.Errors().empty());

    container->SetValue("Hit", *box);
    EXPECT_EQ(container->GetValue<platform::Collider>("Hit"), box) << "a base type still gets the object";
    EXPECT_EQ(container->GetValue<platform::Collider>("Missing"), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Object type mismatch with Hit being a BoxCollider but "
                                                      "requested is Collider",
                                                      "Missing doesn't exist!"}));
    log.Clear();

    container->AddListValueUser("Parts", box);
    EXPECT_TRUE(container->ListValues.empty()) << "no list entry, nothing added and nothing said";
    container->SetListValue<platform::Transform>("Parts", {&hips->GetTransform()});
    container->AddListValueUser("Parts", box);
    EXPECT_EQ(container->GetListValue<platform::Collider>("Parts"),
              (std::vector<platform::Ref<platform::Collider>>{box}));
    EXPECT_EQ(container->GetListValue<platform::Transform>("Parts").size(), 1u);
    EXPECT_TRUE(container->GetListValue<platform::Transform>("Other").empty());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Other doesn't exist!"});

    // Waking removes the container, not its object.
    object->SetActive(true);
    Step();
    EXPECT_EQ(object->GetComponent<EditorObjectContainer>(), nullptr);
    EXPECT_EQ(object->GetComponent<platform::BoxCollider>(), box);
}

TEST_F(InjectableAssetsTest, ABlackboardSourceKeepsAnyBlackboardThroughItsStoredForm) {
    auto* scene = SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
    auto* asset = platform::DataAsset::Create<ScriptableConfigurableBlackboard>("Asset");
    for (IVariableBlackboard* blackboard :
         {static_cast<IVariableBlackboard*>(scene), static_cast<IVariableBlackboard*>(asset),
          static_cast<IVariableBlackboard*>(nullptr)}) {
        IVariableBlackboardSource source;
        source.Blackboard = blackboard;
        source.Serialize();
        source.Blackboard = nullptr;
        source.Deserialize();
        EXPECT_EQ(source.Blackboard.Get(), blackboard);
    }
}

}  // namespace
}  // namespace varnel
