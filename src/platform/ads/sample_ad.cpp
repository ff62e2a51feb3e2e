/*
 * Builds sample banners and cards from templates and fills them with a motif. Show does what both
 * have in common, and its two callers then adjust the banner's place or the card's network name.
 * Banners and cards are counted separately, so one does not advance the other's motif.
 */
#include "platform/ads/sample_ad.h"

#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

void SampleAd::Describe(Type<SampleAd>& type) {
  type.Field("motifs", &SampleAd::motifs)
      .Field("background", &SampleAd::background)
      .Field("picture", &SampleAd::picture)
      .Field("title", &SampleAd::title)
      .Field("source", &SampleAd::source);
}

SampleAd& SampleAd::ShowBanner(bool onTop) {
  static std::size_t shown = 0;
  SampleAd& banner = Show("prefab/ads/sample_banner", shown++);
  if (!onTop) {
    RectTransform& rect = *banner.background->Get<RectTransform>();
    // Anchors at 0 tie the banner to the bottom edge, and the flipped offset, say -10 to 10, moves
    // it inward from there.
    rect.anchorMin.y = rect.anchorMax.y = 0;
    rect.anchoredPosition.y *= -1;
  }
  return banner;
}

SampleAd& SampleAd::ShowCard(std::string_view network) {
  static std::size_t shown = 0;
  SampleAd& card = Show("prefab/ads/sample_card", shown++);
  card.source->text += network;
  return card;
}

SampleAd& SampleAd::Show(std::string_view templateName, std::size_t turn) {
  SampleAd& ad = *Resources::Require<Template>(templateName)->Instantiate().Get<SampleAd>();
  ad.Object().KeepAcrossLoads();
  // With three motifs, turns 0 to 3 take motifs 0, 1, 2 and 0. The template needs at least one, as
  // the remainder of a division by zero is undefined.
  const SampleAdMotif& motif = ad.motifs[turn % ad.motifs.size()];
  ad.title->text = motif.title;
  ad.picture->sprite = motif.picture;
  ad.background->color = motif.color;
  return ad;
}

void SampleAd::Remove() {
  Object().SetActive(false);
  Object().Destroy();
}
