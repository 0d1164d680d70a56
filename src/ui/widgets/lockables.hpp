#pragma once
// Lockable look pieces that follow a button's lock (ILockable): a button
// that lists them among its lockables locks and unlocks them with itself,
// and any owner may call them.
//
// LocakbleImage: Lock shows lockedSprite, Unlock unlockedSprite (by default
// the image's sprite when the component is created); each then raises
// OnLockStateChanged (true when locked).
// LockableText: Lock gives the text lockedColor and lockedMaterial, Unlock
// normalColor and normalMaterial; each then raises OnLockStateChanged.
#include <boost/describe/class.hpp>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/render/material.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"
#include "ui/model/i_lockable.hpp"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace FyrnCommon::UI::Lockable {

class LocakbleImage : public Engine::Behaviour, public ::UI::ILockable {
public:
    Engine::Event<bool> onLockStateChanged;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::Sprite> lockedSprite;
    Engine::Ref<Engine::Sprite> unlockedSprite;

    Engine::Event<bool>& OnLockStateChanged() override { return onLockStateChanged; }
    void Awake() override;
    void Lock() override;
    void Unlock() override;

    BOOST_DESCRIBE_CLASS(LocakbleImage, (), (image, lockedSprite, unlockedSprite), (), ())
};

class LockableText : public Engine::Behaviour, public ::UI::ILockable {
public:
    Engine::Event<bool> onLockStateChanged;
    Engine::Ref<Engine::UI::Text> text;
    Engine::Color normalColor = Engine::Color::white();
    Engine::Color lockedColor = Engine::Color::white();
    Engine::Ref<Engine::Material> lockedMaterial;
    Engine::Ref<Engine::Material> normalMaterial;

    Engine::Event<bool>& OnLockStateChanged() override { return onLockStateChanged; }
    void Lock() override;
    void Unlock() override;

    BOOST_DESCRIBE_CLASS(LockableText, (), (text, normalColor, lockedColor, lockedMaterial, normalMaterial), (), ())
};

}  // namespace FyrnCommon::UI::Lockable
