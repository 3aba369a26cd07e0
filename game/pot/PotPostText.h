#pragma once

#include <string>

// The texts the collection screens post to Twitter with their screenshots.
class PotPostText {
 public:
  // The address of the game's page on the social network that ends every post.
  static constexpr const char* kPageAddress = "https://sns.example.com/mubbo_egg";

  // The plain screenshot post.
  static std::string screenshot();
  // A character card's post: the character's name in brackets after the first sentence.
  static std::string card(const std::string& characterName);

 private:
  static std::string compose(const std::string& afterFirstSentence);
};
