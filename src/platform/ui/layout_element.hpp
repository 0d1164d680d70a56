#pragma once
// The layout interfaces of the UI.
//
// ILayoutElement: a component that reports the sizes it wants on each axis
// (texts, images, layout groups). A layout first asks every element to
// calculate its horizontal input, then reads its min, preferred and
// flexible widths; then the same vertically (a text's preferred height
// depends on the width it was given). A negative value means "no opinion";
// among the elements of one object the highest layoutPriority wins and,
// at equal priority, the largest value (layout_utility.hpp).
//
// ILayoutController: a component that sets rects from those sizes, first
// every horizontal extent, then every vertical one. ILayoutSelfController
// sets its own rect (the content size fitter) and runs before the other
// controllers of its object; ILayoutGroup sets its children's rects.
namespace Engine::UI {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

class ILayoutGroup : public ILayoutController {};

}  // namespace Engine::UI
