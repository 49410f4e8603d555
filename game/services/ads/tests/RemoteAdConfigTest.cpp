/*
 * Covers the way remote ad settings travel: containers load them and list them on the debug panel,
 * views receive them by name, a data object reads and writes them, and the configuration states
 * pass their changes on. With neither mediation nor the suite enabled, no remote value arrives, so
 * the tests check what stays on the blackboard, what is logged and which defaults come back.
 * Settings are blackboard variables found by key, and the states hear of changes between
 * CheckoutEnter and CheckoutExit. Many checks compare the whole log, so an extra line anywhere in
 * a load makes them fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ads/RemoteAdConfig.h"
#include "game/services/ads/tests/AdsFixture.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {
namespace {

// A container that only notes that it was asked to load.
class CountingContainer final : public platform::Cloneable<CountingContainer, QuenRemoteDataContainerMono> {
  public:
    void LoadRemoteData() override { ++loads; }
    int loads = 0;
};

// A configuration state that notes every change it hears.
class JournalConfigState final : public platform::Cloneable<JournalConfigState, BaseQuenRemoteConfigState> {
  public:
    // The banner and level handlers note the value as well, while the timer handlers below note
    // just that they were called.
    void OnBannersEnabledChanged(bool v) override {
        heard.push_back(std::string("banners ") + (v ? "on" : "off"));
    }
    void OnMinLevelIndexChanged(int v) override { heard.push_back("level " + std::to_string(v)); }
    void OnFirstLaunchAdFreeDurationChanged(float) override { heard.push_back("first launch"); }
    void OnRewardVideoInterstitialTimer(float) override { heard.push_back("rewarded timer"); }
    void OnAdFreeDurationChanged(float) override { heard.push_back("ad free"); }
    void OnReceivedVariables() override { heard.push_back("received"); }
    std::vector<std::string> heard;

  protected:
    // Runs on each entry, so a state that is entered twice asks its container to load twice.
    void OnActorEnter() override { InitializeRemoteData(); }
};

// A view whose fields take the remote settings "Interval" and "Level".
struct TestView {
    varnel::IVariable<>* Interval_Var = nullptr;
    varnel::IVariable<>* Level_Var = nullptr;
    // Pairs each field's name with a setter, which lets the container fill a view without knowing
    // its type. The name without its "_Var" is the setting it takes: "Interval_Var" takes
    // "Interval". The table is built on the first call and shared afterwards.
    static const std::vector<RemoteViewField<TestView>>& Fields() {
        static const std::vector<RemoteViewField<TestView>> fields{
            {"Interval_Var", [](TestView& v, varnel::IVariable<>* x) { v.Interval_Var = x; }},
            {"Level_Var", [](TestView& v, varnel::IVariable<>* x) { v.Level_Var = x; }}};
        return fields;
    }
};
struct TestData {
    // These names must agree with the view's fields once "_Var" is taken off, or the kit
    // container's check of view against data would not report a match.
    static std::vector<std::string> FieldNames() { return {"Interval", "Level"}; }
};
class TestSuiteContainer final
    : public platform::Cloneable<TestSuiteContainer, QuenSuiteRemoteDataContainerMono<TestView>> {};
class TestKitContainer final
    : public platform::Cloneable<TestKitContainer, QuenKitRemoteDataContainerMono<TestData, TestView>> {};

class RemoteAdConfigTest : public testing::AdsFixture {
  protected:
    // Wraps a key as a list entry. A null key is allowed and gives an entry that exists but holds
    // nothing.
    std::shared_ptr<varnel::VarFieldRef<>> Entry(varnel::CustomVariableKey<>* key) {
        auto entry = std::make_shared<varnel::VarFieldRef<>>(varnel::VariableFieldOptions::None);
        entry->Key = key;
        return entry;
    }
    // Makes a container on the game blackboard. With keys, both variables are created with known
    // values, 30 and true, before they are listed; the order of the list is also the order of the
    // log lines and debug options. Without keys the list stays empty.
    DirectMediationRemoteDataContainer* Direct(bool withKeys) {
        auto* container =
            platform::SceneObject::Create("Remote")->AddComponent<DirectMediationRemoteDataContainer>();
        container->_blackboardKey = gameKey;
        if (withKeys) {
            board->AddAndCreate(*Existing<varnel::floatCVK>("MinInterstitialInterval"), 30.0f);
            board->AddAndCreate(*Existing<varnel::boolCVK>("BannersEnabled"), true);
            container->_remoteDataKeys = {Entry(Existing<varnel::floatCVK>("MinInterstitialInterval")),
                                          Entry(Existing<varnel::boolCVK>("BannersEnabled"))};
        }
        return container;
    }
    static size_t Count(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
};

TEST_F(RemoteAdConfigTest, TheDirectContainerChangesNothingAndListsEachVariable) {
    DirectMediationRemoteDataContainer* container = Direct(true);
    container->LoadRemoteData();
    // Both values are the ones Direct() put there: a load without mediation must not overwrite a
    // setting with a zero or a false.
    EXPECT_EQ((Read<float, varnel::floatCVK>("MinInterstitialInterval")), 30.0f);
    EXPECT_TRUE((Read<bool, varnel::boolCVK>("BannersEnabled")));
    const std::vector<std::string> messages = log.Messages();
    // One opening line, then two lines for each key: the name being handled and the reason why
    // nothing was fetched.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "KESP_QUENSUITE: LoadRemoteData running for Quen Suite",
                            "KESP-REMOTE : MinInterstitialInterval Handling...", "Mediation not enabled!!!",
                            "KESP-REMOTE : BannersEnabled Handling...", "Mediation not enabled!!!"}));
    const platform::DebugOptionContainer* options = platform::DebugPanel::Find(container);
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->Options.size(), 2u);
    EXPECT_EQ(options->Options[0].Name, "MinInterstitialInterval");
    EXPECT_EQ(options->Options[1].Getter().Unbox<bool>(), true);
    platform::DestroyImmediate(container->GetSceneObject());
    // Destroying the container's object has to take its options off the panel too, since their
    // getters read through to its settings.
    EXPECT_EQ(platform::DebugPanel::Find(container), nullptr);
}

// The kit's validation expects entries that hold nothing: the direct container passes them over.
TEST_F(RemoteAdConfigTest, TheDirectContainerPassesOverEntriesThatHoldNothing) {
    DirectMediationRemoteDataContainer* container = Direct(true);
    // There are two ways to hold nothing: a null pointer, and an entry whose key is null. The list
    // becomes interval, null, banners, empty entry, which is why the errors name the indexes 1 and
    // 3.
    container->_remoteDataKeys.insert(container->_remoteDataKeys.begin() + 1, nullptr);
    container->_remoteDataKeys.push_back(Entry(nullptr));
    container->LoadRemoteData();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"index [1] contains null reference!",
                                                      "index [3] contains null reference!"}));
    EXPECT_EQ(Count(log.Messages(), "Mediation not enabled!!!"), 2u);
    const platform::DebugOptionContainer* options = platform::DebugPanel::Find(container);
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->Options.size(), 2u);
    // Entries passed over take no place on the panel: BannersEnabled is at 2 in the key list but
    // at 1 among the options.
    EXPECT_EQ(options->Options[1].Name, "BannersEnabled");
}

// A float beyond a 64-bit integer has no whole-number text: refused with one line.
TEST_F(RemoteAdConfigTest, TheSafeStringOfAFloatIsItsWholeNumberWhenItHasOne) {
    struct Case {
        float value;
        std::string text;
        // The float as the error line spells it; null means that the value converts and no error
        // is expected.
        const char* shown;
    };
    // Rounding goes down, not towards zero: 30.7 gives 30, but -0.5 gives -1. The lowest 64-bit
    // integer, -9223372036854775808, is exactly representable as a float and still passes. 9.3e18
    // lies just above the highest one, about 9.22e18, and is refused, as are the infinities and
    // NaN.
    const Case cases[] = {{30.7f, "30", nullptr},
                          {-0.5f, "-1", nullptr},
                          {-9223372036854775808.0f, "-9223372036854775808", nullptr},
                          {1e30f, "", "1E+30"},
                          {9.3e18f, "", "9.3E+18"},
                          {std::numeric_limits<float>::infinity(), "", "Infinity"},
                          {-std::numeric_limits<float>::infinity(), "", "-Infinity"},
                          {std::numeric_limits<float>::quiet_NaN(), "", "NaN"}};
    auto* key = Existing<varnel::floatCVK>("Safe");
    board->AddAndCreate(*key, 0.0f);
    varnel::IVariable<float>* variable = board->Get<float>(*key, false);
    for (const Case& c : cases) {
        // Cleared for each case, so that the comparison below sees the errors of this one value
        // alone.
        log.Clear();
        variable->SetValue(c.value);
        EXPECT_EQ(DirectMediationRemoteDataContainer::GetSafeString(*variable), c.text) << c.value;
        const std::vector<std::string> errors =
            c.shown ? std::vector<std::string>{std::string("DirectMediationRemoteDataContainer: the float ") +
                                               c.shown +
                                               " cannot be cut down to a whole number and gives no text"}
                    : std::vector<std::string>{};
        EXPECT_EQ(log.Errors(), errors) << c.value;
    }
}

TEST_F(RemoteAdConfigTest, WithoutTheDebugPanelOrKeysNoOptionIsMade) {
    platform::DebugPanel::SetEnabled(false);
    DirectMediationRemoteDataContainer* listed = Direct(true);
    listed->LoadRemoteData();
    EXPECT_EQ(platform::DebugPanel::Find(listed), nullptr);
    // Switched on again before the second half, so that the missing options there can be put down
    // to the empty key list and not to the panel.
    platform::DebugPanel::SetEnabled(true);
    // Drops the lines of the first load; the comparison below is with the complete log.
    log.Clear();
    DirectMediationRemoteDataContainer* empty = Direct(false);
    empty->LoadRemoteData();
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"KESP_QUENSUITE: LoadRemoteData running for Quen Suite"}));
    EXPECT_EQ(platform::DebugPanel::Find(empty), nullptr);
}

TEST_F(RemoteAdConfigTest, TheConfigDataReadsAndWritesTheSettingsUnderTheirRemoteNames) {
    auto* interval = Existing<varnel::floatCVK>("Interval");
    auto* timer = Existing<varnel::floatCVK>("Timer");
    auto* start = Existing<varnel::floatCVK>("Start");
    auto* level = Existing<varnel::intCVK>("StartLevel");
    auto* banners = Existing<varnel::boolCVK>("Banners");
    board->AddAndCreate(*interval, 30.0f);
    board->AddAndCreate(*timer, 10.0f);
    board->AddAndCreate(*start, 60.0f);
    board->AddAndCreate(*level, 2);
    board->AddAndCreate(*banners, true);
    QuenAdRemoteConfigData data;
    // Three floats come in a row here, so the order of the arguments decides which setting is
    // which. The distinct values 30, 10 and 60 make a mix-up show in the checks below.
    data.Configure(interval->Get(*board), timer->Get(*board), start->Get(*board), level->Get(*board),
                   banners->Get(*board));
    EXPECT_EQ(data.MinInterstitialInterval(), 30.0f);
    EXPECT_EQ(data.RVInterstitialTimer(), 10.0f);
    EXPECT_EQ(data.InterstitialStartTimer(), 60.0f);
    EXPECT_EQ(data.InterstitialStartLevel(), 2);
    // The data object speaks of banners being disabled while the variable says enabled, so the
    // value is inverted both ways: true on the blackboard reads as false here, and writing true
    // below stores false.
    EXPECT_FALSE(data.BannersDisabled());
    data.SetBannersDisabled(true);
    EXPECT_FALSE((Read<bool, varnel::boolCVK>("Banners")));
    data.SetInterstitialStartLevel(5);
    EXPECT_EQ((Read<int, varnel::intCVK>("StartLevel")), 5);
}

TEST_F(RemoteAdConfigTest, TheProvidersReportEveryValueAbsent) {
    DirectMediationRemoteDataProvider direct;
    // The direct provider hands the caller's default back, here 7, and logs its reason as a
    // message.
    EXPECT_EQ(direct.GetRemoteData<int>("lt", 7), 7);
    EXPECT_FALSE(direct.DoesRemoteDataExist("lt"));
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"KESP_QUENSUITE : Loading remote data, lt",
                                        "Mediation not enabled!!!", "Mediation not enabled!!!"}));
    QuenSuiteRemoteDataProvider suite;
    // The suite provider ignores the default and returns the zero value of the type: 0 instead of
    // 7, 0.0 instead of 2.5, false instead of true. Each read logs an error, and the existence
    // check logs one of its own.
    EXPECT_EQ(suite.GetRemoteData<int>("lt", 7), 0);
    EXPECT_EQ(suite.GetRemoteData<float>("jg", 2.5f), 0.0f);
    EXPECT_FALSE(suite.GetRemoteData<bool>("op", true));
    EXPECT_FALSE(suite.DoesRemoteDataExist("op"));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Quen suite not enabled!", "Quen suite not enabled!",
                                                      "Quen suite not enabled!",
                                                      "Quen suite remote value exist not implemented yet"}));
}

class RemoteConfigStateTest : public RemoteAdConfigTest {
  protected:
    template <class TState>
    TState* State(QuenRemoteDataContainerMono* container) {
        auto* state = platform::SceneObject::Create("Config")->AddComponent<TState>();
        Hold(state->_adFreeDuration, "AdFree", 30.0f);
        Hold(state->_rewardVideoInterstitialTimer, "RewardedTimer", 10.0f);
        Hold(state->_firstLaunchAdFreeDuration, "FirstLaunch", 60.0f);
        Hold(state->_minLevelIndex, "MinLevel", 2);
        Hold(state->_bannersEnabled, "Banners", true);
        state->_remoteDataContainer = container;
        return state;
    }
    CountingContainer* counting =
        platform::SceneObject::Create("Counting")->AddComponent<CountingContainer>();
};

TEST_F(RemoteConfigStateTest, TheKitStateResolvesAndLoadsNothing) {
    auto* state = State<QuenKitRemoteConfigState>(counting);
    state->CheckoutEnter(actor);
    EXPECT_EQ(counting->loads, 0);
    // The key was assigned by State(), but entering this kind of state does not look the variable
    // up, so the reference remains unresolved.
    EXPECT_EQ(state->_adFreeDuration.Variable(), nullptr);
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(RemoteConfigStateTest, TheSuiteStateResolvesTheSettingsAndHasTheContainerLoad) {
    // Made without keys, so the load adds just its opening line and the log below stays short.
    DirectMediationRemoteDataContainer* container = Direct(false);
    auto* state = State<QuenSuiteRemoteConfigState>(container);
    state->CheckoutEnter(actor);
    EXPECT_NE(state->_bannersEnabled.Variable(), nullptr);
    EXPECT_NE(state->_minLevelIndex.Variable(), nullptr);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Custom Remote Config state properly initializing...",
                                        "Initializing Quen Remote Data...",
                                        "KESP_QUENSUITE: LoadRemoteData running for Quen Suite"}));
    // Changes a setting while the state is listening, which sends the new value through the
    // state's own handler.
    board->Get<int>(*Existing<varnel::intCVK>("MinLevel"), false)->SetValue(5);
    EXPECT_EQ(container->Blackboard(), board);
}

TEST_F(RemoteConfigStateTest, TheSettingsReachTheStateUntilItExits) {
    auto* state = State<JournalConfigState>(counting);
    state->CheckoutEnter(actor);
    // Leaving and entering again checks that the exit lets go of the settings. If it did not, each
    // change below would be noted twice.
    state->CheckoutExit();
    state->CheckoutEnter(actor);
    // Each new value differs from the one State() set: true to false, level 2 to 4, ad-free time
    // 30 to 5.
    board->Get<bool>(*Existing<varnel::boolCVK>("Banners"), false)->SetValue(false);
    board->Get<int>(*Existing<varnel::intCVK>("MinLevel"), false)->SetValue(4);
    board->Get<float>(*Existing<varnel::floatCVK>("AdFree"), false)->SetValue(5.0f);
    state->CheckoutExit();
    // Comes after the second exit, so "level 6" must not turn up in the list below.
    board->Get<int>(*Existing<varnel::intCVK>("MinLevel"), false)->SetValue(6);
    EXPECT_EQ(state->heard,
              (std::vector<std::string>{"received", "received", "banners off", "level 4", "ad free"}));
    // One load for each of the two entries; the changes in between cause none.
    EXPECT_EQ(counting->loads, 2);
}

TEST_F(RemoteAdConfigTest, TheSuiteContainerFillsItsViewBySettingName) {
    auto* container = platform::SceneObject::Create("Suite")->AddComponent<TestSuiteContainer>();
    container->_blackboardKey = gameKey;
    container->_remoteDataKeys = {Existing<varnel::floatCVK>("Interval"), Existing<varnel::intCVK>("Level")};
    EXPECT_EQ(container->ValidateKeys(), "Matched data");
    container->LoadRemoteData();
    ASSERT_NE(container->View().Interval_Var, nullptr);
    // The test gave this setting no value, so the variable behind the view reads 0 after the load.
    EXPECT_EQ(container->View().Interval_Var->BoxedValue().Unbox<float>(), 0.0f);
    EXPECT_NE(container->View().Level_Var, nullptr);
    // The suite container's options are registered under the address of its view, unlike the
    // direct container's, which are found under the container itself.
    const platform::DebugOptionContainer* options = platform::DebugPanel::Find(&container->View());
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->Options.size(), 2u);

    // With the Level key gone, the view's Level_Var has nothing to fill it. The check lists the
    // unmatched name first and the verdict after it.
    container->_remoteDataKeys = {Existing<varnel::floatCVK>("Interval")};
    EXPECT_EQ(container->ValidateKeys(), "Level\nNot matched data");
}

TEST_F(RemoteAdConfigTest, TheKitContainerValidatesItsViewAndItsKeys) {
    auto* container = platform::SceneObject::Create("Kit")->AddComponent<TestKitContainer>();
    // Compares the two types alone, the view's field names with the data's, so it works before any
    // key is assigned.
    EXPECT_EQ(container->ValidateViewAgainstData(), "Matched data");
    // One key that matches, one null and one that fits no field. The check goes on after a bad
    // entry, so both problems are in the one text. Level has no key here, and that is not
    // reported: the check goes from keys to fields, not the other way round.
    container->_exposedKeys = {Existing<varnel::floatCVK>("Interval"), nullptr,
                               Existing<varnel::intCVK>("Other")};
    EXPECT_EQ(container->ValidateExposedKeys(),
              "index [1] contains null reference!\nOther named key doesn't have an id -Other- matching any "
              "fields\n");
    // Every "_Var" is taken out, not just the one at the end, so a setting whose own name contains
    // "_Var" could not be matched by its full name.
    EXPECT_EQ(RemoteViews::SettingName("A_Var_B_Var"), "A_B");
}

}  // namespace
}  // namespace qv
