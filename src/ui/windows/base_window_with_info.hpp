#pragma once
// BaseWindowWithInfo<TInfo>: a window that receives an info record with its
// show. ShowWithInfo keeps the record (WindowInfo) and shows the window; the
// record's onShowed runs after the window's own showed step (its callbacks
// and OnShowed), and its onHided, with the same shouldDestroy, after the
// window's OnHided, so a caller's onHided runs once the window manager has
// forgotten the window.
#include <boost/describe/class.hpp>
#include <memory>
#include <type_traits>

#include "platform/object/object.hpp"
#include "ui/model/vocabulary/base_window_info.hpp"
#include "ui/windows/base_window.hpp"

namespace UI {

template <class TInfo>
class BaseWindowWithInfo : public BaseWindow {
    static_assert(std::is_base_of_v<BaseWindowInfo, TInfo>, "a window's info record derives from BaseWindowInfo");

public:
    using InfoType = TInfo;

    const std::shared_ptr<TInfo>& WindowInfo() const { return currentWindowInfo; }

    virtual void ShowWithInfo(std::shared_ptr<TInfo> info) {
        currentWindowInfo = std::move(info);
        Show();
    }

    void WindowShowed() override {
        const Engine::Ref<BaseWindow> self(this);
        const std::shared_ptr<TInfo> info = currentWindowInfo;
        BaseWindow::WindowShowed();
        if (self && info && info->onShowed) info->onShowed(this);
    }

    void WindowHided(bool shouldDestroy) override {
        const Engine::Ref<BaseWindow> self(this);
        const std::shared_ptr<TInfo> info = currentWindowInfo;
        BaseWindow::WindowHided(shouldDestroy);
        if (self && info && info->onHided) info->onHided(this, shouldDestroy);
    }

    BOOST_DESCRIBE_CLASS(BaseWindowWithInfo, (BaseWindow), (), (), ())

protected:
    BaseWindowWithInfo() = default;

    std::shared_ptr<TInfo> currentWindowInfo;
};

}  // namespace UI
