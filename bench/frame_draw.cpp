// The world's draw in the window: the sample level shop_01 with 30 humanoid
// units standing in it, drawn through the main camera by the front end's
// scene pass (the walk over every loaded object, the skinning, the
// triangles and their GL calls), under the display's OpenGL (Xvfb's
// software renderer in CI). Beside it, in the same run, a plain loop that
// submits the same meshes with the same GL calls from a list made
// beforehand, with no scene walk. Both are timed in the main thread's CPU
// time, each frame ending in glFinish; heap allocations are counted over
// the warm frames of the scene pass and must be none.
//
// Without a display the program says so in one line and runs nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "cpu_time.hpp"
#include "frontend/gl.hpp"
#include "frontend/primitive_meshes.hpp"
#include "frontend/scene_drawing.hpp"
#include "frontend/window.hpp"
#include "game_scene.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "ratio_reporter.hpp"
#include "report.hpp"

namespace {

// Fills the grid of six columns by five rows that the fixture lays out with i % 6 and i / 6.
constexpr int kUnits = 30;
constexpr int kFrames = 60;

// The names before the # must match those registered in main, and the names after it the counters
// set by Measure, so rename them together.
const bool kRow = bench::ReportRow("shop_01 and 30 units drawn, per frame", "BM_SceneDraw#cpu_ns_per_frame",
                                   "BM_PlainSubmit#cpu_ns_per_frame", "1.5", "allocs_per_frame", "0");

// Picks the flat colour for one submesh. A renderer with fewer materials than submeshes reuses its
// last one: submesh 3 with two materials takes slot min(3, 1) = 1. No material gives grey, and a
// material without the colour property gives white. The empty check has to come first, because
// size() - 1 would wrap around on an empty list.
Engine::Color ColorOf(const Engine::Renderer& renderer, int subMesh) {
    if (renderer.sharedMaterials.empty()) return {0.8f, 0.8f, 0.8f, 1.0f};
    const std::size_t slot =
        std::min<std::size_t>(static_cast<std::size_t>(subMesh), renderer.sharedMaterials.size() - 1);
    const Engine::Material* material = renderer.sharedMaterials[slot].Get();
    if (material == nullptr) return {0.8f, 0.8f, 0.8f, 1.0f};
    return material->HasColor(Engine::Material::kColorProperty) ? material->color() : Engine::Color::white();
}

// One thing the plain loop draws: a mesh (skinned by its bones, or at its
// pose) or a collider's triangles at their object's pose.
struct Item {
    // Null marks an item drawn from shape instead.
    const Engine::Mesh* mesh = nullptr;
    // A borrowed pointer, like the mesh and the bones: the list is made once and stays usable only
    // while the scene's objects live.
    const Engine::Transform* pose = nullptr;
    std::vector<const Engine::Transform*> bones;
    std::vector<glm::vec3> shape;  // a collider's triangles, three points each
    // One colour per submesh, or a single one for a collider's triangles.
    std::vector<Engine::Color> colors;
};

// Holds the window, the scene and the plain loop's list for both benchmarks. The constructor stops
// early when the window or the drawing cannot be made and leaves the cause in reason, which main
// reads before it registers anything.
struct Fixture {
    Fixture() {
        bench::StartGameScene(bench::SampleContent::Yes);
        std::string error;
        window = Frontend::Window::Open({}, error);
        if (!window) {
            reason = error;
            return;
        }
        // Comes after the window, since GL calls need a current context.
        if (!scene.Create(error)) {
            reason = error;
            return;
        }
        if (Engine::GameObject* level = Engine::Resources::LoadTemplate("levels/Shop01")) Engine::Instantiate(level);
        Engine::GameObject* model = Engine::Resources::LoadTemplate("units/SliceableZombieModel");
        for (int i = 0; i < kUnits && model != nullptr; ++i) {
            // Centres the grid on the origin, 1.5 apart: unit 0 stands at x -3.75, z -3, and unit
            // 29 at x 5 * 1.5 - 3.75 = 3.75, z 4 * 1.5 - 3 = 3. The yaw grows by 0.4 radians per
            // unit, so neighbours face different ways.
            const glm::vec3 at(static_cast<float>(i % 6) * 1.5f - 3.75f, 0.0f, static_cast<float>(i / 6) * 1.5f - 3.0f);
            Engine::Instantiate(model, at, glm::quat(glm::vec3(0, 0.4f * static_cast<float>(i), 0)));
        }
        Engine::GameObject* camera = Engine::GameObject::Create("Camera");
        // ViewProjection dereferences the main camera without a check, so this tag must be set
        // before it is called.
        camera->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        camera->AddComponent<Engine::Camera>();
        camera->transform()->SetPosition({0, 12, -9});
        camera->transform()->LookAt({0, 0, 0});
        // Runs last, because objects instantiated after it would be missing from the plain loop's
        // list.
        Capture();
    }
    ~Fixture() {
        // The drawing goes while the window and its context still exist, and the platform with its
        // objects goes after both.
        scene.Destroy();
        window.reset();
        Engine::Platform::Reset();
    }

