// Routines as data: the states of a unit's routine in a level's unit
// records (the JSON of the remote preset and bot records) and in templates,
// read and written; a state kind the build does not know is left out of its
// list with one error line, and a bad layer mask costs only its own value.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ai_support.hpp"
#include "behaviour/ai/ai_behaviour_states_unit_component.hpp"
#include "behaviour/ai/ai_states.hpp"
#include "behaviour/model/ai_states.hpp"
#include "core/json/json_object_custom_save_info.hpp"
#include "fixtures/platform_test.hpp"
#include "level/model/enemy_preset_remote_info.hpp"
#include "level/model/i_position_getter.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/json_serializer.hpp"

namespace Testing {
namespace {

using namespace Behaviour;
using Engine::JsonForm;

// The boss's routine as a level record holds it, in the package form; its
// masks by layer names and by number.
const char* const kBossStates = R"([{"repeatCount":2,"states":[
{"type":"AiBehaviours.States.ShowDirectionToHit","data":{"info":{"delayToHide":1,"sphereCastInfo":{"raycastDistance":6,"sphereCastRadius":0.3,"raycastLocalPosition":{"x":0,"y":0.9,"z":0},"raycastMask":["OcclusionObject"]}}}},
{"type":"AiBehaviours.States.DelayState","data":{"info":{"delay":1.5}}},
{"type":"AiBehaviours.States.RunTowardsNearUnitState","data":{"info":{"damage":8,"delayToTakeDamage":0.5,"minMaxDistanceToRun":{"minValue":3,"maxValue":6},"speedMultiplier":1.5,"sphereCastInfo":{"raycastDistance":0.8,"sphereCastRadius":0.3,"raycastLocalPosition":{"x":0,"y":0.9,"z":0},"raycastMask":132096}}}},
{"type":"AiBehaviours.States.AttackState","data":{"info":{"attackCount":2}}},
{"type":"AiBehaviours.States.WaitUntilAttackState","data":{"info":{"waitType":2,"shouldWaitOnlyIfAttackStarted":true,"attackTypes":[1,2,100]}}},
{"type":"AiBehaviours.States.GoToRandomPosition","data":{"info":{"randomPositionGetter":{"type":"LevelCore.Controllers.ObjectsSpawner.PositionGetters.RandomSquarePositionGetter","data":{"infos":[]}}}}},
{"type":"AiBehaviours.States.ChangeUnitSettingsState","data":{"info":{"isEnableAttack":true,"isLockRotation":false,"shouldLockNavMeshMovement":true}}},
{"type":"AiBehaviours.States.ChangeUnitState","data":{"info":{"changeAnimationStateInfo":{"shouldExit":true}}}},
{"type":"AiBehaviours.States.CallSceneEventState","data":{"info":{}}},
{"type":"AiBehaviours.States.ForceCompleteWeaponRecharge","data":{}}]}])";

// Wraps a routine in a whole preset record. The states text is pasted in as it is, so it must be a
// complete JSON array of state lists. The record has one overriding entry, which is what
// OnlyRoutine expects to find at index 0.
std::string PresetRecord(const std::string& states) {
    return R"({"id":"boss_1","isActive":true,"overridingData":[{"type":"Character.Components.AiBehaviourOverridingData","data":{"states":)" +
           states + "}}]}";
}

// Gets the single routine of a preset. It returns a value, so it can't use the fatal ASSERT
// macros, which need a void function; it records the failure and hands back an empty routine
// instead, and the caller's own size checks then stop the test. That fallback is static so the
// reference outlives the call. Otherwise the reference points into the preset, which must stay
// alive while it is used.
const AiBehaviourOverridingData& OnlyRoutine(const Level::EnemyPresetRemoteInfo& preset) {
    EXPECT_EQ(preset.overridingData.size(), 1u);
    static const AiBehaviourOverridingData none;
    if (preset.overridingData.empty()) return none;
    auto* routine = dynamic_cast<const AiBehaviourOverridingData*>(preset.overridingData[0].get());
    EXPECT_NE(routine, nullptr);
    return routine != nullptr ? *routine : none;
}

// Looks only in the routine's first list. The result is null both when the index is past the end
// and when the state there is of another kind, so one null check in a test covers both. The
// pointer is borrowed from the routine.
template <class S>
const S* StateAt(const AiBehaviourOverridingData& routine, std::size_t index) {
    // The emptiness test has to come first, since states[0] is read right after it.
    if (routine.states.empty() || index >= routine.states[0].states.size()) return nullptr;
    return dynamic_cast<const S*>(routine.states[0].states[index].get());
}

class AiRecordsTest : public AiFixture {};

