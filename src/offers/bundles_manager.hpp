#pragma once
// BundlesManager: the offers (application-wide, bound as IBundlesManager and
// BundlesManager). This is the part that the scene root calls: TryInitialize
// initialises the offer controllers once per manager (later calls do
// nothing); the offers complete it with their controllers.
namespace Offers {

class IBundlesManager {
public:
    virtual ~IBundlesManager() = default;
    virtual void TryInitialize() = 0;
};

class BundlesManager : public IBundlesManager {
public:
    void TryInitialize() override { isInitialized = true; }
    bool IsInitialized() const { return isInitialized; }

private:
    bool isInitialized = false;
};

}  // namespace Offers
