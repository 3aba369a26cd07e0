// Full 640 x 1136 frames drawn three ways with the same pictures and placements: our renderer (a node tree
// visited and composited), SDL2's software renderer (SDL_RenderGeometry), and pixman alone (the same draw
// list composited in bands on the same number of threads, no engine: the floor of what compositing
// costs; it composites every picture whole, where ours first cuts pictures to their ink, so ours can come
// in under it). The three run interleaved in one process, batch after batch, and each frame's benchmark
// reports the median time of each and the median of the per-batch ratios.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/backends/Backends.h"
#include "engine/backends/image/PixelImage.h"
#include "engine/backends/render/RenderPool.h"
#include "engine/backends/render/SoftwareRenderer.h"
#include "engine/backends/text/FreeTypeText.h"
#include "engine/director/Director.h"
#include "engine/node/Label.h"
#include "engine/node/LayerColor.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/platform/GLView.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"

namespace {

constexpr int kWidth = 640, kHeight = 1136;
// Having more bands than threads lets a thread that finishes early take another one: 4 threads
// share 16 bands of 71 rows.
constexpr int kRounds = 15, kFramesPerBatch = 8, kBandsPerThread = 4;

// A soft-edged egg picture with transparency, side x side.
engine::PixelImage eggPicture(int side) {
  engine::PixelImage image;
  image.width = image.height = side;
  image.rgba.assign(size_t(side) * side * 4, 0);
  // The centre lies between the middle texels, at 31.5 for a side of 64.
  const float c = (side - 1) / 2.0f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // The two radii make an ellipse taller than it is wide, about 26 by 31 texels for a side of
      // 64. Both are shorter than the distance from the centre to the border, so the outermost
      // texels stay transparent.
      const float dx = (x - c) / (side * 0.41f), dy = (y - c) / (side * 0.48f);
      const float d = dx * dx + dy * dy;
      if (d > 1) continue;
      uint8_t* p = &image.rgba[(size_t(y) * side + x) * 4];
      // Straight alpha, not premultiplied. Green falls from about 250 in the middle to 200 at the
      // rim, and the outer ring, where d is above 0.9, is half transparent so that it needs real
      // blending.
      p[0] = 250, p[1] = static_cast<uint8_t>(200 + 50 * (1 - d)), p[2] = 180, p[3] = d > 0.9f ? 128 : 255;
    }
  return image;
}

// An opaque full-frame gradient.
engine::PixelImage backgroundPicture() {
  engine::PixelImage image;
  image.width = kWidth, image.height = kHeight;
  image.rgba.resize(size_t(kWidth) * kHeight * 4);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      uint8_t* p = &image.rgba[(size_t(y) * kWidth + x) * 4];
      // The sums fit a byte: red ends at 40 + 79 = 119 and green at 60 + 141 = 201.
      p[0] = static_cast<uint8_t>(40 + x / 8), p[1] = static_cast<uint8_t>(60 + y / 8), p[2] = 90, p[3] = 255;
    }
  return image;
}

struct SpriteSpec {
  float x, y, rotation, scale;  // design points, origin bottom-left; degrees clockwise
  uint8_t opacity;
};
struct LabelSpec {
  std::string text, font;
  float x, y;  // bottom-left, design points
};
// One frame: a background (a colour or the gradient picture), sprites of one picture, labels.
struct FrameSpec {
  bool pictureBackground = false;
  int side = 64;
  std::vector<SpriteSpec> sprites;
  std::vector<LabelSpec> labels;
};

const char* const kJapanese[] = {"むっぼたまご", "ゆでたまごをむく", "ニワトリ小屋", "ショップ",
                                 "クエスト達成"};

// Many small sprites over a plain colour. Positions and looks come from the index, not from random
// numbers, so each renderer and each run gets the same list. Sprite 1 stands at (97, 193), turned
// 37 degrees, at scale 0.6 + 0.8 x 0.3 = 0.84 and opacity 166.
FrameSpec spritesFrame() {
  FrameSpec f;
  for (int i = 0; i < 300; ++i)
    f.sprites.push_back({float((i * 97) % kWidth), float((i * 193) % kHeight), float((i * 37) % 360),
                         0.6f + 0.8f * float((i * 13) % 10) / 10.0f,
                         static_cast<uint8_t>(155 + (i * 11) % 100)});
  // Even labels are Japanese and odd ones Latin, such as "Score 1037" for i = 1, so both fonts are
  // drawn.
  for (int i = 0; i < 20; ++i)
    f.labels.push_back({i % 2 ? "Score " + std::to_string(1000 + i * 37) : kJapanese[0],
                        i % 2 ? "Arial" : "HiraKakuProN-W6", float(20 + (i % 4) * 150), float(60 + i * 52)});
  return f;
}

