/*
 * Plays scripted answers back in the order they were queued, one queue for messages and one for
 * input boxes, and records each prompt before answering it.
 */
#include "ScriptedPrompts.h"

ScriptedPrompts::ScriptedPrompts() { toolkit::setPrompts(this); }
ScriptedPrompts::~ScriptedPrompts() { toolkit::setPrompts(nullptr); }

int ScriptedPrompts::msgBox(const QString& text, int style)
{
    m_shown.push_back({Shown::Message, text, style});
    // With no answer queued, a yes/no box gets No and other boxes get OK.
    if (m_messageAnswers.empty())
        return (style & 0x7) == toolkit::MsgYesNo ? toolkit::AnswerNo : toolkit::AnswerOk;
    // Taken off the queue before `meanwhile` runs, so a prompt opened from there gets the next
    // answer.
    const Answer a = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    if (a.meanwhile)
        a.meanwhile();
    return a.answer;
}

QString ScriptedPrompts::inputBox(const QString& prompt, const QString& defaultText)
{
    m_shown.push_back({Shown::Input, prompt, 0});
    m_lastDefault = defaultText;
    if (m_inputAnswers.empty())
        return {};
    const QString a = m_inputAnswers.front();
    m_inputAnswers.pop_front();
    return a;
}

QStringList ScriptedPrompts::messages() const
{
    QStringList out;
    for (const auto& s : m_shown)
        if (s.kind == Shown::Message)
            out << s.text;
    return out;
}

void ScriptedPrompts::clear()
{
    // The last input default is kept.
    m_shown.clear();
    m_messageAnswers.clear();
    m_inputAnswers.clear();
    m_beeps = 0;
}
