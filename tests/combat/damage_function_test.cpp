// The damage function of an attack: what it holds, how copies behave, and
// the attack record that carries it.
#include "combat/model/damage_function.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/attack_damage_info.hpp"

namespace {

using Combat::AttackDamageInfo;
using Combat::DamageFunction;

int Twelve() { return 12; }

struct Attacker {
    int damage = 7;
    int Damage() const { return damage; }
};

TEST(DamageFunctionTest, EveryKindOfCallableGivesItsDamageAndTheEmptyOnesAreFalse) {
    Attacker attacker;
    // Captured by value below, so the callable carries a whole string; its damage is the text's
    // length, 37.
    const std::string label = "a capture too large to be kept inline";
    int (*none)() = nullptr;
    // Each case is checked three ways: on the function itself, on a copy, and through an attack
    // record built from it.
    struct Case {
        std::string name;
        DamageFunction function;
        bool holds;
        int damage;
    };
    const std::vector<Case> cases = {
        {"default", DamageFunction(), false, 0},
        {"nullptr", DamageFunction(nullptr), false, 0},
        {"a null function pointer", DamageFunction(none), false, 0},
        {"an empty std::function", DamageFunction(std::function<int()>()), false, 0},
        {"a function pointer", DamageFunction(&Twelve), true, 12},
        {"a lambda over an object", DamageFunction([&attacker] { return attacker.Damage(); }), true, 7},
        {"a lambda over two numbers", DamageFunction([a = 3, b = 4] { return a * b; }), true, 12},
        {"a std::function", DamageFunction(std::function<int()>([] { return 5; })), true, 5},
        {"a large capture", DamageFunction([label] { return static_cast<int>(label.size()); }), true,
         static_cast<int>(label.size())},
        {"a shared capture", DamageFunction([p = std::make_shared<int>(9)] { return *p; }), true, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<bool>(c.function), c.holds);
        const DamageFunction copy = c.function;
        EXPECT_EQ(static_cast<bool>(copy), c.holds);
        if (c.holds) {
            EXPECT_EQ(c.function(), c.damage);
            EXPECT_EQ(copy(), c.damage) << "a copy calls the same callable";
        } else {
            // Calling an empty function directly throws, while the record made below turns the
            // same empty function into a damage of 0.
            EXPECT_THROW(c.function(), std::bad_function_call);
        }
        const AttackDamageInfo info(false, c.function, Units::AnimationAttackType::FirstHit, false, false, false);
        EXPECT_EQ(info.Damage(), c.damage) << "no function: 0";
    }
}

TEST(DamageFunctionTest, ACallReadsTheStateOfTheMomentAndCopiesKeepTheirOwnState) {
    Attacker attacker;
    // The attacker is captured by reference, so the change from 7 to 20 is seen by the call, and
    // the attacker has to outlive the function.
    DamageFunction function([&attacker] { return attacker.Damage(); });
    attacker.damage = 20;
    EXPECT_EQ(function(), 20) << "evaluated when called, not when made";

    // A callable that changes itself is held as std::function holds it:
    // each copy counts on from the state it was copied with.
    DamageFunction counting([n = 0]() mutable { return ++n; });
    EXPECT_EQ(counting(), 1);
    EXPECT_EQ(counting(), 2);
    // The copy is taken with n at 2. Its next call gives 3, and so does the original's, because
    // the two counters are separate from here on.
    DamageFunction copy = counting;
    EXPECT_EQ(copy(), 3);
    EXPECT_EQ(counting(), 3);

    // Moved and replaced, as an attack record is when the next attack
    // starts.
    AttackDamageInfo current(true, std::move(function), Units::AnimationAttackType::FirstHit, false, false, true);
    EXPECT_EQ(current.Damage(), 20);
    EXPECT_EQ(current.AnimationAttackType, Units::AnimationAttackType::CriticalHit);
    // The lambda converts to a DamageFunction on its own. After the assignment the damage is 4, so
    // nothing of the moved-in callable that gave 20 is left.
    current = AttackDamageInfo(
        false, [] { return 4; }, Units::AnimationAttackType::FirstHit, false, false, false);
    EXPECT_EQ(current.Damage(), 4);
    EXPECT_FALSE(current.IsCritical());
}

}  // namespace
