#pragma once

#include <string>

// Draws the running scene through the software renderer (the installed one, or one made for the shot)
// without stepping a frame, and writes the window-sized picture to a PNG file. Returns false (no file
// left) when there is no running scene or the file cannot be written.
bool saveScreenshot(const std::string& path);

// Where the gallery keeps the screenshot called `name`: <build folder>/gallery/<name>.png (the temporary
// directory when the build folder is unknown). Creates the folder.
std::string galleryPath(const std::string& name);

// The game's own classes on the running scene (the scene's layers and what they hold, two levels deep), in
// order and without repeats, joined by ", "; engine classes are left out. Empty without a running scene.
std::string describeRunningScene();

// Writes the gallery's picture called `name` and, beside it, <name>.txt with describeRunningScene(), which
// the gallery's index page shows under the picture.
bool saveGalleryShot(const std::string& name);
