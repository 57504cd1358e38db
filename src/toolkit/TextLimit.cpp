#include "toolkit/TextLimit.h"

#include <QLineEdit>

namespace toolkit {

namespace {
QString withoutLoneSurrogates(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate()) {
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

void setTextLimit(QLineEdit* box, int maxLength)
{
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
