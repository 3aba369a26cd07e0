/*
 * Turns an integer into visible digit images by switching widgets in a table of places by ten
 * digit values. The constructor fills the table from name patterns, and the show methods walk all
 * of it on each call, so no earlier number has to be cleared first. The widgets are raw pointers
 * that are neither retained nor released here, so the node tree has to outlive the table.
 */
#include "game/minigames/miniGameTamagoDigits.h"

#include <algorithm>

#include "engine/node/Node.h"
#include "game/util/Util.h"

miniGameTamagoDigits::miniGameTamagoDigits(engine::Node* parent,
                                           std::initializer_list<const char*> patterns) {
  swutil::Util* util = swutil::Util::getInstance();
  for (const char* pattern : patterns) {
    std::array<engine::Node*, 10> place{};
    for (int d = 0; d < 10; ++d) {
      // Without a parent the place still gets ten nulls, so places() follows the number of
      // patterns, not of widgets found.
      place[static_cast<size_t>(d)] =
          parent ? parent->getChildByName(util->sprintfString(pattern, d)) : nullptr;
    }
    mPlaces.push_back(place);
  }
}

int miniGameTamagoDigits::width(int n) {
  int places = 1;
  for (int rest = n / 10; rest > 0; rest /= 10) ++places;
  return places;
}

void miniGameTamagoDigits::show(int n, bool zerosInFront) const {
  if (n < 0) n = 0;
  const int shown = zerosInFront ? places() : width(n);
  int rest = n;
  for (int p = 0; p < places(); ++p, rest /= 10) {
    const int digit = rest % 10;
    for (int d = 0; d < 10; ++d) {
      if (engine::Node* widget = at(p, d)) widget->setVisible(p < shown && d == digit);
    }
  }
}

void miniGameTamagoDigits::showFromLeft(int n) const {
  if (n < 0) n = 0;
  const int used = std::min(width(n), places());
  int rest = n;
  std::vector<int> digits(static_cast<size_t>(used));
  // Division yields the lowest digit first, so the array is filled from its end: 407 over three
  // groups gives 4, 0, 7, and over two groups 0, 7.
  for (int k = used - 1; k >= 0; --k, rest /= 10) digits[static_cast<size_t>(k)] = rest % 10;
  for (int p = 0; p < places(); ++p) {
    for (int d = 0; d < 10; ++d) {
      if (engine::Node* widget = at(p, d))
        widget->setVisible(p < used && digits[static_cast<size_t>(p)] == d);
    }
  }
}

void miniGameTamagoDigits::hide() const {
  for (engine::Node* widget : widgets()) widget->setVisible(false);
}

std::vector<engine::Node*> miniGameTamagoDigits::widgets() const {
  std::vector<engine::Node*> all;
  for (const auto& place : mPlaces) {
    for (engine::Node* widget : place) {
      if (widget) all.push_back(widget);
    }
  }
  return all;
}

engine::Node* miniGameTamagoDigits::at(int place, int d) const {
  if (place < 0 || place >= places() || d < 0 || d > 9) return nullptr;
  return mPlaces[static_cast<size_t>(place)][static_cast<size_t>(d)];
}
