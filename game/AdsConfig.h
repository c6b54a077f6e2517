#pragma once
// The ad configuration of the build: the application key the ad SDK starts with and the ad-unit
// ids, read from the asset "Ads". Any of them may be empty (no ad network set up). They are kept
// out of every log line and message: a bad value is named by its field, never shown.

#include "engine/resources/JsonReader.h"

#include <string>
#include <string_view>

namespace Vesk {

class AdsConfig {
public:
    static constexpr std::string_view kAssetName = "Ads";
    static constexpr std::size_t kAppKeyLength = 9;
    static constexpr std::size_t kAdUnitIdLength = 16;
    static constexpr std::string_view kHidden = "***";

    // Everything empty.
    AdsConfig() = default;
    // The key: empty or 9 lowercase hexadecimal characters; the ids: empty or 16 lowercase
    // letters and digits.
    [[nodiscard]] static AdsConfig FromJson(const engine::JsonReader& reader);

    [[nodiscard]] const std::string& MediationAppKey() const { return _mediationAppKey; }
    [[nodiscard]] const std::string& BannerId() const { return _bannerId; }
    [[nodiscard]] const std::string& InterstitialId() const { return _interstitialId; }
    [[nodiscard]] const std::string& NativeId() const { return _nativeId; }
    [[nodiscard]] const std::string& RewardedId() const { return _rewardedId; }

    // The text with every occurrence of the key and the ids replaced by kHidden.
    [[nodiscard]] std::string Redact(std::string_view text) const;

private:
    std::string _mediationAppKey;
    std::string _bannerId;
    std::string _interstitialId;
    std::string _nativeId;
    std::string _rewardedId;
};

}  // namespace Vesk
