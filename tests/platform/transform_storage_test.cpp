// Transforms live in blocks of their own: objects made and destroyed in
// turns, more than a block holds, with rect transforms (larger, in slots of
// their own size) among them, each keep their own pose and hierarchy, each
// transform starts on a 64-byte line, and each has a record of its own
// that lies within no transform. A transform made outside the store stops
// the program.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/component_type.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/object/transform_store.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::TransformStore;

class TransformStorageTest : public Testing::PlatformTest {
protected:
    struct Made {
        GameObject* object;
        glm::vec3 world;  // where its transform must be
    };

    // `count` objects in chains of three, each placed 1 further along x than
    // its parent; `first` numbers them.
    std::vector<Made> MakeChains(int count, int first) {
        std::vector<Made> made;
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Node" + std::to_string(first + i));
            const glm::vec3 local(1.0f, static_cast<float>(first + i), 0.0f);
            go->transform()->SetLocalPosition(local);
            glm::vec3 world = local;
            if (i % 3 != 0) {
                go->transform()->SetParent(made.back().object->transform(), false);
                world += made.back().world;
            }
            made.push_back({go, world});
        }
        return made;
    }

    // `count` more rect transforms, each at a place of its own.
    static void AddPanels(int count, std::vector<std::unique_ptr<GameObject>>& panels) {
        for (int i = 0; i < count; ++i) {
            panels.push_back(
                std::make_unique<GameObject>("Panel", Engine::ComponentTypeOf<Engine::UI::RectTransform>()));
            panels.back()->transform()->SetLocalPosition({2.0f, 0.5f, static_cast<float>(panels.size())});
        }
    }
    // The objects and the panels.
    static std::vector<Made> With(std::vector<Made> made, const std::vector<std::unique_ptr<GameObject>>& panels) {
        for (const auto& panel : panels) {
            EXPECT_NE(dynamic_cast<Engine::UI::RectTransform*>(panel->transform()), nullptr);
            made.push_back({panel.get(), panel->transform()->localPosition()});
        }
        return made;
    }

    static void ExpectPlacedAndAligned(const std::vector<Made>& made) {
        std::set<const Transform*> seen;
        std::set<std::uintptr_t> records;
        for (const Made& m : made) {
            const Transform* t = m.object->transform();
            SCOPED_TRACE(m.object->name());
            EXPECT_EQ(t->gameObject(), m.object);
            EXPECT_EQ(t->position(), m.world);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(t) % 64, 0u);
            EXPECT_TRUE(seen.insert(t).second) << "two objects share a transform";
            EXPECT_TRUE(records.insert(reinterpret_cast<std::uintptr_t>(TransformStore::RecordOf(t))).second)
                << "two transforms share a record";
        }
        // No record lies within a transform (whose size its class gives).
        for (const Made& m : made) {
            const Transform* t = m.object->transform();
            const auto begin = reinterpret_cast<std::uintptr_t>(t);
            const std::size_t size = dynamic_cast<const Engine::UI::RectTransform*>(t) != nullptr
                                         ? sizeof(Engine::UI::RectTransform)
                                         : sizeof(Transform);
            auto overlap = records.lower_bound(
                begin > TransformStore::kRecordBytes ? begin - TransformStore::kRecordBytes + 1 : 0);
            EXPECT_TRUE(overlap == records.end() || *overlap >= begin + size)
                << m.object->name() << "'s transform holds a record";
        }
    }
};

TEST_F(TransformStorageTest, TransformsMadeAndDestroyedInTurnsKeepTheirOwnPoses) {
    // More than a block holds.
    std::vector<Made> made = MakeChains(static_cast<int>(TransformStore::kSlotUnits / 3 * 3) + 300, 0);
    // Rect transforms among them, in slots of their size.
    std::vector<std::unique_ptr<GameObject>> panels;
    AddPanels(5, panels);
    for (const Made& m : With(made, panels)) (void)m.object->transform()->position();  // kept from here on
    ExpectPlacedAndAligned(With(made, panels));

    // Whole chains go (each chain's root with its subtree), every other one.
    std::vector<Made> kept;
    for (std::size_t i = 0; i < made.size(); i += 3) {
        if ((i / 3) % 2 == 0) {
            Engine::DestroyImmediate(made[i].object);
            continue;
        }
        for (std::size_t k = i; k < i + 3; ++k) kept.push_back(made[k]);
    }
    panels.resize(2);
    ExpectPlacedAndAligned(With(kept, panels));

    // New objects take the freed places (or new ones) beside the kept.
    std::vector<Made> more = MakeChains(240, 10000);
    for (const Made& m : more) kept.push_back(m);
    AddPanels(150, panels);
    ExpectPlacedAndAligned(With(kept, panels));

    // With all of them gone, new ones are placed as before.
    std::vector<GameObject*> roots;
    for (const Made& m : kept)
        if (m.object->transform()->parent() == nullptr) roots.push_back(m.object);
    for (GameObject* root : roots) Engine::DestroyImmediate(root);
    panels.clear();
    ExpectPlacedAndAligned(MakeChains(150, 20000));
}

TEST(TransformStorageDeathTest, ATransformMadeOutsideTheStoreStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH({ Transform outside; }, "made with new only");
}

}  // namespace
