#pragma once

// Offer-wall points become pending offer-wall bills in the save data.
class OfferWallCredit {
 public:
  // Makes every offer-wall points answer above 0 credit through credit(), before it is delivered.
  static void install();
  // Adds points above 0 to the pending offer-wall bills and saves; nothing for 0 or less.
  static void credit(int points);
  // Moves the pending offer-wall bills into the bills held, as many as fit under the bill cap; the rest
  // stays pending. Saves; returns how many were moved.
  static int creditPending();
};
