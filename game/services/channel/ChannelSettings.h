#pragma once

#include <string>
#include <vector>

#include "framework/ui/ItemKeyProvider.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct CommonChannelSettingAuthored {
    // The ability items given on the first run (and by the debug option that unlocks them all).
    std::vector<platform::Ref<varnel::ItemKeyProvider>> AbilityKeys;
};

// The first-run gifts of the "common" channel: coins and every ability, once per installation.
class CommonChannelSetting : public platform::Cloneable<CommonChannelSetting>,
                             public CommonChannelSettingAuthored {
  public:
    // The preference key that marks the gifts as handed out.
    static constexpr const char* CommonChannelSettingStr = "CommonChannelSettingStr";
    static constexpr int kGiftCoins = 99999;

    CommonChannelSetting() = default;
    CommonChannelSetting(const CommonChannelSetting& o) : Cloneable(o), CommonChannelSettingAuthored(o) {}

    // The last one created.
    static CommonChannelSetting* instance();
    // One of each ability item into the player inventory, in list order.
    void GiveAbilities() const;

    void Awake() override;
    void Start() override;
    void Work();

  private:
    platform::Routine WorkLater();
};

struct ChannelContactTextAuthored {
    platform::Ref<platform::Text> text;
};

// The customer-service contact on the channels that show one; removed where there is none.
class ChannelContactText : public platform::Cloneable<ChannelContactText>, public ChannelContactTextAuthored {
  public:
    ChannelContactText() = default;
    ChannelContactText(const ChannelContactText& o) : Cloneable(o), ChannelContactTextAuthored(o) {}

    void Start() override;
    void RemapRefs(const platform::RefMap& map) override;
};

struct ChannelEmailAddressTextAuthored {
    platform::Ref<platform::Text> text;
};

// The feedback address on the channels that show one; removed where there is none.
class ChannelEmailAddressText : public platform::Cloneable<ChannelEmailAddressText>,
                                public ChannelEmailAddressTextAuthored {
  public:
    ChannelEmailAddressText() = default;
    ChannelEmailAddressText(const ChannelEmailAddressText& o)
        : Cloneable(o), ChannelEmailAddressTextAuthored(o) {}

    void Start() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    platform::Routine ShowNextFrame(std::string address);
};

// The channel's own word for giving up, on the label of its object.
class ChannelWordingSetting : public platform::Cloneable<ChannelWordingSetting> {
  public:
    static constexpr const char* kGiveUp = "放弃";

    ChannelWordingSetting() = default;
    ChannelWordingSetting(const ChannelWordingSetting& o) : Cloneable(o) {}

    void Start() override;

  private:
    platform::Ref<platform::Text> text;
};

}  // namespace qv
