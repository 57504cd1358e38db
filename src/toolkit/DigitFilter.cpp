#include "toolkit/DigitFilter.h"

#include "toolkit/Prompts.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace toolkit {

DigitFilter::DigitFilter(QLineEdit* box, Mode mode) : QObject(box), m_mode(mode) {}

void DigitFilter::install(QLineEdit* box, Mode mode)
{
    box->installEventFilter(new DigitFilter(box, mode));
}

bool DigitFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool clipboard = key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut)
                           || key->matches(QKeySequence::Copy);
    if (clipboard) {
        if (m_mode == Beep)
            prompts().beep();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false; // a modifier on its own types nothing
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return false;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const QString text = key->text();
    const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (text.isEmpty() && !shortcut)
        return false; // arrows, Home, End, function keys
    if (!shortcut && text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return false;
    if (m_mode == Beep)
        prompts().beep();
    return true;
}

bool isDigitsOnly(const QString& text)
{
    for (QChar c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace toolkit
