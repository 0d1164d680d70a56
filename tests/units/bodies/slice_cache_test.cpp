// The cut-mesh cache and its cutter: first and repeated cuts, other keys
// and other planes, requests overlapping before they complete, failures;
// and the sides of the vertices for a preset's plane and borders.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "box_mesh.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "units/model/stick_breaking_parts_to_weapon_config.hpp"
#include "units/slicable_manager.hpp"
#include "units/sliceable_unit_component.hpp"

namespace Testing {
namespace {

using Units::SlicableManager;
using Units::SlicedMeshInfos;
using Units::SlicePlaneKey;

// Exercises the cut cache through the shared SlicableManager, then the plane, side and key
// calculations that feed it. In the cache tests Request queues a cut, StepFrames lets it complete
// and run its callback, and InPool looks at what was stored; looking before the frame step would
// find no new pieces. The side tests call the static functions of SliceableUnitComponent with
// tables of inputs and expected results. The last test reads the game's own preset and stick
// settings.
std::unique_ptr<Engine::Mesh> Box(const glm::vec3& size = glm::vec3(1.0f)) { return BoxMesh(glm::vec3(0.0f), size); }

// Leaves the border fields at their defaults, so two keys made here differ by preset name or
// offset alone.
SlicePlaneKey Key(const std::string& preset, const glm::vec3& offset = glm::vec3(0.0f)) {
    SlicePlaneKey key;
    key.presetKey = preset;
    key.offset = offset;
    return key;
}

class SliceCacheTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The two boxes differ in size so that pieces cut from one can be told from pieces of the
        // other. They must exist before the renderers, which are pointed at them.
        mesh = Box();
        other = Box(glm::vec3(2.0f));
        renderer = Renderer(*mesh);
        otherRenderer = Renderer(*other);
    }

    static Engine::SkinnedMeshRenderer* Renderer(Engine::Mesh& m) {
        auto* object = Engine::GameObject::Create("Body");
        auto* r = object->AddComponent<Engine::SkinnedMeshRenderer>();
        r->sharedMesh = &m;
        return r;
    }

    // Requests a cut across x = 0.5 (plane decides every vertex, unless
    // `sides` says otherwise) and records what comes back.
    void Request(Engine::SkinnedMeshRenderer& r, const SlicePlaneKey& key, SlicedMeshInfos& out, bool& failed,
                 std::uint8_t side = 2) {
        // Both callbacks capture the caller's variables by reference, so `out` and `failed` must
        // stay alive until the frame step that completes the cut. The side list gets one entry per
        // vertex of the renderer's current mesh.
        SlicableManager::Instance()->SliceWithPool(
            r, key, nullptr, glm::vec3(0.5f), glm::vec3(1, 0, 0),
            std::vector<std::uint8_t>(r.sharedMesh.Get()->vertices.size(), side),
            [&out](const SlicedMeshInfos& pieces) { out = pieces; }, [&failed] { failed = true; });
    }

    // A lookup has three outcomes. A hit returns true and sets both outputs; a known mesh with a
    // new key returns false with null infos but its vertices set; an unknown mesh returns false
    // with both null.
    bool InPool(const Engine::Mesh& m, const SlicePlaneKey& key, SlicedMeshInfos& infos,
                const std::vector<glm::vec3>*& vertexes) {
        return SlicableManager::Instance()->IsSlicedMeshInPool(m, key, infos, vertexes);
    }

    // The fixture owns the meshes and the renderers merely refer to them, which lets a test
    // destroy a mesh while its cut is pending.
    std::unique_ptr<Engine::Mesh> mesh, other;
    Engine::SkinnedMeshRenderer* renderer = nullptr;
    Engine::SkinnedMeshRenderer* otherRenderer = nullptr;
};

TEST_F(SliceCacheTest, AFirstCutIsCachedAndAnotherKeyStillFindsTheVertices) {
    SlicedMeshInfos cut;
    bool failed = false;
    Request(*renderer, Key("waist"), cut, failed);
    EXPECT_EQ(cut, nullptr) << "the pieces come in a later frame";
    StepFrames(1);
    ASSERT_NE(cut, nullptr);
    ASSERT_EQ(cut->size(), 2u);
    EXPECT_EQ(SlicableManager::Instance()->CutCount(), 1);
    EXPECT_EQ((*cut)[0].subMeshCount, 2) << "the source's sub-mesh and the cap";
    EXPECT_EQ((*cut)[0].bindposes, (*cut)[1].bindposes) << "one shared bind-pose array";

    SlicedMeshInfos cached;
    const std::vector<glm::vec3>* vertexes = nullptr;
    EXPECT_TRUE(InPool(*mesh, Key("waist"), cached, vertexes));
    EXPECT_EQ(cached, cut) << "the cached arrays are the ones handed out, not copies";
    ASSERT_NE(vertexes, nullptr);
    EXPECT_EQ(*vertexes, mesh->vertices);

    EXPECT_FALSE(InPool(*mesh, Key("neck"), cached, vertexes));
    // `cached` still held the waist pieces from the hit above, so null here shows that a miss
    // clears the output.
    EXPECT_EQ(cached, nullptr);
    ASSERT_NE(vertexes, nullptr) << "the mesh was cut before with another key";
    EXPECT_EQ(*vertexes, mesh->vertices);

    // Same key, different mesh: the preset name alone must not produce a hit.
    EXPECT_FALSE(InPool(*other, Key("waist"), cached, vertexes));
    EXPECT_EQ(vertexes, nullptr);
}

