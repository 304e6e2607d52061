#include "core/dialogs/text_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace TextKeys {

namespace {

constexpr const char* kFilterName = "TextKeysFilter";

// A character the rule does not take: anything above 126, a control character inside a text, a
// printable character the rule refuses.
bool IsForeign(char32_t c, CharRule accepts) { return c < 32 || c > 126 || (accepts && !accepts(c)); }

int CountForeign(const QString& text, CharRule accepts) {
  int n = 0;
  for (char32_t c : text.toUcs4()) n += IsForeign(c, accepts) ? 1 : 0;
  return n;
}

// Refuses a change that brings in a character the rule does not take. It compares with the text
// the box last held, so a text the program set keeps what it had and can still be edited.
class RuleValidator : public QValidator {
 public:
  RuleValidator(QLineEdit* box, CharRule accepts) : QValidator(box), accepts_(accepts) {
    held_ = CountForeign(box->text(), accepts_);
    connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { held_ = CountForeign(t, accepts_); });
  }
  State validate(QString& input, int&) const override {
    return CountForeign(input, accepts_) > held_ ? Invalid : Acceptable;
  }
  // Before the program sets a text, so that the text counts as held when it is validated.
  void Hold(const QString& text) { held_ = CountForeign(text, accepts_); }

 private:
  CharRule accepts_;
  int held_ = 0;
};

bool IsClipboardKey(const QKeyEvent* key) {
  if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut))
    return true;
  if (!(key->modifiers() & Qt::ControlModifier)) return false;
  return key->key() == Qt::Key_C || key->key() == Qt::Key_V || key->key() == Qt::Key_X;
}

class Filter : public QObject {
 public:
  Filter(QLineEdit* box, Options options) : QObject(box), box_(box), options_(std::move(options)) {
    setObjectName(kFilterName);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && options_.selectOnFocus) {
      // Deferred: a click that gave the focus would otherwise place the cursor over the selection.
      QPointer<QLineEdit> box = box_;
      if (!box_->text().isEmpty())
        QTimer::singleShot(0, box_, [box] {
          if (box && box->hasFocus()) box->selectAll();
        });
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (IsClipboardKey(key)) return true;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && options_.onEnter) {
      options_.onEnter();
      return true;
    }
    const std::u32string text = key->text().toStdU32String();
    if (text.size() != 1) return false;
    const char32_t c = text.front();
    if (c < 32 || c == 127) return false;  // Backspace, Delete and the other control keys
    return c > 127 || (options_.accepts && !options_.accepts(c));
  }

 private:
  QLineEdit* box_;
  Options options_;
};

}  // namespace

void Install(QLineEdit* box, Options options) {
  if (!box) return;
  if (QObject* old = box->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly)) delete old;
  const QValidator* old = box->validator();
  box->setValidator(new RuleValidator(box, options.accepts));
  if (old && old->parent() == box) delete old;
  box->installEventFilter(new Filter(box, std::move(options)));
}

void SetText(QLineEdit* box, const QString& text) {
  if (!box) return;
  if (auto* rule = dynamic_cast<RuleValidator*>(const_cast<QValidator*>(box->validator()))) rule->Hold(text);
  box->setText(text);
}

}  // namespace TextKeys