// Reads kBossStates, which holds one list of ten states, and checks each by its index. The error
// count comes first: a state that was left out would log a line and shift the ones behind it.
TEST_F(AiRecordsTest, ALevelRecordReadsEveryStateWithItsSettings) {
    Level::EnemyPresetRemoteInfo preset;
    Engine::FromJson(PresetRecord(kBossStates), preset, JsonForm::Package);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    const AiBehaviourOverridingData& routine = OnlyRoutine(preset);
    ASSERT_EQ(routine.states.size(), 1u);
    EXPECT_EQ(routine.states[0].repeatCount, 2);
    ASSERT_EQ(routine.states[0].states.size(), 10u);

    const auto* show = StateAt<ShowDirectionToHit>(routine, 0);
    ASSERT_NE(show, nullptr);
    EXPECT_FLOAT_EQ(show->info.delayToHide, 1.0f);
    EXPECT_FLOAT_EQ(show->info.sphereCastInfo.raycastLocalPosition.y, 0.9f);
    // This mask was given as a list of layer names; the charge state below gives its mask as a
    // number.
    EXPECT_EQ(show->info.sphereCastInfo.raycastMask.value(), Engine::LayerMask::GetMask({"OcclusionObject"}));
    ASSERT_NE(StateAt<DelayState>(routine, 1), nullptr);
    EXPECT_FLOAT_EQ(StateAt<DelayState>(routine, 1)->info.delay, 1.5f);
    const auto* charge = StateAt<RunTowardsNearUnitState>(routine, 2);
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->info.damage, 8);
    EXPECT_FLOAT_EQ(charge->info.minMaxDistanceToRun.maxValue, 6.0f);
    EXPECT_FLOAT_EQ(charge->info.speedMultiplier, 1.5f);
    // The record holds 132096, which is 131072 + 1024, so bits 17 and 10. The check ties those
    // bits to these two layer names, and giving either layer another number breaks it.
    EXPECT_EQ(charge->info.sphereCastInfo.raycastMask.value(),
              Engine::LayerMask::GetMask({"OcclusionObject", "Player"}));
    ASSERT_NE(StateAt<AttackState>(routine, 3), nullptr);
    EXPECT_EQ(StateAt<AttackState>(routine, 3)->info.attackCount, 2);
    const auto* wait = StateAt<WaitUntilAttackState>(routine, 4);
    ASSERT_NE(wait, nullptr);
    // The record's waitType is the number 2, so this pins the enum's stored value as well as the
    // reading.
    EXPECT_EQ(wait->info.waitType, WaitType::EndAttack);
    EXPECT_TRUE(wait->info.shouldWaitOnlyIfAttackStarted);
    // Stored as 1, 2 and 100. The vectors are compared whole, so order and length count too.
    EXPECT_EQ(wait->info.attackTypes, (std::vector<Units::AnimationAttackType>{
                                          Units::AnimationAttackType::FirstHit, Units::AnimationAttackType::SecondHit,
                                          Units::AnimationAttackType::CriticalHit}));
    const auto* walk = StateAt<GoToRandomPosition>(routine, 5);
    ASSERT_NE(walk, nullptr);
    // The getter is a typed record nested inside a state's settings, so its class is chosen by its
    // own type name, here with an empty infos list.
    EXPECT_NE(dynamic_cast<const LevelCore::Controllers::ObjectsSpawner::PositionGetters::RandomSquarePositionGetter*>(
                  walk->info.randomPositionGetter.get()),
              nullptr);
    const auto* settings = StateAt<ChangeUnitSettingsState>(routine, 6);
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->info.isEnableAttack);
    EXPECT_TRUE(settings->info.shouldLockNavMeshMovement);
    ASSERT_NE(StateAt<ChangeUnitState>(routine, 7), nullptr);
    EXPECT_TRUE(StateAt<ChangeUnitState>(routine, 7)->info.changeAnimationStateInfo.shouldExit);
    // The last two states carry no settings in the record, so only their kind can be checked.
    EXPECT_NE(StateAt<CallSceneEventState>(routine, 8), nullptr);
    EXPECT_NE(StateAt<ForceCompleteWeaponRecharge>(routine, 9), nullptr);
}

