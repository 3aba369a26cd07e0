#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class Image;
class Texture2D;

// Textures by key. addImage keys a file by the name it was asked for; a missing file gives a placeholder
// texture that is cached under the name too, so the game never gets null for an image the resource tree
// does not ship. The placeholder takes its size and hint from the ImageManifest entry of that name (a
// Texture2D::kPlaceholderSize square for a name the manifest lacks). The cache holds one reference per
// texture; sprites hold their own, so removing a texture leaves them valid.
class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();

  // Never null for a non-empty name.
  Texture2D* addImage(const std::string& filename);
  // A texture from a decoded image under `key`; null when the image is empty.
  Texture2D* addImage(Image* image, const std::string& key);
  Texture2D* getTextureForKey(const std::string& key) const;
  void removeTextureForKey(const std::string& key);
  void removeTexture(Texture2D* texture);
  void removeAllTextures();

 private:
  std::unordered_map<std::string, Texture2D*> mTextures;
};

}  // namespace engine
