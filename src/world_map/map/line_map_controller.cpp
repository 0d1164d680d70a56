/*
 * Draws fading lines between map locations and moves a pointer along the segment. The controller
 * creates each line, remembers its two holders for the pointer methods and owns the line until
 * DestroyLine or its own destruction. Fading in and out share one routine that runs the colour
 * tweens in either direction and reports once when the last has ended. DestroyLine relies on that
 * report to destroy the line's object, so the report has to come even when there is nothing to
 * fade.
 */
#include "world_map/map/line_map_controller.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>
#include <utility>

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/tween/shortcuts.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/map_controller.hpp"

namespace WorldMap {

void LineMap::Initialize() { Animate(true, nullptr); }

void LineMap::Dispose(std::function<void()> callback) { Animate(false, std::move(callback)); }

void LineMap::Animate(bool isFadeIn, std::function<void()> callback) {
    // The callback runs once, when the longest of the colour tweens ends.
    auto left = std::make_shared<int>(0);
    // The tweens end after this method has returned, so the counter and the callback live in
    // shared storage that each completion handler keeps alive.
    auto done = std::make_shared<std::function<void()>>(std::move(callback));
    auto finishOne = [left, done] {
        // With three tweens the counter goes 3, 2, 1, 0, and only the last step gets past this
        // line.
        if (--*left > 0) return;
        if (*done) {
            // The callback is moved out and cleared before it is called, so it cannot run a second
            // time, and it may destroy the line that started it.
            auto call = std::move(*done);
            *done = nullptr;
            call();
        }
    };
    std::vector<Engine::TweenPtr> started;
    for (const MaterialColorInfo& info : materialColorAnimations)
        for (const Engine::Ref<Engine::LineRenderer>& line : lineRenderers) {
            if (!line) continue;
            const std::vector<Engine::Material*> own = line->materials();
            // A line with fewer materials than the animation expects, or with an empty slot, is
            // skipped and not counted, so the callback does not wait for it.
            if (info.materialIndex < 0 || info.materialIndex >= static_cast<int>(own.size()) ||
                own[info.materialIndex] == nullptr)
                continue;
            // The starting colour is set at once: fromColor when fading in, toColor when fading
            // out. A fade-out begun halfway through a fade-in therefore starts from the full
            // toColor.
            own[info.materialIndex]->SetColor(info.colorPropertyName, isFadeIn ? info.fromColor : info.toColor);
            auto tween = Engine::TweenMaterialColor(*line, info.materialIndex, info.colorPropertyName,
                                                    isFadeIn ? info.toColor : info.fromColor, info.duration);
            tween->SetEase(info.curve);
            tween->SetLink(gameObject());
            tween->OnComplete(finishOne);
            ++*left;
            started.push_back(tween);
        }
    // With nothing to tween, the counter is set to 1 so that finishOne brings it to 0 and calls
    // back at once, before Animate returns. Without this, DestroyLine would never destroy a line
    // that has no usable colour animation.
    if (started.empty()) {
        *left = 1;
        finishOne();
    }
}

void LineMap::SetPositions(const std::vector<glm::vec3>& positions) {
    for (const Engine::Ref<Engine::LineRenderer>& line : lineRenderers)
        if (line) line->SetPositions(positions);
}

LineMap* LineMapController::CreateLine(LocationType sourceLocation, LocationType destinationLocation) {
    if (!mapLineTemplate || !MapController::IsInstanceExist()) return nullptr;
    MapController* map = MapController::Instance();
    LevelMapElementHolder* source = map->FindHolder(sourceLocation);
    // Only the source falls back to the home holder. An unknown destination gives no line, and the
    // remembered holders stay as they were.
    if (source == nullptr) source = map->HomeHolder();
    LevelMapElementHolder* destination = map->FindHolder(destinationLocation);
    if (source == nullptr || destination == nullptr) return nullptr;
    // There is one pair of holders for all lines, so the pointer methods follow the line created
    // last.
    sourceHolder = Engine::Ref<LevelMapElementHolder>(source);
    destinationHolder = Engine::Ref<LevelMapElementHolder>(destination);
    LineMap* line = Engine::Instantiate(mapLineTemplate.Get(), transform());
    line->Initialize();
    line->SetPositions(
        {source->transform()->position() + pointsOffset, destination->transform()->position() + pointsOffset});
    lines.emplace_back(line);
    return line;
}

void LineMapController::SetPointerRotation(Engine::Transform* pointerTransform) {
    if (pointerTransform == nullptr || !sourceHolder || !destinationHolder) return;
    pointerTransform->LookAt(destinationHolder->transform()->position(), glm::vec3(0, 1, 0));
}

void LineMapController::SetPointerProgress(float progress, Engine::Transform* pointerTransform, bool isRotate) {
    Engine::Transform* moved = pointerTransform != nullptr ? pointerTransform : pointer.Get();
    if (moved == nullptr || !sourceHolder || !destinationHolder) return;
    const glm::vec3 start = sourceHolder->transform()->position();
    const glm::vec3 end = destinationHolder->transform()->position();
    // Two holders at the same point give a zero vector, which cannot be normalised, so the turn is
    // skipped. The target is taken relative to the pointer's own position, which keeps its
    // direction parallel to the segment wherever it stands.
    if (isRotate && glm::length(end - start) > 0)
        moved->LookAt(moved->position() + glm::normalize(end - start), glm::vec3(0, 1, 0));
    // With from 0.2, to 0.8 and progress 0.25, the pointer stands at 0.2 + 0.25 x 0.6 = 0.35 of
    // the way. Progress above 1 stays at 0.8.
    const float at = std::clamp(from + std::clamp(progress, 0.0f, 1.0f) * (to - from), 0.0f, 1.0f);
    moved->SetPosition(start + (end - start) * at);
}

void LineMapController::DestroyLine(LineMap* line) {
    auto it = std::find_if(lines.begin(), lines.end(), [line](const auto& ref) { return ref.Get() == line; });
    // The null test is needed besides the search, because a reference to a line that is already
    // gone can compare equal to null.
    if (line == nullptr || it == lines.end()) return;
    // Removed before the fade starts, so a second call for the same line does nothing and
    // LinesCount drops at once.
    lines.erase(it);
    Engine::Ref<LineMap> kept(line);
    // The line may be destroyed by other means during the fade, so the callback checks its
    // reference first.
    line->Dispose([kept] {
        if (kept) Engine::Destroy(kept->gameObject());
    });
}

void LineMapController::OnDestroy() {
    // These lines are destroyed without a fade.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (*it) Engine::Destroy((*it)->gameObject());
    lines.clear();
}

}  // namespace WorldMap