// Fewer sprites than spritesFrame, but with four times the texels each, over a picture instead of
// a colour. Turns run from 5 to 354 degrees, so no sprite stands upright, and opacity stays below
// 255, so all of them blend.
FrameSpec heavyFrame() {
  FrameSpec f;
  f.pictureBackground = true;
  f.side = 128;
  for (int i = 0; i < 100; ++i)
    f.sprites.push_back({float((i * 97) % kWidth), float((i * 193) % kHeight), float(5 + (i * 37) % 350),
                         0.6f + 0.8f * float((i * 13) % 10) / 10.0f,
                         static_cast<uint8_t>(120 + (i * 11) % 120)});
  for (int i = 0; i < 30; ++i)
    f.labels.push_back({kJapanese[i % 5], "HiraKakuProN-W6", float(20 + (i % 3) * 200), float(30 + i * 36)});
  return f;
}

// Text alone on a plain colour, in two columns; the rows of one column are 2 x 18 = 36 points
// apart.
FrameSpec textFrame() {
  FrameSpec f;
  for (int i = 0; i < 60; ++i)
    f.labels.push_back({kJapanese[i % 5], "HiraKakuProN-W6", float(20 + (i % 2) * 320), float(20 + i * 18)});
  return f;
}

// Shared by the engine's labels and by rasterize(), so that the three renderers draw text of one
// size.
constexpr float kFontSize = 28;

// Gives the SDL and pixman frames a coverage bitmap, one byte per pixel, made by the engine's own
// text code.
engine::TextBitmap rasterize(const LabelSpec& l) {
  return engine::FreeTypeText::getInstance()->rasterize(l.text, l.font, kFontSize, engine::TextAlign::Left);
}

// The pixel-space placement of a side x side picture: texel (u, v) -> pixel, as x = a u + c v + tx.
struct Placement {
  // The other row is y = b u + d v + ty, with pixel y running down.
  double a, b, c, d, tx, ty;
};
// Scales and turns the picture about its centre, then moves that centre to the sprite's point with
// y flipped. Side 64 at (100, 200), scale 1 and no turn, gives tx = 100 - 32 = 68 and ty = 936 -
// 32 = 904, so texel (32, 32) lands on pixel (100, 936).
Placement place(const SpriteSpec& s, int side) {
  const double r = s.rotation * M_PI / 180.0, cs = std::cos(r) * s.scale, sn = std::sin(r) * s.scale;
  const double h = side / 2.0, cx = s.x, cy = kHeight - s.y;
  return Placement{cs, sn, -sn, cs, cx - cs * h + sn * h, cy - sn * h - cs * h};
}

// Our renderer: the frame built as a node tree, visited and composited each frame.
class OurFrame {
 public:
  explicit OurFrame(const FrameSpec& frameDesc) {
    engine::Director* director = engine::Director::getInstance();
    // The Director is shared by the whole process, so whatever an earlier benchmark left in it is
    // dropped first.
    director->purge();
    mView = engine::GLView::create("bench");
    mView->setFrameSize(kWidth, kHeight);
    // Frame and design size are equal, so one design point is one pixel, as place() assumes for
    // the other two renderers.
    mView->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(mView);
    mRenderer = engine::Backends::install();
    engine::Scene* scene = engine::Scene::create();
    if (frameDesc.pictureBackground) {
      engine::Sprite* background = engine::Sprite::createWithTexture(texture(backgroundPicture()));
      background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
      scene->addChild(background);
    } else {
      scene->addChild(engine::LayerColor::create(engine::Color4B(40, 60, 90, 255)));
    }
    engine::Texture2D* egg = texture(eggPicture(frameDesc.side));
    for (const SpriteSpec& s : frameDesc.sprites) {
      engine::Sprite* sprite = engine::Sprite::createWithTexture(egg);
      sprite->setPosition(s.x, s.y);
      sprite->setRotation(s.rotation);
      sprite->setScale(s.scale);
      sprite->setOpacity(s.opacity);
      scene->addChild(sprite);
    }
    for (const LabelSpec& l : frameDesc.labels) {
      engine::Label* label = engine::Label::createWithSystemFont(l.text, l.font, kFontSize);
      // LabelSpec gives the bottom-left corner, while the sprites above are placed by their
      // centre.
      label->setAnchorPoint(engine::Vec2(0, 0));
      label->setPosition(l.x, l.y);
      scene->addChild(label);
    }
    mScene = scene;
    director->runWithScene(scene);
    director->mainLoop(1.0f / 60);  // the scene starts; text bitmaps are made once
  }
  ~OurFrame() {
    // The nodes go first, then the reference held here on each texture, and the backends last.
    engine::Director::getInstance()->purge();
    for (engine::Texture2D* t : mTextures) t->release();
    engine::Backends::uninstall();
  }
  // Visits the scene directly instead of calling mainLoop, so that scheduler and actions stay out
  // of the time.
  void draw() {
    mRenderer->beginFrame(mView);
    mScene->visit(mRenderer, engine::AffineTransform::IDENTITY);
    mRenderer->endFrame();
    benchmark::DoNotOptimize(mRenderer->getFrame().pixels().data());
  }

