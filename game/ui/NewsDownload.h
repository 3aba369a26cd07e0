#pragma once

#include <functional>

// The menu bar's news refresh: fetches the server's news list and keeps its paths in the save data.
class NewsDownload {
 public:
  // done(true) once a good answer's paths are stored (the switch lines are left alone); offline or after
  // a failed answer the network notice is shown and done(false) runs when it closes. A later start
  // replaces an earlier pending one.
  static void start(const std::function<void(bool)>& done);
  // Forgets a pending download; its owner calls this when it leaves.
  static void cancel();
};
