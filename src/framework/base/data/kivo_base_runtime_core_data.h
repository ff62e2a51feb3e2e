/*
 * Defines the runtime settings as plain structs and describes their fields with Boost.Describe, so
 * that generic code can go through them by name. KivoBaseRuntimeCoreData holds one of each by
 * value. The four module structs share a base with the common fields and a key, which lets them be
 * handled as one list. Switches start as false and strings as empty, so a default-made object has
 * everything off.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "framework/base/data/kivo_base_module_keys.h"

namespace Kivo::Base {

struct BuildInformationData {
  std::string commitID;
  std::string platform;  // the store
  std::string planName, environment;
  std::string bundleIdentifier, bundleVersion, bundleVersionCode;
  std::string engineVerison;
};
// A field that is missing from this list does not exist for code that goes by the description, so
// a new member has to be added in both places. The described names are the members' own spelling:
// renaming a member changes the name that such code sees.
BOOST_DESCRIBE_STRUCT(BuildInformationData, (),
                      (commitID, platform, planName, environment, bundleIdentifier, bundleVersion,
                       bundleVersionCode, engineVerison))

struct BaseInformationData {
  bool killOutgoingTraffic = false;  // the backend configuration is never fetched
  bool killParentsLock = false;
  bool forceTestModeOn = false;
};
BOOST_DESCRIBE_STRUCT(BaseInformationData, (), (killOutgoingTraffic, killParentsLock, forceTestModeOn))

/// Filled in when the system answers, which may be never.
struct DeviceInformationData {
  // KivoBaseData fills this struct from a braced list, by position, so the two fields have to stay
  // in this order.
  std::string advertisingIdentifier;
  bool advertisingIdentifierEnabled = false;
};
BOOST_DESCRIBE_STRUCT(DeviceInformationData, (), (advertisingIdentifier, advertisingIdentifierEnabled))

struct ModuleInformationData {
  virtual ~ModuleInformationData() = default;
  // The key comes from the type and is no field, so it is not part of the description and data
  // cannot change it.
  virtual std::string ModuleKey() const = 0;

  bool enabled = false;
  std::string version, apiVersion;  // the module writes these before it reports ready
  std::vector<std::string> dataFetchingArguments;
};
BOOST_DESCRIBE_STRUCT(ModuleInformationData, (), (enabled, version, apiVersion, dataFetchingArguments))

struct AdvertisementInformationData : ModuleInformationData {
  std::string ModuleKey() const override { return KivoBaseModuleKeys::KivoAdvertisement; }

  bool useTestAds = false;
};
// Naming the base makes the inherited fields, such as enabled and version, reachable through the
// description without listing them again.
BOOST_DESCRIBE_STRUCT(AdvertisementInformationData, (ModuleInformationData), (useTestAds))

struct CrossPromotionInformationData : ModuleInformationData {
  std::string ModuleKey() const override { return KivoBaseModuleKeys::KivoCrosspromotion; }

  int overlayMode = 0;  // 0: all pages; 1: the settings only
};
BOOST_DESCRIBE_STRUCT(CrossPromotionInformationData, (ModuleInformationData), (overlayMode))

struct CrossPromotion3InformationData : ModuleInformationData {
  std::string ModuleKey() const override { return KivoBaseModuleKeys::KivoCrosspromotion3; }
};
// Needed even with no fields of its own: without it the type has no description, and its base
// could not be found through one.
BOOST_DESCRIBE_STRUCT(CrossPromotion3InformationData, (ModuleInformationData), ())

struct InterstitialInformationData : ModuleInformationData {
  std::string ModuleKey() const override { return KivoBaseModuleKeys::KivoInterstitial; }
};
BOOST_DESCRIBE_STRUCT(InterstitialInformationData, (ModuleInformationData), ())

struct AnalyticsInformationData {
  // Either of the two is enough: primary off and secondary on gives true. Push notifications alone
  // do not count.
  bool Enabled() const { return primaryEnabled || secondaryEnabled; }

  bool primaryEnabled = false, secondaryEnabled = false, secondaryPushNotificationsEnabled = false;
  std::string primaryKey, secondaryKey;  // never to be logged
};
BOOST_DESCRIBE_STRUCT(AnalyticsInformationData, (),
                      (primaryEnabled, secondaryEnabled, secondaryPushNotificationsEnabled, primaryKey,
                       secondaryKey))

/// What the build says of itself and of its modules: the resource "KivoBaseRuntimeData.json".
struct KivoBaseRuntimeCoreData {
  // The pointers lead into this object: they are never null, but hold only as long as it lives,
  // and those taken from a copy show the copy's values. Analytics is left out because its struct
  // has no ModuleInformationData base. A new module has to be added here as well as below.
  std::vector<const ModuleInformationData*> GetModuleInformationData() const {
    return {&advertisementInformationData, &crossPromotionInformationData, &crossPromotion3InformationData,
            &interstitialInformationData};
  }

  BuildInformationData buildInformationData;
  BaseInformationData baseInformationData;
  // Overwritten as a whole when the identifier's answer comes in, so a copy of the core data made
  // earlier keeps the old values.
  DeviceInformationData deviceInformationData;
  AdvertisementInformationData advertisementInformationData;
  CrossPromotionInformationData crossPromotionInformationData;
  CrossPromotion3InformationData crossPromotion3InformationData;
  InterstitialInformationData interstitialInformationData;
  AnalyticsInformationData analyticsInformationData;
};
BOOST_DESCRIBE_STRUCT(KivoBaseRuntimeCoreData, (),
                      (buildInformationData, baseInformationData, deviceInformationData,
                       advertisementInformationData, crossPromotionInformationData,
                       crossPromotion3InformationData, interstitialInformationData, analyticsInformationData))

}  // namespace Kivo::Base
