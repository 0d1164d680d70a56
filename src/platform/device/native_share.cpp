/*
 * Checks a share request, appends an accepted path to a process-wide list and logs it; SharedFiles
 * reads that same list.
 */
#include "platform/device/native_share.hpp"

#include "platform/log/log.hpp"
#include "platform/util/static_reset.hpp"

namespace Engine {
namespace {

std::vector<std::filesystem::path>& Shared() {
    static std::vector<std::filesystem::path> shared;
    // Being a static, this runs once, on the first use of the list, so later shares do not
    // register the reset again.
    static const bool registered = StaticReset::Register([] { shared.clear(); });
    (void)registered;
    return shared;
}

}  // namespace

bool NativeShare::ShareFile(const std::filesystem::path& file) {
    if (file.empty()) {
        Log::Error("NativeShare: no file to share");
        return false;
    }
    Shared().push_back(file);
    Log::Info("NativeShare: shared " + Log::Printable(file.string(), 4 * Log::kPrintableMaxBytes));
    return true;
}

const std::vector<std::filesystem::path>& NativeShare::SharedFiles() { return Shared(); }

}  // namespace Engine