    glm::mat4 ViewProjection() const {
        return Frontend::CameraViewProjection(
            *Engine::Camera::main(),
            static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height()));
    }

    // The list the plain loop draws from, as the scene pass would find it.
    void Capture() {
        for (Engine::Renderer* renderer : Engine::FindObjectsByType<Engine::Renderer>()) {
            if (!renderer->isActiveAndEnabled()) continue;
            Item item;
            item.pose = renderer->transform();
            // Skinned renderers are tried first, then plain mesh renderers; other kinds are left
            // out of the list.
            if (auto* skinned = dynamic_cast<Engine::SkinnedMeshRenderer*>(renderer)) {
                item.mesh = skinned->sharedMesh.Get();
                for (const auto& bone : skinned->bones) item.bones.push_back(bone.Get());
            } else if (auto* meshRenderer = dynamic_cast<Engine::MeshRenderer*>(renderer)) {
                const Engine::MeshFilter* filter = meshRenderer->meshFilter();
                item.mesh = filter != nullptr ? filter->sharedMesh.Get() : nullptr;
                // A renderer without a mesh stands for its colliders, whose triangles are all
                // gathered into one shape.
                if (item.mesh == nullptr)
                    for (Engine::Collider* collider : renderer->gameObject()->GetComponents<Engine::Collider>())
                        Frontend::AppendColliderShape(collider, item.shape);
            } else {
                continue;
            }
            // A shape counts as one submesh, so its item always has the colors[0] that PlainFrame
            // reads.
            const int subMeshes = item.mesh != nullptr ? item.mesh->subMeshCount() : 1;
            for (int s = 0; s < subMeshes; ++s) item.colors.push_back(ColorOf(*renderer, s));
            if (item.mesh != nullptr || !item.shape.empty()) items.push_back(std::move(item));
        }
        // The level's geometry: its solid boxes on the ground and wall
        // layers, on standing objects without a renderer.
        const int ground = Engine::LayerMask::NameToLayer("GroundObejct");
        const int wall = Engine::LayerMask::NameToLayer("OcclusionObject");
        for (Engine::BoxCollider* box : Engine::FindObjectsByType<Engine::BoxCollider>()) {
            Engine::GameObject* go = box->gameObject();
            // Objects with a renderer are left to the loop above, so that a box is not listed
            // twice. Triggers and boxes on a rigidbody are not standing geometry.
            if (box->isTrigger || !box->isActiveAndEnabled() || (go->layer() != ground && go->layer() != wall) ||
                go->GetComponent<Engine::Renderer>() != nullptr || go->GetComponent<Engine::Rigidbody>() != nullptr)
                continue;
            Item item;
            item.pose = box->transform();
            Frontend::AppendColliderShape(box, item.shape);
            item.colors.push_back(go->layer() == ground ? Engine::Color(0.46f, 0.43f, 0.36f, 1.0f)
                                                        : Engine::Color(0.68f, 0.64f, 0.58f, 1.0f));
            items.push_back(std::move(item));
        }
    }

