#pragma once

#include <cstdint>
#include <string>

#include "framework/detection/VActorExtension.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/KespAssetRelationStack.h"
#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/datasets/KespRelationDataSet.h"
#include "framework/mains/datasets/MBDataSetRegistry.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace varnel {

enum class DataSetInstallType : int32_t { Direct = 0, Dictionary = 1, Index = 2 };

// The main whose data set a getter reads, relative to the main it is given.
enum class DataSetAddressType : int32_t {
    Self = 0,
    FromUser = 1,
    FromRelative = 2,
    FromUserRelative = 3,
    Global = 4,
    UserOfUser = 5,
    FinalUser = 6
};

namespace detail {
inline std::string KeyID(const platform::Ref<GenericKey>& key) {
    const GenericKey* live = key.Get();
    return live ? live->ID() : std::string();
}
}  // namespace detail

// An authored data set with the way it goes into a main: directly, under a key or by index, or
// into the global slots when there is no main.
template <class TDataSet>
class KespDataSetInstaller {
  public:
    const std::string& EditorID() const { return _editorID; }
    bool IsDirect() const { return _installType == DataSetInstallType::Direct; }
    bool IsDictionary() const { return _installType == DataSetInstallType::Dictionary; }
    bool IsIndex() const { return _installType == DataSetInstallType::Index; }

    void InstallField(IMainBehaviour* main) {
        const std::string key = detail::KeyID(Key);
        if (!main) {
            // Global installs leave the data set uninitialised.
            switch (_installType) {
                case DataSetInstallType::Direct:
                    GlobalDataSets::SetDataSet<TDataSet>(&DataSet);
                    break;
                case DataSetInstallType::Dictionary:
                    GlobalDataSets::SetDataSet<TDataSet>(key, DataSet);
                    break;
                case DataSetInstallType::Index:
                    platform::Log::Error("Not Supported");
                    break;
            }
            return;
        }
        switch (_installType) {
            case DataSetInstallType::Direct:
                MBDataSetRegistry<TDataSet>::AddData(*main, DataSet);
                break;
            case DataSetInstallType::Dictionary:
                MBDataSetDictionaryRegistry<TDataSet>::AddData(*main, key, DataSet);
                break;
            case DataSetInstallType::Index:
                MBDataSetArrayRegistry<TDataSet>::AddData(*main, DataSet);
                break;
        }
    }
    // The installer's data set becomes reachable as the main's TTo as well.
    template <class TTo>
    void BindField(IMainBehaviour& main) {
        MBDataSetRegistry<TTo>::template BindTo<TDataSet>(main, DataSet);
    }
    void ConfigureEditorData(IMainBehaviour* main) { DataSet.ConfigureEditorData(main); }

    std::string _editorID;
    DataSetInstallType _installType = DataSetInstallType::Direct;
    platform::Ref<GenericKey> Key;
    TDataSet DataSet;
};

// What an author sets on a getter: where its data set is found.
struct KespDataSetGetterAuthored {
    DataSetInstallType _installType = DataSetInstallType::Direct;
    DataSetAddressType _addressType = DataSetAddressType::Self;
    platform::Ref<GenericKey> _dictionaryKey;
    int _index = 0;
    // The relation keys that lead to the relative for FromRelative and FromUserRelative.
    platform::Ref<KespAssetRelationStack> _relationStack;
    int _userDepth = 0;
};

// Finds a data set on a main addressed relative to a given one, or globally, and keeps the last
// one found.
template <class TDataSet>
class KespDataSetGetter : public KespDataSetGetterAuthored {
  public:
    KespDataSetGetter() = default;
    // A copy carries the address, not what the original found.
    KespDataSetGetter(const KespDataSetGetter& other) : KespDataSetGetterAuthored(other) {}
    KespDataSetGetter& operator=(const KespDataSetGetter& other) {
        KespDataSetGetterAuthored::operator=(other);
        _data = nullptr;
        return *this;
    }

    TDataSet* Data() const { return _data; }
    bool IsDirect() const { return _installType == DataSetInstallType::Direct; }
    bool IsDictionary() const { return _installType == DataSetInstallType::Dictionary; }
    bool IsIndex() const { return _installType == DataSetInstallType::Index; }
    // Editor conditions.
    bool FromDirectUser() const { return _addressType == DataSetAddressType::FromUser; }
    bool FromRelative() const { return _addressType == DataSetAddressType::FromRelative; }
    bool FromUserRelative() const { return _addressType == DataSetAddressType::FromUserRelative; }
    bool UserOfUser() const { return _addressType == DataSetAddressType::UserOfUser; }
    bool ShowRelationStack() const { return FromRelative() || FromUserRelative(); }
    bool ShowUserDepth() const { return UserOfUser(); }

    // Resolves anew on every call. An address that reaches no main answers none and keeps the
    // cache.
    TDataSet* GetDataSet(IMainBehaviour& selfMain) {
        if (_addressType == DataSetAddressType::Global) {
            switch (_installType) {
                case DataSetInstallType::Direct:
                    return _data = GlobalDataSets::GetDataSet<TDataSet>();
                case DataSetInstallType::Dictionary:
                    return _data = &GlobalDataSets::GetDataSet<TDataSet>(detail::KeyID(_dictionaryKey));
                case DataSetInstallType::Index:
                    platform::Log::Error("Not supported!");
                    return nullptr;
            }
        }
        IMainBehaviour* addressed = Addressed(selfMain);
        if (!addressed) return nullptr;
        switch (_installType) {
            case DataSetInstallType::Index:
                _data = &addressed->GetDataSet<TDataSet>(_index);
                break;
            case DataSetInstallType::Dictionary:
                _data = &addressed->GetDataSet<TDataSet>(detail::KeyID(_dictionaryKey));
                break;
            case DataSetInstallType::Direct:
                _data = &addressed->GetDataSet<TDataSet>();
                break;
        }
        return _data;
    }

  private:
    IMainBehaviour* Addressed(IMainBehaviour& selfMain) {
        switch (_addressType) {
            case DataSetAddressType::FromUser:
                return selfMain.GetDataSet<KespMainUsedMainDataSet>().User();
            case DataSetAddressType::UserOfUser: {
                IMainBehaviour* depthMain = nullptr;
                IMainBehaviour* finalMain = nullptr;
                if (!VActorExtension::GetUserAtDepth(selfMain, _userDepth, depthMain, finalMain)) {
                    platform::Log::Error("Depth not found!");
                    return nullptr;
                }
                return depthMain;
            }
            case DataSetAddressType::FinalUser:
                return VActorExtension::GetFinalUser(selfMain);
            case DataSetAddressType::FromRelative:
                return RelativeOf(&selfMain);
            case DataSetAddressType::FromUserRelative:
                return RelativeOf(selfMain.GetDataSet<KespMainUsedMainDataSet>().User());
            default:
                return &selfMain;
        }
    }

    // The relative at the authored stack, through the main's relation data set.
    IMainBehaviour* RelativeOf(IMainBehaviour* main) const {
        const KespAssetRelationStack* stack = _relationStack.Get();
        if (!main || !stack) return nullptr;
        return main->GetDataSet<KespRelationDataSet>().GetRelativeAtAddress(stack->Stack());
    }

    TDataSet* _data = nullptr;
};

// The same getter, resolved by its owner against a main other than its own.
template <class TDataSet>
class KespOtherDataSetGetter : public KespDataSetGetter<TDataSet> {};

// Names a data-set key.
template <class TDataSet>
class DataSetKeySelector {
  public:
    GenericKey* Key() const { return _key.Get(); }
    platform::Ref<GenericKey> _key;
};

}  // namespace varnel
