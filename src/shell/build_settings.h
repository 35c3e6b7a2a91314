// Build settings: hosts and ids that go into addresses and advert calls. The values are
// placeholders of the right shape; a release build puts the real ones here.
#pragma once

#include <array>
#include <string_view>

namespace settings {

inline constexpr std::string_view kStoreHost = "play.google.com";
inline constexpr std::string_view kVideoHost = "www.youtube.com";

inline constexpr std::string_view kGameStoreId = "com.fourteenrooms.escape";
inline constexpr std::string_view kDeveloperId = "Fourteen+Rooms+Studio";
inline constexpr std::string_view kPromotedGameStoreId = "com.fourteenrooms.tallow";

// Banner unit: the advert network's publisher prefix, 16 digits, a slash and 10 digits.
inline constexpr std::string_view kBannerUnitId = "ca-app-pub-0000000000000000/0000000000";
// Interstitial application id (24 hex digits) and signature (40 hex digits).
inline constexpr std::string_view kInterstitialAppId = "000000000000000000000000";
inline constexpr std::string_view kInterstitialSignature = "0000000000000000000000000000000000000000";

// Walkthrough video ids of levels 1 to 14; levels 11 to 14 have none.
inline constexpr std::array<std::string_view, 14> kVideoIds = {
    "fr-level-01", "fr-level-02", "fr-level-03", "fr-level-04", "fr-level-05",
    "fr-level-06", "fr-level-07", "fr-level-08", "fr-level-09", "fr-level-10",
    "", "", "", ""};

// The locks' records (GameRoot::locks) serve the hosts that search the game's states, and the
// tests; the browser's host reads none, so its build leaves them out, and its download carries
// no code for them.
#ifdef __EMSCRIPTEN__
inline constexpr bool kRecordsLocks = false;
#else
inline constexpr bool kRecordsLocks = true;
#endif

// ---- checked when the game is compiled ---------------------------------------------------
// The ids go into addresses as they stand, so each may hold only characters that need no
// encoding there.

constexpr bool isUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}
// A query value may also hold '+' (a space as the store writes it).
constexpr bool isQuerySafe(std::string_view s) {
  for (char c : s)
    if (!isUnreserved(c) && c != '+') return false;
  return !s.empty();
}
constexpr bool isPathSafe(std::string_view s) {
  for (char c : s)
    if (!isUnreserved(c)) return false;
  return true;
}
constexpr bool isHost(std::string_view s) {
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.')) return false;
  return !s.empty() && s.front() != '.' && s.back() != '.';
}
constexpr bool isDigits(std::string_view s, std::size_t n) {
  if (s.size() != n) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}
constexpr bool isLowerHex(std::string_view s, std::size_t n) {
  if (s.size() != n) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}
constexpr bool isBannerUnit(std::string_view s) {
  constexpr std::string_view prefix = "ca-app-pub-";
  return s.size() == prefix.size() + 27 && s.substr(0, prefix.size()) == prefix &&
         isDigits(s.substr(prefix.size(), 16), 16) && s[prefix.size() + 16] == '/' &&
         isDigits(s.substr(prefix.size() + 17), 10);
}
constexpr bool videoIdsSafe() {
  for (std::size_t i = 0; i < kVideoIds.size(); ++i) {
    if (!isPathSafe(kVideoIds[i])) return false;
    if ((i < 10) == kVideoIds[i].empty()) return false;  // 1-10 have a video, 11-14 none
  }
  return true;
}

static_assert(isHost(kStoreHost) && isHost(kVideoHost), "hosts must be plain host names");
static_assert(isQuerySafe(kGameStoreId) && isQuerySafe(kDeveloperId) && isQuerySafe(kPromotedGameStoreId),
              "store ids must be URL-safe");
static_assert(videoIdsSafe(), "video ids must be URL-safe, levels 1-10 set and 11-14 empty");
static_assert(isBannerUnit(kBannerUnitId), "banner unit id: publisher prefix, 16 digits, '/', 10 digits");
static_assert(isLowerHex(kInterstitialAppId, 24) && isLowerHex(kInterstitialSignature, 40),
              "interstitial ids: 24 and 40 lower-case hex digits");

}  // namespace settings