 private:
  engine::Texture2D* texture(const engine::PixelImage& picture) {
    // The image is needed just to fill the texture, so its reference from new is dropped at once.
    // The texture's reference is kept in mTextures until the destructor releases it.
    auto* image = new engine::Image;
    image->initWithRawData(picture.rgba.data(), picture.width, picture.height);
    auto* t = new engine::Texture2D;
    t->initWithImage(image);
    image->release();
    mTextures.push_back(t);
    return t;
  }

  engine::GLView* mView = nullptr;
  engine::SoftwareRenderer* mRenderer = nullptr;
  engine::Scene* mScene = nullptr;
  std::vector<engine::Texture2D*> mTextures;
};

// SDL2's software renderer drawing the same frame.
class SdlFrame {
 public:
  explicit SdlFrame(const FrameSpec& frameDesc) : mSpec(frameDesc) {
    // SDL reads this hint when a texture is created, so it must come before the first one. Linear
    // filtering matches the bilinear filter of the pixman frame.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    mTarget = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    mSdl = SDL_CreateSoftwareRenderer(mTarget);
    // On failure the textures stay null and ok() returns false; compare() checks that before it
    // draws.
    if (!mSdl) return;
    if (frameDesc.pictureBackground) {
      mBackground = texture(backgroundPicture().rgba, kWidth, kHeight);
      // The picture is opaque and covers the frame, so it is copied without blending.
      SDL_SetTextureBlendMode(mBackground, SDL_BLENDMODE_NONE);
    }
    const engine::PixelImage egg = eggPicture(frameDesc.side);
    mEgg = texture(egg.rgba, egg.width, egg.height);
    for (const LabelSpec& l : frameDesc.labels) {
      const engine::TextBitmap b = rasterize(l);
      // White texels that carry the glyph coverage as their alpha, so that ordinary alpha blending
      // draws white text.
      std::vector<uint8_t> rgba(b.coverage.size() * 4, 255);
      for (size_t k = 0; k < b.coverage.size(); ++k) rgba[k * 4 + 3] = b.coverage[k];
      mTexts.push_back({texture(rgba, b.width, b.height), b.width, b.height});
    }
  }
  // Textures belong to the renderer and the renderer draws into the surface, so they are destroyed
  // in that order.
  ~SdlFrame() {
    for (Text& t : mTexts) SDL_DestroyTexture(t.texture);
    if (mEgg) SDL_DestroyTexture(mEgg);
    if (mBackground) SDL_DestroyTexture(mBackground);
    if (mSdl) SDL_DestroyRenderer(mSdl);
    SDL_FreeSurface(mTarget);
  }
  bool ok() const { return mSdl != nullptr; }
  void draw() {
    if (mBackground) {
      SDL_RenderCopy(mSdl, mBackground, nullptr, nullptr);
    } else {
      SDL_SetRenderDrawColor(mSdl, 40, 60, 90, 255);
      SDL_RenderClear(mSdl);
    }
    for (const SpriteSpec& s : mSpec.sprites) {
      const Placement p = place(s, mSpec.side);
      quad(mEgg, p, mSpec.side, mSpec.side, s.opacity);
    }
    for (size_t i = 0; i < mTexts.size(); ++i) {
      const LabelSpec& l = mSpec.labels[i];
      // No turn or scale, just a move from the bottom-left corner to the top-left one: a label 30
      // pixels high at y = 20 starts at pixel row 1136 - 20 - 30 = 1086.
      const Placement p{1, 0, 0, 1, l.x, kHeight - l.y - mTexts[i].h};
      quad(mTexts[i].texture, p, mTexts[i].w, mTexts[i].h, 255);
    }
    // SDL queues its draw commands; flushing them makes the drawing happen inside the timed call.
    SDL_RenderFlush(mSdl);
    benchmark::DoNotOptimize(mTarget->pixels);
  }

