/*
 * Filters the text of line edits as it changes: control characters go out of user edits, lone
 * surrogates out of any change. Both handlers compare lengths and write back only if something was
 * dropped, which also ends the recursion that setText causes through textChanged.
 */
#include "toolkit/TextLimit.h"

#include "toolkit/Prompts.h"

#include <QLineEdit>
#include <QVariant>
#include <algorithm>

namespace toolkit {

namespace {
QString withoutLoneSurrogates(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate()) {
            // A pair is copied in one step; without the extra increment its second half would be
            // met alone and dropped.
            if (i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += c;
                out += text[++i];
            }
        } else if (!c.isLowSurrogate()) {
            out += c;
        }
    }
    return out;
}
} // namespace

QString withoutControlCharacters(const QString& text, bool lineBreaks)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const bool control = c.category() == QChar::Other_Control;
        if (!control || c == '\t' || (lineBreaks && (c == '\n' || c == '\r')))
            out += c;
    }
    return out;
}

void refuseControlCharacters(QLineEdit* box)
{
    // The property marks a connected box, so a second call adds no second handler and no second
    // beep.
    if (box->property("kestrova_refusesControls").toBool())
        return;
    box->setProperty("kestrova_refusesControls", true);
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString kept = withoutControlCharacters(text, false);
        if (kept.size() == text.size())
            return;
        // Dropped characters are taken to lie before the cursor, as after typing or pasting:
        // cursor 5 with 2 dropped becomes 3.
        const int cursor = box->cursorPosition() - int(text.size() - kept.size());
        box->setText(kept);
        box->setCursorPosition(std::clamp(cursor, 0, int(kept.size())));
        prompts().beep();
    });
}

void setTextLimit(QLineEdit* box, int maxLength)
{
    refuseControlCharacters(box);
    box->setMaxLength(maxLength);
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        const QString whole = withoutLoneSurrogates(text);
        if (whole.size() == text.size())
            return;
        const int cursor = box->cursorPosition();
        box->setText(whole);
        box->setCursorPosition(std::min<int>(cursor, int(whole.size())));
    });
}

} // namespace toolkit