TEST_F(SliceCacheTest, TheKeyHoldsTheEffectivePlaneAndBorders) {
    // Two kinds sharing a mesh and a preset, one moving the plane: each
    // has its own cut.
    SlicedMeshInfos first, moved, bordered;
    bool failed = false;
    Request(*renderer, Key("waist"), first, failed);
    // Request passes the same plane for these three cuts, so just the key separates them. If the
    // key ignored the offset or the border, the lookups below would return the wrong request's
    // pieces.
    Request(*renderer, Key("waist", glm::vec3(0, 0.1f, 0)), moved, failed);
    SlicePlaneKey withBorder = Key("waist");
    withBorder.borderSide = 1;
    withBorder.borderRange = std::make_pair(-0.2f, 0.2f);
    Request(*renderer, withBorder, bordered, failed);
    StepFrames(1);
    SlicedMeshInfos cached;
    const std::vector<glm::vec3>* vertexes = nullptr;
    ASSERT_TRUE(InPool(*mesh, Key("waist", glm::vec3(0, 0.1f, 0)), cached, vertexes));
    EXPECT_EQ(cached, moved);
    ASSERT_TRUE(InPool(*mesh, withBorder, cached, vertexes));
    EXPECT_EQ(cached, bordered);
    ASSERT_TRUE(InPool(*mesh, Key("waist"), cached, vertexes));
    EXPECT_EQ(cached, first);
}

