#pragma once

namespace PlatformIF {

// The int the Java side passes with a purchase answer, unchanged; other values mean nothing to the game.
enum EPurchaseResult : int {
  EPurchaseResult_Bought = 0,
  EPurchaseResult_NotBought = 1,
};

}  // namespace PlatformIF
