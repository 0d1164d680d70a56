#pragma once
// InBoxManager: the inbox of pending rewards (application-wide, made by the
// application container with no arguments). Its work comes with the inbox.

namespace Offers {

class InBoxManager {
public:
};

}  // namespace Offers
