#pragma once

#include "toolkit/Prompts.h"

#include <QStringList>

namespace bench {

// Answers the program's message boxes without a person: No (or Yes when asked) to every Yes/No
// question, OK to the
// rest, Cancel to input boxes. It keeps the texts, so a case can tell which path the program
// took (a usage check that found the entry in use says "Cannot delete ...").
class BenchPrompts : public toolkit::Prompts {
public:
    int msgBox(const QString& text, int style) override
    {
        messages << text;
        if ((style & 7) == toolkit::MsgYesNo)
            return answerYes ? toolkit::AnswerYes : toolkit::AnswerNo;
        return toolkit::AnswerOk;
    }
    QString inputBox(const QString& prompt, const QString&) override
    {
        messages << prompt;
        return {};
    }
    void beep() override {}

    QStringList messages;
    bool answerYes = false;
};

} // namespace bench
