/*
 * Holds the texts that the module exchanges with web pages and analytics services, kept in one
 * place so that sender and receiver agree. They fall into groups by receiver, and similar names in
 * different groups may hold different texts, so a constant from one group cannot stand in for its
 * namesake in another. As inline constants they can be included from many sources without
 * duplicate definitions.
 */
#pragma once

/// The module's vocabulary towards the outside. Web pages and dashboards rely on these exact texts.
namespace Kivo::CrossPromotion::CPAnalyticsConsts {

// The paths of the messages that web pages send.
inline constexpr char WebViewPromoFeatureBuyTap[] = "CrossPromoFeatureBuyTap";
inline constexpr char WebViewPromoNormalBuyTap[] = "CrossPromoNormalBuyTap";
inline constexpr char WebViewPromoFeatureVideoTap[] = "CrossPromoFeatureVideoTap";
inline constexpr char WebViewPromoNormalVideoTap[] = "CrossPromoNormalVideoTap";
inline constexpr char WebViewPromoNewsletterTap[] = "CrossPromoNewsletterTap";
// Says RateMe where the primary service's event, PromoRateUsTap, says RateUs.
inline constexpr char WebViewPromoRateMeTap[] = "CrossPromoRateMeTap";
inline constexpr char WebViewNewsPageVideoTap[] = "NewsPageVideoTap";
inline constexpr char WebViewNewsPageLinkTap[] = "NewsPageLinkTap";

// Their arguments. The primary service's parameters have the same names.
inline constexpr char WebViewBundleIdentifier[] = "BundleIdentifier";
inline constexpr char WebViewTileID[] = "TileID";
inline constexpr char WebViewCategoryID[] = "CategoryID";
inline constexpr char WebViewSliderID[] = "SliderID";
inline constexpr char WebViewPageName[] = "PageName";

// Events of the primary service.
inline constexpr char PromoEnter[] = "CrossPromo_Enter";
inline constexpr char PromoFeatureBuyTap[] = "CrossPromo_FeatureBuyTap";
inline constexpr char PromoNormalBuyTap[] = "CrossPromo_NormalBuyTap";
inline constexpr char PromoFeatureVideoTap[] = "CrossPromo_FeatureVideoTap";
inline constexpr char PromoNormalVideoTap[] = "CrossPromo_NormalVideoTap";
inline constexpr char PromoNewsletterTap[] = "CrossPromo_NewsletterTap";
inline constexpr char PromoRateUsTap[] = "CrossPromo_RateUsTap";
inline constexpr char PromoRateUsTapNativeIOS[] = "CrossPromo_RateUsTap_NativeIOS";
inline constexpr char NewsEnter[] = "NewsPage_Enter";
inline constexpr char NewsVideoTap[] = "NewsPage_VideoTap";
// Has no underscore, unlike its neighbours, and so equals the web message WebViewNewsPageLinkTap.
inline constexpr char NewsLinkTap[] = "NewsPageLinkTap";
inline constexpr char NewsPopupClosed[] = "NewsPopup_Closed";
// Logged when the gate is asked for, before its outcome is known. ParentsEnter follows when the
// page opens: with 10 taps and 7 enters, three gates did not lead in.
inline constexpr char ParentsTap[] = "Parents_Tap";
inline constexpr char ParentsEnter[] = "Parents_Enter";
inline constexpr char ParentsPrivacyPolicyTap[] = "Parents_PrivacyPolicyTap";
inline constexpr char ParentsSupportTap[] = "Parents_SupportTap";
inline constexpr char ParentsGameInfoTap[] = "Parents_GameInfoTap";
// Belongs to the learn-more button, and is logged only if that button has an address.
inline constexpr char ParentsExpandTextTap[] = "Parents_ExpandTextTap";
inline constexpr char ParentsNewsletterTap[] = "Parents_NewsletterTap";
inline constexpr char ParentsRateUsTap[] = "Parents_RateUsTap";
// Logged in place of ParentsRateUsTap where the device has a native review, never together with it
// for one tap.
inline constexpr char ParentsRateUsTapNativeIOS[] = "Parents_RateUsTap_NativeIOS";
inline constexpr char SettingsEnter[] = "Settings_Enter";
inline constexpr char SettingsResetData[] = "Settings_ResetData";

// Events, attributes and values of the secondary service.
inline constexpr char SecondaryPromoGameTap[] = "Promo Page Game Tap";
// Written with spaces, unlike the primary service's event for the same kind of tap.
inline constexpr char SecondaryNewsLinkTap[] = "News Page Link Tap";
inline constexpr char SecondaryFeatured[] = "Featured";
inline constexpr char SecondaryGameId[] = "Game Id";
inline constexpr char SecondaryTileId[] = "Tile Id";
inline constexpr char SecondaryPageName[] = "Page Name";
// Truth values go out as text in capitals.
inline constexpr char SecondaryTrue[] = "TRUE";
inline constexpr char SecondaryFalse[] = "FALSE";

}  // namespace Kivo::CrossPromotion::CPAnalyticsConsts
