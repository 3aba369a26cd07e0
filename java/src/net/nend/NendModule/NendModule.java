package net.nend.NendModule;

import com.vantrel.brindo2.AppInterface;

/** The banner placement calls of the ad module, handed to the application's services. */
public final class NendModule {
  private NendModule() {}

  public static void createAdView(String apiKey, String spotId, float width, float height, float x, float y) {
    AppInterface.services().createAdView(apiKey, spotId, width, height, x, y);
  }

  public static void setPosition(float x, float y) {
    AppInterface.services().setAdPosition(x, y);
  }
}
