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
