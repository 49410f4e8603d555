#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"

namespace varnel {

namespace detail {

// A data set a manifest field owns by its own type: a copied field owns a copy of its own.
class OwnedDataSet {
  public:
    OwnedDataSet() = default;
    template <class T>
    static OwnedDataSet Of(const T& data = T()) {
        OwnedDataSet owned;
        owned._data = std::make_unique<T>(data);
        owned._copy = [](const MBDataSet<>& from) -> std::unique_ptr<MBDataSet<>> {
            return std::make_unique<T>(static_cast<const T&>(from));
        };
        return owned;
    }
    OwnedDataSet(const OwnedDataSet& other)
        : _data(other._data ? other._copy(*other._data) : nullptr), _copy(other._copy) {}
    OwnedDataSet(OwnedDataSet&&) noexcept = default;
    OwnedDataSet& operator=(OwnedDataSet other) noexcept {
        std::swap(_data, other._data);
        std::swap(_copy, other._copy);
        return *this;
    }

    MBDataSet<>* Get() const { return _data.get(); }
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(_data.get());
    }

  private:
    std::unique_ptr<MBDataSet<>> _data;
    std::unique_ptr<MBDataSet<>> (*_copy)(const MBDataSet<>&) = nullptr;
};

}  // namespace detail

// One entry of a generic manifest: installs one data set into a main.
class IManifestField {
  public:
    virtual ~IManifestField() = default;
    virtual void InstallField(IMainBehaviour& main) = 0;
    virtual std::unique_ptr<IManifestField> Clone() const = 0;
};

template <class TField>
class ManifestFieldOf : public IManifestField {
  public:
    std::unique_ptr<IManifestField> Clone() const override {
        return std::make_unique<TField>(static_cast<const TField&>(*this));
    }
};

// The data set installs itself as its main's data set of its type (an untyped one refuses).
class DirectDataSetField : public ManifestFieldOf<DirectDataSetField> {
  public:
    void InstallField(IMainBehaviour& main) override {
        if (MBDataSet<>* data = DataSet.Get()) data->InstallToMain(main);
    }
    detail::OwnedDataSet DataSet;
};

// The data set installs itself under the key's ID.
class DictionaryDataSetField : public ManifestFieldOf<DictionaryDataSetField> {
  public:
    void InstallField(IMainBehaviour& main) override {
        if (MBDataSet<>* data = DataSet.Get()) data->DictionaryInstallToMain(main, detail::KeyID(Key));
    }
    platform::Ref<GenericKey> Key;
    detail::OwnedDataSet DataSet;
};

// The data set appends itself to its main's array of its type.
class IndexDataSetField : public ManifestFieldOf<IndexDataSetField> {
  public:
    void InstallField(IMainBehaviour& main) override {
        if (MBDataSet<>* data = DataSet.Get()) data->ArrayInstallToMain(main);
    }
    detail::OwnedDataSet DataSet;
};

// Names the type itself, so any data set type installs under the key.
template <class TDataSet>
class TypedDictionaryDataSetField : public ManifestFieldOf<TypedDictionaryDataSetField<TDataSet>> {
  public:
    void InstallField(IMainBehaviour& main) override {
        MBDataSetManifest::InstallDictionaryDataElement(main, detail::KeyID(Key), DataSet);
    }
    platform::Ref<GenericKey> Key;
    TDataSet DataSet;
};

namespace detail {

// The polymorphic field list of a manifest; a copied manifest owns copies of the fields.
class ManifestFieldList {
  public:
    ManifestFieldList() = default;
    ManifestFieldList(const ManifestFieldList& other) {
        for (const auto& field : other._fields) _fields.push_back(field->Clone());
    }
    ManifestFieldList& operator=(const ManifestFieldList& other) {
        if (this != &other) *this = ManifestFieldList(other);
        return *this;
    }
    ManifestFieldList(ManifestFieldList&&) noexcept = default;
    ManifestFieldList& operator=(ManifestFieldList&&) noexcept = default;

    template <class TField>
    TField& Add(TField field = TField()) {
        auto owned = std::make_unique<TField>(std::move(field));
        TField& added = *owned;
        _fields.push_back(std::move(owned));
        return added;
    }
    const std::vector<std::unique_ptr<IManifestField>>& Fields() const { return _fields; }

  private:
    std::vector<std::unique_ptr<IManifestField>> _fields;
};

}  // namespace detail

}  // namespace varnel
