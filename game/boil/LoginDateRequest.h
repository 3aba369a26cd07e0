#pragma once

#include <functional>

// The boiling scene's requests for the server date: at scene start it decides whether the login bonus
// button shows and fetches the week's daily messages, and the button asks again before the roulette opens.
// The owner keeps it for the scene's life; leaving (or destroying it) forgets the pending answers.
class LoginDateRequest {
 public:
  LoginDateRequest() = default;
  LoginDateRequest(const LoginDateRequest&) = delete;
  LoginDateRequest& operator=(const LoginDateRequest&) = delete;
  ~LoginDateRequest();

  // Scene start: applies the start rules, then asks the server for its date when `network` is up (else
  // goes on as without a date). `showButton` runs when the bonus button must be shown.
  void start(bool network, bool tutorial, const std::function<void()>& showButton);
  // The button: asks for the date again and then calls `open` with whether one arrived (the roulette is
  // online); offline `open(false)` at once. Ignored while the button's own request is pending.
  void requestForButton(bool network, const std::function<void(bool)>& open);
  bool isButtonPending() const { return mButtonPending; }
  // Forgets both pending answers.
  void cancel();

 private:
  void requestMessages();

  bool mButtonPending = false;
};
