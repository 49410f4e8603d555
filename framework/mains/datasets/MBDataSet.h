#pragma once

#include <string>

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/MBDataSetRegistry.h"

namespace varnel {

template <class TDataSet = void>
class MBDataSet;

// Base of all data sets: attached once to one main (or to none, globally) and found through the
// per-type registries.
template <>
class MBDataSet<void> : public IMBDataSet {
  public:
    MBDataSet() = default;
    // A copy belongs to no main yet: it is attached and initialised on its own.
    MBDataSet(const MBDataSet& other) : IMBDataSet(other) {}
    MBDataSet& operator=(const MBDataSet&) { return *this; }

    void InitializeData(IMainBehaviour* main) final;
    void ConfigureEditorData(IMainBehaviour* main) final { OnConfigureEditorData(main); }
    void OnRemoveData(IMainBehaviour* main) override { (void)main; }
    IMainBehaviour* Main() const { return _main; }

    // Only a data set deriving from MBDataSet<TDataSet> can be installed through these.
    virtual void InstallToMain(IMainBehaviour& main);
    virtual void DictionaryInstallToMain(IMainBehaviour& main, const std::string& key);
    virtual void ArrayInstallToMain(IMainBehaviour& main);

  protected:
    virtual void OnConfigureEditorData(IMainBehaviour* main) { (void)main; }
    // Where a data set sets itself up with its main.
    virtual void OnInitializeData(IMainBehaviour* main) { (void)main; }
    // The type name the install error shows.
    virtual std::string DataSetTypeName() const;

    bool ContainsMainTag(const std::string& tag) const;
    void ModifyMainTag(const std::string& tag, bool value);

  private:
    void ReportNotInstallable() const;

    IMainBehaviour* _main = nullptr;
    bool _isInitialized = false;
    bool _isInitializing = false;
};

// A data set that can be installed through the virtual install operations and looked up by type.
template <class TDataSet>
class MBDataSet : public MBDataSet<> {
  public:
    static TDataSet& Get(IMainBehaviour& main) { return MBDataSetRegistry<TDataSet>::Get(main); }
    static TDataSet& Get(IMainBehaviour& main, int index) {
        return MBDataSetArrayRegistry<TDataSet>::Get(main, index);
    }
    static TDataSet& Get(IMainBehaviour& main, const std::string& key) {
        return MBDataSetDictionaryRegistry<TDataSet>::Get(main, key);
    }

    void InstallToMain(IMainBehaviour& main) override { MBDataSetRegistry<TDataSet>::AddData(main, Self()); }
    void DictionaryInstallToMain(IMainBehaviour& main, const std::string& key) override {
        MBDataSetDictionaryRegistry<TDataSet>::AddData(main, key, Self());
    }
    void ArrayInstallToMain(IMainBehaviour& main) override {
        MBDataSetArrayRegistry<TDataSet>::AddData(main, Self());
    }

  private:
    TDataSet& Self() { return static_cast<TDataSet&>(*this); }
};

}  // namespace varnel
