/*
 * Maps names to textures and owns one reference to each. Both addImage overloads look for a cached
 * texture first and then build one, and the reference from new passes to the map. Removal gives
 * that reference back.
 */
#include "engine/renderer/TextureCache.h"

#include "engine/base/LookupAudit.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/ImageManifest.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

TextureCache::~TextureCache() {
  removeAllTextures();
}

Texture2D* TextureCache::addImage(const std::string& filename) {
  if (filename.empty()) return nullptr;
  if (Texture2D* cached = getTextureForKey(filename)) return cached;
  Texture2D* texture = new Texture2D();
  Image* image = new Image();
  // A file that loads but holds an empty image also ends up as a placeholder.
  if (!image->initWithImageFile(filename) || !texture->initWithImage(image)) {
    // Art is not shipped: a listed image is expected to be a placeholder; an unlisted one is a miss.
    const ImageManifest::Entry* listed = ImageManifest::getInstance()->find(filename);
    if (listed) {
      texture->initAsPlaceholder(filename, listed->width, listed->height, listed->hint);
    } else {
      texture->initAsPlaceholder(filename);
      // The placeholder is cached below, so repeated requests for the name record one miss until
      // it is removed.
      LookupAudit::record(LookupAudit::Kind::IMAGE, filename, "");
    }
  }
  image->release();
  mTextures[filename] = texture;
  return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
  if (Texture2D* cached = getTextureForKey(key)) return cached;
  Texture2D* texture = new Texture2D();
  if (!texture->initWithImage(image)) {
    texture->release();
    return nullptr;
  }
  // A path the image brought along is kept; otherwise the key serves as the path.
  if (texture->getPath().empty()) texture->setPath(key);
  mTextures[key] = texture;
  return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = mTextures.find(key);
  if (it != mTextures.end()) return it->second;
  // A texture asked for by bare name may be looked up by its full path, and the other way round.
  for (const auto& kv : mTextures)
    if (!kv.second->isPlaceholder() && kv.second->getPath() == key) return kv.second;
  return nullptr;
}

void TextureCache::removeTextureForKey(const std::string& key) {
  auto it = mTextures.find(key);
  if (it == mTextures.end()) {
    // The key may be a texture's path, so the entry is found through the texture instead.
    Texture2D* texture = getTextureForKey(key);
    if (texture) removeTexture(texture);
    return;
  }
  it->second->release();
  mTextures.erase(it);
}

// Compares pointers without reading through the argument, so null or an uncached texture changes
// nothing.
void TextureCache::removeTexture(Texture2D* texture) {
  for (auto it = mTextures.begin(); it != mTextures.end();) {
    if (it->second == texture) {
      it->second->release();
      it = mTextures.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::removeAllTextures() {
  for (auto& kv : mTextures) kv.second->release();
  mTextures.clear();
}

}  // namespace engine
