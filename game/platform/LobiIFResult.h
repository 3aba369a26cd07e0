#pragma once

namespace PlatformIF {

// The int the Java side passes when a ranking request ends, unchanged.
enum LobiIFResult : int {
  LobiIFResult_Success = 0,
  LobiIFResult_NotConnected = 1,
};

}  // namespace PlatformIF
