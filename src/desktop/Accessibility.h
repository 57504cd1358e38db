#pragma once

#include <QAccessibleInterface>
#include <QString>

class QWidget;

// What the program's windows tell a screen reader beyond what Qt derives by itself.
namespace desktop {

// A caption as it is read out: without its mnemonic ampersands and its closing colon.
QString spokenCaption(const QString& caption);

// Names every control of the window that a label stands for by that label's caption, unless the
// control has a name of its own. Qt names a combo box by its current entry otherwise, so a
// screen reader would hear "Record Format" for the box labelled "File Type:".
void nameControlsByLabels(QWidget* window);

// The text interface of a control whose text a screen reader reads but cannot change: no caret,
// no selection to make, nothing to scroll to. A subclass gives the text and what it shows as
// selected.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
};

} // namespace desktop

namespace desktop {

// On Linux Qt names a combo box by its current entry and leaves the label to a relation that
// not every screen reader follows. Once installed, a combo box with an accessible name of its
// own is named by it and reports its entry as its value. Idempotent.
void installComboBoxNames();

} // namespace desktop

namespace desktop {

// Two ways a key that closed an open drop-down list went on to the window, both closed here once
// installed (idempotent; needs the application object):
// - Qt closes the list on Esc or Enter before the key press itself is delivered; the press then
//   went to the box and on to its dialog, whose default button took Enter and whose Cancel
//   took Esc. The list's key ends with the list.
// - Qt's AT-SPI bridge holds every key press back until the screen reader's key listeners have
//   seen it and then posts a copy to the window. Qt looks a posted key press up as a shortcut
//   once more, although the real press had that look-up already, so an Esc that closed a list
//   reached the window's Esc shortcut (Cancel) as well. Such a copy is a plain key press only.
void installKeyGuards();

} // namespace desktop