 private:
  struct Text {
    SDL_Texture* texture;
    int w, h;
  };
  SDL_Texture* texture(const std::vector<uint8_t>& rgba, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(mSdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  }
  // Takes the corners of the unit square as texture coordinates, scales them to texels and sends
  // them through the placement to pixels. The sprite's opacity travels as the alpha of the vertex
  // colour, which multiplies the texture.
  void quad(SDL_Texture* t, const Placement& p, int w, int h, uint8_t alpha) {
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (int k = 0; k < 4; ++k) {
      const double u = corners[k][0] * w, t2 = corners[k][1] * h;
      v[k].position = SDL_FPoint{float(p.a * u + p.c * t2 + p.tx), float(p.b * u + p.d * t2 + p.ty)};
      v[k].color = SDL_Color{255, 255, 255, alpha};
      v[k].tex_coord = SDL_FPoint{corners[k][0], corners[k][1]};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(mSdl, t, v, 4, indices, 6);
  }

  // A reference, not a copy: the FrameSpec has to outlive this object, since draw() reads it.
  const FrameSpec& mSpec;
  SDL_Surface* mTarget = nullptr;
  SDL_Renderer* mSdl = nullptr;
  SDL_Texture* mBackground = nullptr;
  SDL_Texture* mEgg = nullptr;
  std::vector<Text> mTexts;
};

// The same draw list straight through pixman: images premultiplied and set up once, each band composited
// by the first free thread. Pixels are bytes R, G, B, A handed over as pixman's a8r8g8b8, as ours are.
class PixmanFrame {
 public:
  // Builds mOps from back to front, background, sprites, then labels; draw() composites them in
  // that order.
  PixmanFrame(const FrameSpec& frameDesc, int threads) : mPool(threads) {
    mPixels.resize(size_t(kWidth) * kHeight);
    mScratch = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1, 1, &mScratchPixel, 4);
    if (frameDesc.pictureBackground) {
      // The x8 format has no alpha channel, so pixman can treat the background as opaque.
      pixman_image_t* background = image(backgroundPicture(), PIXMAN_x8r8g8b8);
      mOps.push_back({background, nullptr, false, PIXMAN_OP_SRC, {0, 0, kWidth, kHeight}});
    } else {
      // Multiplying by 257 widens a byte to 16 bits exactly: 255 x 257 = 65535.
      const pixman_color_t colour{90 * 257, 60 * 257, 40 * 257, 0xffff};  // bytes R, G, B, A as pixman's BGRA
      mOps.push_back(
          {pixman_image_create_solid_fill(&colour), nullptr, false, PIXMAN_OP_SRC, {0, 0, kWidth, kHeight}});
    }
    const engine::PixelImage egg = eggPicture(frameDesc.side);
    for (const SpriteSpec& s : frameDesc.sprites) {
      // A transform is stored on the pixman image itself, so each sprite needs an image of its
      // own, even though the texels are the same.
      pixman_image_t* src = image(egg, PIXMAN_a8r8g8b8);
      const Placement p = place(s, frameDesc.side);
      // Equals the scale squared, 0.7056 for 0.84, so it is not zero for the scales used here,
      // which start at 0.6.
      const double det = p.a * p.d - p.b * p.c;
      pixman_f_transform_t inv{};
      // Pixman maps destination pixels back to source texels, hence the inverse of the placement.
      // With no turn, scale 1 and tx = 68, the offset is -68 and pixel 100 reads texel 32.
      inv.m[0][0] = p.d / det, inv.m[0][1] = -p.c / det, inv.m[0][2] = (p.c * p.ty - p.d * p.tx) / det;
      inv.m[1][0] = -p.b / det, inv.m[1][1] = p.a / det, inv.m[1][2] = (p.b * p.tx - p.a * p.ty) / det;
      inv.m[2][2] = 1;
      pixman_transform_t t;
      pixman_transform_from_pixman_f_transform(&t, &inv);
      pixman_image_set_transform(src, &t);
      pixman_image_set_filter(src, PIXMAN_FILTER_BILINEAR, nullptr, 0);
      // Used as a solid mask, of which just the alpha counts; it scales the whole sprite by its
      // opacity.
      const pixman_color_t alpha{0, 0, 0, static_cast<uint16_t>(s.opacity * 257)};
      double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
      for (int k = 0; k < 4; ++k) {
        // The low bit of k picks the left or right edge and the high bit the top or bottom, which
        // visits the four corners. The box around them is rounded outwards below, so that no
        // partly covered pixel is lost.
        const double u = (k & 1) * frameDesc.side, v = (k >> 1) * frameDesc.side;
        const double x = p.a * u + p.c * v + p.tx, y = p.b * u + p.d * v + p.ty;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
        maxY = std::max(maxY, y);
      }
      mOps.push_back(
          {src,
           pixman_image_create_solid_fill(&alpha),
           false,
           PIXMAN_OP_OVER,
           {int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX)), int(std::ceil(maxY))}});
    }
    const pixman_color_t white{0xffff, 0xffff, 0xffff, 0xffff};
    for (const LabelSpec& l : frameDesc.labels) {
      const engine::TextBitmap b = rasterize(l);
      // Pixman wants rows that are a multiple of 4 bytes: a width of 30 gives a stride of 32. The
      // coverage has no such padding and is therefore copied row by row.
      const int stride = (b.width + 3) / 4 * 4;
      mMasks.emplace_back(size_t(stride / 4) * b.height, 0);
      auto* bytes = reinterpret_cast<uint8_t*>(mMasks.back().data());
      for (int y = 0; y < b.height; ++y)
        std::copy_n(&b.coverage[size_t(y) * b.width], b.width, bytes + y * stride);
      pixman_image_t* mask =
          pixman_image_create_bits(PIXMAN_a8, b.width, b.height, mMasks.back().data(), stride);
      const int x = int(l.x), y = int(kHeight - l.y) - b.height;
      mOps.push_back({pixman_image_create_solid_fill(&white),
                      mask,
                      true,
                      PIXMAN_OP_OVER,
                      {x, y, x + b.width, y + b.height}});
    }
    // Composite each once here, so the threads only read the images' state.
    for (const Op& op : mOps)
      pixman_image_composite32(op.op, op.src, op.mask, mScratch, 0, 0, 0, 0, 0, 0, 1, 1);
  }
  // Drops the reference on each pixman image; the pixel memory belongs to the vectors and is freed
  // after this body.
  ~PixmanFrame() {
    for (Op& op : mOps) {
      pixman_image_unref(op.src);
      if (op.mask) pixman_image_unref(op.mask);
    }
    pixman_image_unref(mScratch);
  }
  void draw() {
    const int threads = mPool.getThreadCount();
    const int bands = threads == 1 ? 1 : threads * kBandsPerThread;
    // Rounded up so that the bands reach the last row: 12 bands get 95 rows each, and the last one
    // is cut to 91.
    const int rows = (kHeight + bands - 1) / bands;
    mPool.run(bands, [&](int band) {
      const int y0 = band * rows, y1 = std::min(kHeight, y0 + rows);
      // A view of this band's own rows in mPixels. Bands share no rows, so the threads write
      // without locks.
      pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, y1 - y0,
                                                     mPixels.data() + size_t(y0) * kWidth, kWidth * 4);
      for (const Op& op : mOps) {
        // Cuts the box to the band and the frame; whatever lies outside is skipped on the next
        // lines.
        const int top = std::max(op.box.y0, y0), bottom = std::min(op.box.y1, y1);
        const int left = std::max(0, op.box.x0), right = std::min(kWidth, op.box.x1);
        if (top >= bottom || left >= right) continue;
        // Sprites carry their transform from pixel space; labels are coverage masks placed at their box.
        const int mx = op.label ? left - op.box.x0 : 0, my = op.label ? top - op.box.y0 : 0;
        // Source coordinates are frame pixels, while the destination counts rows from the top of
        // the band, hence top - y0. A label mask counts from its own box: a label starting at row
        // 100, in a band starting at row 142, is read from mask row 42.
        pixman_image_composite32(op.op, op.src, op.mask, dst, left, top, mx, my, left, top - y0, right - left,
                                 bottom - top);
      }
      pixman_image_unref(dst);
    });
    benchmark::DoNotOptimize(mPixels.data());
  }

 private:
  struct Box {
    int x0, y0, x1, y1;
  };
  struct Op {
    pixman_image_t* src;
    pixman_image_t* mask;
    bool label;
    pixman_op_t op;
    Box box;
  };
  // Copies the picture with its colours premultiplied, as pixman expects, rounding to nearest: 250
  // at alpha 128 becomes 125. The returned image points into mImages and does not own the memory.
  pixman_image_t* image(const engine::PixelImage& picture, pixman_format_code_t format) {
    mImages.emplace_back(size_t(picture.width) * picture.height);
    auto* out = reinterpret_cast<uint8_t*>(mImages.back().data());
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
      const uint32_t a = picture.rgba[i + 3];
      for (int k = 0; k < 3; ++k) out[i + k] = static_cast<uint8_t>((picture.rgba[i + k] * a + 127) / 255);
      out[i + 3] = static_cast<uint8_t>(a);
    }
    return pixman_image_create_bits(format, picture.width, picture.height, mImages.back().data(),
                                    picture.width * 4);
  }

  engine::RenderPool mPool;
  std::vector<uint32_t> mPixels;
  uint32_t mScratchPixel = 0;
  pixman_image_t* mScratch = nullptr;
  std::vector<Op> mOps;
  // Pixel memory behind the images, and below behind the masks. When the outer vector grows, the
  // inner ones are moved and keep their buffers, so the pointers held by pixman stay valid.
  std::vector<std::vector<uint32_t>> mImages;
  std::vector<std::vector<uint32_t>> mMasks;
};

