#pragma once

#include <QString>
#include <QStringList>

// Puts every program of the project into the session's language: Qt's own texts (standard
// buttons, a text box's context menu, command-line help) and the program's. English is the
// source language, so a session that prefers English before a translated language stays English,
// and a language without a translation of ours stays English throughout rather than half Qt's.
namespace l10n {

// Folders searched for the program's .qm files: beside the built or installed programs.
QStringList translationDirs();

// The language installed by installTranslations(): "de", "fr", or "en" for the source texts.
QString installedLanguage();

// Loads and installs the translators for the session's language (QLocale::uiLanguages(), which
// follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG). Needs a QCoreApplication; call it once, before
// the first window or message.
void installTranslations();

}
