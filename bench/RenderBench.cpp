// One full 640 x 1136 frame of 300 sprites and 20 labels, drawn by our software renderer and by SDL2's
// software renderer (SDL_RenderGeometry) with the same pictures; the last benchmark reports the ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/backends/Backends.h"
#include "engine/backends/image/PixelImage.h"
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

constexpr int kWidth = 640, kHeight = 1136, kSprites = 300, kLabels = 20, kSide = 64;
double sOursSeconds = 0, sSdlSeconds = 0;

double secondsPerIteration(std::chrono::steady_clock::time_point start, benchmark::IterationCount n) {
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return n > 0 ? spent.count() / double(n) : 0;
}

// A soft-edged egg picture with transparency.
engine::PixelImage eggPicture() {
  engine::PixelImage image;
  image.width = image.height = kSide;
  image.rgba.assign(kSide * kSide * 4, 0);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float dx = (x - 31.5f) / 26.0f, dy = (y - 31.5f) / 31.0f;
      const float d = dx * dx + dy * dy;
      if (d > 1) continue;
      uint8_t* p = &image.rgba[(y * kSide + x) * 4];
      p[0] = 250, p[1] = static_cast<uint8_t>(200 + 50 * (1 - d)), p[2] = 180, p[3] = d > 0.9f ? 128 : 255;
    }
  return image;
}

// Where sprite i goes: position, rotation (degrees), scale, opacity.
struct Placement {
  float x, y, rotation, scale;
  uint8_t opacity;
};
Placement place(int i) {
  return Placement{float((i * 97) % kWidth), float((i * 193) % kHeight), float((i * 37) % 360),
                   0.6f + 0.8f * float((i * 13) % 10) / 10.0f, static_cast<uint8_t>(155 + (i * 11) % 100)};
}
std::string labelText(int i) {
  return i % 2 ? "Score " + std::to_string(1000 + i * 37) : "むっぼたまご";
}
const char* labelFont(int i) {
  return i % 2 ? "Arial" : "HiraKakuProN-W6";
}

void BM_FrameOurRenderer(benchmark::State& state) {
  engine::Director* director = engine::Director::getInstance();
  director->purge();
  engine::GLView* view = engine::GLView::create("bench");
  view->setFrameSize(kWidth, kHeight);
  view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
  director->setOpenGLView(view);
  engine::SoftwareRenderer* renderer = engine::Backends::install();

  engine::PixelImage egg = eggPicture();
  auto* image = new engine::Image;
  image->initWithRawData(egg.rgba.data(), egg.width, egg.height);
  auto* texture = new engine::Texture2D;
  texture->initWithImage(image);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(engine::LayerColor::create(engine::Color4B(40, 60, 90, 255)));
  for (int i = 0; i < kSprites; ++i) {
    const Placement p = place(i);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setPosition(p.x, p.y);
    sprite->setRotation(p.rotation);
    sprite->setScale(p.scale);
    sprite->setOpacity(p.opacity);
    scene->addChild(sprite);
  }
  for (int i = 0; i < kLabels; ++i) {
    engine::Label* label = engine::Label::createWithSystemFont(labelText(i), labelFont(i), 28);
    label->setPosition(float(80 + (i % 4) * 160), float(60 + i * 52));
    scene->addChild(label);
  }
  director->runWithScene(scene);
  director->mainLoop(1.0f / 60);  // the scene starts; text bitmaps are made once

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    renderer->beginFrame(view);
    scene->visit(renderer, engine::AffineTransform::IDENTITY);
    renderer->endFrame();
    benchmark::DoNotOptimize(renderer->getFrame().pixels().data());
  }
  sOursSeconds = secondsPerIteration(start, state.iterations());
  texture->release();
  image->release();
  director->purge();
  engine::Backends::uninstall();
}

