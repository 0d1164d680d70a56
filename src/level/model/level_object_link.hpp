#pragma once
// LevelObjectLink<T>: the serialisable base of the links that name one
// placed object of a level (its level and its key within that level), so
// settings and missions can refer to plain level objects. The concrete links
// resolve the object through the level's LevelObjectsController.
#include <boost/describe/class.hpp>
#include <map>
#include <memory>
#include <string>

#include "level/model/vocabulary/level_link.hpp"

namespace Level {

class ILevelObjectsController;

template <class T>
class LevelObjectLink {
public:
    virtual ~LevelObjectLink() = default;

    ::Level::LevelLink levelLink;
    std::string objectKey;  // the object's key within that level

    // Virtual operations, in slot order.
    virtual const ::Level::LevelLink& LevelLink() const { return levelLink; }
    // Authoring: the selectable objects, key to title.
    virtual std::map<std::string, std::string> GetAllObjectTitleByKeyEditor(
        const ILevelObjectsController& levelObjectsController) const = 0;
    // The linked object in that controller's level, or null.
    virtual T* GetObject(const ILevelObjectsController& levelObjectsController) const = 0;
    // A member-wise copy.
    virtual std::unique_ptr<LevelObjectLink> Clone() const = 0;
    // Authoring: whether a changed key calls for an update; the base answers false.
    virtual bool EditorKeyChanged(const ILevelObjectsController& /*levelObjectsController*/, bool& shouldUpdateObject) {
        shouldUpdateObject = false;
        return false;
    }

    BOOST_DESCRIBE_CLASS(LevelObjectLink, (), (levelLink, objectKey), (), ())
};

}  // namespace Level
