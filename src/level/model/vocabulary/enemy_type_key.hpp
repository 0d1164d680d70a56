#pragma once
// EnemyTypeKey: the unit key of an enemy kind, as presets and remote records
// carry it. Enemy() is the enemy template of the key after the old-to-new
// replacement (EnemiesConfig), or none; FixedKeyByNewZombie() that key;
// FixKey() renames the key itself through the renaming of old zombie keys.
// A copy is a Clone.
#include <boost/describe/class.hpp>
#include <string>

namespace Units {
class Enemy;
}

namespace Level {

struct EnemyTypeKey {
    std::string unitKey;

    Units::Enemy* Enemy() const;
    std::string FixedKeyByNewZombie() const;
    void FixKey();
    EnemyTypeKey Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(EnemyTypeKey, (), (unitKey))

}  // namespace Level
