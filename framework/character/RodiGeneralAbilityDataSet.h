#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Template.h"

namespace varnel {

struct RodiGeneralAbilityDataSetAuthored {
    // A template that belongs to the ability (the throw-occupy ability flies it as the creature).
    platform::Ref<platform::Template> _abilityPrefab;
};

// The contract between a user and the child main that runs an ability or a disable for it: who
// uses it, whether it finished, and its finish, cancel and cancel-request events. Every event
// passes the child main.
class RodiGeneralAbilityDataSet : public MBDataSet<RodiGeneralAbilityDataSet>,
                                  public RodiGeneralAbilityDataSetAuthored {
  public:
    using AbilityEvent = platform::Event<IMainBehaviour*>;

    RodiGeneralAbilityDataSet() = default;
    RodiGeneralAbilityDataSet(const RodiGeneralAbilityDataSet& o)
        : MBDataSet(o), RodiGeneralAbilityDataSetAuthored(o) {}

    platform::Template* AbilityPrefab() const { return _abilityPrefab.Get(); }
    IMainBehaviour* AbilityUser() const { return _abilityUser.Get(); }
    void SetAbilityUser(IMainBehaviour* user) { _abilityUser = user; }
    bool IsAbilityFinished() const { return _isAbilityFinished; }

    // The user's side clears the flag at each start: the child main is pooled and reused.
    void CheckoutAbilityBeginning() { _isAbilityFinished = false; }
    // A second finish is a logic fault of the ability; it is reported and the events go out again.
    void CheckoutAbilityFinished();
    void RequestCancelAbility() { _onRequestCancelAbility.Raise(Main()); }
    // The finished flag is left as it is.
    void InvokeAbilityCancelled();

    AbilityEvent& onAbilityFinished() { return _onAbilityFinished; }
    AbilityEvent& onAbilityCancelledOrFinished() { return _onAbilityCancelledOrFinished; }
    AbilityEvent& onRequestCancelAbility() { return _onRequestCancelAbility; }
    AbilityEvent& onAbilityCancelled() { return _onAbilityCancelled; }

  private:
    platform::InterfaceRef<IMainBehaviour> _abilityUser;
    bool _isAbilityFinished = false;
    AbilityEvent _onAbilityFinished;
    AbilityEvent _onAbilityCancelledOrFinished;
    AbilityEvent _onRequestCancelAbility;
    AbilityEvent _onAbilityCancelled;
};

}  // namespace varnel
