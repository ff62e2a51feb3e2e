/*
 * Puts a recorder in place of the launcher, so nothing is really opened and the test sees just
 * what Open lets through.
 */
#include "platform/url_opener.h"

#include <gmock/gmock.h>

namespace {

TEST(UrlOpener, PassesOnlyKnownSchemesOnAndThoseUnchanged) {
  std::vector<std::string> opened;
  UrlOpener::launcher = [&](const std::string& url) { opened.push_back(url); };

  const std::vector<std::string> allowed = {"HTTPS://example.org/?a=$(b);c", "mailto:a@example.org",
                                            "market://details?id=x"};
  for (const std::string& url : allowed) EXPECT_TRUE(UrlOpener::Open(url)) << url;
  for (const char* url :
       {"", "file:///etc/passwd", "javascript:x", "--help", "/bin/sh", "httpx://a", "http://a\nb"}) {
    EXPECT_FALSE(UrlOpener::Open(url)) << url;
  }
  // Order and spelling must be kept too, HTTPS in capitals included.
  EXPECT_EQ(opened, allowed);
}

}  // namespace
