#pragma once
// A skill collection of given ids that prices a refund at 10 rubies per level and records what
// it was asked and paid.

#include "game/Saves/Repositories/ISkillRefunder.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace saves_testing {

class FakeSkillRefunder final : public Vesk::Brimholds::Saves::Repositories::ISkillRefunder {
public:
    explicit FakeSkillRefunder(std::set<std::string, std::less<>> skillIds)
        : _skillIds(std::move(skillIds)) {}

    [[nodiscard]] bool HasSkill(std::string_view id) const override {
        return _skillIds.contains(id);
    }
    [[nodiscard]] std::int32_t GetRefund(std::int32_t level) const override {
        pricedLevels.push_back(level);
        return 10 * level;
    }
    void PayRefund(std::int32_t rubies) override { payments.push_back(rubies); }

    mutable std::vector<std::int32_t> pricedLevels;
    std::vector<std::int32_t> payments;

private:
    std::set<std::string, std::less<>> _skillIds;
};

}  // namespace saves_testing
