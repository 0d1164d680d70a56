#pragma once
// The records of an item's additional data: the small JSON text that an
// item's additionalSaveData (and an ItemData's additionalData) carries, whose
// kind follows from the item kind. The text is the engine JSON of the record.
//
// InitializeFromAdditionalData fills a record from a text: the text is read
// as a fresh record of the same kind (members the text does not hold keep
// the fresh values), then the record takes the read members. An empty text
// gives the fresh values; an unreadable one the fresh values and the JSON
// service's one error line (the record's type, " have error json info " and
// the failure). It never throws.
//
// Fresh values: durability 1, cooldownFactor 0, isReward false, unEquipTime
// the zero date (kept in memory only: every read gives the zero date),
// durabilityPercent 1.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/time/date_time.hpp"

namespace Inventory {

class IItemAdditionalInfo {
public:
    virtual ~IItemAdditionalInfo() = default;
    virtual std::string GetSavedData() const = 0;
    virtual void InitializeFromAdditionalData(const std::string& text) = 0;
};

// A weapon item's durability, for readers that need nothing more.
class WeaponAdditionalInfo : public IItemAdditionalInfo {
public:
    float durability = 1;  // 0 to 1

    WeaponAdditionalInfo() = default;
    explicit WeaponAdditionalInfo(float durability) : durability(durability) {}

    std::string GetSavedData() const override;
    void InitializeFromAdditionalData(const std::string& text) override;
    void CopyFrom(const WeaponAdditionalInfo& other) { durability = other.durability; }

    BOOST_DESCRIBE_CLASS(WeaponAdditionalInfo, (), (durability), (), ())
};

// A weapon item's own state.
class WeaponAdditionalSavedInfo : public WeaponAdditionalInfo {
public:
    float cooldownFactor = 0;
    bool isReward = false;
    Engine::DateTime unEquipTime;  // never written

    WeaponAdditionalSavedInfo() = default;
    WeaponAdditionalSavedInfo(float durability, bool isReward) : WeaponAdditionalInfo(durability), isReward(isReward) {}

    std::string GetSavedData() const override;
    // GetSavedData into `out`, reusing its storage: a weapon's swing writes
    // its item's state this way without allocating.
    void WriteSavedData(std::string& out) const;
    void InitializeFromAdditionalData(const std::string& text) override;
    void CopyFrom(const WeaponAdditionalSavedInfo& other);

    BOOST_DESCRIBE_CLASS(WeaponAdditionalSavedInfo, (WeaponAdditionalInfo), (cooldownFactor, isReward), (), ())
};

// A clothes item's durability as a fraction.
class ClothesAdditionalInfo : public IItemAdditionalInfo {
public:
    float durabilityPercent = 1;  // 0 to 1

    ClothesAdditionalInfo() = default;
    explicit ClothesAdditionalInfo(float durabilityPercent) : durabilityPercent(durabilityPercent) {}

    std::string GetSavedData() const override;
    // GetSavedData into `out`, reusing its storage: a hit writes the percent
    // this way without allocating.
    void WriteSavedData(std::string& out) const;
    void InitializeFromAdditionalData(const std::string& text) override;

    BOOST_DESCRIBE_CLASS(ClothesAdditionalInfo, (), (durabilityPercent), (), ())
};

class BackpackHelper {
public:
    // A fresh record of the kind filled from an item's text.
    template <class T>
    static T CreateAdditionalInfo(const std::string& savedData) {
        T info{};
        info.InitializeFromAdditionalData(savedData);
        return info;
    }
};

}  // namespace Inventory
