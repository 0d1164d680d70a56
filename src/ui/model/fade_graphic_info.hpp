#pragma once
// FadeGraphicInfo: one member of a fade: a graphic (its colour's alpha) or a
// canvas group (its alpha), with its hidden and shown alpha.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "platform/object/object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"

namespace UI {

enum class GraphicType { Graphic = 0, CanvasGroup = 1 };
BOOST_DESCRIBE_ENUM(GraphicType, Graphic, CanvasGroup)

struct FadeGraphicInfo {
    float beginAlpha = 0;
    float endAlpha = 1;
    GraphicType graphicType = GraphicType::Graphic;
    Engine::Ref<Engine::UI::Graphic> graphic;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;

    FadeGraphicInfo() = default;
    FadeGraphicInfo(Engine::UI::Graphic* graphic, float beginAlpha, float endAlpha)
        : beginAlpha(beginAlpha), endAlpha(endAlpha), graphicType(GraphicType::Graphic), graphic(graphic) {}
    FadeGraphicInfo(Engine::UI::CanvasGroup* canvasGroup, float beginAlpha, float endAlpha)
        : beginAlpha(beginAlpha), endAlpha(endAlpha), graphicType(GraphicType::CanvasGroup), canvasGroup(canvasGroup) {}

    // The alpha of the graphic (red, green and blue kept) or of the group.
    void SetAlpha(float alpha);
    float GetAlpha() const;
    void SetIsEnabled(bool isEnabled);
};
BOOST_DESCRIBE_STRUCT(FadeGraphicInfo, (), (beginAlpha, endAlpha, graphicType, graphic, canvasGroup))

}  // namespace UI
