#pragma once
// IStatInfo: anything that describes itself in stat rows (a weapon's
// damage, a heal source and its hit points): one (stat, value) pair per
// row, in order.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace UI {

class IStatInfo {
public:
    using Row = std::pair<std::string, std::string>;

    virtual ~IStatInfo() = default;
    virtual std::vector<Row> GetStatInfo() const = 0;
};

using StatInfos = std::vector<std::shared_ptr<const IStatInfo>>;

}  // namespace UI
