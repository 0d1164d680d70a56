#pragma once
// CurrencyBarStatus: a window's wish for the HUD currency bars, which the
// overlay window applies while that window rules them (stored as a 32-bit
// integer): None leaves the bars alone, Hide hides them, ShowOverlay draws
// them above the window.
#include <boost/describe/enum.hpp>
#include <cstdint>

namespace UI {

enum class CurrencyBarStatus : std::int32_t { None = 0, Hide = 1, ShowOverlay = 2 };
BOOST_DESCRIBE_ENUM(CurrencyBarStatus, None, Hide, ShowOverlay)

}  // namespace UI
