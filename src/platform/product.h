#pragma once

#include <string>

/// How the app is known to the system that it is installed on.
struct Product {
  static inline std::string name = "Mossberry Scoops";
  static inline std::string identifier = "com.mossberry.scoops";
  static inline std::string engineVersion = "1.0.0";
};
