#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/node/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// Shows a rectangle of a texture, tinted by its colour and opacity; its content size is the rectangle's.
// A file the resource tree does not have gives the placeholder texture, never null. Without a texture a
// sprite is a container, drawn as a solid rectangle of its colour once it has a size.
class Sprite : public Node {
 public:
  static Sprite* create();
  static Sprite* create(const std::string& filename);
  static Sprite* create(const std::string& filename, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // Null when the cache has no frame of that name.
  static Sprite* createWithSpriteFrameName(const std::string& name);
  ~Sprite() override;

  bool init() override;
  virtual bool initWithFile(const std::string& filename);
  virtual bool initWithFile(const std::string& filename, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);

  // Swaps the picture; the rectangle becomes the whole new texture.
  virtual void setTexture(Texture2D* texture);
  void setTexture(const std::string& filename);
  Texture2D* getTexture() const { return mTexture; }
  // Shows another rectangle of the texture and takes its size.
  virtual void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return mRect; }
  // Texture and rectangle of the frame.
  virtual void setSpriteFrame(SpriteFrame* frame);

  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  Sprite();

 private:
  Texture2D* mTexture = nullptr;
  Rect mRect;
};

}  // namespace engine
