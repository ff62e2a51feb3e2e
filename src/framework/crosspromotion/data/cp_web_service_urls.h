#pragma once

#include <string>

#include "platform/service_settings.h"

namespace Kivo::CrossPromotion {

/// The maker's pages, for as long as the backend has named no others.
struct CPWebServiceURLs {
  static std::string HomePageURL() { return ServiceSettings::Get("HomePageUrl"); }
  static std::string NewsletterURL() { return ServiceSettings::Get("NewsletterUrl"); }
  static std::string PrivacyPolicyURL() { return ServiceSettings::Get("PrivacyPolicyUrl"); }
  static std::string SupportURL() { return ServiceSettings::Get("SupportUrl"); }
};

}  // namespace Kivo::CrossPromotion
