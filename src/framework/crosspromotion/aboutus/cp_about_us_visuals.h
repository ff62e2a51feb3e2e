/*
 * Groups the scene references of the About Us page by block, so that CPAboutUsDataManager can fill
 * one block at a time. Blocks with pictures and a coloured button derive from a common base, which
 * lets one function fill the shared parts. The describe macros list the members by name, and a
 * member added to a struct has to be added to its macro too.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

// Declared only, since the structs hold these types through references and shared pointers.
class SceneObject;
class Template;
class UiImage;
class UiText;

/// The parts of the About Us page that are filled from the backend's data, as its level names them.
namespace Kivo::CrossPromotion::Visuals {

// CheckToEnableBlocks compares these names with the backend's list, ignoring case, so they are
// part of the data format.
BOOST_DEFINE_ENUM_CLASS(AboutUsBlockType, None, ConnectWithTumboBlock, NewsletterBlock, RateUsBlock,
                        LearnMoreAboutBlock)

struct CPAbaoutUSBlockVisual {
  Ref<SceneObject> BlockObject;
  Ref<UiText> buttonText;
  Ref<UiImage> frontImage, buttonColor, bgImage;
};
BOOST_DESCRIBE_STRUCT(CPAbaoutUSBlockVisual, (), (BlockObject, buttonText, frontImage, buttonColor, bgImage))

struct CPVisualNewsletterBlock : CPAbaoutUSBlockVisual {
  AboutUsBlockType aboutUsBlockType = AboutUsBlockType::NewsletterBlock;
  Ref<UiText> newsletterTitle, newsletterDescription;
};
// Names the base as well, through which the inherited button and pictures are found.
BOOST_DESCRIBE_STRUCT(CPVisualNewsletterBlock, (CPAbaoutUSBlockVisual),
                      (aboutUsBlockType, newsletterTitle, newsletterDescription))

struct CPDataRateUsBlock : CPAbaoutUSBlockVisual {
  Ref<UiText> rateUsTitle, rateDescription;
};
BOOST_DESCRIBE_STRUCT(CPDataRateUsBlock, (CPAbaoutUSBlockVisual), (rateUsTitle, rateDescription))

struct CPAboutUSConnectWithTumboBlockVisual {
  Ref<UiText> conectWithTumboTitle, conectWithTumboDescription;
  Ref<UiText> privacyPolicyText, supportText, informationText;
  Ref<SceneObject> panelForSocialMediaButtons;
  // The pattern from which each social button is made, under panelForSocialMediaButtons.
  std::shared_ptr<Template> defaultSocialMediaButton;
  std::vector<Ref<SceneObject>> socialLinks;  // the buttons made
};
// Leaves out socialLinks, which is filled at run time and not by the level.
BOOST_DESCRIBE_STRUCT(CPAboutUSConnectWithTumboBlockVisual, (),
                      (conectWithTumboTitle, conectWithTumboDescription, privacyPolicyText, supportText,
                       informationText, panelForSocialMediaButtons, defaultSocialMediaButton))

struct CPAbaoutUSLearnMoreAboutMossberryBlockVisual {
  Ref<UiText> learnMoreAboutUsTitle, learnMoreAboutUsDescription, learnMoreAboutUsButtonTxt;
};
BOOST_DESCRIBE_STRUCT(CPAbaoutUSLearnMoreAboutMossberryBlockVisual, (),
                      (learnMoreAboutUsTitle, learnMoreAboutUsDescription, learnMoreAboutUsButtonTxt))

struct CPAbaoutUSFooterVisual {
  Ref<UiText> footerText;
  // All of these are painted in the footer's one background colour.
  std::vector<Ref<UiImage>> footerBGColor;
};
BOOST_DESCRIBE_STRUCT(CPAbaoutUSFooterVisual, (), (footerText, footerBGColor))

}  // namespace Kivo::CrossPromotion::Visuals
