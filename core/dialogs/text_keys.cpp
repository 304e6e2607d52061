#include "core/dialogs/text_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include "core/dialogs/control_keys.h"
#include "platform/ansi_codec.h"

namespace TextKeys {

namespace {

constexpr const char* kFilterName = "TextKeysFilter";

char32_t Upper(char32_t c, bool upperCase) { return upperCase && c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

bool FitsCodePage(char32_t c) {
  return AnsiCodec::FitsOneByteEach(QString::fromUcs4(&c, 1).toStdString());
}

// A character the rules do not take: a control character inside a text, a character above 126
// (unless the box takes those of the code page and it fits), a printable one the rule refuses.
bool IsForeign(char32_t c, const Options& o) {
  if (c < 32 || c == 127) return true;
  if (c > 127) return !o.codePageChars || !FitsCodePage(c);
  return o.accepts && !o.accepts(Upper(c, o.upperCase));
}

// What a text is, measured against the rules.
struct Measure {
  int foreign = 0;
  int length = 0;
  bool wholeOk = true;
};

Measure MeasureText(const QString& text, const Options& o) {
  Measure m;
  for (char32_t c : text.toUcs4()) {
    m.foreign += IsForeign(c, o) ? 1 : 0;
    ++m.length;
  }
  m.wholeOk = !o.wholeText || o.wholeText(text.toStdString());
  return m;
}

// Refuses a change that brings in a character the rules do not take, grows a text beyond the
// length or leaves one the whole-text rule refuses. It compares with the text the box last held,
// so a text the program set keeps what it had and can still be edited.
class RuleValidator : public QValidator {
 public:
  RuleValidator(QLineEdit* box, const Options& o) : QValidator(box), options_(o) {
    options_.onEnter = nullptr;
    held_ = MeasureText(box->text(), options_);
    connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { held_ = MeasureText(t, options_); });
  }
  State validate(QString& input, int&) const override {
    if (options_.upperCase) input = UpperLetters(input);
    const Measure now = MeasureText(input, options_);
    if (now.foreign > held_.foreign) return Invalid;
    const bool grows = now.length > held_.length;
    if (options_.maxLength > 0 && now.length > options_.maxLength && grows) return Invalid;
    if (!now.wholeOk && (held_.wholeOk || grows)) return Invalid;
    return Acceptable;
  }
  // Before the program sets a text, so that the text counts as held when it is validated.
  void Hold(const QString& text) { held_ = MeasureText(text, options_); }

 private:
  static QString UpperLetters(QString text) {
    for (QChar& c : text)
      if (c >= 'a' && c <= 'z') c = c.toUpper();
    return text;
  }

  Options options_;
  Measure held_;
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
    if (IsClipboardKey(key)) return !options_.clipboardKeys;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (options_.onEnter || options_.enterMovesOn)) {
      if (options_.onEnter) options_.onEnter();
      else ControlKeys::MoveFocusOn(box_);
      return true;
    }
    const std::u32string text = key->text().toStdU32String();
    if (text.size() != 1) return false;
    const char32_t c = text.front();
    if (c < 32 || c == 127) return false;  // Backspace, Delete and the other control keys
    if (IsForeign(c, options_)) return true;
    const char32_t upper = Upper(c, options_.upperCase);
    if (upper == c && !(options_.moveOnAfterChar && c <= 126)) return false;
    // The character goes in here (as its upper case), through the validator like any change.
    // Taken, the box holds what the insert would give: the same text where the character
    // replaced itself.
    const QString typed = QString::fromUcs4(&upper, 1);
    QString expected = box_->text();
    if (box_->hasSelectedText())
      expected.replace(box_->selectionStart(), box_->selectedText().size(), typed);
    else
      expected.insert(box_->cursorPosition(), typed);
    box_->insert(typed);
    if (options_.moveOnAfterChar && c <= 126 && box_->text() == expected) ControlKeys::MoveFocusOn(box_);
    return true;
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
  box->setValidator(new RuleValidator(box, options));
  if (old && old->parent() == box) delete old;
  box->installEventFilter(new Filter(box, std::move(options)));
}

void SetText(QLineEdit* box, const QString& text) {
  if (!box) return;
  if (auto* rule = dynamic_cast<RuleValidator*>(const_cast<QValidator*>(box->validator()))) rule->Hold(text);
  box->setText(text);
}

}  // namespace TextKeys
