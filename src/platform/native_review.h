#pragma once

#include "engine/core/event.h"
#include "platform/device.h"

/// The system's own prompt to rate the app, which iOS has from 10.3 on.
class NativeReview {
 public:
  /// For whoever shows the prompt on the system's behalf.
  static inline Event<> OnRequested;

  /// Does nothing on a system without the prompt.
  static void Request() {
    if (Device::IsIOS() && Device::SystemVersionIsAtLeast("10.3")) OnRequested.Raise();
  }
};
