/*
 * Describes the backend document as plain structs, which ParseKnownFields fills by way of the
 * Boost.Describe lists. The lists give the parser the member names, so renaming a member changes
 * what is read, and a member missing from its list is not filled by the parser. Downloaded
 * pictures sit beside the addresses they come from, and CPDataManager fills them after parsing.
 * CPData is the root, and the page structs hang below it.
 */
#pragma once

#include <algorithm>
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

// The backend's "crosspromotionData" document. What it leaves out stays empty.

namespace Kivo::CrossPromotion {

/// A downloaded PNG or JPEG file; empty when it could not be had. It is no part of the document.
using PictureBytes = std::string;

// Matched exactly against CPData::crosspromotionModules, so spelling and letter case must be the
// backend's.
struct CPModulesBackEndNames {
  static constexpr char NewsModule[] = "newsModule";
  static constexpr char PromotionModule[] = "promotionModule";
};

/// From 0 to 255.
struct CPDataColor {
  // Zero is what a part keeps when the document leaves it out.
  int r = 0, g = 0, b = 0, a = 0;
};
BOOST_DESCRIBE_STRUCT(CPDataColor, (), (r, g, b, a))

struct CPDataSocialLink {
  std::string socialImage, url;
  // Left out of the list below, since it is filled by download and not by the document.
  PictureBytes socialImageSprite;
};
BOOST_DESCRIBE_STRUCT(CPDataSocialLink, (), (socialImage, url))

struct CPDataPrivacyPolicy {
  std::string buttonText, url;
};
BOOST_DESCRIBE_STRUCT(CPDataPrivacyPolicy, (), (buttonText, url))

using CPDataSupport = CPDataPrivacyPolicy;

struct CPDataFooter {
  std::string footerText;
  CPDataColor footerBGColor;
};
BOOST_DESCRIBE_STRUCT(CPDataFooter, (), (footerText, footerBGColor))

struct CPDataInformation {
  std::string informationText;
};
BOOST_DESCRIBE_STRUCT(CPDataInformation, (), (informationText))

struct CPDataAboutUsBlock {
  std::string buttonText, frontImage, bgImage;
  CPDataColor buttonColor;
  PictureBytes frontSprite, bgSprite;
};
// frontSprite and bgSprite are not listed; ProcessSpritesForData fills them from frontImage and
// bgImage.
BOOST_DESCRIBE_STRUCT(CPDataAboutUsBlock, (), (buttonText, frontImage, bgImage, buttonColor))

struct CPDataNewsletterBlock : CPDataAboutUsBlock {
  std::string newsletterTitle, urlNewsletter, newsletterDescription;
};
// The base in the second argument brings in the block's common fields; without it buttonText, the
// image addresses and buttonColor would not be read.
BOOST_DESCRIBE_STRUCT(CPDataNewsletterBlock, (CPDataAboutUsBlock),
                      (newsletterTitle, urlNewsletter, newsletterDescription))

struct CPDataRateUsBlock : CPDataAboutUsBlock {
  std::string urlRateUs, rateUsDescription, rateUsTitle;
};
BOOST_DESCRIBE_STRUCT(CPDataRateUsBlock, (CPDataAboutUsBlock), (urlRateUs, rateUsDescription, rateUsTitle))

struct CPDataLearnMoreAboutBlock {
  std::string learnMoreAboutUsURL, learnMoreAboutUsDescription, learnMoreAboutUsButtonText,
      learnMoreAboutUsTitle;
};
BOOST_DESCRIBE_STRUCT(CPDataLearnMoreAboutBlock, (),
                      (learnMoreAboutUsURL, learnMoreAboutUsDescription, learnMoreAboutUsButtonText,
                       learnMoreAboutUsTitle))

struct CPDataAboutUs {
  std::string headerImageTitle, headerImage;
  CPDataColor headerBackgroundColor;
  PictureBytes headerSprite;
  std::string connectWithTumboTitle, connectWithTumboDescription;
  // CPDataManager holds references to these elements while their pictures load, so the vector must
  // not grow or shrink during that time.
  std::vector<CPDataSocialLink> socialLinks;
  CPDataPrivacyPolicy privacyPolicy;
  CPDataSupport support;
  CPDataInformation information;
  std::vector<std::string> aboutUsBlocks;  // the optional blocks to show, in any letter case
  CPDataNewsletterBlock newsletterBlock;
  CPDataRateUsBlock rateUsBlock;
  CPDataLearnMoreAboutBlock learnMoreAboutBlock;
  CPDataFooter footer;
  std::string aboutUsUrl;  // not used
};
BOOST_DESCRIBE_STRUCT(CPDataAboutUs, (),
                      (headerImageTitle, headerImage, headerBackgroundColor, connectWithTumboTitle,
                       connectWithTumboDescription, socialLinks, privacyPolicy, support, information,
                       aboutUsBlocks, newsletterBlock, rateUsBlock, learnMoreAboutBlock, footer, aboutUsUrl))

struct CPDataPopUpMsg {
  std::string image, text;
  // False when left out, so the news pop-up shows unless the document says otherwise.
  bool hide = false;  // the promotion page reads it the other way round
  PictureBytes imageSprite;
};
BOOST_DESCRIBE_STRUCT(CPDataPopUpMsg, (), (image, text, hide))

struct CPDataNewsPage {
  std::string newsPageURL, newsPageImageUrl;
  std::string buttonText;  // in the speech bubble
  CPDataPopUpMsg popUpMsg;
  PictureBytes newsPageSprite;
};
BOOST_DESCRIBE_STRUCT(CPDataNewsPage, (), (newsPageURL, newsPageImageUrl, buttonText, popUpMsg))

struct CPDataPromoPage {
  std::string promoPageUrl, promoImageUrl;
  CPDataPopUpMsg popUpMsg;
  PictureBytes promoSprite;
};
BOOST_DESCRIBE_STRUCT(CPDataPromoPage, (), (promoPageUrl, promoImageUrl, popUpMsg))

struct CPData {
  /// `module` is one of `CPModulesBackEndNames`.
  bool Enables(std::string_view module) const {
    // An exact comparison: "newsModule" in the list enables the news page, "NewsModule" does not,
    // and an empty list enables nothing.
    return std::ranges::find(crosspromotionModules, module) != crosspromotionModules.end();
  }

  CPDataAboutUs aboutUs;
  CPDataPromoPage promoPage;
  CPDataNewsPage newsPage;
  std::vector<std::string> crosspromotionModules;
  std::vector<std::string> settingsModules;
};
BOOST_DESCRIBE_STRUCT(CPData, (), (aboutUs, promoPage, newsPage, crosspromotionModules, settingsModules))

}  // namespace Kivo::CrossPromotion
