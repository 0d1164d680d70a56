// The units scenario: its transcript, the same bytes for one seed.
#include "app/units_scenario.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "platform/prefs/device_prefs.hpp"

namespace Testing {
namespace {

class UnitsScenarioTest : public PlatformTest {
public:
    // A run of the game's own scenario command, in a process of its own
    // (the game runs one scenario per process: nothing an earlier test left
    // in this one can reach it). A data folder, when given, holds its store.
    std::string Run(std::uint32_t seed, bool newDeathForces = false, const std::filesystem::path& dataDir = {}) {
        Testing::TempDir logs;
        const std::filesystem::path log = logs / "log.txt";
        std::string command = std::string(HF_GAME_EXECUTABLE) + " --scenario units --seed " + std::to_string(seed);
        if (newDeathForces) command += " --new-death-forces";
        if (!dataDir.empty()) command += " --data-dir " + dataDir.string();
        command += " 2> " + log.string();
        std::string text;
        std::FILE* out = ::popen(command.c_str(), "r");
        if (out == nullptr) {
            ADD_FAILURE() << command << " does not start";
            return text;
        }
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, got);
        const int status = ::pclose(out);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << " ended with " << status << "\n"
                                                                   << Testing::ReadFileBytes(log);
        return text;
    }
    // A run in this process, for the tests of what the run logs and leaves
    // in the store.
    std::string RunHere(std::uint32_t seed) {
        char* buffer = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&buffer, &size);
        int code = Game::RunUnitsScenario(seed, out, false);
        std::fclose(out);
        std::string text(buffer, size);
        std::free(buffer);
        EXPECT_EQ(code, 0);
        return text;
    }
    // The transcript of seed 1, run once per test program: the tests that
    // only read it share one run (the scenario is long under the
    // sanitizers); the ones about runs themselves make their own.
    const std::string& SeedOne() {
        static const std::string text = Run(1);
        return text;
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(UnitsScenarioTest, OneSeedGivesTheSameTranscriptTwice) {
    const std::string& first = SeedOne();
    TearDown();
    SetUp();
    std::string second = Run(1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Count(first, "spawned zombie_"), 3);
    EXPECT_EQ(Count(first, "spawned bomber_"), 3);
    // The scene's level makes the player, which becomes the units' current
    // level character.
    EXPECT_NE(first.find("the level made Player at (0.00, 0.00, 0.00): UnitWeaponComponent(1) HealthUnitComponent(45)"),
              std::string::npos);
    EXPECT_NE(first.find("spawned Player: health 100.00/100.00, ui yes, the current level character Player"),
              std::string::npos);
    EXPECT_EQ(first.substr(first.size() - 4), "end\n");

    // The zombies' detectors hand them the player, and each chases it along
    // a path that turns around a wall; the player's detectors pick the
    // zombie the bat kills (the hunted one) and, later, the first bomber.
    for (const char* zombie : {"zombie_a", "zombie_b", "zombie_c"}) {
        SCOPED_TRACE(zombie);
        EXPECT_NE(first.find(std::string(zombie) + ": aim pick Player"), std::string::npos);
        EXPECT_NE(first.find(std::string(zombie) + ": aim pick Player, fire pick Player"), std::string::npos);
        const std::size_t path = first.find(std::string(zombie) + ": path of ");
        ASSERT_NE(path, std::string::npos);
        EXPECT_GE(std::atoi(first.c_str() + path + std::strlen(zombie) + 10), 3);
    }
    const std::size_t named = first.find("hunted: ");
    ASSERT_NE(named, std::string::npos);
    const std::string hunted = first.substr(named + 8, first.find('\n', named) - named - 8);
    const std::size_t picked = first.find("Player: aim pick " + hunted + ", fire pick " + hunted);
    ASSERT_NE(picked, std::string::npos);
    EXPECT_LT(picked, first.find("Bat(Clone) hit " + hunted));
    EXPECT_LT(first.find("Bat(Clone) hit " + hunted), first.find("OnUnitKilled " + hunted + ", killer Player"));
    const std::size_t bomberPicked = first.find("Player: aim pick bomber_d, fire pick bomber_d");
    ASSERT_NE(bomberPicked, std::string::npos);
    EXPECT_LT(bomberPicked, first.find("OnUnitKilled bomber_d, killer Player"));

    // The hunted zombie dies of its hits and falls as a plain ragdoll.
    std::size_t killed = first.find("OnUnitKilled zombie_");
    ASSERT_NE(killed, std::string::npos);
    EXPECT_LT(killed, first.find("death of zombie_"));
    EXPECT_NE(first.find("the plain ragdoll"), std::string::npos);
    EXPECT_EQ(Count(first, "force on "), 0);
    EXPECT_EQ(Count(first, "pelvis of zombie_"), 9);
    // Its loot holds the hide until it is looted.
    std::size_t blocked = first.find("hiding blocked yes, hiding no");
    std::size_t looted = first.find("the player loots");
    std::size_t started = first.find("OnStartHide");
    std::size_t ended = first.find("OnEndHide");
    ASSERT_NE(ended, std::string::npos);
    EXPECT_LT(blocked, looted);
    EXPECT_LT(looted, started);
    EXPECT_LT(started, ended);
    EXPECT_LT(ended, first.find("OnRespawn"));
    // The end of the hide gave the body back to the pool through its preset.
    EXPECT_LT(ended, first.find("in the pool yes, its preset's enemy none"));
    EXPECT_LT(first.find("in the pool yes"), first.find("the pool gives"));

    // The debug kill tells every component before OnUnitKilled.
    std::size_t kill = first.find("debug kill of");
    std::size_t debugKilled = first.find("OnUnitKilled", kill);
    EXPECT_LT(debugKilled, first.find("killed components"));

    // The chain: the player's bat kills one bomber, and blasts kill the
    // other two, each kill the player's. Which bomber the bat reaches first
    // follows where the crowd stands.
    for (const char* line : {"OnUnitKilled bomber_d, killer Player", "OnUnitKilled bomber_e, killer Player",
                             "OnUnitKilled bomber_f, killer Player"})
        EXPECT_NE(first.find(line), std::string::npos) << line;
    int bombersKilledByBlasts = 0;
    for (const char* bomber : {"bomber_d", "bomber_e", "bomber_f"}) {
        const std::size_t killed = first.find(std::string("OnUnitKilled ") + bomber);
        const std::size_t lineEnd = first.find('\n', first.find('\n', killed) + 1);
        const std::string next = first.substr(killed, lineEnd - killed);
        if (next.find("blast of bomber_") != std::string::npos &&
            next.find(std::string(" hits ") + bomber) != std::string::npos)
            ++bombersKilledByBlasts;
    }
    EXPECT_EQ(bombersKilledByBlasts, 2);

    // The zombie with two weapons switches by its own distance switch: the
    // pistol while the player is at 4 or more, the axe once it comes nearer,
    // the pistol again as it walks away; each equip prints its values.
    {
        const std::size_t far = first.find("zombie_switcher: weapon weapon_axe -> weapon_pistol, target Player at ");
        ASSERT_NE(far, std::string::npos);
        EXPECT_GE(std::atof(first.c_str() + far + 70), 4.0);
        const std::size_t near =
            first.find("zombie_switcher: weapon weapon_pistol -> weapon_axe, target Player at ", far);
        ASSERT_NE(near, std::string::npos);
        EXPECT_LT(std::atof(first.c_str() + near + 70), 4.0);
        EXPECT_NE(first.find("zombie_switcher: weapon weapon_axe -> weapon_pistol", near), std::string::npos);
        EXPECT_LT(first.find("Pistol equipped by zombie_switcher: walk 5.00, attack 8.00, aim 12.00"), far);
    }

    // The level's playable character, its level started by the level
    // manager: its saved health and the kit used on the map, its crafted
    // weapons in their saved holsters and their popup rows, the units list's
    // zombies, the first zombie's claws and the player's bat, the health
    // saved, the kit on the player, the respawn after the countdown, the
    // camera point and the level's end.
    for (const char* line :
         {"first-aid kit used on the map: true; saved health 40.00, healed 50.00", "playable character: Player",
          "popup of weapon_bat: Damage 20; Durability 40; Speed 0.8s",
          "level units_player_level: Player(Clone) at (20.00, 0.00, 18.00), health 90.00/100.00",
          "weapon_bat weapon_pistol]", "units list made zombie_g", "units list made zombie_h",
          "a second TryCreateAllEnemies gives 2", "player takes weapon_bat",
          "zombie_g hits Player(Clone) with fist: damage 6", "Player(Clone) hits zombie_g with weapon_bat: damage 20",
          "first-aid kit used on the player: true", "respawn countdown running", "OnRespawn zombie_g",
          "level destroyed; playable character none"})
        EXPECT_NE(first.find(line), std::string::npos) << line;
    // The claws come first, the player holding back; the saved health
    // follows them.
    const std::size_t clawed = first.find("zombie_g hits Player(Clone) with fist");
    const std::size_t fought = first.find("player: reacting on", clawed);
    ASSERT_NE(fought, std::string::npos);
    EXPECT_LT(fought, first.find("Player(Clone) hits zombie_g"));
    const std::size_t after = first.find("after the fight: player health ");
    ASSERT_NE(after, std::string::npos);
    const std::string health = first.substr(after + 31, 6);
    EXPECT_NE(health, "90.00/") << "the claws hurt the player";
    EXPECT_NE(first.find("saved health " + health.substr(0, 5), after), std::string::npos);
    std::size_t dead = first.find("zombie_g: alive no");
    std::size_t back = first.find("OnRespawn zombie_g");
    ASSERT_NE(dead, std::string::npos);
    ASSERT_NE(back, std::string::npos);
    // Three seconds at 60 frames a second, and the frame that finds them passed.
    int deadFrame = std::atoi(first.c_str() + first.rfind('[', dead) + 1);
    int backFrame = std::atoi(first.c_str() + first.rfind('[', back) + 1);
    EXPECT_EQ(backFrame - deadFrame, 181);
    EXPECT_EQ(Count(first, "camera point"), 3);

    // The voices and the haptics follow the fight, the kit and the kill.
    EXPECT_NE(first.find("the kit: sounds [pickup], haptics []"), std::string::npos);
    const std::size_t feedback = first.find("the fight: sounds [");
    ASSERT_NE(feedback, std::string::npos);
    const std::string fight = first.substr(feedback, first.find('\n', feedback) - feedback);
    EXPECT_NE(fight.find("alarm"), std::string::npos) << fight;
    EXPECT_NE(fight.find("HeavyImpact"), std::string::npos) << fight;
}

// The whole transcript of `hordefall --scenario units --seed 1`, checked
// in: any change of the demo shows as the first line that moved. After an
// intended change, write it anew with
//   HF_UPDATE_GOLDEN=1 build/dev/tests/hf_app_tests --gtest_filter='UnitsScenarioTest.*Golden*'
// and review the diff.
TEST_F(UnitsScenarioTest, SeedOneMatchesTheGoldenTranscript) {
    ExpectGolden("golden/units_scenario_seed1.txt", SeedOne());
}

// The run goes on the weapon records the remote configuration delivers,
// from before the first equip to its last part: each part's equips and
// stat rows show the values of the holder's unit type, the pistol's for the
// player and for the zombies alike.
TEST_F(UnitsScenarioTest, EveryPartRunsOnTheDeliveredWeaponRecords) {
    const std::string& text = SeedOne();
    const std::size_t records = text.find("remote weapon record of weapon_pistol for Zombie: ");
    ASSERT_NE(records, std::string::npos);
    EXPECT_LT(records, text.find(" equipped by "));
    struct Case {
        const char* part;
        const char* line;
    };
    for (const Case& c : {
             Case{"the first fight", "Pistol(Clone) equipped by Player: walk 5.00, attack 6.00, aim 10.00; damage 14"},
             Case{"the distance switch",
                  "Pistol equipped by zombie_switcher: walk 5.00, attack 8.00, aim 12.00; damage 6, first attack after "
                  "0.00 s, fire delay 1.50 s"},
             Case{"the guns", "Player's weapon_pistol equipped: attack radius 6.00, damage 14, fire delay 0.60 s"},
             Case{"the level's character", "popup of weapon_pistol: Damage 14; Durability 50; Speed 0.6s"},
         })
        EXPECT_NE(text.find(c.line), std::string::npos) << c.part << ": " << c.line;
}

TEST_F(UnitsScenarioTest, TheNewDeathForcesRunASeededPreset) {
    const std::string& plain = SeedOne();
    TearDown();
    SetUp();
    std::string first = Run(1, true);
    TearDown();
    SetUp();
    std::string second = Run(1, true);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("a death preset of its killer's"), std::string::npos);
    EXPECT_GE(Count(first, "force on "), 2);
    EXPECT_EQ(first.find("the plain ragdoll"), std::string::npos);
    EXPECT_NE(first, plain);
}

TEST_F(UnitsScenarioTest, TheEquipmentPartShowsTheHolsterTheSavedKeysTheBlockedHitsAndTheReactions) {
    const std::string& text = SeedOne();
    for (const char* line : {
             "holster: current slot 0, in hand weapon_pistol",
             "the axe taken out: lies in the world, pickable after its pick delay",
             "holster: slot 2 <- weapon_pistol",
             R"(saved "equippped_weapons" = [{"key":"weapon_axe",)"
             R"("savedData":"{\"durability\":1,\"cooldownFactor\":0,\"isReward\":false}","isCrafted":false},)"
             R"({"key":"weapon_pistol","savedData":"","isCrafted":true}])",
             R"(saved "selected_weapon_slot_index" = 0)",
             "reloaded: [weapon_axe - -(crafted) -(crafted)], current slot 0, in hand weapon_axe",
             "zombie_armed spawned holding weapon_axe: damage 9, armour damage 4",
             "zombie_armed hits Armoured with weapon_axe: 6 passes, health 94",
             "armour pool 1, bar 1 at 0.14, shown",
             "armour pool -2, bar -2 at -0.29, hidden",
             "clothes_jacket crashed",
             "damage number 6 on Armoured at scale 1.00",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The armed zombie's hits come from its attack cycle: four swings at
    // each target, each on a frame of its own, a fire delay apart.
    for (const char* target : {"Armoured", "Clothed"}) {
        SCOPED_TRACE(target);
        const std::string hit = std::string("zombie_armed hits ") + target + " with weapon_axe";
        std::vector<int> frames;
        for (std::size_t at = text.find(hit); at != std::string::npos; at = text.find(hit, at + 1))
            frames.push_back(std::atoi(text.c_str() + text.rfind('[', at) + 1));
        ASSERT_EQ(frames.size(), 4u);
        for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_GE(frames[i] - frames[i - 1], 60) << i;
    }
}

// The transcript's lines from the first one holding `from` on, in order.
std::vector<std::string> LinesFrom(const std::string& text, const std::string& from) {
    std::vector<std::string> lines;
    std::size_t at = text.find(from);
    if (at == std::string::npos) return lines;
    at = text.rfind('\n', at) + 1;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

bool Has(const std::string& line, const char* part) { return line.find(part) != std::string::npos; }

TEST_F(UnitsScenarioTest, TheMeleePartRunsOnTheRemoteRecordsAndItsLinesComeFromRealSwings) {
    const std::string& text = SeedOne();
    // The records reach the equips and the popup rows.
    for (const char* line : {
             "remote weapon record of weapon_axe for Player: WeaponModelOverridingData, "
             "DefaultAttackWeaponOverridingData",
             "Axe(Clone) equipped by Player: template attack 1.60, aim 5.00, damage 12, fire delay 1.00 s",
             "Axe(Clone) with the records: attack 1.80, aim 6.00, damage 15, fire delay 0.90 s, attacks left 40, "
             "pushes on (3.00, critical 6.00)",
             "Pistol with the records: attack 8.00, aim 12.00, damage 6, fire delay 1.50 s",
             // A fresh pistol stays full with the record's 50 attacks.
             "Pistol(Clone) with the records: attack 6.00, aim 10.00, damage 14, fire delay 0.60 s, attacks left 50",
             "popup of weapon_pistol with the records: Damage 14; Durability 50; Speed 0.6s",
             "zombie_alternating: weapon weapon_axe -> weapon_pistol",
             "zombie_alternating: weapon weapon_pistol -> weapon_axe",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;

    const std::vector<std::string> lines = LinesFrom(text, "the player starts its super hit");
    ASSERT_FALSE(lines.empty());
    int firedInSuperHit = 0;
    bool superHitOn = false;
    bool comboLost = false;
    std::string attackAfterLoss;
    int windowHits = 0;
    bool windowOpen = false;
    int axeHits = 0;
    std::string pushFrame;
    std::vector<std::string> pushedInFrame;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE(line);
        if (Has(line, "the sword fight: ")) break;
        if (Has(line, "super hit on")) superHitOn = true;
        if (Has(line, "super hit off")) superHitOn = false;
        // The super hit counts the axe's damaging swings, each a fired event.
        if (superHitOn && Has(line, "Axe(Clone) fired")) ++firedInSuperHit;
        if (Has(line, "combo lost")) comboLost = true;
        if (comboLost && attackAfterLoss.empty() && Has(line, "Player: attack") && Has(line, "started"))
            attackAfterLoss = line;
        // Every target the axe hit was pushed by that swing, in its frame.
        const std::string frame = line.substr(0, line.find(']') + 1);
        if (Has(line, " pushed: Impulse")) {
            if (frame != pushFrame) pushedInFrame.clear();
            pushFrame = frame;
            pushedInFrame.push_back(line.substr(frame.size() + 1, line.find(" pushed") - frame.size() - 1));
        }
        if (Has(line, "Axe(Clone) hit ")) {
            const std::size_t name = line.find(" hit ") + 5;
            const std::string target = line.substr(name, line.find(':', name) - name);
            EXPECT_EQ(frame, pushFrame);
            EXPECT_NE(std::find(pushedInFrame.begin(), pushedInFrame.end(), target), pushedInFrame.end()) << target;
            ++axeHits;
        }
        // The sword hits only inside an open window, and a body once a window.
        if (Has(line, "Sword: damage window") && Has(line, "opens")) {
            EXPECT_FALSE(windowOpen);
            windowOpen = true;
            windowHits = 0;
        }
        if (Has(line, "Sword: damage window") && Has(line, "closes")) {
            EXPECT_TRUE(windowOpen);
            windowOpen = false;
        }
        if (Has(line, "Sword hit Player inside the window")) {
            EXPECT_TRUE(windowOpen);
            EXPECT_EQ(++windowHits, 1);
        }
    }
    EXPECT_EQ(firedInSuperHit, 3) << "the third damaging swing ends the super hit";
    EXPECT_TRUE(comboLost);
    EXPECT_TRUE(Has(attackAfterLoss, "attack FirstHit started")) << attackAfterLoss;
    EXPECT_GE(axeHits, 8);
    EXPECT_GE(Count(text, "Sword hit Player inside the window"), 2);
    EXPECT_NE(text.find("zombie_sword: death attack started"), std::string::npos);
    EXPECT_NE(text.find("OnUnitKilled zombie_m, killer Player"), std::string::npos);
    EXPECT_NE(text.find("OnUnitKilled zombie_n, killer Player"), std::string::npos);
}

TEST_F(UnitsScenarioTest, TheSlicingPartCutsOnceReusesTheCutAndBreaksPartsByHealth) {
    const std::string& text = SeedOne();
    for (const char* line : {
             "sliceable zombies: the body mesh has 312 vertices on 13 bones",
             "butcher_a: cutter calls 1, body mesh shown no",
             "the cap is sub-mesh 1",
             "loot point on",
             "main body loot no",
             "OnEndHide butcher_a",
             "halves 0, pooled pairs of",
             "butcher_b: cutter calls 0, halves at once 1, the pooled pair reused yes, pooled pairs 0",
             "Player takes weapon_cleaver",
             "Player swings weapon_cleaver at butcher_a: damage 30",
             "butcher_c: broken parts none",
             "butcher_c: broken parts after the hide none",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The parts break in the order of the thresholds as the cleaver's
    // swings lower the health: none at half, the arm and then the head at
    // its end.
    const std::size_t none = text.find("butcher_c: broken parts none");
    EXPECT_LT(none, text.find("butcher_c: broken parts LeftArm Head"));
    EXPECT_LT(text.find("sliced by"), text.find("OnEndHide butcher_a"));
}

// The modificators part: a critical hammer hit stuns a zombie until its
// exit animation, the baton's shock jumps from the one it hits to others
// standing by, and the fire bat's ticks run on after the burning zombie's
// death; each effect shows its icon while it lasts.
TEST_F(UnitsScenarioTest, TheModificatorsPartStunsShocksAndBurnsWithTheirIcons) {
    const std::string& text = SeedOne();
    auto at = [&text](const std::string& part, std::size_t from = 0) { return text.find(part, from); };
    const std::size_t start = at("modificators: player at");
    ASSERT_NE(start, std::string::npos);

    const std::size_t stunned = at(": Stun begins", start);
    ASSERT_NE(stunned, std::string::npos);
    EXPECT_NE(at(" critical", start), std::string::npos);
    EXPECT_LT(stunned, at(": Stun ended", stunned));
    EXPECT_LT(at(": Stun ended", stunned), at(": stun over after", stunned));

    const std::size_t shock = at(": Electric begins", start);
    ASSERT_NE(shock, std::string::npos);
    int jumps = 0;
    for (std::size_t hit = at("takes Electric damage", shock);
         hit != std::string::npos && hit < at(": Electric ended", shock); hit = at("takes Electric damage", hit + 1))
        ++jumps;
    EXPECT_GE(jumps, 2) << "the shock jumps to two more";

    const std::size_t fire = at(": Fire begins", start);
    ASSERT_NE(fire, std::string::npos);
    EXPECT_GE(Count(text.substr(fire), "takes Fire damage"), 2);
    const std::size_t killed = at("OnUnitKilled", fire);
    ASSERT_NE(killed, std::string::npos);
    EXPECT_LT(killed, at(": Fire ended", fire)) << "the body burns on";
    EXPECT_NE(at("1 status icon", start), std::string::npos);
    EXPECT_NE(at("0 status icons", start), std::string::npos);
}

// With the remote fire stacking switch at 0 in the data folder's override
// file, a second fire hit restarts the zombie's one sequence.
TEST_F(UnitsScenarioTest, TheRemoteSwitchAtZeroMakesFireHitsRestart) {
    Testing::TempDir dir;
    {
        std::ofstream out(dir / "nuvokit_remote_config.json");
        out << R"({"should_stack_fire_modificator": 0})";
    }
    const std::string text = Run(1, false, dir.path());
    EXPECT_NE(text.find("fire stacking off"), std::string::npos);
    EXPECT_EQ(Count(text, " fire sequences"), 0) << "never more than one";
    EXPECT_GE(Count(text, ": 1 fire sequence"), 2);
    EXPECT_GE(Count(SeedOne(), " 2 fire sequences"), 1) << "stacking by default";
}

// The guns part: each gun fires by its attack cycle; the shotgun's wear is
// one attack per pellet that hit a unit, the pellets the wall took are
// free; the gunner holds fire until the player left the wall's cover; the
// rocket hurts both zombies by their distance and shakes the camera; the
// pausing window holds the rocket still and it flies on as launched.
TEST_F(UnitsScenarioTest, TheGunsPartFiresByTheAttackCyclesAndPausesTheRocketWithTheWindow) {
    const std::string& text = SeedOne();
    auto at = [&text](const std::string& part) { return text.find(part); };
    auto restOfLine = [&text](std::size_t from) { return text.substr(from, text.find('\n', from) - from); };
    const std::size_t start = at("guns: player at");
    ASSERT_NE(start, std::string::npos);

    // The pistol, then the shotgun taken from the holster.
    EXPECT_LT(start, at("Player's weapon_pistol shoots at gun_target_a"));
    EXPECT_LT(at("Player's weapon_pistol bullet meets gun_target_a: damage 14"),
              at("OnUnitKilled gun_target_a, killer Player"));
    const std::size_t shotgunTaken = at("player takes weapon_shotgun from the holster");
    ASSERT_NE(shotgunTaken, std::string::npos);
    EXPECT_LT(shotgunTaken, at("Player's weapon_shotgun shoots at gun_target_b"));
    EXPECT_GT(Count(text, "Player's weapon_shotgun bullet meets GunsWall: damage 0"), 0);
    EXPECT_EQ(Count(text, "Player's weapon_shotgun fired"), Count(text, "Player's weapon_shotgun hit "));
    // One shot's fan lands several pellets on one frame.
    int mostPellets = 0;
    for (std::size_t hit = at("Player's weapon_shotgun hit "); hit != std::string::npos;
         hit = text.find("Player's weapon_shotgun hit ", hit + 1)) {
        const std::string frame = text.substr(text.rfind('[', hit), 6);
        mostPellets = std::max(mostPellets, Count(text, frame + " Player's weapon_shotgun hit "));
    }
    EXPECT_GE(mostPellets, 3);

    // The gunner behind the wall.
    EXPECT_NE(at("0 shots in 2.00 s, its gun can fire at the player no"), std::string::npos);
    const std::size_t clear = at("the line to zombie_gunner clear");
    ASSERT_NE(clear, std::string::npos);
    EXPECT_EQ(text.find("zombie_gunner's weapon_pistol shoots", 0),
              text.find("zombie_gunner's weapon_pistol shoots", clear));
    EXPECT_LT(clear, at("zombie_gunner's weapon_pistol bullet meets Player: damage 6"));

    // The rocket: both zombies by distance, the shake after the blast.
    std::vector<int> damages;
    for (const char* target : {"rocket_target_a: damage ", "rocket_target_b: damage "}) {
        const std::size_t hit = at(std::string("Player's weapon_rocket_launcher hit ") + target);
        ASSERT_NE(hit, std::string::npos) << target;
        damages.push_back(
            std::atoi(text.c_str() + hit + std::strlen("Player's weapon_rocket_launcher hit ") + std::strlen(target)));
    }
    EXPECT_NE(damages[0], damages[1]);
    for (int damage : damages) EXPECT_TRUE(damage > 0 && damage < 30) << damage;
    EXPECT_EQ(Count(text, "weapon_rocket_launcher bullet meets Rocket"), 0);
    EXPECT_LT(at("Player's weapon_rocket_launcher hit rocket_target_"),
              at("camera shakes: GunsVirtualCamera at amplitude 1.50"));
    EXPECT_LT(at("camera shakes:"), at("camera shake over"));

    // The window: still while it is open, the same flight after it.
    const std::size_t before = at("bullets: Rocket(Clone) at ");
    const std::size_t shown = at("window shown SettingsWindow(Clone); bullets: ");
    const std::size_t open = at("after 1.00 s open, bullets: ");
    const std::size_t hidden = at("the window manager hides the settings window");
    ASSERT_TRUE(before != std::string::npos && shown != std::string::npos && open != std::string::npos &&
                hidden != std::string::npos);
    const std::string flying = restOfLine(before + std::strlen("bullets: "));
    const std::string held = restOfLine(shown + std::strlen("window shown SettingsWindow(Clone); bullets: "));
    EXPECT_NE(held.find("velocity (0.00, 0.00, 0.00), kinematic, no collisions"), std::string::npos) << held;
    EXPECT_EQ(held, restOfLine(open + std::strlen("after 1.00 s open, bullets: ")));
    const std::string after = restOfLine(text.find("bullets: ", hidden) + std::strlen("bullets: "));
    const std::string launched = flying.substr(flying.find("velocity"));
    EXPECT_EQ(after.substr(after.find("velocity")), launched) << after;
    EXPECT_NE(after, held);
}

// A run that goes as intended logs no error nor warning: the hostile cases of the
// records are the unit tests' (the clamped slot counts, a clothes
// coefficient of 0), and the weapons an earlier run on the same store saved
// are not read back.
TEST_F(UnitsScenarioTest, ARunLogsNoErrorNorWarningNotEvenOnTheStoreAnEarlierRunLeft) {
    Testing::TempDir dir;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Engine::DevicePrefs::Open(dir / "prefs.sqlite");
        ClearLogs();
        RunHere(1);
        for (const Testing::LogEntry& entry : Logs())
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Warning)
                ADD_FAILURE() << entry.message;
        Engine::DevicePrefs::Close();
        TearDown();
        SetUp();
    }
}

// The crowd-defence stand-in sees the zombies walk up, the hunted one leave
// and come back at each respawn, and the ones the first bomber's blast
// kills leave; it holds none of them when it is withdrawn.
TEST_F(UnitsScenarioTest, TheCrowdDefenceEntryFollowsTheZombiesAroundThePlayer) {
    const std::string& text = SeedOne();
    const std::size_t named = text.find("hunted: ");
    ASSERT_NE(named, std::string::npos);
    const std::string hunted = text.substr(named + 8, text.find('\n', named) - named - 8);
    std::size_t at = 0;
    for (const std::string& line : {
             std::string("crowd defence: a zombie in, around the player: zombie_a, zombie_b, zombie_c"),
             "OnUnitKilled " + hunted,
             std::string("crowd defence: a zombie out"),
             "OnRespawn " + hunted,
             std::string("crowd defence: a zombie in, around the player: zombie_a, zombie_b, zombie_c"),
             "debug kill of " + hunted,
             std::string("crowd defence: a zombie out"),
             "OnRespawn " + hunted,
             std::string("crowd defence: a zombie in"),
             std::string("OnUnitKilled bomber_d"),
             std::string("crowd defence: a zombie out"),
             std::string("crowd defence: withdrawn with 0 zombies around the player"),
         }) {
        at = text.find(line, at);
        ASSERT_NE(at, std::string::npos) << line;
    }
}

// The zones and props: the fire floor hurts at its rhythm, the spitter's
// zones hurt after its fires and all go back to the pool, the flame zombie
// fires only while the player stands inside its frustum, the barrel goes
// off once in the bombers' chain, and the crate breaks once under the bat.
TEST_F(UnitsScenarioTest, TheZonesPartHurtsAtTheZonesRhythmAndThePropsGoOffOnce) {
    const std::string& text = SeedOne();
    auto frameOf = [&text](std::size_t at) { return std::atoi(text.c_str() + text.rfind('[', at) + 1); };
    auto framesOf = [&](const std::string& part) {
        std::vector<int> frames;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            frames.push_back(frameOf(at));
        return frames;
    };

    // The player walks into the floor's fan during a period and is hurt at
    // once; from then on once a period (the wait and the damage time, 2 s).
    const std::vector<int> fire = framesOf("fire_floor_1 hits player");
    ASSERT_GE(fire.size(), 3u);
    EXPECT_LT(fire[1] - fire[0], 120);
    for (std::size_t i = 2; i < fire.size(); ++i) {
        EXPECT_GE(fire[i] - fire[i - 1], 120) << i;
        EXPECT_LE(fire[i] - fire[i - 1], 122) << i;
    }

    const std::vector<int> spits = framesOf("spitter fired");
    const std::vector<int> acid = framesOf("spitter_acid hits player");
    ASSERT_FALSE(spits.empty());
    ASSERT_FALSE(acid.empty());
    EXPECT_GT(acid.front(), spits.front());
    EXPECT_NE(text.find("spitter: zones out 0"), std::string::npos);

    // Walk the flamer's lines in order: a fire only while inside.
    bool inside = false;
    int fired = 0;
    const std::size_t flamer = text.find("flamer at ");
    ASSERT_NE(flamer, std::string::npos);
    for (std::size_t at = text.find("flamer", flamer); at != std::string::npos; at = text.find("flamer", at + 1)) {
        if (text.compare(at, 30, "flamer: player enters its frus") == 0) inside = true;
        if (text.compare(at, 30, "flamer: player leaves its frus") == 0) inside = false;
        if (text.compare(at, 13, "flamer fired:") == 0) {
            ++fired;
            EXPECT_TRUE(inside) << "a fire at frame " << frameOf(at);
        }
    }
    EXPECT_GT(fired, 0);
    EXPECT_GE(Count(text, "flamer: player leaves its frustum"), 1);

    EXPECT_EQ(Count(text, "barrel barrel_1 exploded"), 1);
    EXPECT_NE(text.find("barrel barrel_1 exploded (OnExploded raised 1 time)"), std::string::npos);
    EXPECT_LT(text.find("blast of bomber_"), text.find("barrel barrel_1 exploded"));
    EXPECT_NE(text.find("barrel barrel_1: exploded yes, loose bodies shown []"), std::string::npos);

    // The swing that breaks the crate reports its hit after the break; no
    // later swing hits it.
    const std::size_t broke = text.find("crate broke:");
    ASSERT_NE(broke, std::string::npos);
    EXPECT_EQ(Count(text, "crate broke:"), 1);
    const std::vector<int> crateHits = framesOf("bat hits the crate");
    ASSERT_GE(crateHits.size(), 2u);
    EXPECT_LT(crateHits.front(), frameOf(broke));
    EXPECT_EQ(crateHits.back(), frameOf(broke));
    EXPECT_NE(text.find("crate broken yes"), std::string::npos);
}

TEST_F(UnitsScenarioTest, TheSeedChoosesTheDamage) {
    const std::string& one = SeedOne();
    TearDown();
    SetUp();
    EXPECT_NE(one, Run(2));
}

}  // namespace
}  // namespace Testing
