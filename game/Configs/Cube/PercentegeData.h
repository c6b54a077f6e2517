#pragma once
// A designer-authored list of chances in percent, kept and handed on by value.

#include <utility>
#include <vector>

namespace Vesk::Brimholds::Data {

class PercentegeData {
public:
    PercentegeData() = default;
    explicit PercentegeData(std::vector<float> percenteges)
        : _percenteges(std::move(percenteges)) {}

    [[nodiscard]] const std::vector<float>& Percenteges() const { return _percenteges; }

private:
    std::vector<float> _percenteges;
};

}  // namespace Vesk::Brimholds::Data
