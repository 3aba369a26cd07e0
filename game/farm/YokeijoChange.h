#pragma once

class SaveDataYokeijo;

// What every farm change that moves egg due times ends with.
class YokeijoChange {
 public:
  // Rebuilds the floor's lay schedule from now, saves when dirty and plans the farm notifications anew.
  static void commit(SaveDataYokeijo& floor);
};
