// The modificators manager: which hits a modificator applies to, one
// handler per kind and unit, the per-kind multipliers, damage numbers on
// dead units, the death and hiding notifications, a scene load, and the
// that a clear leaves no watch on the units and a destroyed unit no
// handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/modificators/damage_in_period_handlers.hpp"
#include "combat/modificators/modificators_debugger.hpp"
#include "combat/modificators/modificators_support.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "platform/serialization/json_serializer.hpp"

namespace Testing {
namespace {

using Units::ModificatorType;

// A modificator whose handlers log what the manager tells them; a handler
// may end when told of the death.
class LoggingHandler : public Combat::WeaponModificatorHandler {
public:
    // The second argument of the base is left null, as these handlers deal no damage that would
    // need it; the factor is passed through unchanged.
    LoggingHandler(Units::BaseObject* unit, Units::ModificatorType type, std::vector<std::string>* log, bool endOnKill,
                   float factor)
        : WeaponModificatorHandler(unit, nullptr, factor), type_(type), log_(log), endOnKill_(endOnKill) {}
    Units::ModificatorType ModificatorType() const override { return type_; }
    void AddData(const Combat::ApplyModificatorData&) override { Log("AddData"); }
    void UnitKilled() override {
        Log("UnitKilled");
        // Ends the handler from inside the manager's own notification, so the manager has to cope
        // with its list changing while it goes through it.
        if (endOnKill_) RaiseModificatorEnded();
    }
    void UnitHidden() override { Log("UnitHidden"); }
    void Dispose() override { Log("Dispose"); }
    // A fixed damage gives the manager one number to show for each handler at a death, without
    // running a real tick.
    std::optional<Units::DamageableInfo> LastDamageableInfo() const override {
        Units::DamageableInfo info;
        info.damage = 7;
        return info;
    }

private:
    // Builds entries such as Stun.UnitKilled, so that one shared log shows both the order of the
    // calls and the kind that got them.
    void Log(const char* call) { log_->push_back(std::string(Engine::EnumName(type_)) + "." + call); }
    Units::ModificatorType type_;
    std::vector<std::string>* log_;
    bool endOnKill_;
};

// Hands the manager logging handlers in place of real ones. It carries the kind, the log and the
// end-on-kill choice to each handler it makes.
class LoggingModificator : public Combat::WeaponModificator {
public:
    LoggingModificator(ModificatorType type, std::vector<std::string>* log, bool endOnKill = false)
        : type_(type), log_(log), endOnKill_(endOnKill) {}
    ModificatorType Type() const override { return type_; }
    std::unique_ptr<Combat::WeaponModificatorHandler> TryCreateHandler(Units::BaseObject* unit, Units::BaseObject*,
                                                                       float factor) const override {
        // Makes a new handler on each call, so a single one per kind is the manager's doing and
        // not this class's.
        return std::make_unique<LoggingHandler>(unit, type_, log_, endOnKill_, factor);
    }
    std::shared_ptr<Combat::WeaponModificator> Copy() const override {
        // A copy keeps the same log pointer, so handlers made from it write to the same log as
        // those of the original.
        return std::make_shared<LoggingModificator>(*this);
    }

private:
    ModificatorType type_;
    std::vector<std::string>* log_;
    bool endOnKill_;
};

class ModificatorsManagerTest : public ModificatorsFixture {
public:
    // The logging handlers point to the tests' own logs: they go first.
    void TearDown() override {
        Combat::ModificatorsManager::DisposeStatic();
        ModificatorsFixture::TearDown();
    }
};

TEST_F(ModificatorsManagerTest, AModificatorAppliesBelowItsTargetLimitAndStunOnlyToCriticalHits) {
    struct Case {
        int limit, attackCount;
        bool critical, fireApplies, stunApplies;
    };
    // A limit of -1 switches the check off, and otherwise the target's number must be below it:
    // with limit 2, target 1 is affected and target 2 is not, while limit 0 affects none. Stun
    // follows the same rule and also needs a critical hit.
    const Case cases[] = {
        {-1, 1, false, true, false}, {-1, 5, true, true, true},  {0, 1, true, false, false},
        {2, 1, true, true, true},    {2, 2, true, false, false}, {3, 2, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", target " << c.attackCount);
        Combat::FireModificator fire;
        fire.modificatorInfo.disableEffectWhenAttackTargetEqualOrMoreThen = c.limit;
        Combat::StunModificator stun;
        stun.modificatorInfo.disableEffectWhenAttackTargetEqualOrMoreThen = c.limit;
        Combat::ApplyModificatorData data;
        data.attackCount = c.attackCount;
        data.appliedDamageableInfo.isCritical = c.critical;
        EXPECT_EQ(fire.CanApplyModificatorByData(data), c.fireApplies);
        EXPECT_EQ(stun.CanApplyModificatorByData(data), c.stunApplies);
    }
    Combat::ModificatorConfig steps;
    EXPECT_FLOAT_EQ(steps.DamageMultiplierByAttackCount(4), 1) << "no steps";
    // A step holds from its count up to the next one: target 2 still uses the step of 1, and
    // target 9 stays on the last step, 0.5.
    steps.damagePerMultiplyTargetsInfos = {{1, 1.0f}, {3, 0.5f}};
    // The first pair is written out because the element type of the list is deduced from it; the
    // others follow.
    for (auto [count, factor] : {std::pair{1, 1.0f}, {2, 1.0f}, {3, 0.5f}, {9, 0.5f}})
        EXPECT_FLOAT_EQ(steps.DamageMultiplierByAttackCount(count), factor) << count;
}

TEST_F(ModificatorsManagerTest, OneHandlerPerKindTakesLaterHitsWithoutASecondIcon) {
    Units::Enemy* zombie = Zombie("Z", {.ui = true});
    Combat::FireModificator fire = Fire();
    Combat::ElectricModificator electric;
    // The tiny radius keeps the chain on this zombie, and 5 s keep its handler alive for the
    // second round of hits.
    electric.modificatorInfo.radius = 0.1f;
    electric.modificatorInfo.maxDuration = 5;
    Hit(zombie, fire);
    Hit(zombie, electric);
    const Combat::AppliedOnUnitModificatorsInfo* entry = Manager().Find(zombie);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->weaponModificatorsHandlers.size(), 2u);
    // The handlers stand in the order of the first hits, not in the order of their kinds.
    EXPECT_EQ(entry->weaponModificatorsHandlers[0]->ModificatorType(), ModificatorType::Fire);
    EXPECT_EQ(entry->weaponModificatorsHandlers[1]->ModificatorType(), ModificatorType::Electric);
    EXPECT_EQ(entry->modificatorOnUnitViewController->Modificators().size(), 2u);
    auto* fireHandler =
        dynamic_cast<Combat::FireModificationHandlerWithInfo*>(Manager().FindHandler(zombie, ModificatorType::Fire));
    ASSERT_NE(fireHandler, nullptr);
    Hit(zombie, fire);
    Hit(zombie, electric);
    EXPECT_EQ(entry->weaponModificatorsHandlers.size(), 2u) << "later hits go to the handlers";
    EXPECT_EQ(entry->modificatorOnUnitViewController->Modificators().size(), 2u) << "no second icon";
    // The second fire hit shows up as a second damage controller inside the one handler.
    EXPECT_EQ(fireHandler->RunningInfo()->DamageControllersCount(), 2) << "fire stacks by default";
}

TEST_F(ModificatorsManagerTest, MultipliersAreTheProductOfTheSourcesWhenAHandlerIsMade) {
    EXPECT_FLOAT_EQ(Manager().GetDamageMultiplier(ModificatorType::Fire), 1);
    Manager().AddDamageMultiplier(ModificatorType::Fire, "a", 1.5f);
    Manager().AddDamageMultiplier(ModificatorType::Fire, "b", 2);
    // Adding under the same source name again replaces the value: the product is 1.5 * 2 = 3 and
    // not 6.
    Manager().AddDamageMultiplier(ModificatorType::Fire, "b", 2);
    Combat::FireModificator fire = Fire();
    Units::Enemy* first = Zombie("First");
    Hit(first, fire);
    Combat::WeaponModificatorHandler* early = Manager().FindHandler(first, ModificatorType::Fire);
    ASSERT_NE(early, nullptr);
    EXPECT_FLOAT_EQ(early->DamageMultiplyFactor(), 3);
    Manager().RemoveDamageMultiplier(ModificatorType::Fire, "a");
    // Bleeding has no source of this name, and the removal must pass without effect on it or on
    // fire.
    Manager().RemoveDamageMultiplier(ModificatorType::Bleeding, "a");
    Units::Enemy* second = Zombie("Second");
    Hit(second, fire);
    // With the first source gone only the factor 2 is left, and the handler made now gets it.
    EXPECT_FLOAT_EQ(Manager().FindHandler(second, ModificatorType::Fire)->DamageMultiplyFactor(), 2);
    // The factor is fixed when a handler is made, so a skill that changes later doesn't alter a
    // fire already burning.
    EXPECT_FLOAT_EQ(early->DamageMultiplyFactor(), 3) << "existing handlers keep theirs";
    EXPECT_FLOAT_EQ(Manager().GetDamageMultiplier(ModificatorType::Electric), 1);
}

TEST_F(ModificatorsManagerTest, ADeadUnitShowsTheNumberOfAModificatorItDoesNotCarry) {
    Combat::FireModificator fire = Fire();
    Units::Enemy* burning = Zombie("Burning", {.numbers = true});
    Hit(burning, fire);
    // Set directly and not through Kill, so no death notice goes out and the fire handler stays on
    // the unit.
    burning->IsAlive = false;
    const std::size_t before = damageNumbers.size();
    Hit(burning, fire, 40);
    EXPECT_EQ(damageNumbers.size(), before) << "fire still burns on it: no number";

    Units::Enemy* dead = Zombie("Dead", {.numbers = true});
    dead->IsAlive = false;
    Hit(dead, fire, 40);
    ASSERT_EQ(damageNumbers.size(), before + 1);
    // The unit has no handler, so the number is worked out from the hit itself.
    EXPECT_EQ(damageNumbers.back().damageAmount, 4) << "10 % of 40";
    EXPECT_EQ(Manager().Find(dead), nullptr) << "nothing takes effect on a dead unit";

    // A unit made without damage numbers must be passed over without a failure.
    Units::Enemy* silent = Zombie("Silent");
    silent->IsAlive = false;
    Hit(silent, fire);
    EXPECT_EQ(damageNumbers.size(), before + 1) << "no numbers without the component";
}

TEST_F(ModificatorsManagerTest, AtDeathEveryHandlerOfTheListIsToldInOrderThenTheLastDamageShows) {
    std::vector<std::string> log;
    // Stun and bleeding end themselves when told of the death; fire does not, and so is the one
    // left in the list.
    LoggingModificator stun(ModificatorType::Stun, &log, true);
    LoggingModificator bleeding(ModificatorType::Bleeding, &log, true);
    LoggingModificator fire(ModificatorType::Fire, &log);
    Units::Enemy* zombie = Zombie("Z", {.death = false, .numbers = true});
    for (const LoggingModificator* modificator : {&stun, &bleeding, &fire}) Hit(zombie, *modificator);
    // Drops what the hits logged, so that only the calls caused by the death are compared.
    log.clear();
    const std::size_t before = damageNumbers.size();
    zombie->IsAlive = false;
    zombie->Kill("test", nullptr, Units::DamageableInfo());
    // Each handler hears all its calls before the next one is told. One that ends in UnitKilled is
    // disposed at once and still gets UnitHidden, so it must remain a valid object until its turn
    // is over.
    EXPECT_EQ(log, (std::vector<std::string>{"Stun.UnitKilled", "Stun.Dispose", "Stun.UnitHidden",
                                             "Bleeding.UnitKilled", "Bleeding.Dispose", "Bleeding.UnitHidden",
                                             "Fire.UnitKilled", "Fire.UnitHidden"}))
        << "without a hide effect each also hears UnitHidden, also after it ended";
    // The three numbers include those of the two handlers that ended during the death, so their
    // last damage must be shown or kept before they are gone.
    EXPECT_EQ(damageNumbers.size(), before + 3) << "each handler's last damage";
    ASSERT_NE(Manager().Find(zombie), nullptr);
    EXPECT_EQ(Manager().Find(zombie)->weaponModificatorsHandlers.size(), 1u) << "fire stays";
}

TEST_F(ModificatorsManagerTest, AKillByModificatorDamageShowsNoExtraNumbers) {
    // 100 percent of a hit of 40 is more than the zombie's 30 health, so the first tick is certain
    // to kill.
    Combat::FireModificator fire = Fire(2, 100);
    Units::Enemy* zombie = Zombie("Z", {.health = 30, .numbers = true});
    Hit(zombie, fire, 40);
    const std::size_t before = damageNumbers.size();
    Step();
    EXPECT_FALSE(zombie->IsAlive) << "the first tick kills";
    // The death is caused by a modificator, so the last damage is not shown again as it is after
    // another kind of kill.
    EXPECT_EQ(damageNumbers.size(), before + 1) << "only the tick's own number";
}

TEST_F(ModificatorsManagerTest, TheBodyHiddenEndsFireAndAHandlerThatEndsLeavesWithItsIcon) {
    // 100 s of fire cannot run out during the test, so the entry can go only because the body is
    // hidden.
    Combat::FireModificator fire = Fire(100);
    Units::Enemy* zombie = Zombie("Z", {.ui = true});
    Hit(zombie, fire);
    zombie->GetUnitComponent<Units::DamageableUnitComponent>()->TryDealDamage(
        Units::DamageableInfo(5000, false, shooter, glm::vec3(0), glm::vec3(0), 1, nullptr));
    ASSERT_FALSE(zombie->IsAlive);
    ASSERT_NE(Manager().Find(zombie), nullptr) << "fire burns on the body";
    Units::DeathUnitComponent* death = zombie->GetUnitComponent<Units::DeathUnitComponent>();
    death->OnEndHide.Raise(death);
    EXPECT_EQ(Manager().Find(zombie), nullptr) << "the hidden body ends it";
    EXPECT_EQ(Manager().UnitsCount(), 0);
}

TEST_F(ModificatorsManagerTest, AClearLeavesNoWatchSoALaterDeathIsHeardOnce) {
    std::vector<std::string> log;
    LoggingModificator stun(ModificatorType::Stun, &log, true);
    Units::Enemy* zombie = Zombie("Z", {.death = false});
    Hit(zombie, stun);
    // The clear has to drop the watch on the unit's death together with the handler. If it stayed,
    // the next hit would add a second one and the single handler would be told twice.
    Manager().ClearAllModificators();
    EXPECT_EQ(Manager().UnitsCount(), 0);
    Hit(zombie, stun);
    // The log restarts after the second hit, so the count covers just the kill.
    log.clear();
    zombie->Kill("test", nullptr, Units::DamageableInfo());
    EXPECT_EQ(std::count(log.begin(), log.end(), "Stun.UnitKilled"), 1);
}

TEST_F(ModificatorsManagerTest, ADestroyedUnitHasItsHandlersDisposedAndItsEntryDropped) {
    Combat::FireModificator fire = Fire(10);
    Combat::ElectricModificator electric;
    // Chains of 10 s are still running on both units when the first of them is destroyed.
    electric.modificatorInfo.maxDuration = 10;
    Units::Enemy* zombie = Zombie("Z", {.ui = true});
    Units::Enemy* other = Zombie("Other", {.position = glm::vec3(1, 0, 0)});
    Hit(zombie, fire);
    Hit(zombie, electric);
    Hit(other, electric);
    Step(3);
    // Takes effect at once and not at the end of the frame, while the other unit's chain may still
    // know this zombie.
    Engine::DestroyImmediate(zombie->gameObject());
    EXPECT_EQ(Manager().Find(other) != nullptr, true);
    EXPECT_EQ(Manager().UnitsCount(), 1);
    // Nearly 2 s of updates give the remaining chain time to jump, which it must do without
    // touching the destroyed unit.
    Step(120);
    Engine::DestroyImmediate(other->gameObject());
    EXPECT_EQ(Manager().UnitsCount(), 0);
    // Updates with no unit left must find nothing more to run.
    Step(5);
}

TEST_F(ModificatorsManagerTest, ASceneLoadClearsHandlersAndKeepsMultipliers) {
    Manager().AddDamageMultiplier(ModificatorType::Fire, "skill", 2);
    Combat::FireModificator fire = Fire();
    Units::Enemy* zombie = Zombie("Z", {.ui = true});
    Hit(zombie, fire);
    ASSERT_EQ(Manager().UnitsCount(), 1);
    // The event is raised by hand, so the manager is told of a load without a scene being loaded.
    Core::SceneLoader::OnNewSceneStartLoading().Raise(Core::SceneType::Game);
    // The handlers go with the units of the old scene, while the multiplier outlives the load, as
    // its source is not tied to a unit.
    EXPECT_EQ(Manager().UnitsCount(), 0);
    EXPECT_FLOAT_EQ(Manager().GetDamageMultiplier(ModificatorType::Fire), 2);
    const int hits = Hits("Z");
    // 100 updates are about 1.6 s; a fire sequence still running would show as further hits on the
    // zombie, which itself was not destroyed.
    Step(100);
    EXPECT_EQ(Hits("Z"), hits) << "no sequence runs on";
    // The manager is dropped as a whole, so it is asked for again below and no reference to the
    // old one is kept.
    Combat::ModificatorsManager::DisposeStatic();
    EXPECT_FLOAT_EQ(Manager().GetDamageMultiplier(ModificatorType::Fire), 1) << "a fresh manager";
}

TEST_F(ModificatorsManagerTest, ARemoteElementOfAnUnknownTypeIsDroppedAndTheRestApplies) {
    Combat::WeaponModificatorList list;
    ClearLogs();
    // The first element names a type that does not exist, the second one that exists but is no
    // modificator. Each is logged by name and skipped, so a bad entry does not cost the valid one
    // after it.
    Engine::FromJson(R"({"modificators":[{"type":"Combat.NoSuchModificator","data":{}},
        {"type":"Combat.WeaponModelOverridingData","data":{}},
        {"type":"Combat.FireModificator","data":{"modificatorInfo":{"fireDuration":3}}}]})",
                     list, Engine::JsonForm::Engine);
    ASSERT_EQ(list.modificators.size(), 1u);
    EXPECT_EQ(CountLogsContaining("Combat.NoSuchModificator"), 1);
    EXPECT_EQ(CountLogsContaining("Combat.WeaponModelOverridingData"), 1) << "not a modificator";
    auto* fire = dynamic_cast<Combat::FireModificator*>(list.modificators[0].get());
    ASSERT_NE(fire, nullptr);
    EXPECT_FLOAT_EQ(fire->modificatorInfo.fireDuration, 3);
}

