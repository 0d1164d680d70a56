#pragma once
// The stat infos of a weapon's stats, each an IStatInfo of (stat text,
// value text) rows.
//
//   DamageStatInfo      the rows given to AddStat, in order
//   DurabilityStatInfo  "Durability", the value followed by the postfix
//   SpeedStatInfo       "Speed", the seconds between attacks followed by "s"
//   AngleStatInfo       "Angle", the angle in degrees
//   RadiusStatInfo      "Radius", the radius
//
// Numbers are written in their shortest general form. The single-value
// infos give exactly one row.
#include <string>
#include <utility>
#include <vector>

#include "ui/model/vocabulary/i_stat_info.hpp"

namespace Combat {

class DamageStatInfo : public UI::IStatInfo {
public:
    std::vector<Row> statsInfo;

    void AddStat(std::string stat, std::string value) { statsInfo.emplace_back(std::move(stat), std::move(value)); }
    std::vector<Row> GetStatInfo() const override { return statsInfo; }
};

// An info of one value and its row.
class SingleStatInfo : public UI::IStatInfo {
public:
    virtual std::string GetStatText() const = 0;
    virtual std::string GetValueText() const = 0;
    std::vector<Row> GetStatInfo() const override { return {{GetStatText(), GetValueText()}}; }
};

class DurabilityStatInfo : public SingleStatInfo {
public:
    float ammoCount = 0;
    std::string postfix;

    DurabilityStatInfo(float ammoCount, std::string postfix) : ammoCount(ammoCount), postfix(std::move(postfix)) {}
    std::string GetStatText() const override { return "Durability"; }
    std::string GetValueText() const override;
};

class SpeedStatInfo : public SingleStatInfo {
public:
    float attackInSecond = 0;

    explicit SpeedStatInfo(float attackInSecond) : attackInSecond(attackInSecond) {}
    std::string GetStatText() const override { return "Speed"; }
    std::string GetValueText() const override;
};

class AngleStatInfo : public SingleStatInfo {
public:
    float angle = 0;

    explicit AngleStatInfo(float angle) : angle(angle) {}
    std::string GetStatText() const override { return "Angle"; }
    std::string GetValueText() const override;
};

class RadiusStatInfo : public SingleStatInfo {
public:
    float radius = 0;

    explicit RadiusStatInfo(float radius) : radius(radius) {}
    std::string GetStatText() const override { return "Radius"; }
    std::string GetValueText() const override;
};

}  // namespace Combat
