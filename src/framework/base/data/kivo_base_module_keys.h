#pragma once

/// The names of the modules: in their proxies, in events and as the folders of their texts.
namespace Kivo::Base::KivoBaseModuleKeys {

inline constexpr char KivoBase[] = "KivoBase";
inline constexpr char KivoAdvertisement[] = "KivoAdvertisement";
inline constexpr char KivoAnalytics[] = "KivoAnalytics";
inline constexpr char KivoCrosspromotion[] = "KivoCrosspromotion";
inline constexpr char KivoCrosspromotion3[] = "KivoCrosspromotion3";
inline constexpr char KivoInterstitial[] = "KivoInterstitial";
inline constexpr char KivoGameProxy[] = "KivoGameProxy";

}  // namespace Kivo::Base::KivoBaseModuleKeys
