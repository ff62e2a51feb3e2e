/*
 * Puts the backend's texts, colours and pictures onto the scene objects of the About Us page.
 * FillUIWithCPData drives the pass: it updates the warning signs, stops if the data is for another
 * language, and otherwise fills the header, the blocks and the footer in turn. The newsletter and
 * rate-us fillers share FillBlock for the pictures and the button they have in common. A later
 * fill overwrites the earlier one and replaces the social buttons. UpdateCommitID stands apart
 * from this, as it reads the runtime's version data and not the backend's.
 */
#include "framework/crosspromotion/aboutus/cp_about_us_data_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/record_fields.h"
#include "engine/core/text.h"
#include "engine/io/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/vertical_layout.h"
#include "framework/base/kivo_base.h"
#include "framework/base/logging/kivo_logger.h"
#include "framework/crosspromotion/aboutus/cp_about_us_social_media_button.h"
#include "framework/crosspromotion/data/cp_data_manager.h"

namespace Kivo::CrossPromotion {

using namespace Base;

namespace {

/// The connect block's top padding when it has to make room for the row of social buttons.
constexpr float kPaddingWithSocialLinks = 710;

// Dereferences the data without a test, so it must be loaded before a fill starts.
// CPAboutUsManager::FillWhenClosed returns on null for this reason.
const CPDataAboutUs& AboutUs() { return CPDataManager::Data()->aboutUs; }

}  // namespace

// Pairs each string with the member of the same name. A new field has to be added here as well as
// in the class.
void CPAboutUsDataManager::Describe(Type<CPAboutUsDataManager>& type) {
  type.Field("aboutUsContent", &CPAboutUsDataManager::aboutUsContent)
      .Field("connectWithTumboVerticalLayoutGroup",
             &CPAboutUsDataManager::connectWithTumboVerticalLayoutGroup)
      .Field("headerImage", &CPAboutUsDataManager::headerImage)
      .Field("headerBGColor", &CPAboutUsDataManager::headerBGColor)
      .Field("headerImageText", &CPAboutUsDataManager::headerImageText)
      .Field("connectWithTumboBlock", &CPAboutUsDataManager::connectWithTumboBlock)
      .Field("learnMoreAboutTumboBlock", &CPAboutUsDataManager::learnMoreAboutTumboBlock)
      .Field("newsletterBlock", &CPAboutUsDataManager::newsletterBlock)
      .Field("rateUsBlock", &CPAboutUsDataManager::rateUsBlock)
      .Field("footer", &CPAboutUsDataManager::footer)
      .Field("informationCommitText", &CPAboutUsDataManager::informationCommitText)
      .Field("warningSign", &CPAboutUsDataManager::warningSign)
      .Field("missingBackendDataSign", &CPAboutUsDataManager::missingBackendDataSign);
}

void CPAboutUsDataManager::FillUIWithCPData() {
  // Comes before the language test, because the signs tell whether the backend answered, which
  // holds for content in any language.
  HideWarningIconOnVersionInfoPopup();
  if (CPDataManager::WasCPDataLanguageChanged()) return;

  const CPDataAboutUs& aboutUs = AboutUs();
  CheckToEnableBlocks();
  headerImageText->text = aboutUs.headerImageTitle;
  UpdateSpriteBasedOnBackendData(*headerImage, aboutUs.headerSprite);
  headerBGColor->color = SetColor(aboutUs.headerBackgroundColor);
  FillConnectWithTumboBlock();
  LearnMoreAboutMossberryBlock(aboutUs.learnMoreAboutBlock);
  FillNewsletterBlock(aboutUs.newsletterBlock);
  FillRateUsBlock(aboutUs);
  FillFooter();
}

void CPAboutUsDataManager::UpdateCommitID() {
  const KivoBaseRuntimeCoreData& runtime = KivoBase::Instance().RuntimeCoreData();
  const ModuleInformationData& crossPromotion = runtime.crossPromotionInformationData;
  const ModuleInformationData& advertising = runtime.advertisementInformationData;
  const BuildInformationData& build = runtime.buildInformationData;
  // A disabled module shows a word or dashes in place of its version. With cross promotion off and
  // advertising at 2.1, the first line reads "[XP: Disabled] [A: 2.1]".
  informationCommitText->text = fmt::format("[XP: {}] [A: {}]\n[{}_{}_{}]",
                                            crossPromotion.enabled ? crossPromotion.version : "Disabled",
                                            advertising.enabled ? advertising.version : "---",
                                            build.engineVerison, build.platform, build.bundleVersion);
}

void CPAboutUsDataManager::HideWarningIconOnVersionInfoPopup() {
  // Until the data comes from the backend, both signs stay as they are.
  if (!CPDataManager::IsDataFromBackend()) return;
  warningSign->SetActive(false);
  if (CPDataManager::IsDataFromBackendMissing()) missingBackendDataSign->SetActive(true);
}

// Only switches blocks on. A block that the list leaves out keeps the state it had, and a name
// that matches neither block is passed over.
void CPAboutUsDataManager::CheckToEnableBlocks() {
  for (const std::string& name : AboutUs().aboutUsBlocks) {
    const auto names = [&](Visuals::AboutUsBlockType type) {
      // Ignores case on both sides, so "newsletterblock" and "NewsletterBlock" both match. The
      // accepted word follows the enumerator's name, and renaming the enumerator changes what the
      // backend has to send.
      return ToLower(name) == ToLower(EnumName(type));
    };
    if (names(Visuals::AboutUsBlockType::NewsletterBlock)) newsletterBlock.BlockObject->SetActive(true);
    if (names(Visuals::AboutUsBlockType::RateUsBlock)) rateUsBlock.BlockObject->SetActive(true);
  }
}

void CPAboutUsDataManager::FillConnectWithTumboBlock() {
  const CPDataAboutUs& aboutUs = AboutUs();
  connectWithTumboBlock.conectWithTumboTitle->text = aboutUs.connectWithTumboTitle;
  connectWithTumboBlock.conectWithTumboDescription->text = aboutUs.connectWithTumboDescription;
  connectWithTumboBlock.privacyPolicyText->text = aboutUs.privacyPolicy.buttonText;
  connectWithTumboBlock.supportText->text = aboutUs.support.buttonText;
  connectWithTumboBlock.informationText->text = aboutUs.information.informationText;
  FillSocialLinks(aboutUs.socialLinks);
}

// Has no call to FillBlock, because this block's visual holds three texts and none of the shared
// pictures or button parts.
void CPAboutUsDataManager::LearnMoreAboutMossberryBlock(const CPDataLearnMoreAboutBlock& data) {
  learnMoreAboutTumboBlock.learnMoreAboutUsTitle->text = data.learnMoreAboutUsTitle;
  learnMoreAboutTumboBlock.learnMoreAboutUsDescription->text = data.learnMoreAboutUsDescription;
  learnMoreAboutTumboBlock.learnMoreAboutUsButtonTxt->text = data.learnMoreAboutUsButtonText;
}

void CPAboutUsDataManager::FillNewsletterBlock(const CPDataNewsletterBlock& data) {
  // Passes the visual and the data as their common base parts; the lines after it add what only
  // this block has.
  FillBlock(newsletterBlock, data);
  newsletterBlock.newsletterTitle->text = data.newsletterTitle;
  newsletterBlock.newsletterDescription->text = data.newsletterDescription;
}

// Takes the whole page's data but reads only its rateUsBlock.
void CPAboutUsDataManager::FillRateUsBlock(const CPDataAboutUs& aboutUs) {
  FillBlock(rateUsBlock, aboutUs.rateUsBlock);
  rateUsBlock.rateUsTitle->text = aboutUs.rateUsBlock.rateUsTitle;
  rateUsBlock.rateDescription->text = aboutUs.rateUsBlock.rateUsDescription;
}

void CPAboutUsDataManager::FillFooter() {
  footer.footerText->text = AboutUs().footer.footerText;
  // The footer's background may consist of several images, and they all get the same colour. An
  // empty list leaves only the text to fill.
  for (const Ref<UiImage>& image : footer.footerBGColor)
    image->color = SetColor(AboutUs().footer.footerBGColor);
}

// The block is const, yet its scene objects change: the Refs themselves stay the same and only
// what they point to is written. The image, colour and text Refs must all be set.
void CPAboutUsDataManager::FillBlock(const Visuals::CPAbaoutUSBlockVisual& block,
                                     const CPDataAboutUsBlock& data) {
  UpdateSpriteBasedOnBackendData(*block.frontImage, data.frontSprite);
  UpdateSpriteBasedOnBackendData(*block.bgImage, data.bgSprite);
  block.buttonColor->color = SetColor(data.buttonColor);
  block.buttonText->text = data.buttonText;
}

void CPAboutUsDataManager::FillSocialLinks(const std::vector<CPDataSocialLink>& links) {
  KivoLogger::Log("CPAboutUsDataManager", fmt::format("CP AboutUs: Social media links: {}", links.size()));
  // An empty list leaves the padding as it is.
  if (!links.empty()) connectWithTumboVerticalLayoutGroup->padding[3] = kPaddingWithSocialLinks;

  auto& block = connectWithTumboBlock;
  // Takes the old list out of the block before destroying its buttons, so the block is already
  // empty when the new ones are added. After a fill with three links and then one with two, two
  // buttons remain.
  for (const Ref<SceneObject>& button : std::exchange(block.socialLinks, {})) button->Destroy();
  for (const CPDataSocialLink& link : links) {
    SceneObject& button =
        block.defaultSocialMediaButton->Instantiate({.parent = block.panelForSocialMediaButtons.Get()});
    // The picture may be null, in which case the button keeps its template's icon and still gets
    // the address.
    button.Get<CPAboutUsSocialMediaButton>()->SetData(ConvertBytesToSprite(link.socialImageSprite), link.url);
    // Remembers the button so that the next fill can destroy it.
    block.socialLinks.emplace_back(&button);
  }
}

}  // namespace Kivo::CrossPromotion
