#pragma once

namespace PlatformIF {

// Receives the end of an expansion archive download.
class ExpansionDownloadCallback {
 public:
  virtual ~ExpansionDownloadCallback() = default;
  virtual void onDownloadFinished(bool success) = 0;
};

}  // namespace PlatformIF
