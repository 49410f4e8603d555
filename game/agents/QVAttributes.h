/*
 * Gives static access to the attributes and ability data of any agent, with one shared set of
 * authored keys behind the numeric ones. The numeric accessors come in pairs: one returns the key
 * itself, the other takes a main and returns the data set that the key names there. Both go
 * through the private helpers, which are told by pointer to member which field to read.
 */
#pragma once

#include "framework/foundation/singletons/PersistentSingleton.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {
class RodiNumericAttributeDataSet;
}

namespace qv {

// Declared only, as the getters just return references; a caller that uses the result has to
// include the full type.
class AbilityTypeDataSet;
class AbilityUsageDataSet;

// Held in a base of its own, so the class can copy all the keys with one initializer.
struct QVAttributesAuthored {
    platform::Ref<varnel::GenericKey> _healthAttribute;
    platform::Ref<varnel::GenericKey> _powerAttribute;
    platform::Ref<varnel::GenericKey> _moveSpeedAttribute;
    platform::Ref<varnel::GenericKey> _turnSpeedAttribute;
    platform::Ref<varnel::GenericKey> _cooldownAttribute;
    platform::Ref<varnel::GenericKey> _projectileSpeedAttribute;
    platform::Ref<varnel::GenericKey> _aimingSpeedAttribute;
};

// Where an agent's attributes and ability usages are found: the keys whose IDs name the numeric
// attributes the agents carry. Each lookup fails as GetDataSet does for a main without that attribute.
class QVAttributes : public platform::Cloneable<QVAttributes, varnel::PersistentSingleton<QVAttributes>>,
                     public QVAttributesAuthored {
  public:
    using Attribute = varnel::RodiNumericAttributeDataSet;

    QVAttributes() = default;
    // Both bases are named because a hand-written copy constructor would otherwise
    // default-construct them and leave the copy without its keys.
    QVAttributes(const QVAttributes& o) : Cloneable(o), QVAttributesAuthored(o) {}

    // The instance's keys (the instance is made on first access).
    static varnel::GenericKey* HealthAttribute() { return Key(&QVAttributes::_healthAttribute); }
    // Null when the key is unset, so test the result before reading its ID.
    static varnel::GenericKey* PowerAttribute() { return Key(&QVAttributes::_powerAttribute); }
    static varnel::GenericKey* MoveSpeed() { return Key(&QVAttributes::_moveSpeedAttribute); }
    static varnel::GenericKey* TurnSpeed() { return Key(&QVAttributes::_turnSpeedAttribute); }
    static varnel::GenericKey* CooldownMultiplier() { return Key(&QVAttributes::_cooldownAttribute); }
    static varnel::GenericKey* ProjectileSpeedMultiplier() {
        return Key(&QVAttributes::_projectileSpeedAttribute);
    }
    static varnel::GenericKey* AimingSpeedMultiplier() { return Key(&QVAttributes::_aimingSpeedAttribute); }

    // Where HealthAttribute returns null for an unset key, this throws NullReferenceError, as do
    // the other getters built on Get.
    static Attribute& GetHealth(varnel::IMainBehaviour& main) {
        return Get(main, &QVAttributes::_healthAttribute);
    }
    static Attribute& GetPower(varnel::IMainBehaviour& main) {
        return Get(main, &QVAttributes::_powerAttribute);
    }
    static Attribute& GetMoveSpeed(varnel::IMainBehaviour& main) {
        return Get(main, &QVAttributes::_moveSpeedAttribute);
    }
    static Attribute& GetTurnSpeed(varnel::IMainBehaviour& main) {
        return Get(main, &QVAttributes::_turnSpeedAttribute);
    }
    static Attribute& GetCooldownMultiplier(varnel::IMainBehaviour& main) {
        return Get(main, &QVAttributes::_cooldownAttribute);
    }
    static Attribute& GetProjectileSpeedMultiplier(varnel::IMainBehaviour& main) {
        return Get(main, &QVAttributes::_projectileSpeedAttribute);
    }
    static Attribute& GetAimingSpeedMultiplier(varnel::IMainBehaviour& main) {
        return Get(main, &QVAttributes::_aimingSpeedAttribute);
    }
    static AbilityTypeDataSet& GetSkillData(varnel::IMainBehaviour& main);
    static AbilityTypeDataSet& GetInteractionData(varnel::IMainBehaviour& main);
    static AbilityUsageDataSet& GetBaseBodyAbilityUsage(varnel::IMainBehaviour& main);
    static AbilityUsageDataSet& GetUpperBodyAbilityUsage(varnel::IMainBehaviour& main);

  private:
    // Naming the field through QVAttributes still gives a pointer to a member of the authored
    // base, since the fields are declared there.
    static varnel::GenericKey* Key(platform::Ref<varnel::GenericKey> QVAttributesAuthored::*key);
    // GetHealth, for example, passes _healthAttribute; Key reads that field on the instance, and
    // the key's ID is the name handed to GetDataSet.
    static Attribute& Get(varnel::IMainBehaviour& main,
                          platform::Ref<varnel::GenericKey> QVAttributesAuthored::*key);
};

}  // namespace qv
