#pragma once

#include <cstddef>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

template <class T>
struct RodiListDataSetAuthored {
    std::vector<T> _list;
};

// A list kept as a data set; installed through a typed installer.
template <class T>
class RodiListDataSet : public MBDataSet<>, public RodiListDataSetAuthored<T> {
  public:
    RodiListDataSet() = default;
    RodiListDataSet(const RodiListDataSet& o) : MBDataSet<>(o), RodiListDataSetAuthored<T>(o) {}

    std::vector<T>& List() { return this->_list; }
    int Count() const { return static_cast<int>(this->_list.size()); }
    void Add(const T& value) { this->_list.push_back(value); }
    // The first equal element; false when there is none.
    bool Remove(const T& value) {
        for (auto it = this->_list.begin(); it != this->_list.end(); ++it) {
            if (*it == value) {
                this->_list.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAt(int index) { this->_list.erase(this->_list.begin() + Checked(index)); }
    bool Contains(const T& value) const {
        for (const T& element : this->_list)
            if (element == value) return true;
        return false;
    }
    T& Get(int index) { return this->_list[Checked(index)]; }
    void Set(int index, const T& value) { this->_list[Checked(index)] = value; }

  private:
    size_t Checked(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= this->_list.size())
            throw platform::ArgumentOutOfRangeError("Index was outside the bounds of the array");
        return static_cast<size_t>(index);
    }
};

// The components of type T on the main's object and below it, gathered when the editor configures
// the data set; at play time it holds what was stored.
template <class T>
class RodiComponentListDataSet : public RodiListDataSet<platform::Ref<T>> {
  protected:
    void OnConfigureEditorData(IMainBehaviour* main) override {
        RodiListDataSet<platform::Ref<T>>::OnConfigureEditorData(main);
        std::vector<platform::Ref<T>> found;
        if (platform::SceneObject* object = main ? main->GetSceneObject() : nullptr) {
            for (T* component : object->GetComponentsInChildren<T>()) found.emplace_back(component);
        }
        this->_list = std::move(found);
    }
};

class RodiMainCollidersDataSet : public RodiComponentListDataSet<platform::Collider> {};
class RodiMainRigidbodiesDataSet : public RodiComponentListDataSet<platform::Rigidbody> {};

}  // namespace varnel