#ifdef HF_DEVELOPER_TOOLS
TEST_F(ModificatorsManagerTest, TheDebuggerListsEachUnitWithItsHandlersAfterTheFrame) {
    auto* debugger = Engine::GameObject::Create("Debugger")->AddComponent<Combat::ModificatorsDebugger>();
    Units::Enemy* zombie = Zombie("Z");
    Hit(zombie, Fire(2));
    // The debugger fills its list during the frame, so a step is needed before it is read.
    Step();
    ASSERT_EQ(debugger->ModificatorsOnUnitDebugInfo().size(), 1u);
    EXPECT_EQ(debugger->ModificatorsOnUnitDebugInfo()[0].appliedObject.Get(), zombie);
    // An rfind from position 0 that returns 0 tests for a prefix, so the rest of the text is free
    // to change. Both numbers are the full 2 s, since the first update ticks without advancing the
    // time.
    EXPECT_EQ(debugger->ModificatorsOnUnitDebugInfo()[0].debugInfo.rfind("Fire\n2/2\n", 0), 0u)
        << debugger->ModificatorsOnUnitDebugInfo()[0].debugInfo;
    Manager().ClearAllModificators();
    // The list is rebuilt on the next frame, so the cleared units vanish only after this step.
    Step();
    EXPECT_TRUE(debugger->ModificatorsOnUnitDebugInfo().empty());
}
#endif

}  // namespace
}  // namespace Testing
