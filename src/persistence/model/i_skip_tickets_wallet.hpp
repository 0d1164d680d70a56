#pragma once
// ISkipTicketsWallet: the player's skip tickets as the ads controller reads
// and spends them. The wallet that holds the tickets lives in a later
// subsystem; it implements this interface and is bound under it in the
// application container, where the ads controller resolves it.
#include <string>

namespace Persistence {

class ISkipTicketsWallet {
public:
    virtual ~ISkipTicketsWallet() = default;
    // The tickets the player holds now (may be below 0 after overspending).
    virtual int SkipTicketsAmount() const = 0;
    // Takes one ticket; the wallet reports the change with the placement
    // like every change of a currency.
    virtual void SpendSkipTicket(const std::string& placement) = 0;
};

}  // namespace Persistence
