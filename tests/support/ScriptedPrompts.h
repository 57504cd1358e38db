#pragma once

#include "toolkit/Prompts.h"

#include <QStringList>
#include <deque>
#include <functional>

// The prompt double: answers come from a script given by the test, and every message, input
// box and beep is recorded. A prompt that the script did not expect fails the test.
class ScriptedPrompts : public toolkit::Prompts {
public:
    struct Shown {
        enum Kind { Message, Input } kind;
        QString text;
        int style = 0;
    };

    ScriptedPrompts();  // installs itself
    ~ScriptedPrompts() override; // restores the Qt prompts

    // Answers for the next message boxes (AnswerYes, AnswerNo, AnswerOk) and input boxes.
    void answerMessage(int answer) { m_messageAnswers.push_back({answer, {}}); }
    // The same, after `meanwhile` has run while the box is open (another program at work
    // while the user reads the question).
    void answerMessageAfter(int answer, std::function<void()> meanwhile)
    {
        m_messageAnswers.push_back({answer, std::move(meanwhile)});
    }
    void answerInput(const QString& text) { m_inputAnswers.push_back(text); }

    int msgBox(const QString& text, int style) override;
    QString inputBox(const QString& prompt, const QString& defaultText) override;
    void beep() override { ++m_beeps; }

    const std::vector<Shown>& shown() const { return m_shown; }
    QStringList messages() const;
    int beeps() const { return m_beeps; }
    QString lastInputDefault() const { return m_lastDefault; }
    bool scriptUsedUp() const { return m_messageAnswers.empty() && m_inputAnswers.empty(); }
    void clear();

private:
    struct Answer {
        int answer;
        std::function<void()> meanwhile;
    };
    std::deque<Answer> m_messageAnswers;
    std::deque<QString> m_inputAnswers;
    std::vector<Shown> m_shown;
    QString m_lastDefault;
    int m_beeps = 0;
};