    // Appends three vertices of ten floats: position, normal, colour. All three share the face
    // normal, so the shading is flat. For a = (0,0,0), b = (0,0,2), c = (2,0,0) the cross product
    // is (0,4,0), its length 4 and the normal (0,1,0).
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, const Engine::Color& color) {
        glm::vec3 n = glm::cross(b - a, c - a);
        const float length = glm::length(n);
        // A triangle without area has a zero cross product; it gets an upward normal instead of a
        // division by zero.
        n = length > 0 ? n / length : glm::vec3(0, 1, 0);
        for (const glm::vec3& p : {a, b, c})
            vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, color.r, color.g, color.b, color.a});
    }

    // The same meshes and GL calls as the scene pass, from the list.
    void PlainFrame(const glm::mat4& viewProjection) {
        // Clearing keeps the capacity, so warm frames refill the same storage.
        vertices.clear();
        for (const Item& item : items) {
            const glm::mat4 pose = item.pose->localToWorldMatrix();
            world.clear();
            if (item.mesh == nullptr) {
                // Writing the bound as i + 2 avoids the unsigned wrap of size() - 2 on a short
                // list and ignores an incomplete last triangle.
                for (std::size_t i = 0; i + 2 < item.shape.size(); i += 3)
                    Triangle(glm::vec3(pose * glm::vec4(item.shape[i], 1)),
                             glm::vec3(pose * glm::vec4(item.shape[i + 1], 1)),
                             glm::vec3(pose * glm::vec4(item.shape[i + 2], 1)), item.colors[0]);
                continue;
            }
            const Engine::Mesh& mesh = *item.mesh;
            // Skinning needs a weight entry for each vertex and a bind pose for each bone. A mesh
            // that lacks either is drawn rigidly at its pose by the else branch.
            if (!item.bones.empty() && mesh.boneWeights.size() == mesh.vertices.size() &&
                mesh.bindposes.size() >= item.bones.size()) {
                // Each matrix takes a vertex from the mesh's space through its bone's bind pose
                // into the world, so the item's own pose plays no part here.
                skin.resize(item.bones.size());
                for (std::size_t b = 0; b < item.bones.size(); ++b)
                    skin[b] = item.bones[b]->localToWorldMatrix() * mesh.bindposes[b];
                for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
                    const Engine::BoneWeight& w = mesh.boneWeights[v];
                    const int index[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
                    const float weight[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
                    glm::vec4 p(0.0f);
                    float total = 0;
                    for (int k = 0; k < 4; ++k) {
                        // Influences without weight or with a bone outside the list are dropped,
                        // and dividing by total spreads the rest back to a sum of one. With
                        // weights 0.5, 0.25, 0.25, 0 and the third bone out of range, total is
                        // 0.75 and the first two count as 2/3 and 1/3.
                        if (weight[k] <= 0 || index[k] < 0 || index[k] >= static_cast<int>(skin.size())) continue;
                        p += weight[k] * (skin[static_cast<std::size_t>(index[k])] * glm::vec4(mesh.vertices[v], 1.0f));
                        total += weight[k];
                    }
                    // A vertex with no usable influence still gets an entry, at the origin,
                    // because the triangle indices below rely on world matching mesh.vertices one
                    // to one.
                    world.push_back(total > 0 ? glm::vec3(p) / total : glm::vec3(0));
                }
            } else {
                for (const glm::vec3& v : mesh.vertices) world.push_back(glm::vec3(pose * glm::vec4(v, 1.0f)));
            }
            for (int s = 0; s < mesh.subMeshCount(); ++s) {
                const std::vector<int>& triangles = mesh.GetTriangles(s);
                for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
                    Triangle(world[static_cast<std::size_t>(triangles[t])],
                             world[static_cast<std::size_t>(triangles[t + 1])],
                             world[static_cast<std::size_t>(triangles[t + 2])],
                             item.colors[static_cast<std::size_t>(s)]);
            }
        }
        // The vertex count is right only while the ten floats written by Triangle equal
        // kFloatsPerVertex; change the two together.
        scene.Submit(vertices.data(), static_cast<int>(vertices.size()) / Frontend::SceneDrawing::kFloatsPerVertex,
                     viewProjection);
    }

    std::unique_ptr<Frontend::Window> window;
    Frontend::SceneDrawing scene;
    // Empty when the fixture is ready to draw.
    std::string reason;
    std::vector<Item> items;
    // This buffer and the two below are scratch space kept between frames, so that their storage
    // is reused. vertices also holds the last frame's triangles for the counter in BM_PlainSubmit.
    std::vector<float> vertices;
    std::vector<glm::vec3> world;
    std::vector<glm::mat4> skin;
};

