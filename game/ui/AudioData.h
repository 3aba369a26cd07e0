#pragma once

#include <string>

// One row of a sound table: a bare file name found through the search paths, and what can be done with it.
class AudioData {
 public:
  explicit AudioData(std::string path) : mPath(std::move(path)) {}
  virtual ~AudioData();

  virtual void play(bool loop) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void stop() = 0;
  virtual void preload() = 0;
  virtual void unload() = 0;

  const std::string& getPath() const { return mPath; }

 private:
  std::string mPath;
};
