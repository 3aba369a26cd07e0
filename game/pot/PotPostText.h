#pragma once

#include <string>

// The texts the collection screens post to Twitter with their screenshots.
class PotPostText {
 public:
  // The plain screenshot post.
  static std::string screenshot();
  // A character card's post: the character's name in brackets after the first sentence.
  static std::string card(const std::string& characterName);

 private:
  static std::string compose(const std::string& afterFirstSentence);
};