// Reads the record once, then for each form writes it, reads that text back and writes it again.
// Equal texts mean that nothing the writer puts out is lost or changed on the way back, without
// comparing field by field.
TEST_F(AiRecordsTest, ALevelRecordWithStatesRoundTripsInBothForms) {
    Level::EnemyPresetRemoteInfo read;
    Engine::FromJson(PresetRecord(kBossStates), read, JsonForm::Package);
    for (JsonForm form : {JsonForm::Package, JsonForm::Engine}) {
        const std::string written = Engine::ToJson(read, form);
        // The searched text has no space after the colon, so it relies on the writer's compact
        // output.
        EXPECT_NE(written.find(R"("raycastMask":)" + std::to_string(Engine::LayerMask::GetMask({"OcclusionObject"}))),
                  std::string::npos)
            << "a mask read by names is written as its number: " << written;
        Level::EnemyPresetRemoteInfo again;
        Engine::FromJson(written, again, form);
        EXPECT_EQ(Engine::ToJson(again, form), written);
        ASSERT_EQ(OnlyRoutine(again).states.size(), 1u);
        // Equal texts alone would not show a state that went missing in the very first read; the
        // count of ten does.
        EXPECT_EQ(OnlyRoutine(again).states[0].states.size(), 10u);
    }
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// Builds a routine in code, saves it as a typed record and creates it again through the slot for
// unit overriding data, then compares the values that were set by hand.
TEST_F(AiRecordsTest, ABotRecordsRoutineReadsThroughTheUnitOverridingSlotInTheEngineForm) {
    AiBehaviourOverridingData routine;
    auto charge = std::make_shared<RunTowardsNearUnitState>();
    charge->info.sphereCastInfo.raycastMask = Engine::LayerMask::GetMask({"Default", "Player"});
    charge->info.minMaxDistanceToRun.minValue = 2;
    auto wait = std::make_shared<DelayState>();
    wait->info.delay = 0.75f;
    // One list, repeated three times, with the charge at index 0 and the wait at index 1; the
    // checks below use the same order.
    routine.states = {StatesList{3, {charge, wait}}};
    // The routine is handed over as its base type, yet the saved type name checked next must be
    // that of the concrete class, or reading could not pick the right one.
    const Core::JsonObjectCustomSaveInfo saved(static_cast<const Units::IOverridingData*>(&routine), true);
    EXPECT_EQ(saved.type, "Character.Components.AiBehaviourOverridingData");

    const Engine::RecordSlot slot =
        Core::JsonObjectCustomSaveInfo::Slot<Units::IOverridingData>(Core::JsonSaveSlot::UnitOverridingData);
    std::unique_ptr<Units::IOverridingData> data = saved.CreateObject<Units::IOverridingData>(slot, true);
    // Borrowed from data, which keeps ownership until the test ends.
    auto* back = dynamic_cast<AiBehaviourOverridingData*>(data.get());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->states.size(), 1u);
    EXPECT_EQ(back->states[0].repeatCount, 3);
    ASSERT_EQ(back->states[0].states.size(), 2u);
    auto* charged = dynamic_cast<RunTowardsNearUnitState*>(back->states[0].states[0].get());
    ASSERT_NE(charged, nullptr);
    EXPECT_EQ(charged->info.sphereCastInfo.raycastMask.value(), Engine::LayerMask::GetMask({"Default", "Player"}));
    EXPECT_FLOAT_EQ(charged->info.minMaxDistanceToRun.minValue, 2.0f);
    auto* waited = dynamic_cast<DelayState*>(back->states[0].states[1].get());
    ASSERT_NE(waited, nullptr);
    EXPECT_FLOAT_EQ(waited->info.delay, 0.75f);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// Four entries go in and two come out: one has an unknown type name, the other a type that is not
// a state. Each costs one error line, and the two waits around them close up to indexes 0 and 1.
TEST_F(AiRecordsTest, AnUnknownStateKindInALevelRecordIsLeftOutAndTheRestOfTheListRuns) {
    const char* states = R"([{"repeatCount":1,"states":[
        {"type":"AiBehaviours.States.DelayState","data":{"info":{"delay":0.25}}},
        {"type":"AiBehaviours.States.TeleportState","data":{"info":{"distance":4}}},
        {"type":"Character.Components.Patrol.PatrolOverridingData","data":{}},
        {"type":"AiBehaviours.States.DelayState","data":{"info":{"delay":0.5}}}]}])";
    Level::EnemyPresetRemoteInfo preset;
    Engine::FromJson(PresetRecord(states), preset, JsonForm::Package);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    EXPECT_EQ(CountLogsContaining("TeleportState"), 1);
    EXPECT_EQ(CountLogsContaining("PatrolOverridingData"), 1) << "a record of another base is no state either";
    const AiBehaviourOverridingData& routine = OnlyRoutine(preset);
    ASSERT_EQ(routine.states.size(), 1u);
    ASSERT_EQ(routine.states[0].states.size(), 2u);

    // The unit runs the two waits one after the other.
    UnitBuilder<Units::Enemy> builder = Zombie("Zombie");
    // Applied before Spawn, so the unit starts out with this routine. The clone is held only by a
    // temporary that goes at the end of the statement, and the preset keeps its own data.
    ai->TryApplyOverridingData(preset.overridingData[0]->Clone().get());
    builder.Spawn();
    ASSERT_EQ(ai->States().size(), 2u);
    EXPECT_EQ(ai->CurrentStateIndex(), 0);
    // A step is 1/64 s, as 20 steps make 0.3125 s. The first wait of 0.25 s is over by then, and
    // the second runs until about 0.75 s.
    Step(20);  // 0.3125 s
    EXPECT_EQ(ai->CurrentStateIndex(), 1);
    // These 32 steps bring the total to 52, or 0.8125 s. The second wait has ended and the routine
    // has started over; its first wait would last until about 1 s, so the check falls well inside
    // it.
    Step(32);  // 0.8125 s
    EXPECT_EQ(ai->CurrentStateIndex(), 0);
}

