#pragma once

namespace dfplatform {

// The wrapper's own entries in the user defaults; they outlive updates of the game.
constexpr const char* kUserIdentifierKey = "userIdentifier";
constexpr const char* kNewsLastViewedKey = "framework.news.lastviewed";
constexpr const char* kNewsLastViewedVersionKey = "framework.news.lastviewed.version";
constexpr const char* kTrackingRequestedKey = "framework.privacy.trackingRequested";

}  // namespace dfplatform