// Sorts its own copy and leaves the caller's order alone. An even count gives the upper of the two
// middle values, and an empty list gives 0.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Mean seconds per frame over one batch; reading the clock once per batch keeps its cost small
// beside the drawing.
double batchSeconds(const std::function<void()>& draw) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFramesPerBatch; ++i) draw();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kFramesPerBatch;
}

// Ours, SDL, pixman alone, in turn, kRounds times; medians of the times and of the per-round ratios.
void compare(benchmark::State& state, const FrameSpec& frameDesc) {
  const int threads = engine::RenderPool::defaultThreadCount();
  // Made first, so the engine's backends are installed while the other two rasterize their labels.
  OurFrame ours(frameDesc);
  SdlFrame sdl(frameDesc);
  PixmanFrame floor(frameDesc, threads);
  if (!sdl.ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  std::vector<double> oursT, sdlT, floorT, toSdl, toFloor;
  for (auto _ : state) {
    ours.draw(), sdl.draw(), floor.draw();  // warm up
    for (int round = 0; round < kRounds; ++round) {
      oursT.push_back(batchSeconds([&] { ours.draw(); }));
      sdlT.push_back(batchSeconds([&] { sdl.draw(); }));
      floorT.push_back(batchSeconds([&] { floor.draw(); }));
      // Compares batches that ran next to each other, so a slow spell of the machine tends to hit
      // both sides. The median of these ratios can differ from the ratio of the medians.
      toSdl.push_back(oursT.back() / sdlT.back());
      toFloor.push_back(oursT.back() / floorT.back());
    }
  }
  state.counters["threads"] = threads;
  state.counters["ours_ms"] = median(oursT) * 1000;
  state.counters["sdl_ms"] = median(sdlT) * 1000;
  state.counters["pixman_ms"] = median(floorT) * 1000;
  state.counters["ours_to_sdl"] = median(toSdl);
  state.counters["ours_to_pixman"] = median(toFloor);
}

void BM_Frame300SpritesAnd20Labels(benchmark::State& state) {
  compare(state, spritesFrame());
}
void BM_FrameHeavy(benchmark::State& state) {
  compare(state, heavyFrame());
}
void BM_Frame60JapaneseLabels(benchmark::State& state) {
  compare(state, textFrame());
}

}  // namespace

// One iteration is enough because compare() repeats the work itself: 3 warm-up draws and 15 x 8 x
// 3 = 360 timed ones. The library's own time covers all of them, so the results to read are the
// counters.
BENCHMARK(BM_Frame300SpritesAnd20Labels)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameHeavy)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame60JapaneseLabels)->Iterations(1)->Unit(benchmark::kMillisecond);
