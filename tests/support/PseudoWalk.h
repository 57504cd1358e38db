#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The pseudo-language walk: with every source text turned into a marked, longer form, a text
// on screen without the mark did not go through the translation, and a control whose text no
// longer fits has no room for a longer language.
namespace pseudo {

// The pseudo-language's file (ours and Qt's texts), for a child process:
// KESTROVA_TRANSLATION_FILE=<qmPath()>.
QString qmPath();

// Loads the pseudo-language into the running application, in place of any translation loaded
// by this unit before. Windows made before keep their texts: install first.
void install();
// Loads the real translation of "de" or "fr" (ours and Qt's), or none for "en".
void installLanguage(const QString& language);

// True when the text went through the pseudo-translation, or has nothing to translate
// (empty, digits, punctuation).
bool isMarked(const QString& text);

// The words of a message that did not go through the translation, though it carries the mark
// (an English piece inside a translated sentence): each word with a vowel without an accent,
// once the data the message names is taken out.
QStringList plainWords(QString text, QStringList data = {});

// Every visible text of the window without the mark, as "window > control: text". Data shown
// in controls (text boxes, list and combo entries, grid cells) is not walked; `data` names
// further texts that are the catalogue's own values (a window titled by an album's name).
QStringList untranslatedTexts(const QWidget* window, const QStringList& data = {});

// Visible labels, buttons and group boxes whose text does not fit their geometry. The window
// must be shown at the size to check.
QStringList clippedTexts(const QWidget* window);

// Two visible controls of the window, or two entries of one menu, sharing an accelerator key.
QStringList mnemonicClashes(const QWidget* window);

}
