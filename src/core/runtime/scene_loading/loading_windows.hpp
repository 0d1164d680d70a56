#pragma once
// The two loading windows. FadeLoadingWindow: a plain cover (its look is
// authored: a fade). HintLoadingWindow: the destination location (its name
// on every name text, its picture, its difficulty with the difficulty's
// colour and the underlay, both hidden when the location has no difficulty)
// and one hint (icon, title, description), with a progress bar and its
// percentage: the progress times 100, rounded to the nearest whole number
// with halves to the even neighbour, written "{0}%" on the text and its
// shadow.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "core/runtime/scene_loading/base_loading_window.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace Core {

class FadeLoadingWindow : public BaseLoadingWindow<FadeLoadingWindowInfo> {
public:
    BOOST_DESCRIBE_CLASS(FadeLoadingWindow, (BaseLoadingWindow<FadeLoadingWindowInfo>), (), (), ())
};

class HintLoadingWindow : public BaseLoadingWindow<HintLoadingWindowInfo> {
public:
    static constexpr const char* PERCENT_FORMAT = "{0}%";

    void ShowWithInfo(std::shared_ptr<HintLoadingWindowInfo> info) override;

    BOOST_DESCRIBE_CLASS(HintLoadingWindow, (BaseLoadingWindow<HintLoadingWindowInfo>), (),
                         (locationImage, locationNameTexts, locationDifficulty, locationDifficultyUnderlay, progressBar,
                          progressText, progressShadowText, hintImage, hintTitle, hintDescription),
                         ())

protected:
    void ShowProgress(float progress) override;

    Engine::Ref<Engine::UI::Image> locationImage;
    std::vector<Engine::Ref<Engine::UI::Text>> locationNameTexts;
    Engine::Ref<Engine::UI::Text> locationDifficulty;
    Engine::Ref<Engine::UI::Text> locationDifficultyUnderlay;
    Engine::Ref<Engine::UI::Image> progressBar;
    Engine::Ref<Engine::UI::Text> progressText;
    Engine::Ref<Engine::UI::Text> progressShadowText;
    Engine::Ref<Engine::UI::Image> hintImage;
    Engine::Ref<Engine::UI::Text> hintTitle;
    Engine::Ref<Engine::UI::Text> hintDescription;
};

}  // namespace Core
