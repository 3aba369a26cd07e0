#pragma once

#include <array>
#include <initializer_list>
#include <vector>

namespace engine {
class Node;
}

// A number shown by digit images: per place, ten widgets named by a pattern with "%d" for the digit value,
// of which the one of the place's digit is shown and the other nine hidden.
class miniGameTamagoDigits {
 public:
  miniGameTamagoDigits() = default;
  // Finds the groups' widgets among parent's children, lowest place first; missing ones are skipped.
  miniGameTamagoDigits(engine::Node* parent, std::initializer_list<const char*> patterns);

  // Shows n. With zerosInFront every place shows its digit; without, the ones place is always shown and a
  // higher place only up to n's highest non-zero digit. Digits beyond the highest place are dropped.
  void show(int n, bool zerosInFront) const;
  // Shows n's digits from the first group on, highest digit first, treating the groups as places read left to
  // right; groups past n's last digit are hidden. A number with more digits than groups shows its last ones.
  void showFromLeft(int n) const;
  void hide() const;
  // Every widget, lowest place first.
  std::vector<engine::Node*> widgets() const;
  // The widget of digit value d in place p; null when missing.
  engine::Node* at(int place, int d) const;
  int places() const { return static_cast<int>(mPlaces.size()); }
  // The number of places n needs (at least 1).
  static int width(int n);

 private:
  std::vector<std::array<engine::Node*, 10>> mPlaces;
};
