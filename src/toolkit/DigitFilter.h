#pragma once

#include <QObject>

class QLineEdit;

namespace toolkit {

// Lets only the digits 0-9 and Backspace through as typed characters; every other character
// key (Enter and the clipboard shortcuts included) is dropped, with a beep when asked for.
// Keys that type nothing (arrows, Tab, Esc) keep their usual meaning.
class DigitFilter : public QObject {
    Q_OBJECT
public:
    enum Mode { Silent, Beep };
    static void install(QLineEdit* box, Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DigitFilter(QLineEdit* box, Mode mode);
    Mode m_mode;
};

// The digits-only rule for text that got in by other ways (pasting): true for "" too.
bool isDigitsOnly(const QString& text);

} // namespace toolkit
