/*
 * Attaches a data set to its main once, and gives derived data sets access to that main's tags.
 * The install operations here are the fallback for types that do not derive from
 * MBDataSet<TDataSet>: they log an error and install nothing.
 */
#include "framework/mains/datasets/MBDataSet.h"

#include <typeinfo>

#include "framework/mains/MainBehaviour.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace varnel {

void MBDataSet<>::InitializeData(IMainBehaviour* main) {
    // One owner for the data set's whole life; a re-entrant call while attaching is ignored too.
    if (_isInitialized || _isInitializing) return;
    // Set before the hook, so OnInitializeData and what it calls can use Main(). Attaching to none
    // counts too: a later call with a main is ignored.
    _main = main;
    _isInitializing = true;
    OnInitializeData(main);
    _isInitialized = true;
    _isInitializing = false;
}

// Names the most derived type, since typeid on a polymorphic object looks at the object itself.
std::string MBDataSet<>::DataSetTypeName() const { return platform::ShortTypeName(typeid(*this)); }

void MBDataSet<>::ReportNotInstallable() const {
    platform::Log::Error(DataSetTypeName() +
                         " not supported to be installed this way, make sure you are inheriting from "
                         "MBDataSet<TDataSet> and not MBDataSet");
}

void MBDataSet<>::InstallToMain(IMainBehaviour& main) {
    (void)main;
    ReportNotInstallable();
}
void MBDataSet<>::DictionaryInstallToMain(IMainBehaviour& main, const std::string& key) {
    (void)main;
    (void)key;
    ReportNotInstallable();
}
void MBDataSet<>::ArrayInstallToMain(IMainBehaviour& main) {
    (void)main;
    ReportNotInstallable();
}

// Flag properties read and re-apply their tags every frame: the cast is read from the table.
bool MBDataSet<>::ContainsMainTag(const std::string& tag) const {
    auto* main = platform::InterfaceCast<MainBehaviour>(_main);
    // Tags need an owner that is a MainBehaviour; with any other owner this raises an error
    // instead of answering false.
    if (!main) throw platform::NullReferenceError("The data set has no owning main");
    return main->ContainsTag(tag);
}

void MBDataSet<>::ModifyMainTag(const std::string& tag, bool value) {
    auto* main = platform::InterfaceCast<MainBehaviour>(_main);
    if (!main) throw platform::NullReferenceError("The data set has no owning main");
    main->ModifyFlagTag(tag, value);
}

}  // namespace varnel
