/*
 * Holds the ad ids and switches that ship with the game, in plain structs nested the way the JSON
 * resource is. Each struct is listed to Boost.Describe beside its definition, which lets generic
 * code visit the members by name, so a new member has to go into the macro as well. A caller takes
 * one network's configuration from the outermost struct and asks `GetData` for the ids of the
 * running system.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "platform/device.h"

namespace Kivo::Advertisement {

struct GeneralAdsData {
  bool UseTestAds = false;
  bool ShowBannersOnTop = false;
};
BOOST_DESCRIBE_STRUCT(GeneralAdsData, (), (UseTestAds, ShowBannersOnTop))

struct GeneralAdsConfiguration {
  bool UseTestAds() const { return adsData.UseTestAds; }
  bool ShowBannersOnTop() const { return adsData.ShowBannersOnTop; }

  GeneralAdsData adsData;
};
BOOST_DESCRIBE_STRUCT(GeneralAdsConfiguration, (), (adsData))

struct AdMobData {
  std::string AppID, InterstitialID, RewardInterstitialID;
};
BOOST_DESCRIBE_STRUCT(AdMobData, (), (AppID, InterstitialID, RewardInterstitialID))

using VideoAdsData = AdMobData;

/// "LS" is for landscape.
struct SuperAwesomeAdsData {
  int MobileLeaderboardPlacementID = 0, MobileSmallLeaderboardPlacementID = 0;
  int MobileInterstitialPlacementID = 0, MobileInterstitialLSPlacementID = 0;
  int TabletLeaderboardPlacementID = 0, TabletMPUPlacementID = 0;
  int TabletInterstitialPlacementID = 0, TabletInterstitialLSPlacementID = 0;
  int VideoPlacementID = 0;
};
BOOST_DESCRIBE_STRUCT(SuperAwesomeAdsData, (),
                      (MobileLeaderboardPlacementID, MobileSmallLeaderboardPlacementID,
                       MobileInterstitialPlacementID, MobileInterstitialLSPlacementID,
                       TabletLeaderboardPlacementID, TabletMPUPlacementID, TabletInterstitialPlacementID,
                       TabletInterstitialLSPlacementID, VideoPlacementID))

/// One network's ids, for Android and for every other system.
template <class Ids>
struct NetworkConfiguration {
  // The reference points into this object, so it must not outlive it.
  const Ids& GetData() const { return Device::IsAndroid() ? googleData : iosData; }

  Ids iosData, googleData;
  // `BOOST_DESCRIBE_STRUCT` stands at namespace scope and needs a finished type, so the template
  // is described from inside with this form. Its lists are the bases, then the public, protected
  // and private members.
  BOOST_DESCRIBE_CLASS(NetworkConfiguration, (), (iosData, googleData), (), ())
};

using AdMobConfiguration = NetworkConfiguration<AdMobData>;
using VideoAdsConfiguration = NetworkConfiguration<VideoAdsData>;
using SuperAwesomeAdsConfiguration = NetworkConfiguration<SuperAwesomeAdsData>;

/// The resource "KivoAdsRuntimeData.json".
struct KivoAdsRuntimeData {
  // Each member bears the name of its type. Without the qualifier the name would change its
  // meaning inside the struct, which C++ forbids.
  Advertisement::GeneralAdsConfiguration GeneralAdsConfiguration;
  Advertisement::AdMobConfiguration AdMobConfiguration;
  Advertisement::VideoAdsConfiguration VideoAdsConfiguration;
  Advertisement::SuperAwesomeAdsConfiguration SuperAwesomeAdsConfiguration;
};
BOOST_DESCRIBE_STRUCT(KivoAdsRuntimeData, (),
                      (GeneralAdsConfiguration, AdMobConfiguration, VideoAdsConfiguration,
                       SuperAwesomeAdsConfiguration))

}  // namespace Kivo::Advertisement
