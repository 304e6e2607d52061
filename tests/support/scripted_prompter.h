#pragma once
// A Prompter that answers from a script, in order, and records every message shown.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/prompter.h"

class ScriptedPrompter : public Prompter::Interface {
 public:
  struct Shown {
    std::string text;
    Prompter::Buttons buttons;
    Prompter::Icon icon;
    std::string title;
  };

  ScriptedPrompter() { Prompter::Install(this); }
  ~ScriptedPrompter() override {
    if (Prompter::Installed() == this) Prompter::Install(nullptr);
  }

  // Queues the answers to the next questions; when the script runs out, the first button of
  // each question is taken.
  void Answer(std::initializer_list<Prompter::Answer> answers) {
    for (auto a : answers) script_.push_back(a);
  }

  Prompter::Answer Show(const std::string& text, Prompter::Buttons buttons, Prompter::Icon icon,
                        const std::string& title) override {
    shown_.push_back({text, buttons, icon, title});
    if (onShow) onShow(shown_.back());
    if (!script_.empty()) {
      auto a = script_.front();
      script_.pop_front();
      return a;
    }
    switch (buttons) {
      case Prompter::Buttons::Ok:
      case Prompter::Buttons::OkCancel: return Prompter::Answer::Ok;
      case Prompter::Buttons::AbortRetryIgnore: return Prompter::Answer::Abort;
      case Prompter::Buttons::YesNoCancel:
      case Prompter::Buttons::YesNo: return Prompter::Answer::Yes;
      case Prompter::Buttons::RetryCancel: return Prompter::Answer::Retry;
    }
    return Prompter::Answer::Ok;
  }

  const std::vector<Shown>& shown() const { return shown_; }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& s : shown_) t.push_back(s.text);
    return t;
  }
  void Clear() { shown_.clear(); }
  std::size_t Pending() const { return script_.size(); }

  // Called for every message as it is shown (tests use it to act while a question is open).
  std::function<void(const Shown&)> onShow;

 private:
  std::deque<Prompter::Answer> script_;
  std::vector<Shown> shown_;
};