SDL_Texture* textureFrom(SDL_Renderer* sdl, const std::vector<uint8_t>& rgba, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// The four corners of a w x h picture centred at (x, y), rotated clockwise by `degrees` and scaled.
void addQuad(std::vector<SDL_Vertex>* v, std::vector<int>* idx, float x, float y, float w, float h,
             float degrees, float scale, SDL_Color color) {
  const float r = -degrees * float(M_PI) / 180.0f, c = std::cos(r), s = std::sin(r);
  const float hx = w * scale / 2, hy = h * scale / 2;
  const float corners[4][4] = {{-hx, -hy, 0, 0}, {hx, -hy, 1, 0}, {hx, hy, 1, 1}, {-hx, hy, 0, 1}};
  const int base = static_cast<int>(v->size());
  for (const auto& k : corners) {
    SDL_Vertex vertex;
    vertex.position = SDL_FPoint{x + k[0] * c - k[1] * s, y + k[0] * s + k[1] * c};
    vertex.color = color;
    vertex.tex_coord = SDL_FPoint{k[2], k[3]};
    v->push_back(vertex);
  }
  for (int k : {0, 1, 2, 0, 2, 3}) idx->push_back(base + k);
}

void BM_FrameSdlSoftwareRenderer(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  if (!sdl) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  engine::PixelImage egg = eggPicture();
  SDL_Texture* eggTexture = textureFrom(sdl, egg.rgba, egg.width, egg.height);
  struct Text {
    SDL_Texture* texture;
    int w, h;
  };
  std::vector<Text> texts;
  for (int i = 0; i < kLabels; ++i) {
    engine::TextBitmap b = engine::FreeTypeText::getInstance()->rasterize(labelText(i), labelFont(i), 28,
                                                                          engine::TextAlign::Left);
    std::vector<uint8_t> rgba(b.coverage.size() * 4);
    for (size_t k = 0; k < b.coverage.size(); ++k)
      rgba[k * 4] = rgba[k * 4 + 1] = rgba[k * 4 + 2] = 255, rgba[k * 4 + 3] = b.coverage[k];
    texts.push_back({textureFrom(sdl, rgba, b.width, b.height), b.width, b.height});
  }
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 40, 60, 90, 255);
    SDL_RenderClear(sdl);
    for (int i = 0; i < kSprites; ++i) {
      const Placement p = place(i);
      vertices.clear();
      indices.clear();
      addQuad(&vertices, &indices, p.x, float(kHeight) - p.y, kSide, kSide, p.rotation, p.scale,
              SDL_Color{255, 255, 255, p.opacity});
      SDL_RenderGeometry(sdl, eggTexture, vertices.data(), int(vertices.size()), indices.data(),
                         int(indices.size()));
    }
    for (int i = 0; i < kLabels; ++i) {
      vertices.clear();
      indices.clear();
      addQuad(&vertices, &indices, float(80 + (i % 4) * 160), float(kHeight) - float(60 + i * 52),
              float(texts[i].w), float(texts[i].h), 0, 1, SDL_Color{255, 255, 255, 255});
      SDL_RenderGeometry(sdl, texts[i].texture, vertices.data(), int(vertices.size()), indices.data(),
                         int(indices.size()));
    }
    SDL_RenderFlush(sdl);
    benchmark::DoNotOptimize(target->pixels);
  }
  sSdlSeconds = secondsPerIteration(start, state.iterations());
  for (Text& t : texts) SDL_DestroyTexture(t.texture);
  SDL_DestroyTexture(eggTexture);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
}

// Our frame time over SDL's, from the two runs above (below 1: ours is faster).
void BM_RatioOursToSdl(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sOursSeconds);
  if (sOursSeconds <= 0 || sSdlSeconds <= 0) {
    state.SkipWithError("run both frame benchmarks first");
    return;
  }
  state.counters["ours_ms"] = sOursSeconds * 1000;
  state.counters["sdl_ms"] = sSdlSeconds * 1000;
  state.counters["ratio"] = sOursSeconds / sSdlSeconds;
}

}  // namespace

BENCHMARK(BM_FrameOurRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSdlSoftwareRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatioOursToSdl)->Iterations(1);
