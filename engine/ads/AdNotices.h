#pragma once
// What ad notices carry, and what the SDK is started with. Ad-unit ids and the application key
// are configuration of the build: callers keep them out of logs.

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AdFormat { Rewarded, Interstitial };

// The ad a notice is about; a show's notices also carry the placement it was shown for.
struct AdInfo {
    std::string adUnitId;
    std::string placement;
};

struct AdError {
    int code = 0;
    std::string message;
};

// What a rewarded ad pays out, as the ad network describes it.
struct AdReward {
    std::string label;
    int amount = 0;
};

// What the SDK reports once it has started.
struct SdkConfiguration {
    std::string description;
};

struct SdkInitRequest {
    std::string appKey;
    std::optional<std::string> userId;
    std::vector<AdFormat> formats;
};

}  // namespace engine
