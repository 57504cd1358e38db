#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// Message box styles and answers, as the windows' code writes them.
enum MsgStyle : int {
    MsgOkOnly = 0,
    MsgYesNo = 4,
    MsgCritical = 16,
    MsgQuestion = 32,
    MsgExclamation = 48,
    MsgInformation = 64,
};
enum MsgAnswer : int { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

// The one seam through which the program talks to the user outside its windows: message
// boxes, input boxes and the beep. Tests install a scripted double; only QtPrompts touches
// QMessageBox and QInputDialog. Every title is the program's title.
class Prompts {
public:
    virtual ~Prompts() = default;
    // style: buttons + icon, e.g. 36 (Yes/No, question) or 48 (OK, exclamation).
    virtual int msgBox(const QString& text, int style = MsgOkOnly) = 0;
    // The typed text, or an empty text when the user cancels.
    virtual QString inputBox(const QString& prompt, const QString& defaultText = {}) = 0;
    virtual void beep() = 0;
};

Prompts& prompts();
void setPrompts(Prompts* prompts); // null restores the Qt implementation
void setPromptTitle(const QString& title);
QString promptTitle();

class QtPrompts : public Prompts {
public:
    int msgBox(const QString& text, int style) override;
    QString inputBox(const QString& prompt, const QString& defaultText) override;
    void beep() override;
};

} // namespace toolkit
