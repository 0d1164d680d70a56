#pragma once
// LineDrawer: draws a marker line behind its moving object, on the ground
// at the height yPosition, in one or more lines made from
// lineRendererTemplate under the drawer's object.
//
// - Created: no lines; Initialize at the object's position.
// - Initialize(begin): beginPosition is begin at the height yPosition;
//   lastPosition is zero; a new line starts there: made from the template,
//   it becomes the current line, is placed at that point and given two
//   points both there, and lastPosition becomes that point.
// - Every frame (the object's own frame callback, which update locks do not
//   stop), while there is a current line: its last point follows the
//   object (its x and z, at lastPosition's height). Once that end is at
//   least maxUnionSize from the line's second-to-last point, the last
//   corner is rounded (with three points or more: the points up to the
//   third-to-last, the corner curve of BezierCurveHelper::RoundLine around
//   the second-to-last, then the last) and one more point is added at the
//   end, which goes on moving. A line with more than one point stops the
//   tweens under PenTweenId (other code moves a pen along the line under it).
// - ResetLine: every line, newest first, leaves the list and fades its own
//   material's alpha to 0 over hideLineAnimationInfo (its ease, delay and
//   time mode too), under FadeTweenId and linked to the line; the line is
//   destroyed when its fade completes. No line is current until the next
//   Initialize, and lastPosition is zero.
// - ChangeFirstPosition(position): moves the first line (every point
//   shifted by the x and z from its first point to `position`, unless they
//   already agree approximately) and makes `position` the begin position
//   at the height yPosition; with no line or an empty first line only the
//   begin position becomes `position`.
// - Destroyed: every tween on it and under both identities stops.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/tween/tween_id.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace Core {

class LineDrawer : public Engine::Behaviour {
public:
    Engine::Ref<Engine::LineRenderer> lineRendererTemplate;
    float maxUnionSize = 0.4f;
    float yPosition = 0.0f;
    UI::TweenAnimationInfo hideLineAnimationInfo;
    float roundDistance = 0.0f;
    float roundStep = 0.1f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Initialize(const glm::vec3& newBeginPosition);
    void ResetLine();
    void ChangeFirstPosition(const glm::vec3& position);
    // The points of line `lineNumber` (oldest line 0); none out of range.
    std::vector<glm::vec3> GetPositions(int lineNumber) const;
    // Puts `target` midway between begin and end (x and z) at `height`,
    // stretches its local z scale to their distance and turns it about the
    // vertical axis to face from begin to end, keeping its other angles.
    static void PasteObjectBetweenPositions(Engine::Transform& target, const glm::vec3& begin, const glm::vec3& end,
                                            float height);

    const std::vector<Engine::Ref<Engine::LineRenderer>>& LineRenders() const { return lineRenders; }
    int LineDrawerNumber() const { return lineDrawerNumber; }
    const glm::vec3& BeginPosition() const { return beginPosition; }
    const glm::vec3& LastPosition() const { return lastPosition; }
    Engine::TweenId FadeTweenId() const { return Engine::TweenId(&fadeTweenId); }
    Engine::TweenId PenTweenId() const { return Engine::TweenId(&penTweenId); }

    BOOST_DESCRIBE_CLASS(LineDrawer, (),
                         (lineRendererTemplate, maxUnionSize, yPosition, hideLineAnimationInfo, roundDistance,
                          roundStep),
                         (), ())

private:
    void CreateNewLine(const glm::vec3& position);
    Engine::LineRenderer* CurrentLine() const;
    void RoundLastCorner(Engine::LineRenderer& line) const;

    std::vector<Engine::Ref<Engine::LineRenderer>> lineRenders;
    int lineDrawerNumber = -1;
    glm::vec3 lastPosition{0.0f};
    glm::vec3 beginPosition{0.0f};
    // Objects whose identities name the two tween groups.
    int fadeTweenId = 0;
    int penTweenId = 0;
};

}  // namespace Core
