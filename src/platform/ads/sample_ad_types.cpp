/*
 * Binds both sample ad component classes to the text names their templates use.
 */
#include "platform/ads/sample_ad_types.h"

#include "engine/scene/component_types.h"
#include "platform/ads/sample_ad.h"
#include "platform/ads/sample_ad_card.h"

void RegisterSampleAdTypes() {
  ComponentTypes::Add<SampleAd>("SampleAd");
  ComponentTypes::Add<SampleAdCard>("SampleAdCard");
}
