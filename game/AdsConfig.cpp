/*
 * Reads an app key and four ad unit ids from JSON, checking their form, and can blank those values
 * out of other text. FromJson sends each field through ReadSecret, which accepts an empty text as
 * not configured; Redact later skips such fields.
 */
#include "game/AdsConfig.h"

#include <algorithm>
#include <array>

namespace Vesk {

namespace {

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool IsLowerAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}

// A text field that is empty or has exactly `length` characters that pass `allowed`. The value
// is never put in the message.
template <class Allowed>
std::string ReadSecret(const engine::JsonReader& reader, std::string_view key, std::size_t length,
                       Allowed allowed, std::string_view kind) {
    const engine::JsonReader field = reader.Child(key);
    // The type is checked first because get<std::string> throws on any other kind of node.
    if (!field.Node().is_string()) {
        field.Fail("expected a text");
    }
    std::string text = field.Node().get<std::string>();
    // The message gives the expected length and characters, so a bad entry can be corrected
    // without its value being shown.
    if (!text.empty() && (text.size() != length || !std::ranges::all_of(text, allowed))) {
        field.Fail("expected an empty text or " + std::to_string(length) + " " + std::string(kind));
    }
    return text;
}

}  // namespace

AdsConfig AdsConfig::FromJson(const engine::JsonReader& reader) {
    const auto readId = [&reader](std::string_view key) {
        return ReadSecret(reader, key, kAdUnitIdLength, IsLowerAlphanumeric,
                          "lowercase letters and digits");
    };
    AdsConfig config;
    config._mediationAppKey = ReadSecret(reader, "MediationAppKey", kAppKeyLength, IsLowerHex,
                                         "lowercase hexadecimal characters");
    config._bannerId = readId("BannerId");
    config._interstitialId = readId("InterstitialId");
    config._nativeId = readId("NativeId");
    config._rewardedId = readId("RewardedId");
    return config;
}

std::string AdsConfig::Redact(std::string_view text) const {
    std::string redacted(text);
    const std::array<const std::string*, 5> secrets{&_mediationAppKey, &_bannerId, &_interstitialId,
                                                    &_nativeId, &_rewardedId};
    for (const std::string* secret : secrets) {
        // An empty search text matches at every position, so the loop below would insert the
        // placeholder without end.
        if (secret->empty()) {
            continue;
        }
        // The search resumes behind the inserted placeholder, so its own characters are not
        // matched again and the loop moves forward even if it contains the secret.
        for (std::size_t at = redacted.find(*secret); at != std::string::npos;
             at = redacted.find(*secret, at + kHidden.size())) {
            redacted.replace(at, secret->size(), kHidden);
        }
    }
    return redacted;
}

}  // namespace Vesk
