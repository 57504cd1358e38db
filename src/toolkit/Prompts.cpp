/*
 * Routes message boxes, input boxes and the beep to the Prompts object that was set, or else to a
 * shared QtPrompts with modal Qt dialogs. The pointer and the title are shared state: setPrompts
 * takes no ownership, so the object must live until it is replaced, and a title applies to dialogs
 * opened after it is set.
 */
#include "toolkit/Prompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace toolkit {
namespace {

QtPrompts& qtPrompts()
{
    static QtPrompts p;
    return p;
}
Prompts* g_prompts = nullptr;
QString g_title;

} // namespace

Prompts& prompts() { return g_prompts ? *g_prompts : qtPrompts(); }
void setPrompts(Prompts* p) { g_prompts = p; }
void setPromptTitle(const QString& title) { g_title = title; }
QString promptTitle() { return g_title; }

int QtPrompts::msgBox(const QString& text, int style)
{
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName("MsgBox");
    box.setWindowTitle(g_title);
    box.setText(text);
    // The icon and the buttons share one number: 36 & 0x70 is 32, a question, and 36 & 0x7 is 4,
    // Yes and No.
    switch (style & 0x70) {
    case MsgCritical: box.setIcon(QMessageBox::Critical); break;
    case MsgQuestion: box.setIcon(QMessageBox::Question); break;
    case MsgExclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    // Qt's icon label has no name; a screen reader says what kind of message it is
    static const struct { int style; const char* name; } iconNames[] = {
        {MsgCritical, QT_TRANSLATE_NOOP("toolkit::Prompts", "Critical")},
        {MsgQuestion, QT_TRANSLATE_NOOP("toolkit::Prompts", "Question")},
        {MsgExclamation, QT_TRANSLATE_NOOP("toolkit::Prompts", "Exclamation")},
        {MsgInformation, QT_TRANSLATE_NOOP("toolkit::Prompts", "Information")}};
    // The label is looked up by Qt's internal object name; if it is not found, the box is shown
    // without the extra name.
    for (const auto& icon : iconNames)
        if ((style & 0x70) == icon.style)
            if (auto* label = box.findChild<QWidget*>("qt_msgboxex_icon_label"))
                label->setAccessibleName(
                    QCoreApplication::translate("toolkit::Prompts", icon.name));
    if ((style & 0x7) == MsgYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Anything but Yes, closing the box included, counts as No.
        return box.exec() == QMessageBox::Yes ? AnswerYes : AnswerNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return AnswerOk;
}

QString QtPrompts::inputBox(const QString& prompt, const QString& defaultText)
{
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setObjectName("InputBox");
    dlg.setWindowTitle(g_title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    // A cancel and an accepted empty text look the same to the caller.
    return dlg.exec() == QDialog::Accepted ? dlg.textValue() : QString();
}

void QtPrompts::beep() { QApplication::beep(); }

} // namespace toolkit
