#pragma once

#include "engine/core/color.h"
#include "framework/crosspromotion/aboutus/cp_about_us_visuals.h"
#include "framework/crosspromotion/data/cp_data.h"
#include "framework/crosspromotion/pages/cp_module_backend_data_controller.h"

class VerticalLayout;

namespace Kivo::CrossPromotion {

/// Writes the backend's content over the About Us page's own.
class CPAboutUsDataManager : public CPModuleBackendDataController {
 public:
  static void Describe(Type<CPAboutUsDataManager>& type);

  /// The colour, made opaque.
  static Color SetColor(const CPDataColor& color) { return Color::FromBytes(color.r, color.g, color.b); }

  /// Content that was sent for another language is not shown.
  void FillUIWithCPData() override;
  /// Writes the versions of the modules and of the build.
  void UpdateCommitID();
  void HideWarningIconOnVersionInfoPopup();

  void CheckToEnableBlocks();
  void FillConnectWithTumboBlock();
  void LearnMoreAboutMossberryBlock(const CPDataLearnMoreAboutBlock& data);
  void FillNewsletterBlock(const CPDataNewsletterBlock& data);
  void FillRateUsBlock(const CPDataAboutUs& aboutUs);
  void FillFooter();

 private:
  static void FillBlock(const Visuals::CPAbaoutUSBlockVisual& block, const CPDataAboutUsBlock& data);
  void FillSocialLinks(const std::vector<CPDataSocialLink>& links);

  Ref<SceneObject> aboutUsContent;
  Ref<VerticalLayout> connectWithTumboVerticalLayoutGroup;
  Ref<UiImage> headerImage, headerBGColor;
  Ref<UiText> headerImageText;
  Visuals::CPAboutUSConnectWithTumboBlockVisual connectWithTumboBlock;
  Visuals::CPAbaoutUSLearnMoreAboutMossberryBlockVisual learnMoreAboutTumboBlock;
  Visuals::CPVisualNewsletterBlock newsletterBlock;
  Visuals::CPDataRateUsBlock rateUsBlock;
  Visuals::CPAbaoutUSFooterVisual footer;
  Ref<UiText> informationCommitText;
  Ref<SceneObject> warningSign;             // the backend has not answered
  Ref<SceneObject> missingBackendDataSign;  // it has left out a picture
};

}  // namespace Kivo::CrossPromotion
