/*
 * Grows a polyline behind the moving object by stretching its last point each frame and fixing it
 * in place once the segment is long enough. Initialize creates a line and makes it current, Update
 * extends it, and ResetLine hands the lines to fade tweens and leaves none current.
 * lineDrawerNumber and lineRenders must change together: the number is the index of the newest
 * line, or -1 when the list is empty. lastPosition carries the drawing height from CreateNewLine
 * into Update and is also an offset for a new line's start, so Initialize clears it first.
 */
#include "core/runtime/visual/line_drawer.hpp"

#include <cmath>
#include <glm/geometric.hpp>

#include "core/geometry/bezier_curve_helper.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/material.hpp"
#include "platform/tween/value_tween.hpp"
#include "platform/util/mathf.hpp"

namespace Core {

void LineDrawer::Awake() { Initialize(transform()->position()); }

void LineDrawer::OnDestroy() {
    Engine::Tweens::KillTarget(this);
    Engine::Tweens::Kill(FadeTweenId());
    Engine::Tweens::Kill(PenTweenId());
}

void LineDrawer::Initialize(const glm::vec3& newBeginPosition) {
    beginPosition = glm::vec3(newBeginPosition.x, yPosition, newBeginPosition.z);
    lastPosition = glm::vec3(0.0f);
    CreateNewLine(beginPosition);
}

// Without a template or an instance it returns before touching the list, the number or
// lastPosition, so CurrentLine still matches the list.
void LineDrawer::CreateNewLine(const glm::vec3& position) {
    if (!lineRendererTemplate) return;
    Engine::LineRenderer* line = Engine::Instantiate(lineRendererTemplate.Get(), transform());
    if (line == nullptr) return;
    lineRenders.emplace_back(line);
    ++lineDrawerNumber;
    glm::vec3 start(position.x + lastPosition.x, yPosition, position.z + lastPosition.z);
    line->transform()->SetPosition(start);
    // Both points start together because Update moves only the last one; the first stays as the
    // anchor from which the segment's length is measured.
    line->SetPositionCount(2);
    line->SetPosition(0, start);
    line->SetPosition(1, start);
    lastPosition = start;
}

Engine::LineRenderer* LineDrawer::CurrentLine() const {
    if (lineDrawerNumber < 0 || lineDrawerNumber >= static_cast<int>(lineRenders.size())) return nullptr;
    return lineRenders[static_cast<std::size_t>(lineDrawerNumber)].Get();
}

void LineDrawer::Update() {
    Engine::LineRenderer* line = CurrentLine();
    if (line == nullptr) return;
    glm::vec3 position = transform()->position();
    glm::vec3 end(position.x, lastPosition.y, position.z);
    int count = line->positionCount();
    if (count == 0) return;
    line->SetPosition(count - 1, end);
    // With maxUnionSize 0.4 and a line starting at x 0, reaching x 0.4 turns two points into
    // three, at 0, 0.4 and 0.4. The third then follows the object, and at x 0.8 the corner at 0.4
    // is rounded.
    if (count >= 2 && glm::distance(end, line->GetPosition(count - 2)) >= maxUnionSize) {
        RoundLastCorner(*line);
        // Rounding can change the number of points, so the size is read again here instead of
        // using count.
        line->SetPositionCount(line->positionCount() + 1);
        line->SetPosition(line->positionCount() - 1, end);
    }
    lastPosition = end;
    if (line->positionCount() > 1) Engine::Tweens::Kill(PenTweenId());
}

// For points A, B, C the copied prefix ends with A, the curve takes the place of B, and C is put
// back last so that Update can go on from it. Two points form no corner and stay as they are.
void LineDrawer::RoundLastCorner(Engine::LineRenderer& line) const {
    const std::vector<glm::vec3>& points = line.GetPositions();
    std::size_t n = points.size();
    if (n < 3) return;
    std::vector<glm::vec3> result(points.begin(), points.end() - 2);
    std::vector<glm::vec3> corner =
        BezierCurveHelper::RoundLine(points[n - 2], points[n - 1], points[n - 3], roundDistance, roundStep);
    result.insert(result.end(), corner.begin(), corner.end());
    result.push_back(points[n - 1]);
    line.SetPositions(result);
}

void LineDrawer::ResetLine() {
    float duration = hideLineAnimationInfo.Duration();
    // Going from the back keeps the indices still to be visited valid after each erase.
    for (int i = static_cast<int>(lineRenders.size()) - 1; i >= 0; --i) {
        Engine::Ref<Engine::LineRenderer> line = lineRenders[static_cast<std::size_t>(i)];
        lineRenders.erase(lineRenders.begin() + i);
        if (!line) continue;
        Engine::Material* material = line->material();
        if (material == nullptr) {
            Engine::Destroy(line->gameObject());
            continue;
        }
        Engine::Ref<Engine::Material> faded(material);
        auto tween = Engine::TweenTo<float>([faded] { return faded ? faded->color().a : 0.0f; },
                                            [faded](const float& alpha) {
                                                if (faded) faded->SetColor(faded->color().WithAlpha(alpha));
                                            },
                                            0.0f, duration);
        hideLineAnimationInfo.Setup(tween, FadeTweenId());
        Engine::GameObject* lineObject = line->gameObject();
        // The list has already dropped this line, so the callback keeps its own reference and
        // checks it, as the object may be gone before the fade ends.
        tween->SetLink(lineObject).OnComplete([line] {
            if (line) Engine::Destroy(line->gameObject());
        });
    }
    lineDrawerNumber = -1;
    lastPosition = glm::vec3(0.0f);
}

// Only x and z are shifted: a first point (1, 0, 2) and a position (3, 5, 2) give the shift (2, 0,
// 0). If the first line is also the current one, the next Update puts its last point back at the
// object.
void LineDrawer::ChangeFirstPosition(const glm::vec3& position) {
    Engine::LineRenderer* first = lineRenders.empty() ? nullptr : lineRenders.front().Get();
    if (first == nullptr || first->positionCount() == 0) {
        beginPosition = position;
        return;
    }
    glm::vec3 firstPoint = first->GetPosition(0);
    if (!Engine::Mathf::Approximately(firstPoint.x, position.x) ||
        !Engine::Mathf::Approximately(firstPoint.z, position.z)) {
        glm::vec3 shift(position.x - firstPoint.x, 0.0f, position.z - firstPoint.z);
        std::vector<glm::vec3> points = first->GetPositions();
        for (glm::vec3& p : points) p += shift;
        first->SetPositions(points);
    }
    beginPosition = glm::vec3(position.x, yPosition, position.z);
}

std::vector<glm::vec3> LineDrawer::GetPositions(int lineNumber) const {
    if (lineNumber < 0 || lineNumber >= static_cast<int>(lineRenders.size())) return {};
    const Engine::LineRenderer* line = lineRenders[static_cast<std::size_t>(lineNumber)].Get();
    return line != nullptr ? line->GetPositions() : std::vector<glm::vec3>{};
}

// For begin (0, 0, 0) and end (3, 0, 4) the target lands at x 1.5, z 2, with z scale 5 and a turn
// of about 36.9 degrees, measured from the z axis towards x. The distance also counts a difference
// in height, while the angle ignores it. Equal points give scale 0 and angle 0.
void LineDrawer::PasteObjectBetweenPositions(Engine::Transform& target, const glm::vec3& begin, const glm::vec3& end,
                                             float height) {
    target.SetPosition(glm::vec3((begin.x + end.x) * 0.5f, height, (begin.z + end.z) * 0.5f));
    glm::vec3 scale = target.localScale();
    scale.z = glm::distance(begin, end);
    target.SetLocalScale(scale);
    glm::vec3 angles = target.eulerAngles();
    angles.y = std::atan2(end.x - begin.x, end.z - begin.z) * Engine::Mathf::Rad2Deg;
    target.SetEulerAngles(angles);
}

}  // namespace Core
