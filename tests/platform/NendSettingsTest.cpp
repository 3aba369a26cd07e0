/*
 * Checks that environment variables replace the built-in ad settings only when their values have
 * the right form.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/platform/NendSettings.h"

namespace {

TEST(NendSettingsTest, EnvironmentOverridesOnlyWithWellFormedValues) {
  // Cleared first so that the built-in values are the ones read.
  unsetenv("BRINDO_NEND_API_KEY");
  unsetenv("BRINDO_NEND_SPOT_ID");
  const std::string builtKey = PlatformIF::NendSettings::getApiKey();
  const std::string builtSpot = PlatformIF::NendSettings::getSpotId();
  EXPECT_EQ(builtKey.size(), 40u);
  EXPECT_EQ(builtSpot.size(), 6u);

  setenv("BRINDO_NEND_API_KEY", "00112233445566778899aabbccddeeff00112233", 1);
  setenv("BRINDO_NEND_SPOT_ID", "654321", 1);
  EXPECT_EQ(PlatformIF::NendSettings::getApiKey(), "00112233445566778899aabbccddeeff00112233");
  EXPECT_EQ(PlatformIF::NendSettings::getSpotId(), "654321");

  // The final 1 overwrites the valid value set above. The getters must read the environment again
  // on each call, and fall back here because of the capitals and the five-digit spot id.
  setenv("BRINDO_NEND_API_KEY", "00112233445566778899AABBCCDDEEFF00112233", 1);  // not lowercase
  setenv("BRINDO_NEND_SPOT_ID", "65432", 1);
  EXPECT_EQ(PlatformIF::NendSettings::getApiKey(), builtKey);
  EXPECT_EQ(PlatformIF::NendSettings::getSpotId(), builtSpot);
  unsetenv("BRINDO_NEND_API_KEY");
  unsetenv("BRINDO_NEND_SPOT_ID");
}

}  // namespace
