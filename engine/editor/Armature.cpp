/*
 * Turns a registered armature description into a node that draws one picture per bone. Creation
 * fills mPoses, mTextures and the blend snapshot with one entry per bone in description order, so
 * a single bone index works for all of them; mDrawOrder holds such indexes in painting order. On
 * each update the node passes the time to its ArmatureAnimation, which overwrites mPoses, and draw
 * then reads those poses. The description is held by shared pointer for the node's whole life, and
 * the animation points into it.
 */
#include "engine/editor/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/editor/ArmatureAnimation.h"
#include "engine/editor/ArmatureDataManager.h"
#include "engine/renderer/Renderer.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace engine {

Armature* Armature::create(const std::string& name) {
  std::shared_ptr<const ArmatureDesc> desc = ArmatureDataManager::getInstance()->getArmatureData(name);
  if (!desc) {
    log("Armature", "no armature named \"%s\" is registered", name.c_str());
    return nullptr;
  }
  return createWith(new Armature(),
                    [&](Armature* armature) { return armature->initWithDescription(std::move(desc)); });
}

bool Armature::initWithDescription(std::shared_ptr<const ArmatureDesc> desc) {
  if (!Node::init()) return false;
  mDesc = std::move(desc);
  setName(mDesc->name);
  setContentSize(Size(mDesc->size.x, mDesc->size.y));
  setAnchorPoint(Vec2(mDesc->anchor.x, mDesc->anchor.y));
  TextureCache* cache = Director::getInstance()->getTextureCache();
  for (size_t i = 0; i < mDesc->bones.size(); ++i) {
    const BoneDesc& bone = mDesc->bones[i];
    BonePose pose;
    pose.position = bone.position;
    mPoses.push_back(pose);
    Texture2D* texture = bone.image.empty() ? nullptr : cache->addImage(bone.image);
    // The node holds its own reference for each picture and gives it back in the destructor. A
    // bone without a picture still gets a null entry, since skipping it would shift the later
    // indexes.
    if (texture) texture->retain();
    mTextures.push_back(texture);
    mDrawOrder.push_back(i);
  }
  // The stable sort keeps file order among equal z: bones with z 1, 0, 1 are drawn in the order 1,
  // 0, 2.
  std::stable_sort(mDrawOrder.begin(), mDrawOrder.end(),
                   [this](size_t a, size_t b) { return mDesc->bones[a].z < mDesc->bones[b].z; });
  // The snapshot needs one entry per bone because applyPose indexes it with the bone's index.
  mBlendFrom = mPoses;
  mAnimation = new ArmatureAnimation(this);
  scheduleUpdate();
  return true;
}

Armature::~Armature() {
  if (mAnimation) mAnimation->release();
  for (Texture2D* texture : mTextures) {
    if (texture) texture->release();
  }
}

int Armature::getBoneIndex(const std::string& name) const {
  for (size_t i = 0; i < mDesc->bones.size(); ++i) {
    if (mDesc->bones[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void Armature::update(float dt) {
  // A movement event may remove this armature and drop its last reference.
  retain();
  mAnimation->update(dt);
  release();
}

void Armature::draw(Renderer* renderer, const AffineTransform& transform) {
  for (size_t index : mDrawOrder) {
    const BonePose& pose = mPoses[index];
    Texture2D* texture = mTextures[index];
    if (!texture || !pose.visible) continue;
    Size size = texture->getContentSize();
    float radians = pose.rotation * static_cast<float>(M_PI) / 180.0f;
    AffineTransform bone;
    bone.a = std::cos(radians) * pose.scale.x;
    bone.b = -std::sin(radians) * pose.scale.x;
    bone.c = std::sin(radians) * pose.scale.y;
    bone.d = std::cos(radians) * pose.scale.y;
    bone.tx = pose.position.x;
    bone.ty = pose.position.y;
    // The picture is shifted by half its size so that its middle lies on the bone's position; a 40
    // by 20 picture moves by -20, -10.
    AffineTransform centre;
    centre.tx = -size.width / 2;
    centre.ty = -size.height / 2;
    Color3B shown = getDisplayedColor();
    // Each channel is a product over 255, so 255 changes nothing and 128 on 128 gives 64.
    Color3B color(shown.r * pose.color.r / 255, shown.g * pose.color.g / 255, shown.b * pose.color.b / 255);
    uint8_t opacity = static_cast<uint8_t>(getDisplayedOpacity() * std::lround(pose.opacity) / 255);
    renderer->drawQuad(texture, Rect(Vec2::ZERO, size), size, transform.concat(bone.concat(centre)),
                       renderer->tint(color, opacity));
  }
}

}  // namespace engine
