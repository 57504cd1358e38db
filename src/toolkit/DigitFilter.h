#pragma once

#include <QObject>

class QLineEdit;
class QMenu;

namespace toolkit {

// Lets only the digits 0-9 through as typed characters; every other character key is dropped,
// with a beep when asked for. The editing keys keep their meaning (select all, copy, cut, undo,
// redo, Backspace, Delete, the arrows, the context menu), and a paste, by key, by the context
// menu or by the middle button, brings in only the digits of the clipboard, as typing them
// would, beeping when it left something out.
class DigitFilter : public QObject {
    Q_OBJECT
public:
    enum Mode { Silent, Beep };
    static void install(QLineEdit* box, Mode mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DigitFilter(QLineEdit* box, Mode mode);
    void pasteDigits(const QString& text);
    void wirePaste(QMenu* menu);
    QLineEdit* m_box;
    Mode m_mode;
};

// The digits-only rule for text that got in by other ways (pasting): true for "" too.
bool isDigitsOnly(const QString& text);

} // namespace toolkit
