#pragma once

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

} // namespace desktop

namespace desktop {

// On Linux Qt names a combo box by its current entry and leaves the label to a relation that
// not every screen reader follows. Once installed, a combo box with an accessible name of its
// own is named by it and reports its entry as its value. Idempotent.
void installComboBoxNames();

} // namespace desktop

namespace desktop {

// Qt's AT-SPI bridge holds every key press back until the screen reader's key listeners have
// seen it and then posts a copy to the window. Qt looks a posted key press up as a shortcut once
// more, although the real press had that look-up already; an Esc that closed an open list on the
// way in then reached the window's Cancel as well. Once installed, such a copy is delivered as a
// plain key press only. Idempotent; needs the application object.
void installKeyCopyGuard();

} // namespace desktop
