#pragma once

#include "toolkit/ComboBox.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

// Small helpers that set a dialog's controls by their names, as a user would.
namespace dialogcontrols {

template <typename T>
T* child(QWidget* dialog, const QString& name)
{
    T* w = dialog->findChild<T*>(name);
    if (!w)
        qFatal("%s has no control %s", qPrintable(dialog->objectName()), qPrintable(name));
    return w;
}

inline QStringList comboTexts(QWidget* dialog, const QString& name)
{
    auto* combo = child<toolkit::ComboBox>(dialog, name);
    QStringList out;
    for (int i = 0; i < combo->listCount(); ++i)
        out << combo->entryText(i);
    return out;
}

// Chooses the entry with that text; an empty text leaves the combo box alone.
inline void choose(QWidget* dialog, const QString& comboName, const QString& text)
{
    if (text.isEmpty())
        return;
    auto* combo = child<toolkit::ComboBox>(dialog, comboName);
    const int index = comboTexts(dialog, comboName).indexOf(text);
    if (index < 0)
        qFatal("%s has no entry %s", qPrintable(comboName), qPrintable(text));
    combo->setListIndex(index);
}

// Types the text key by key, through the box's key filter.
inline void type(QWidget* dialog, const QString& boxName, const QString& text)
{
    auto* box = child<QLineEdit>(dialog, boxName);
    box->setFocus();
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(box, char(c.unicode()));
        } else { // a key of another layout: QTest knows only ASCII
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
            QCoreApplication::sendEvent(box, &release);
        }
    }
}

// Ctrl and a letter as one key event, as the box receives a clipboard shortcut.
inline void ctrlKey(QWidget* box, Qt::Key key)
{
    const QString text(QChar(key - Qt::Key_A + 1)); // the control character it types
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier, text);
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::sendEvent(box, &release);
}

} // namespace dialogcontrols
