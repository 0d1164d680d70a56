/*
 * Runs the slicing part of the units scenario, in which one wielder kills three sliceable zombies
 * with a cleaver. The first two die under the new death forces: one is cut afresh, and the other
 * is cut with the same preset to show the cached cut and the pooled ragdolls being used again. The
 * third dies under the plain death, with its broken parts listed after each hit. Each unit passes
 * through the same steps, from spawning and swinging to looting and hiding, and the second depends
 * on the first having been hidden. Counters and pools are shared, so cuts are reported as
 * differences.
 */
#include "app/units_scenario_slicing.hpp"

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "app/scenario_lines.hpp"
#include "app/units_scenario.hpp"
#include "app/units_scenario_looting.hpp"
#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "combat/weapon.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/reflection.hpp"
#include "units/break_body_parts_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/damageable_info.hpp"
#include "units/slicable_manager.hpp"
#include "units/sliceable_unit_component.hpp"
#include "units/unit_weapon_component.hpp"

namespace Game {
namespace {

using Lines = ScenarioLines;

// A running total of the shared manager, so callers store it beforehand and subtract.
int Cuts() { return Units::SlicableManager::Instance()->CutCount(); }

// A unit of the sliceable kind, spawned as a level's enemy preset spawns one.
Units::Enemy* Spawn(const std::string& name, const glm::vec3& position) {
    Engine::GameObject* source = Engine::Resources::LoadTemplate("units/SliceableZombie");
    if (source == nullptr) return nullptr;
    // The quaternion is written w first, so this is the identity and the unit faces +z.
    Engine::GameObject* object = Engine::ObjectPool::Spawn(source, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* unit = object != nullptr ? object->GetComponent<Units::Enemy>() : nullptr;
    if (unit == nullptr) return nullptr;
    object->SetName(name);
    // The spawn steps run in this order, and the death forces flag must be set before them because
    // initialising reads it.
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    unit->UnitSpawned(true);
    return unit;
}

// The wielder walks up to the unit and its attack cycle swings the weapon
// at it until it falls (ten seconds at most): the wielder reacts only
// meanwhile. Each hit is printed from the unit's damageable, with `after`
// once the hit's line is out.
void SwingUntilDead(Lines& lines, Units::BaseUnit& wielder, Units::Enemy& unit,
                    const std::function<void()>& after = nullptr) {
    // Lives only as long as this function, which keeps the captured references valid for each hit
    // that is reported.
    Engine::Subscription hits;
    if (auto* damageable = unit.GetUnitComponent<Units::DamageableUnitComponent>())
        hits = damageable->OnHit.Subscribe([&lines, &unit, &after](const Units::DamageableInfo& hit) {
            // What dealt the hit need not be a weapon; the cast then gives null and the line says
            // "none".
            auto* weapon = dynamic_cast<Units::IWeapon*>(hit.killingObject.Get());
            lines.Line("%s swings %s at %s: damage %d%s, factor %.2f, health %s", NameOf(hit.owner.Get()),
                       weapon != nullptr ? weapon->WeaponKey().c_str() : "none", NameOf(&unit), hit.damage,
                       hit.isCritical ? " (critical)" : "", Fixed(hit.damageMultiplyFactor), Health(unit).c_str());
            if (after) after();
        });
    // Three steps in front of the unit, facing it (+z); the detectors pick
    // only what lies within the weapon's angle of the wielder's forward.
    wielder.SetPosition(unit.Position() - glm::vec3(0.0f, 0.0f, 3.0f));
    const glm::quat facing(1.0f, 0.0f, 0.0f, 0.0f);
    wielder.Transform()->SetRotation(facing);
    // The body is turned along with the transform, so that the two do not disagree about where the
    // wielder faces.
    if (Engine::Rigidbody* body = wielder.rigidbody.Get()) body->SetRotation(facing);
    wielder.SetLookDirection(glm::vec3(0.0f, 0.0f, 1.0f));
    lines.Step(1);
    wielder.EnableReacting(true);
    for (int frame = 0; frame < 600 && unit.IsAlive; ++frame) {
        glm::vec3 way = unit.Position() - wielder.Position();
        // Height is left out, so a difference in level neither tilts the direction nor adds to the
        // distance.
        way.y = 0.0f;
        // Walks while more than 1.2 away and stands still within that. From the starting distance
        // of 3 it covers about 1.8. Stopping short also keeps a zero vector out of normalize.
        wielder.TrySetTargetMoveDirection(glm::length(way) > 1.2f ? glm::normalize(way) : glm::vec3(0.0f));
        lines.Step(1);
    }
    // Movement and reacting both end here, so the wielder does not go on swinging while the body
    // is inspected and looted.
    wielder.TrySetTargetMoveDirection(glm::vec3(0.0f));
    wielder.EnableReacting(false);
    lines.Line("%s: %s after the swings", NameOf(&unit), unit.IsAlive ? "alive" : "dead");
}

// Each piece of the slice: its counts, its cap and the half it lies on.
void PrintSlice(Lines& lines, Units::Enemy& unit) {
    // The unit must carry the sliceable component; only its first slice is printed.
    auto* slicing = unit.GetUnitComponent<Units::SliceableUnitComponent>();
    if (slicing->CreatedSlicedParts().empty()) {
        lines.Line("%s: no slice", NameOf(&unit));
        return;
    }
    const Units::SliceableUnitComponent::SlicedPartsInfo& slice = slicing->CreatedSlicedParts()[0];
    lines.Line("%s: sliced by %s", NameOf(&unit), slice.slicePresetKey.c_str());
    struct Half {
        const char* side;
        const Units::SliceableUnitComponent::SlicedPartInfo* part;
        Units::ObjectRagdoll* ragdoll;
    };
    // Pairs each mesh part with the ragdoll of the same half, so that one loop prints both. The
    // pointers refer into the slice and are used only within this call.
    const Half halves[] = {{"by the direction", &slice.firstPart, slice.ragdolls.firstPartRagdoll.Get()},
                           {"against it", &slice.secondPart, slice.ragdolls.secondPartRagdoll.Get()}};
    for (const Half& half : halves) {
        const Engine::Mesh* mesh = half.part->mesh.get();
        // A half without a mesh gets no line.
        if (mesh == nullptr) continue;
        int triangles = 0;
        // Three indices make a triangle: a sub-mesh of 36 indices counts as 12. The sum runs over
        // all sub-meshes, so it includes the cap's triangles.
        for (const Engine::SubMesh& sub : mesh->subMeshes) triangles += static_cast<int>(sub.triangles.size() / 3);
        // The cap is taken to be the last sub-mesh: with two sub-meshes it is number 1.
        const int cap = mesh->subMeshCount() - 1;
        lines.Line(
            "  piece %s: %d vertices, %d triangles in %d sub-meshes, the cap is sub-mesh %d with %d triangles; "
            "its half has %d bones, forces %s",
            half.side, mesh->vertexCount(), triangles, mesh->subMeshCount(), cap,
            static_cast<int>(mesh->GetTriangles(cap).size() / 3),
            half.ragdoll != nullptr ? static_cast<int>(half.ragdoll->Bones().size()) : 0,
            half.part->forcableVirtualCharacter ? "yes" : "no");
    }
    if (auto* loot = unit.GetUnitComponent<Behaviour::LootBodyUnitComponent>()) {
        for (const auto& point : loot->AdditionalLootingBodyParts()) {
            Engine::Transform* parent = point.ParentTransform();
            // The stored position is relative to the parent, so it is turned into a world position
            // for the line; a point without a parent prints "none" and "-".
            lines.Line("  loot point on %s at %s", parent != nullptr ? parent->gameObject()->name().c_str() : "none",
                       parent != nullptr ? Vector(parent->TransformPoint(point.LocalPosition())).c_str() : "-");
        }
        lines.Line("  main body loot %s", loot->ShouldCreateMainBodyLoot() ? "yes" : "no");
    }
}

// The height of each half's first bone, every 20 frames for `frames`.
void FollowHalves(Lines& lines, Units::Enemy& unit, int frames) {
    auto* slicing = unit.GetUnitComponent<Units::SliceableUnitComponent>();
    // Both ends are included: 80 frames give five lines, at 0, 20, 40, 60 and 80.
    for (int frame = 0; frame <= frames; frame += 20) {
        // Checked anew on each pass, as frames run in between and the halves may be gone by then.
        if (!slicing->CreatedSlicedParts().empty()) {
            const auto& ragdolls = slicing->CreatedSlicedParts()[0].ragdolls;
            std::string text;
            for (Units::ObjectRagdoll* half : {ragdolls.firstPartRagdoll.Get(), ragdolls.secondPartRagdoll.Get()}) {
                if (half == nullptr || half->Bones().empty() || !half->Bones()[0]) continue;
                const Units::ObjectBone& bone = *half->Bones()[0];
                if (!text.empty()) text += ", ";
                char buffer[96];
                // The buffer holds 96 characters with the terminator; a longer bone name is cut
                // off rather than written past the end.
                std::snprintf(buffer, sizeof(buffer), "%s at height %.2f", bone.gameObject()->name().c_str(),
                              Fixed(bone.transform()->position().y));
                text += buffer;
            }
            lines.Line("halves of %s: %s", NameOf(&unit), text.c_str());
        }
        // No step follows the last line, so exactly the requested frames pass when the number is a
        // multiple of 20.
        if (frame < frames) lines.Step(20);
    }
}

// Loots the body and waits for its hide to end.
void LootAndHide(Lines& lines, Units::Enemy& unit) {
    const BodyLootLines loot(lines, unit);
    auto* death = unit.GetUnitComponent<Units::DeathUnitComponent>();
    // Both subscriptions are made before the looting, so that a hide it sets off at once is still
    // reported.
    Engine::Subscription started =
        death->OnStartHide.Subscribe([&lines, &unit] { lines.Line("OnStartHide %s", NameOf(&unit)); });
    bool hidden = false;
    Engine::Subscription ended = death->OnEndHide.Subscribe([&lines, &unit, &hidden](Units::DeathUnitComponent*) {
        hidden = true;
        lines.Line("OnEndHide %s", NameOf(&unit));
    });
    // A unit without the loot component is not looted; its hide is only waited for.
    if (unit.GetUnitComponent<Behaviour::LootBodyUnitComponent>() != nullptr) {
        lines.Line("the player loots %s", NameOf(&unit));
        LootBodyAtOnce(lines, unit);
    }
    // Ends as soon as OnEndHide has fired, or after 600 frames without it. If the hide ended
    // during the looting, no frame is stepped.
    for (int i = 0; i < 600 && !hidden; ++i) lines.Step(1);
}

// Tells three cases apart: "-" when the unit has no breaking component or mesh, "none" when
// nothing has broken off, and otherwise the part names separated by spaces.
std::string BrokenParts(Units::Enemy& unit) {
    auto* breaking = unit.GetUnitComponent<Units::BreakBodyPartsUnitComponent>();
    std::string text;
    if (breaking == nullptr || breaking->BreakingMesh() == nullptr) return "-";
    for (const auto& piece : breaking->BreakingMesh()->BrokenBones()) {
        if (!piece) continue;
        if (!text.empty()) text += ' ';
        text += std::string(Engine::EnumName(piece->PartType()));
    }
    return text.empty() ? "none" : text;
}

}  // namespace

void RunSlicingScenario(std::FILE* out, int& frame, Units::BaseObject* attacker, bool newDeathForces) {
    Lines lines(out, frame);
    // The remote flag is as before when the part ends.
    struct RestoreFlag {
        bool value;
        // Being a destructor, this also covers the early returns below. The value put back is the
        // one the caller passed in, not one read from the flag.
        ~RestoreFlag() { SetNewDeathForces(value); }
    } restore{newDeathForces};
    Engine::GameObject* cleaverObject = Engine::Instantiate(Engine::Resources::LoadTemplate("weapons/cleaver"));
    auto* cleaver = cleaverObject != nullptr ? cleaverObject->GetComponent<Combat::Weapon>() : nullptr;
    // A null attacker, or one of another kind, gives null here and ends the part with the line
    // about what is missing.
    auto* wielder = dynamic_cast<Units::BaseUnit*>(attacker);
    // The slice is a death of the new death forces, read when a unit is
    // initialised and at its first death.
    SetNewDeathForces(true);
    Units::Enemy* first = Spawn("butcher_a", {10.0f, 0.0f, 10.0f});
    Units::Enemy* second = Spawn("butcher_b", {14.0f, 0.0f, 10.0f});
    if (cleaver == nullptr || wielder == nullptr || first == nullptr || second == nullptr) {
        lines.Line("slicing: the cleaver, its wielder or the sliceable zombie is missing");
        return;
    }
    // The attacker takes the cleaver in hand, ready for its unit type.
    cleaver->Initialize(wielder->GetUnitType(), false, false);
    cleaver->Execute();
    cleaver->SetShooter(wielder);
    wielder->GetUnitWeaponComponent()->ChangeWeapon(cleaver);
    lines.Line("%s takes %s", NameOf(wielder), cleaver->WeaponKey().c_str());
    // Kept for later, because the lines after the cut and after the hide ask whether this
    // renderer's object is still shown.
    Engine::Renderer* body = first->GetUnitModel()->meshRenderer.Get();
    const auto* bodyMesh = dynamic_cast<Engine::SkinnedMeshRenderer*>(body);
    lines.Line("sliceable zombies: the body mesh has %d vertices on %d bones",
               bodyMesh != nullptr && bodyMesh->sharedMesh ? bodyMesh->sharedMesh->vertexCount() : 0,
               bodyMesh != nullptr ? static_cast<int>(bodyMesh->bones.size()) : 0);

    // The first is cut in two.
    const int cutsBefore = Cuts();
    SwingUntilDead(lines, *wielder, *first);
    auto* firstSlicing = first->GetUnitComponent<Units::SliceableUnitComponent>();
    // Printed before the next frame, while the line after the step gives the cutter's calls;
    // together they show the state on either side of that frame.
    lines.Line("%s: cut pending %s, halves %d", NameOf(first), firstSlicing->IsCutPending() ? "yes" : "no",
               static_cast<int>(firstSlicing->CreatedSlicedParts().size()));
    lines.Step(1);
    lines.Line("%s: cutter calls %d, body mesh shown %s", NameOf(first), Cuts() - cutsBefore,
               body->gameObject()->activeSelf() ? "yes" : "no");
    PrintSlice(lines, *first);
    // Without a slice there is no preset key or ragdoll for the second unit to be compared with,
    // so the part ends here.
    if (firstSlicing->CreatedSlicedParts().empty()) return;
    // The key is copied because the list it comes from is read again after the hide, when the
    // entry may be gone.
    const std::string presetKey = firstSlicing->CreatedSlicedParts()[0].slicePresetKey;
    // Remembers which ragdoll the first half used, so that the second unit's can be compared with
    // it by identity.
    const Engine::Ref<Units::ObjectRagdoll> firstHalf = firstSlicing->CreatedSlicedParts()[0].ragdolls.firstPartRagdoll;
    FollowHalves(lines, *first, 80);
    LootAndHide(lines, *first);
    auto& pools = Units::SliceableRagdollPools::Instance();
    lines.Line("%s: halves %d, pooled pairs of %s: %d, body mesh shown %s", NameOf(first),
               static_cast<int>(firstSlicing->CreatedSlicedParts().size()), presetKey.c_str(),
               pools.PooledPairs(first->UnitKey(), presetKey), body->gameObject()->activeSelf() ? "yes" : "no");

    // The second, cut by the same preset, takes the cached cut and the pair.
    cleaver->SlicingObject()->SetAvailableSlicePresetKeys({Units::SlicePresetKey{presetKey}});
    lines.Line("the cleaver's presets narrowed to %s", presetKey.c_str());
    const int cutsAtSecond = Cuts();
    SwingUntilDead(lines, *wielder, *second);
    auto* secondSlicing = second->GetUnitComponent<Units::SliceableUnitComponent>();
    // Read straight after the swings without a further step, unlike for the first unit, so the
    // count shows whether the halves exist by the time the loop ends.
    lines.Line("%s: cutter calls %d, halves at once %d, the pooled pair reused %s, pooled pairs %d", NameOf(second),
               Cuts() - cutsAtSecond, static_cast<int>(secondSlicing->CreatedSlicedParts().size()),
               !secondSlicing->CreatedSlicedParts().empty() &&
                       secondSlicing->CreatedSlicedParts()[0].ragdolls.firstPartRagdoll == firstHalf
                   ? "yes"
                   : "no",
               pools.PooledPairs(second->UnitKey(), presetKey));
    PrintSlice(lines, *second);
    FollowHalves(lines, *second, 40);
    LootAndHide(lines, *second);

    // The third loses parts as its health falls (with the plain death:
    // with the new one, parts break only at death).
    SetNewDeathForces(false);
    Units::Enemy* third = Spawn("butcher_c", {18.0f, 0.0f, 10.0f});
    if (third == nullptr) return;
    SwingUntilDead(lines, *wielder, *third,
                   [&lines, third] { lines.Line("%s: broken parts %s", NameOf(third), BrokenParts(*third).c_str()); });
    // Lets 40 frames pass, so the positions printed next are those the pieces have by then and not
    // where they broke off.
    lines.Step(40);
    if (auto* breaking = third->GetUnitComponent<Units::BreakBodyPartsUnitComponent>())
        for (const auto& piece : breaking->BreakingMesh()->BrokenBones())
            if (piece)
                lines.Line("  piece %s at %s, mesh %d vertices",
                           std::string(Engine::EnumName(piece->PartType())).c_str(),
                           Vector(piece->transform()->position()).c_str(),
                           piece->Mesh() != nullptr ? piece->Mesh()->vertexCount() : 0);
    LootAndHide(lines, *third);
    // The same reading as after each hit, taken once more to show what the hide leaves of the
    // broken parts.
    lines.Line("%s: broken parts after the hide %s", NameOf(third), BrokenParts(*third).c_str());
}

}  // namespace Game
