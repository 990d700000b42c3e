// A modal question drawn above everything: a title, a message and one to three
// buttons on a panel, over a backdrop that takes every touch while it is open. The
// answer is the pressed button's number, counted from 1, and comes once: the alert
// closes, then its callback runs. Enter presses the default button, escape and the
// back key the cancel button. cancel() and removal close it without an answer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Group.h"

namespace platform {

class Engine;
class TextButton;

struct AlertOptions {
  std::string title;
  std::string message;
  // One to three labels; none gives a single "OK", and labels past the third are
  // left out.
  std::vector<std::string> buttons;
  std::function<void(int button)> onAnswer;
  int defaultButton = 1;  // for enter
  int cancelButton = 0;   // for escape and back; 0 means the last button
};

class Alert final : public Group {
 public:
  // Made by Widgets::showAlert.
  Alert(Engine& engine, AlertOptions options);

  [[nodiscard]] bool isOpen() const { return open_; }
  [[nodiscard]] std::size_t buttonCount() const { return buttons_.size(); }
  // Where a button lies on the stage, counted from 1; empty for no such button.
  [[nodiscard]] Box buttonBounds(int button) const;

  // Answers as if that button were pressed; a number out of range does nothing.
  void press(int button);
  // Closes it without an answer.
  void cancel();
  // Enter and escape, as the keyboard sends them to the alert on top.
  void pressKey(const std::string& keyName);

  static constexpr double panelWidth = 280;

 private:
  void build(Engine& engine);
  void onRemoved() override;

  AlertOptions options_;
  std::vector<std::shared_ptr<TextButton>> buttons_;
  std::vector<Subscription> blocking_;
  bool open_ = true;
};

}  // namespace platform