// Runs three bad masks through the same record. In each case reading must not throw, must log one
// line giving the reason, and must leave the mask at 0 while the neighbouring settings are kept.
TEST_F(AiRecordsTest, ABadMaskInALevelRecordIsLoggedAndTheStateKeepsItsOtherSettings) {
    struct MaskCase {
        const char* mask;
        const char* reason;
    };
    // A list with one unknown name, a bare string where a list is needed, and a number beyond the
    // 32-bit maximum of 4294967295.
    const MaskCase cases[] = {
        {R"(["OcclusionObject","NoSuchLayer"])", "NoSuchLayer"},
        {R"("Player")", "neither a number nor a list"},
        {R"(99999999999)", "no mask"},
    };
    for (const MaskCase& c : cases) {
        // The counts below are per case; without clearing, the second round would already find two
        // errors.
        ClearLogs();
        // The mask text is pasted in as raw JSON, so the quotes in the table belong to the value.
        // The tail closes the cast info, info, data and state objects, then the two arrays and the
        // list between them.
        const std::string states =
            std::string(
                R"([{"repeatCount":1,"states":[{"type":"AiBehaviours.States.RunTowardsNearUnitState","data":{"info":{"damage":5,"sphereCastInfo":{"raycastDistance":2,"raycastMask":)") +
            c.mask + R"(}}}}]}])";
        Level::EnemyPresetRemoteInfo preset;
        ASSERT_NO_THROW(Engine::FromJson(PresetRecord(states), preset, JsonForm::Package)) << c.mask;
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1) << c.mask;
        EXPECT_EQ(CountLogsContaining(c.reason), 1) << c.mask;
        const auto* charge = StateAt<RunTowardsNearUnitState>(OnlyRoutine(preset), 0);
        ASSERT_NE(charge, nullptr) << c.mask;
        // In the first case OcclusionObject is a valid name, but the whole mask still falls to 0;
        // the good part is not kept.
        EXPECT_EQ(charge->info.sphereCastInfo.raycastMask.value(), 0) << c.mask;
        // The distance sits beside the mask in the same object and the damage one level further
        // out, so both levels are shown to survive.
        EXPECT_FLOAT_EQ(charge->info.sphereCastInfo.raycastDistance, 2.0f) << c.mask;
        EXPECT_EQ(charge->info.damage, 5) << c.mask;
    }
}

// The same leniency for a template on disk: entries that are no known state are dropped with a
// line each, and loading still returns the object.
TEST_F(AiRecordsTest, AnUnknownStateKindInATemplateIsLeftOutWithOneErrorLine) {
    Engine::GameObject* zombie = Engine::Resources::LoadTemplate("UnknownStateZombie");
    ASSERT_NE(zombie, nullptr);
    auto* routine = zombie->GetComponent<AiBehaviourStatesUnitComponent>();
    ASSERT_NE(routine, nullptr);
    ASSERT_EQ(routine->defaultStates.size(), 2u);
    ASSERT_EQ(routine->defaultStates[0].states.size(), 2u);
    EXPECT_NE(dynamic_cast<DelayState*>(routine->defaultStates[0].states[0].get()), nullptr);
    auto* attack = dynamic_cast<AttackState*>(routine->defaultStates[0].states[1].get());
    ASSERT_NE(attack, nullptr);
    // A count of 3 shows that the state kept after the dropping still has its own settings.
    EXPECT_EQ(attack->info.attackCount, 3);
    // A list with no states keeps its place in the routine and is counted in the size of two
    // checked above.
    EXPECT_TRUE(routine->defaultStates[1].states.empty());
    // Two lines in all: one names SummonState, the other a type that exists but is not a state.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    EXPECT_EQ(CountLogsContaining("AiBehaviours.States.SummonState"), 1);
    EXPECT_EQ(CountLogsContaining("templates/UnknownStateZombie.json"), 2) << "each line names the file";
    EXPECT_EQ(CountLogsContaining("Character.Components.AiBehaviourOverridingData"), 1);
}

// Leniency ends at the kind of state. When the type is known but one of its fields is bad, loading
// the template throws a ContentError instead of logging and dropping the state.
TEST_F(AiRecordsTest, AKnownStateWithABadFieldInATemplateStaysAContentError) {
    EXPECT_THROW(Engine::Resources::LoadTemplate("BadStateFieldZombie"), Engine::ContentError);
}

}  // namespace
}  // namespace Testing
