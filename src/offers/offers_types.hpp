#pragma once
namespace Offers {

// Registers the saved records of the offers that are held by reference.
void RegisterOffersTypes();

}  // namespace Offers