TEST_F(SliceCacheTest, OverlappingRequestsEachGetTheirOwnPiecesAndTheFirstIsCached) {
    SlicedMeshInfos a, b, c;
    bool failed = false;
    Request(*renderer, Key("waist"), a, failed);
    // Issued before any frame has run, so the first cut isn't in the cache yet and this request
    // has to be cut on its own.
    Request(*renderer, Key("waist"), b, failed);
    Request(*otherRenderer, Key("waist"), c, failed);  // another mesh, still in flight
    StepFrames(1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(a, b) << "the second caller gets its own fresh pieces";
    EXPECT_NE((*c)[0].vertices, (*a)[0].vertices) << "never another request's result";
    SlicedMeshInfos cached;
    const std::vector<glm::vec3>* vertexes = nullptr;
    ASSERT_TRUE(InPool(*mesh, Key("waist"), cached, vertexes));
    // The second result for the same key must not replace the first, or later hits would hand out
    // different arrays than the first caller received.
    EXPECT_EQ(cached, a);
    ASSERT_TRUE(InPool(*other, Key("waist"), cached, vertexes)) << "cached under its own mesh";
    EXPECT_EQ(cached, c);
    EXPECT_EQ(*vertexes, other->vertices);
}

TEST_F(SliceCacheTest, AFailedCutCallsNoContinuationAndCachesNothing) {
    SlicedMeshInfos cut;
    bool failed = false;
    // Side 0 for the whole mesh overrides the plane and leaves nothing for the second piece, which
    // makes the cut fail.
    Request(*renderer, Key("waist"), cut, failed, 0);  // every vertex on one side
    StepFrames(1);
    EXPECT_EQ(cut, nullptr);
    EXPECT_TRUE(failed);
    SlicedMeshInfos cached;
    const std::vector<glm::vec3>* vertexes = nullptr;
    EXPECT_FALSE(InPool(*mesh, Key("waist"), cached, vertexes));
    // A failed cut doesn't record the source vertices either, unlike a successful cut looked up
    // with another key.
    EXPECT_EQ(vertexes, nullptr);
}

TEST_F(SliceCacheTest, AMeshDestroyedBeforeItsCutCompletesCachesNothing) {
    SlicedMeshInfos cut;
    bool failed = false;
    Request(*renderer, Key("waist"), cut, failed);
    // Destroyed between the request and its completion, so the cut can't rely on the mesh still
    // existing when it finishes. The renderer must not be used for another request after this.
    mesh.reset();
    StepFrames(1);
    ASSERT_NE(cut, nullptr) << "the caller still gets its pieces";
    // An entry here would be filed under a mesh that no longer exists.
    EXPECT_EQ(SlicableManager::Instance()->Pool().Count(), 0);
}

TEST_F(SliceCacheTest, CachedPiecesMakeMeshesInTheirOwnOrder) {
    SlicedMeshInfos cut;
    bool failed = false;
    Request(*renderer, Key("waist"), cut, failed);
    StepFrames(1);
    ASSERT_NE(cut, nullptr);
    // Refers into the array held by `cut`, which must outlive it.
    const Units::SlicedMeshInfo& info = (*cut)[1];
    std::unique_ptr<Engine::Mesh> made = info.CreateMesh("half");
    EXPECT_EQ(made->vertices, info.vertices);
    EXPECT_EQ(made->subMeshCount(), info.subMeshCount);
    EXPECT_EQ(made->GetTriangles(1), info.GetIndices(1));
    EXPECT_EQ(made->triangles(), info.triangles);
    EXPECT_EQ(made->bindposes, *info.bindposes);
    // The piece has two sub-meshes, so index 7 is out of range and must give an empty list.
    EXPECT_TRUE(info.GetIndices(7).empty());
}

// The plane and the sides of a preset.
class SliceSidesTest : public PlatformTest {};

TEST_F(SliceSidesTest, VerticesTakeTheirSideByThePlaneAndTheBorder) {
    using Border = Units::SliceableUnitComponent::Border;
    // Left at the origin without rotation, so the coordinates in the table are the same in local
    // and world space.
    auto* root = Engine::GameObject::Create("Root")->transform();
    struct Row {
        const char* name;
        glm::vec3 vertex;
        glm::vec3 normal;
        std::optional<Border> border;
        std::uint8_t expected;
    };
    const Border against{Units::SliceableUnitComponent::AGAINST_DIRECTION_SIDE, std::make_pair(-0.2f, 0.2f)};
    const Border by{Units::SliceableUnitComponent::BY_DIRECTION_SIDE, std::make_pair(-0.2f, 0.2f)};
    const Border byWithoutRange{Units::SliceableUnitComponent::BY_DIRECTION_SIDE, std::nullopt};
    // The side comes from the plane first, then the border may change it. For (0.5, -1, 0) with
    // normal (0, 1, 0) the dot product is -1, giving side 1; x = 0.5 lies outside -0.2 to 0.2, so
    // the against-border moves it to 0. A vertex exactly on the plane counts as side 1, and x =
    // 0.2 still counts as inside the range.
    const Row rows[] = {
        {"in front of the plane", {0.5f, 0, 0}, {1, 0, 0}, std::nullopt, 0},
        {"behind it", {-0.5f, 0, 0}, {1, 0, 0}, std::nullopt, 1},
        {"on it", {0, 0.3f, 0}, {1, 0, 0}, std::nullopt, 1},
        {"against-border: a side-1 vertex outside the range moves", {0.5f, -1, 0}, {0, 1, 0}, against, 0},
        {"against-border: a side-1 vertex inside stays", {0.1f, -1, 0}, {0, 1, 0}, against, 1},
        {"against-border: at the range's end stays", {0.2f, -1, 0}, {0, 1, 0}, against, 1},
        {"against-border: a side-0 vertex keeps its side", {0.9f, 1, 0}, {0, 1, 0}, against, 0},
        {"by-border: a side-0 vertex outside moves", {-0.5f, 1, 0}, {0, 1, 0}, by, 1},
        {"by-border: a side-1 vertex stays", {-0.5f, -1, 0}, {0, 1, 0}, by, 1},
        {"by-border without a range changes nothing", {5, 1, 0}, {0, 1, 0}, byWithoutRange, 0},
    };
    for (const Row& row : rows) {
        Units::SliceableUnitComponent::PlaneData plane{glm::vec3(0.0f), row.normal};
        const auto sides = Units::SliceableUnitComponent::CalculateSides({row.vertex}, *root, plane, row.border);
        ASSERT_EQ(sides.size(), 1u);
        EXPECT_EQ(sides[0], row.expected) << row.name;
    }
}

TEST_F(SliceSidesTest, ThePlaneIsTurnedFromTheRootsRightAxisAndMovedByBothOffsets) {
    auto* root = Engine::GameObject::Create("Root")->transform();
    // Far from the origin so that a normal wrongly carrying the root's position would be off by
    // 1000, while the plane's position must include it.
    root->SetPosition({1000, 0, 0});
    Units::SlicePresetInfo info;
    Units::AvailablePreset preset;
    struct Row {
        const char* name;
        glm::vec3 rotate, additionalRotate, offset, additionalOffset;
        glm::vec3 position, normal;
    };
    // The fourth row fixes the rotation order: 90 about z turns (1, 0, 0) into (0, 1, 0), which
    // the y turn leaves alone. Turning about y first would end at (0, 0, -1). In the last row the
    // offsets sum to 1 + 0.2 = 1.2 in y and 0.5 in z.
    const Row rows[] = {
        {"none", {}, {}, {}, {}, {1000, 0, 0}, {1, 0, 0}},
        {"90 about z", {0, 0, 90}, {}, {}, {}, {1000, 0, 0}, {0, 1, 0}},
        {"90 about y", {0, 90, 0}, {}, {}, {}, {1000, 0, 0}, {0, 0, -1}},
        {"z first, then y", {0, 90, 90}, {}, {}, {}, {1000, 0, 0}, {0, 1, 0}},
        {"the unit's rotation adds", {0, 0, 45}, {0, 0, 45}, {}, {}, {1000, 0, 0}, {0, 1, 0}},
        {"both offsets add", {}, {}, {0, 1, 0}, {0, 0.2f, 0.5f}, {1000, 1.2f, 0.5f}, {1, 0, 0}},
    };
    for (const Row& row : rows) {
        // `info` and `preset` are reused between rows, so the four inputs are rewritten each time
        // and nothing carries over.
        info.rotateOffset = row.rotate;
        preset.additionalRotateOffset = row.additionalRotate;
        info.offset = row.offset;
        preset.additionalOffset = row.additionalOffset;
        const auto plane = Units::SliceableUnitComponent::GetPlaneData(*root, info, preset);
        // Near 1000 neighbouring floats are about 0.00006 apart, so the tolerance can't be made
        // much tighter.
        EXPECT_NEAR(glm::distance(plane.position, row.position), 0.0f, 1e-4f) << row.name;
        EXPECT_NEAR(glm::distance(plane.normal, row.normal), 0.0f, 1e-4f) << row.name;
    }
}

TEST_F(SliceSidesTest, TheCacheKeyAddsTheUnitsValuesToThePresets) {
    Units::SlicePresetInfo info;
    info.key = "waist";
    info.offset = {0, 1, 0};
    info.borderSliceDirectionType = Units::SliceDirectionType::AgainstDirection;
    info.xBorders = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue(-0.2f, 0.2f);
    Units::AvailablePreset a, b;
    b.additionalOffset = {0, 0.1f, 0};
    Units::AvailablePreset c;
    c.additionalXBorders = {-0.1f, 0.1f};
    const SlicePlaneKey ka = Units::SliceableUnitComponent::PlaneKey(info, a);
    EXPECT_EQ(ka.presetKey, "waist");
    // The against direction maps to side 1, the side whose vertices the border may move.
    EXPECT_EQ(ka.borderSide, 1);
    ASSERT_TRUE(ka.borderRange.has_value());
    EXPECT_FLOAT_EQ(ka.borderRange->first, -0.2f);
    EXPECT_FALSE(ka == Units::SliceableUnitComponent::PlaneKey(info, b));
    const SlicePlaneKey kc = Units::SliceableUnitComponent::PlaneKey(info, c);
    EXPECT_FALSE(ka == kc);
    // The unit's borders are added end by end: 0.2 + 0.1 = 0.3 for the upper one.
    EXPECT_FLOAT_EQ(kc.borderRange->second, 0.3f);
    // A unit that adds nothing gets an equal key, so such units can share one cached cut.
    EXPECT_TRUE(ka == Units::SliceableUnitComponent::PlaneKey(info, Units::AvailablePreset{}));
}

TEST_F(SliceSidesTest, TheGamesSlicePresetsAndStickSettingsLoad) {
    const Units::SlicePresetsConfig* presets = Units::SlicePresetsConfig::Instance();
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(presets->GetKeys(), (std::vector<std::string>{"slice_waist", "slice_diagonal"}));
    const Units::SlicePresetInfo* diagonal = Units::SlicePresetKey{"slice_diagonal"}.GetSlicePresetInfo();
    ASSERT_NE(diagonal, nullptr);
    EXPECT_EQ(diagonal->borderSliceDirectionType, Units::SliceDirectionType::ByDirection);
    ASSERT_TRUE(diagonal->xBorders.has_value());
    EXPECT_FLOAT_EQ(diagonal->xBorders->maxValue, 0.4f);
    EXPECT_EQ(diagonal->byDirectionPartBones.size(), 4u);
    // An unknown key gives null, and the log check at the end also requires that this lookup
    // reports no error.
    EXPECT_EQ(Units::SlicePresetKey{"nope"}.GetSlicePresetInfo(), nullptr);
    const auto* stick = Units::StickBreakingPartsToWeaponConfig::Instance();
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->bonesToBreakOnStick.size(), 3u);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

}  // namespace
}  // namespace Testing
