#pragma once
// The content of an item info popup and the views that show one.
//
// IPopupInfo: what a popup tells of an item: stats, a text over the
// description, the description, the name, the modifier icon, where it can
// be found, and the popup and stats templates that replace the defaults.
// IPopupInfoUser: a view that shows a popup (ItemsInfoPopupManager asks it
// whether and when: after a hold or on a click), with the rect the popup
// points at and its content, built when asked. PopupInfo is the plain
// content record.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/model/vocabulary/i_stat_info.hpp"

namespace Engine {
class Sprite;
}

namespace UI {

class BaseInfoPopup;
class StatsGroup;

enum class ShowType { None = 0, Hold = 1, Click = 2 };
BOOST_DESCRIBE_ENUM(ShowType, None, Hold, Click)

enum class Side { None = 0, Forward = 1, Backward = 2, Left = 3, Right = 4, Up = 5, Down = 6 };
BOOST_DESCRIBE_ENUM(Side, None, Forward, Backward, Left, Right, Up, Down)

struct WhereToGetInfo {
    std::string whereText;
    std::string infoText;
};
BOOST_DESCRIBE_STRUCT(WhereToGetInfo, (), (whereText, infoText))

class IPopupInfo {
public:
    virtual ~IPopupInfo() = default;
    virtual const StatInfos* Stats() const = 0;
    virtual std::string OverDescriptionInfo() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string Name() const = 0;
    virtual Engine::Ref<Engine::Sprite> ModificatorIcon() const = 0;
    virtual const std::vector<WhereToGetInfo>* WhereToGetInfos() const = 0;
    virtual Engine::Ref<BaseInfoPopup> OverridenPopupTemplate() const = 0;
    virtual Engine::Ref<StatsGroup> OverridenStatsTemplate() const = 0;
};

class IPopupInfoUser {
public:
    virtual ~IPopupInfoUser() = default;
    virtual bool ShouldShowPopup() const = 0;
    virtual bool ShouldHideOnDrag() const = 0;
    virtual UI::ShowType ShowType() const = 0;
    virtual Engine::UI::RectTransform* SpawnPopUpPoint() const = 0;
    virtual std::shared_ptr<const IPopupInfo> PopupInfo() const = 0;
    virtual bool IsPopupShown() const = 0;
    virtual void SetIsPopupShown(bool shown) = 0;
};

class PopupInfo : public IPopupInfo {
public:
    PopupInfo() = default;
    PopupInfo(std::string name, std::string description, std::shared_ptr<StatInfos> stats,
              Engine::Ref<Engine::Sprite> modificatorIcon, std::shared_ptr<std::vector<WhereToGetInfo>> whereToGetInfos,
              Engine::Ref<BaseInfoPopup> overridenPopupTemplate)
        : stats(std::move(stats)),
          description(std::move(description)),
          name(std::move(name)),
          modificatorIcon(std::move(modificatorIcon)),
          whereToGetInfos(std::move(whereToGetInfos)),
          overridenPopupTemplate(std::move(overridenPopupTemplate)) {}

    const StatInfos* Stats() const override { return stats.get(); }
    std::string OverDescriptionInfo() const override { return ""; }
    std::string Description() const override { return description; }
    std::string Name() const override { return name; }
    Engine::Ref<Engine::Sprite> ModificatorIcon() const override { return modificatorIcon; }
    const std::vector<WhereToGetInfo>* WhereToGetInfos() const override { return whereToGetInfos.get(); }
    Engine::Ref<BaseInfoPopup> OverridenPopupTemplate() const override { return overridenPopupTemplate; }
    Engine::Ref<StatsGroup> OverridenStatsTemplate() const override { return overridenStatsTemplate; }

    std::shared_ptr<StatInfos> stats;
    std::string description;
    std::string name;
    Engine::Ref<Engine::Sprite> modificatorIcon;
    std::shared_ptr<std::vector<WhereToGetInfo>> whereToGetInfos;
    Engine::Ref<BaseInfoPopup> overridenPopupTemplate;
    Engine::Ref<StatsGroup> overridenStatsTemplate;
};

}  // namespace UI
