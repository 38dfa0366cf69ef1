/*
 * Gathers the library's address templates, keys and fixed texts in one place, so that the code
 * using them agrees on their spelling. Addresses are functions because they depend on settings,
 * while the rest are compile-time constants.
 */
#pragma once

#include <string>

/// The constants of the services library. Addresses take their hosts from content/settings.json.
namespace underbunk::PloverSettings {

/// In these three, "{0}" stands for the application key or the file's path.
std::string ConfigUrlTemplate();
std::string ProductionServerPathTemplate();
// Used in place of the production template while debug mode is on.
std::string TestServerPathTemplate();
// A complete address, with no "{0}" to fill.
std::string PrivacyPolicyURL();

inline constexpr auto LoggerPrefix = "<color=white>plover</color>:";
inline constexpr float DefaultInterstitialDelay = 60;
inline constexpr auto AdsBehaviourKey = "show_type";
inline constexpr auto ConfigPrefsKey = "_plover_config_backup";
inline constexpr auto InterstitialAdTypeString = "interstitial";
// The rewarded type is spelled "video", so a comparison with "rewarded" would not match it.
inline constexpr auto RewardedAdTypeString = "video";
inline constexpr auto InterstitialDelayKey = "interstitial_delay";
// Filling in "menu" gives "interstitial_menu_delay".
inline constexpr auto InterstitialDelayKeyLocationTemplate = "interstitial_{0}_delay";
inline constexpr auto InterstitialFirstBootKey = "interstitial_first_boot";
inline constexpr auto LocalAssetsFileName = "PloverData.dat";
// Adjacent literals join with nothing between them, so the blank at the end of a piece is needed
// to keep words apart.
inline constexpr auto GDPRMessage =
    "We don’t collect your personal data, however our ads suppliers may use them to personalise ads for you. Our "
    "analytics partners may collect some of the usage data to enable us improving the application. You’ll find links "
    "to our partners’ privacy policies in our Privacy Policy.\n"
    "You can opt-out ads tracking and disable analytics from settings. By pressing OK you agree that this usage data "
    "may be used for some analysis and improvements of this application.";

} // namespace underbunk::PloverSettings
