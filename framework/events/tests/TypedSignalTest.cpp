/*
 * Exercises signal assets whose signal type is named by a subclass, with two arguments and with
 * the advertising records. Callbacks bind to a hearer that collects what it receives. An asset
 * forwards registration, clearing and raising to the signal it currently holds, and two assets do
 * not hear each other. Arguments arrive by value, yet a pointer inside a record still leads to the
 * same object for all receivers.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventSignalContainerOf.h"
#include "framework/events/NamedEventSignals.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"

namespace varnel {
namespace {

class HitSignal : public EventSignalOf<int, std::string> {};
// Names the argument types and then the signal class; the arguments must match those of the
// signal.
class HitSignalContainer : public EventSignalContainerOf<int, std::string, HitSignal> {};

struct SignalHearer : platform::LifetimeToken {
    void Hit(int amount, std::string by) { heard.push_back(std::to_string(amount) + by); }
    void Ad(AdEventArgs args) { heard.push_back(args.AdUnitID); }
    // Writes through the dictionary pointer without checking it, so a request raised to this
    // callback must carry a dictionary.
    void Request(AdRequestArgs args) {
        heard.push_back(args.Placement);
        args.Placement = "changed";                   // its own copy
        (*args.ParameterDictionary)["seen"] = "yes";  // the shared table
    }
    std::vector<std::string> heard;
};

TEST(TypedSignalTest, TheTwoArgumentFormsPassBothArgumentsAndClearLikeTheOneArgumentForms) {
    auto* hits = platform::DataAsset::Create<HitSignalContainer>("OnHit");
    SignalHearer hearer;
    hits->Register<&SignalHearer::Hit>(hearer);
    hits->Register<&SignalHearer::Hit>(hearer);
    // Two equal registrations less one leave a single call, so "3spike" is heard once.
    hits->Unregister<&SignalHearer::Hit>(hearer);
    hits->Raise(3, "spike");
    EXPECT_EQ(hearer.heard, (std::vector<std::string>{"3spike"}));

    auto first = std::make_shared<HitSignal>();
    hits->SetEventSignal(first);
    hits->Register<&SignalHearer::Hit>(hearer);
    auto replacement = std::make_shared<HitSignal>();
    hits->SetEventSignal(replacement);
    EXPECT_EQ(first->CallbackCount(), 0);  // the old signal is cleared
    replacement->Register(HitSignal::Action::Bind<&SignalHearer::Hit>(hearer));
    hits->ClearAllListeners();
    hits->Raise(4, "saw");
    // The one entry is from the first raise. Clearing through the asset also removed the callback
    // that had been put on the replacement signal directly.
    EXPECT_EQ(hearer.heard.size(), 1u);
}

TEST(TypedSignalTest, BothAdAssetsCarryAdEvents) {
    SignalHearer hearer;
    auto* events = platform::DataAsset::Create<AdEventSignalContainer>("AdEvents");
    auto* commands = platform::DataAsset::Create<AdCommandSignalContainer>("AdCommands");
    events->Register<&SignalHearer::Ad>(hearer);
    commands->Register<&SignalHearer::Ad>(hearer);
    AdEventArgs args;
    args.AdUnitID = "banner";
    // Both assets carry the same record type, and the hearer listens to both. One entry shows that
    // raising the command did not raise the event too.
    commands->Raise(args);
    EXPECT_EQ(hearer.heard, (std::vector<std::string>{"banner"}));  // the two assets are apart
}

TEST(TypedSignalTest, ARecordIsCopiedPerCallbackButWhatItRefersToIsShared) {
    SignalHearer first, second;
    auto* requests = platform::DataAsset::Create<AdRequestSignalContainer>("AdRequests");
    requests->Register<&SignalHearer::Request>(first);
    requests->Register<&SignalHearer::Request>(second);
    AdRequestArgs request;  // every field empty is a valid request
    request.Placement = "shop";
    request.ParameterDictionary = std::make_shared<std::map<std::string, std::string>>();
    requests->Raise(request);
    // The first hearer had set its Placement to "changed" by then, but the second still gets
    // "shop" and the caller's record keeps it as well. The dictionary entry does reach the caller,
    // because copying the record copies the pointer and not the map.
    EXPECT_EQ(second.heard, (std::vector<std::string>{"shop"}));
    EXPECT_EQ(request.ParameterDictionary->at("seen"), "yes");
    EXPECT_EQ(request.Placement, "shop");
}

}  // namespace
}  // namespace varnel
