#pragma once
// Relabelling of windows in the current language. A window, control, menu item, tab or toolbar
// button keeps its text ids as Qt properties: "tag" (caption id) and "tooltipId" (tooltip id),
// so a second relabelling in the other language finds them again.
#include <QString>

class QObject;
class QWidget;
class QTabWidget;

namespace ModFunLang {

// Text ids on objects.
void SetTag(QObject* obj, int id);
void SetToolTipId(QObject* obj, int id);
// A tab's caption and tooltip ids.
void SetTabIds(QTabWidget* tabs, int index, int captionId, int tooltipId);

// Relabels the window and its controls in the current language.
void ApplyFormLanguage(QWidget* form);

// The caption of the form's button named "CommandClose" / "CommandHelp" from the common captions.
void SetCloseCaption(QWidget* form);
void SetHelpCaption(QWidget* form);
void SetCloseHelpCaptions(QWidget* form);

// Sets a control's caption (text or title, whichever it has).
void SetCaption(QObject* obj, const QString& text);

}  // namespace ModFunLang

namespace ModPubFun {
// The form's controls named "CommandOK" and "CommandCancel" get texts 101 and 102.
void SetOkCancelCaptions(QWidget* form);
}  // namespace ModPubFun
