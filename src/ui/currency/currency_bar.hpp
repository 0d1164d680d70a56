#pragma once
// CurrencyBar: the view of one currency on screen: its icon, its amount, a
// plus sign with a button (the way to the shop), its own canvas and an
// optional show/hide animation.
//
// Initialize(data, amount) = SetCurrencyType(data) (kept, with its type,
// its icon shown) and SetAmount(amount) (a decimal integer).
// EnableClickActions shows or hides the plus group and lets the button's
// clicks through or not. Show and Hide play the animation, not forced (its
// callback runs at once when it is in that state already); without an
// animation they do nothing and run no callback. EnableCanvas switches the
// bar's canvas, EnableCanvasSorting its override sorting (drawn above the
// window it stands over). From its creation the bar raises OnClick on each
// click of its button.
#include <boost/describe/class.hpp>
#include <functional>

#include "inventory/model/currency_type.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Canvas;
class Image;
class Text;
}  // namespace Engine::UI

namespace Inventory {
class ICurrencyUiData;
}

namespace UI {

class BaseAnimation;
class CustomButton;

class CurrencyBar : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    Engine::Event<> OnClick;

    void Initialize(const Inventory::ICurrencyUiData* currencyUiData, int amount);
    void SetCurrencyType(const Inventory::ICurrencyUiData* currencyUiData);
    void SetAmount(int amount);
    void EnableClickActions(bool isEnabled);
    void Show(bool isImmediate, Callback callback = nullptr);
    void Hide(Callback callback = nullptr, bool isImmediate = false);
    void EnableCanvas(bool isEnabled);
    void EnableCanvasSorting(bool isEnabled);

    Engine::UI::Text* Text() const { return currencyAmountText.Get(); }
    Engine::UI::Canvas* Canvas() const { return canvas.Get(); }
    BaseAnimation* ShowHideAnimation() const { return showHideAnimation.Get(); }
    Engine::GameObject* PlusGroup() const { return plusGroup.Get(); }
    CustomButton* Button() const { return currencyButton.Get(); }
    Inventory::CurrencyType GetCurrencyType() const { return currencyType; }
    const Inventory::ICurrencyUiData* CurrencyItemData() const { return currencyItemData; }

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(CurrencyBar, (), (), (),
                         (currencyImage, currencyAmountText, currencyButton, canvas, showHideAnimation, plusGroup))

protected:
    Engine::Ref<Engine::UI::Image> currencyImage;
    Engine::Ref<Engine::UI::Text> currencyAmountText;
    Engine::Ref<CustomButton> currencyButton;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<BaseAnimation> showHideAnimation;
    Engine::Ref<Engine::GameObject> plusGroup;

private:
    void CurrencyButton_OnClick(CustomButton* button);

    const Inventory::ICurrencyUiData* currencyItemData = nullptr;
    Inventory::CurrencyType currencyType = Inventory::CurrencyType::None;
};

}  // namespace UI