// Built on the first call, which main makes only after it has found a display, and destroyed at
// program exit.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

// Times `frames` frames per iteration in the main thread's CPU time.
template <class Frame>
void Measure(benchmark::State& state, Frame&& frame, bool countAllocations) {
    for (int i = 0; i < 5; ++i) frame();  // warm: the buffers reach the scene's size
    double cpu = 0;
    long frames = 0;
    // Read after the warm frames, so that the growth of the buffers is not counted.
    const long before = bench::AllocationCount();
    for (auto _ : state) {
        const double start = bench::ThreadCpuNs();
        for (int i = 0; i < kFrames; ++i) frame();
        cpu += bench::ThreadCpuNs() - start;
        frames += kFrames;
    }
    // Read before the counters are set, since adding an entry to their map allocates.
    const long allocations = bench::AllocationCount() - before;
    // Without a timed frame the averages below would divide by zero.
    if (frames == 0) return;
    state.counters["cpu_ns_per_frame"] = benchmark::Counter(cpu / static_cast<double>(frames));
    if (countAllocations)
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
}

void BM_SceneDraw(benchmark::State& state) {
    Fixture& f = Shared();
    const glm::ivec2 size = f.window->drawableSize();
    Measure(
        state,
        [&f, size] {
            // The draw is followed by glFinish, which waits until the frame's GL commands are
            // complete, so no work is left over for the next frame.
            f.scene.Draw(size.x, size.y);
            glFinish();
        },
        true);
    state.counters["triangles"] = f.scene.triangleCount();
}

void BM_PlainSubmit(benchmark::State& state) {
    Fixture& f = Shared();
    // Computed once, outside the timing: the camera stands still during the run.
    const glm::mat4 viewProjection = f.ViewProjection();
    Measure(
        state,
        [&f, &viewProjection] {
            f.PlainFrame(viewProjection);
            glFinish();
        },
        false);
    // Taken from the buffer the last frame left behind; compare it with the same counter of
    // BM_SceneDraw to see whether both draw the same amount.
    state.counters["triangles"] = static_cast<double>(f.vertices.size() / Frontend::SceneDrawing::kFloatsPerVertex / 3);
}

}  // namespace

int main(int argc, char** argv) {
    // A missing display or window ends the run with status 0, so a machine without a screen does
    // not report a failure.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        std::printf("frame_draw: skipped, no display (run it under xvfb-run)\n");
        return 0;
    }
    // This first call of Shared builds the whole scene, outside any benchmark.
    if (!Shared().reason.empty()) {
        std::printf("frame_draw: skipped, no window (%s)\n", Shared().reason.c_str());
        return 0;
    }
    // Registered here at run time, after both checks have passed, so the benchmark bodies can use
    // the window without testing it.
    benchmark::RegisterBenchmark("BM_SceneDraw", BM_SceneDraw)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PlainSubmit", BM_PlainSubmit)->Unit(benchmark::kMillisecond);
    bench::RatioReporter reporter;
    if (!bench::RunSpecified(argc, argv, &reporter)) return 1;
    benchmark::Shutdown();
    return 0;
}
