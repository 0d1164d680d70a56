#pragma once
// BundlesManager: the offers (application-wide, bound as IBundlesManager and
// BundlesManager). This is the part that the scene root and the backpack
// windows call: TryInitialize initialises the offer controllers once per
// manager (later calls do nothing); ForceShowBundle asks for the offer of a
// kind now (the request is kept, ShownBundles, until the offers complete
// the manager with their controllers, which show it).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "offers/model/bundle_type.hpp"

namespace Offers {

// An offer request: where it was asked from, whether it was shown without
// the player asking, and what runs when the offer closes after a purchase.
struct ShowBundleInfo {
    std::string placement;
    bool isAutoShown = false;
    std::function<void()> onBoughtAndClosed;

    ShowBundleInfo() = default;
    ShowBundleInfo(std::string placement, bool isAutoShown, std::function<void()> onBoughtAndClosed = nullptr)
        : placement(std::move(placement)), isAutoShown(isAutoShown), onBoughtAndClosed(std::move(onBoughtAndClosed)) {}
};

class IBundlesManager {
public:
    virtual ~IBundlesManager() = default;
    virtual void TryInitialize() = 0;
};

class BundlesManager : public IBundlesManager {
public:
    void TryInitialize() override { isInitialized = true; }
    bool IsInitialized() const { return isInitialized; }

    void ForceShowBundle(BundleType bundleType, ShowBundleInfo showBundleInfo) {
        shownBundles.emplace_back(bundleType, std::move(showBundleInfo));
    }
    const std::vector<std::pair<BundleType, ShowBundleInfo>>& ShownBundles() const { return shownBundles; }

private:
    bool isInitialized = false;
    std::vector<std::pair<BundleType, ShowBundleInfo>> shownBundles;
};

}  // namespace Offers
