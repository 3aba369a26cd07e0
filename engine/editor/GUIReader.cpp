/*
 * Turns layout text into a tree of ui widgets and hands the layout's timelines to ActionManagerEx.
 * The text is parsed into a description first, so a malformed file creates no widgets. build then
 * walks the description from the root down, makes each widget, applies its properties and records
 * it by name. Timelines are created only after the whole tree exists, because they find their
 * targets in that record.
 */
#include "engine/editor/GUIReader.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/editor/ActionManagerEx.h"
#include "engine/editor/LayoutParser.h"
#include "engine/editor/TimelineAction.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"

namespace engine {

namespace {

GUIReader* sInstance = nullptr;
const char* const kLogTag = "GUIReader";

// Left leaves the switch and shares the final return, which also serves a value outside the enum.
TextHAlignment alignmentOf(DescAlign align) {
  switch (align) {
    case DescAlign::Center:
      return TextHAlignment::CENTER;
    case DescAlign::Right:
      return TextHAlignment::RIGHT;
    case DescAlign::Left:
      break;
  }
  return TextHAlignment::LEFT;
}

// Vertical is the fallback here, in the same way.
ui::ScrollView::Direction directionOf(DescScrollDirection direction) {
  switch (direction) {
    case DescScrollDirection::None:
      return ui::ScrollView::Direction::NONE;
    case DescScrollDirection::Horizontal:
      return ui::ScrollView::Direction::HORIZONTAL;
    case DescScrollDirection::Both:
      return ui::ScrollView::Direction::BOTH;
    case DescScrollDirection::Vertical:
      break;
  }
  return ui::ScrollView::Direction::VERTICAL;
}

// The widget of the description's kind with its kind-specific properties.
ui::Widget* createOfKind(const WidgetDesc& desc) {
  switch (desc.kind) {
    case WidgetKind::Widget:
      return ui::Widget::create();
    case WidgetKind::Layout: {
      ui::Layout* layout = ui::Layout::create();
      if (!desc.image.empty()) layout->setBackGroundImage(desc.image);
      if (desc.backgroundColor) {
        const DescColor& c = *desc.backgroundColor;
        layout->setBackGroundColor(Color4B(c.r, c.g, c.b, c.a));
      }
      return layout;
    }
    case WidgetKind::Button:
      // The three picture names are passed on as they are, including empty ones.
      return ui::Button::create(desc.normal, desc.pressed, desc.disabled);
    case WidgetKind::ImageView: {
      ui::ImageView* image = ui::ImageView::create(desc.image);
      if (desc.textureRect) {
        const DescRect& r = *desc.textureRect;
        image->setTextureRect(Rect(r.x, r.y, r.width, r.height));
      }
      return image;
    }
    case WidgetKind::Text: {
      ui::Text* text = ui::Text::create(desc.text, desc.font, desc.fontSize);
      text->setTextHorizontalAlignment(alignmentOf(desc.align));
      return text;
    }
    case WidgetKind::TextBMFont: {
      ui::TextBMFont* text = ui::TextBMFont::create(desc.text, desc.fntFile);
      text->setTextHorizontalAlignment(alignmentOf(desc.align));
      return text;
    }
    case WidgetKind::ScrollView: {
      ui::ScrollView* scroll = ui::ScrollView::create();
      scroll->setDirection(directionOf(desc.direction));
      scroll->setBounceEnabled(desc.bounce);
      return scroll;
    }
  }
  // Reached only for a kind the switch does not list. build then returns null and that widget's
  // children are not built.
  return nullptr;
}

}  // namespace

GUIReader* GUIReader::getInstance() {
  if (!sInstance) sInstance = new GUIReader();
  return sInstance;
}

void GUIReader::destroyInstance() {
  delete sInstance;
  sInstance = nullptr;
}

ui::Widget* GUIReader::widgetFromJsonFile(const std::string& path) {
  std::string text = FileUtils::getInstance()->getStringFromFile(path);
  // An empty file and a missing one look the same here, so the message names both.
  if (text.empty()) {
    log(kLogTag, "%s: layout file not found or empty", path.c_str());
    return nullptr;
  }
  return widgetFromJsonString(text, path);
}

ui::Widget* GUIReader::widgetFromJsonString(const std::string& text, const std::string& path) {
  ParseReport report;
  std::unique_ptr<LayoutDesc> layout = LayoutParser::parse(text, path, report);
  for (const std::string& warning : report.warnings) log(kLogTag, "warning: %s", warning.c_str());
  if (!layout) {
    log(kLogTag, "%s", report.error.c_str());
    return nullptr;
  }
  // One record serves the whole tree, passed by reference through the recursion. It holds plain
  // pointers and takes no references on the widgets.
  std::map<std::string, Node*> widgetsByName;
  ui::Widget* root = build(layout->root, "", true, widgetsByName);
  if (!root) return nullptr;
  std::vector<TimelineAction*> timelines;
  for (const TimelineDesc& desc : layout->timelines) {
    // A timeline that cannot be created is left out and the others are still registered.
    if (TimelineAction* timeline = TimelineAction::create(desc, root, widgetsByName))
      timelines.push_back(timeline);
  }
  // Registration happens even with an empty list, so reloading a layout that no longer has
  // timelines drops its old ones.
  ActionManagerEx::getInstance()->registerTimelines(path, timelines);
  return root;
}

ui::Widget* GUIReader::build(const WidgetDesc& desc, const std::string& path, bool isRoot,
                             std::map<std::string, Node*>& widgetsByName) {
  ui::Widget* widget = createOfKind(desc);
  if (!widget) return nullptr;
  widget->setName(desc.name);
  widget->setLoadedFromLayout(true);
  // emplace keeps an existing entry, and a parent is recorded before its children. For two widgets
  // of the same name, the bare name therefore means the first in file order; the full path can
  // still tell them apart.
  if (!desc.name.empty()) widgetsByName.emplace(desc.name, widget);
  // The root starts with an empty path, so it is recorded under its bare name only.
  if (path.find('/') != std::string::npos) widgetsByName.emplace(path, widget);
  if (desc.tag) widget->setTag(*desc.tag);
  if (desc.anchor) widget->setAnchorPoint(Vec2(desc.anchor->x, desc.anchor->y));
  // With both sides 0 the widget keeps the size it got at creation. One positive side is enough to
  // apply both, so 100 by 0 is set as given.
  if (desc.size.x > 0 || desc.size.y > 0) widget->setContentSize(Size(desc.size.x, desc.size.y));
  if (desc.kind == WidgetKind::ScrollView) {
    // The cast holds because createOfKind makes a ScrollView for exactly this kind.
    auto* scroll = static_cast<ui::ScrollView*>(widget);
    // Without an inner size the content area is as large as the view.
    const DescVec2& inner = desc.innerSize ? *desc.innerSize : desc.size;
    scroll->setInnerContainerSize(Size(inner.x, inner.y));
    // The inner container is made by the scroll view and does not pass through build, so it is
    // marked here.
    scroll->getInnerContainer()->setLoadedFromLayout(true);
  }
  widget->setPosition(desc.position.x, desc.position.y);
  widget->setScale(desc.scale.x, desc.scale.y);
  widget->setRotation(desc.rotation);
  widget->setVisible(desc.visible);
  widget->setOpacity(desc.opacity);
  widget->setColor(Color3B(desc.color.r, desc.color.g, desc.color.b));
  // Children receive their z again in addChild; the root has no such call and gets it only here.
  widget->setLocalZOrder(desc.z);
  // Buttons take touches unless the layout says otherwise, and other kinds only when it asks for
  // them.
  widget->setTouchEnabled(desc.touchEnabled.value_or(desc.kind == WidgetKind::Button));
  widget->setEnabled(desc.enabled);
  widget->setBright(desc.bright);
  for (const WidgetDesc& childDesc : desc.children) {
    ui::Widget* child =
        build(childDesc, LayoutParser::childPath(path, isRoot, childDesc.name), false, widgetsByName);
    // A child that could not be made is skipped with its subtree, and its siblings are still
    // added.
    if (child) widget->addChild(child, childDesc.z);
  }
  return widget;
}

}  // namespace engine
