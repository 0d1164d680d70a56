#pragma once
// PlayerAbilitiesManager: the abilities module. This is its first form,
// with what the currency views and the overlay read: its model's IsEnabled
// (from the remote configuration), which switches the abilities feature and
// with it the Bones currency bar. The abilities issue completes it. Bound
// in the containers also as UI::IAbilitiesFeature.
#include "inventory/currency/views/currency_view_services.hpp"

namespace Skills {

class PlayerAbilitiesManager : public UI::IAbilitiesFeature {
public:
    struct AbilitiesModel {
        bool IsEnabled = false;
    };

    explicit PlayerAbilitiesManager(bool isEnabled) { model.IsEnabled = isEnabled; }

    const AbilitiesModel& Model() const { return model; }
    bool IsAbilitiesEnabled() const override { return model.IsEnabled; }

private:
    AbilitiesModel model;
};

}  // namespace Skills
