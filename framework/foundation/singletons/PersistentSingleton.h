#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/foundation/singletons/SingletonSetup.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Resources.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"

namespace varnel {

// The process-wide flags shared by every persistent singleton type.
class PersistentSingletonBase : public platform::Behaviour {
  public:
    static bool IsInitialized() { return Flags().isInitialized; }
    static bool CreatedByRequirement() { return Flags().createdByRequirement; }
    // Also true while the current world quits, so nothing is created then even when no persistent
    // singleton was alive to hear the quit.
    static bool IsQuiting();

  protected:
    struct SharedFlags {
        bool isInitialized = false;
        bool isQuiting = false;
        bool createdByRequirement = false;
    };
    static SharedFlags& Flags();

    PersistentSingletonBase() = default;
    PersistentSingletonBase(const PersistentSingletonBase& other) : platform::Behaviour(other) {}
};

// A global service component, one instance per T, created on first request: found in the loaded
// scenes, else made from the "SingletonSetup" table's row for T, else a new object. A root
// instance is kept across scene loads; later duplicates destroy their own object at once. While the
// application quits nothing is created and the instance reads as none.
template <class T>
class PersistentSingleton : public PersistentSingletonBase {
  public:
    static constexpr const char* kSingletonSetupResourcesLocation = "SingletonSetup";

    // Creates the instance when absent, whatever the quitting flag says.
    static T* CreateIfNotExists() {
        if (!State().instance) Create();
        return State().instance.Get();
    }

    virtual std::string objectName() const { return "Persistant"; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { Flags().isQuiting = true; }

  protected:
    PersistentSingleton() = default;
    PersistentSingleton(const PersistentSingleton& other) : PersistentSingletonBase(other) {}

    // Subclasses expose it as their own Instance.
    static T* instance() {
        if (!State().instance && !IsQuiting()) Create();
        return State().instance.Get();
    }

    virtual void OnInstanceDestroyed() {}
    virtual void OnInitialize() {}
    virtual void OnAfterRequirementInitialize() {}
    virtual void OnAfterNormalInitialize() {}

  private:
    struct TypeState {
        platform::Ref<T> instance;
        std::vector<platform::Ref<SingletonSetup>> singletonSetups;
        std::unordered_map<std::string, SingletonInfo> singletonInfos;
        bool isTriedLoadingSingletonSetup = false;
        bool hasSingletonSetup = false;
    };

    static TypeState& State() {
        static TypeState state;
        static platform::StaticReset::Registration reset([] { state = TypeState(); });
        return state;
    }

    static const std::string& ClassName() {
        static const std::string name = platform::ShortTypeName(typeid(T));
        return name;
    }

    static void LoadSingletonSetups();
    static void Create();
};

template <class T>
void PersistentSingleton<T>::LoadSingletonSetups() {
    TypeState& state = State();
    if (state.isTriedLoadingSingletonSetup) return;
    for (SingletonSetup* setup :
         platform::Resources::LoadAll<SingletonSetup>(kSingletonSetupResourcesLocation)) {
        state.singletonSetups.emplace_back(setup);
    }
    state.hasSingletonSetup = !state.singletonSetups.empty();
    for (const auto& setup : state.singletonSetups) {
        for (const SingletonInfo& info : setup->Infos) {
            if (state.singletonInfos.contains(info.Type)) {
                platform::Log::Message("Singleton info of type = " + info.Type +
                                       " was already existing but replacing with one in " + setup->Name());
            }
            state.singletonInfos[info.Type] = info;
        }
    }
    state.isTriedLoadingSingletonSetup = true;
}

template <class T>
void PersistentSingleton<T>::Create() {
    TypeState& state = State();
    if (T* found = platform::FindObjectOfType<T>()) {
        state.instance = found;
        return;
    }
    LoadSingletonSetups();
    const SingletonInfo* row = nullptr;
    if (state.hasSingletonSetup) {
        auto it = state.singletonInfos.find(ClassName());
        if (it != state.singletonInfos.end()) row = &it->second;
    }
    Flags().createdByRequirement = true;
    T* component = nullptr;
    if (row && row->InstanceTypeIsPrefab() && row->Prefab) {
        platform::SceneObject* copy = platform::Instantiate(row->Prefab.Get());
        component = copy->GetTransform().Root()->GetSceneObject()->template GetComponent<T>();
    }
    // A row whose template is missing or lacks the component falls back to a new object, so
    // callers still get their service.
    if (!component && !state.instance)
        component = platform::SceneObject::Create("")->template AddComponent<T>();
    if (component) state.instance = component;
}

template <class T>
void PersistentSingleton<T>::Awake() {
    platform::SceneObject* object = GetSceneObject();
    object->SetName("[" + ClassName() + "]");
    TypeState& state = State();
    if (state.instance && state.instance.Get() != this) {
        platform::DestroyImmediate(object);
        return;
    }
    if (!GetTransform()->Parent()) platform::DontDestroyOnLoad(object);
    state.instance = static_cast<T*>(this);
    OnInitialize();
    Flags().isInitialized = true;
    if (Flags().createdByRequirement) {
        OnAfterRequirementInitialize();
    } else {
        OnAfterNormalInitialize();
    }
}

template <class T>
void PersistentSingleton<T>::OnDestroy() {
    if (Flags().isInitialized) OnInstanceDestroyed();
}

}  // namespace varnel
