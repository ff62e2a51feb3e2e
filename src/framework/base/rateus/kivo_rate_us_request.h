#pragma once

namespace Kivo::Base {

struct KivoRateUsRequest {
  /// Asks whether the user would rate the app. A yes leads through the parental gate to the system's prompt.
  static void ShowRateUsRequestPopup();
};

}  // namespace Kivo::Base
