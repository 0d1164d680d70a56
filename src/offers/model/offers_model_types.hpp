#pragma once

namespace Offers {

// Registers the content and saved types of this folder.
void RegisterOffersModelTypes();

}  // namespace Offers
