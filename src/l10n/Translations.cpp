/*
 * Picks the interface language: first the file named in the environment, then the system's
 * languages in order of preference, and otherwise the English source texts with their plural
 * forms. The application object must exist before installTranslations runs, since it owns the
 * translators and gives the search path. g_language records the choice for installedLanguage.
 */
#include "l10n/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace l10n {
namespace {

QString g_language = QStringLiteral("en");

}

QStringList translationDirs()
{
    // the build tree mirrors the installed tree: bin/ beside share/kestrova/translations
    return {QDir(QCoreApplication::applicationDirPath())
                .absoluteFilePath(QStringLiteral("../share/kestrova/translations"))};
}

QString installedLanguage()
{
    return g_language;
}

namespace {

// Returns a loaded translator that is not yet installed, or null when no directory has a fitting
// file.
QTranslator* loadOurs(const QLocale& locale)
{
    auto* ours = new QTranslator(QCoreApplication::instance());
    for (const QString& dir : translationDirs())
        if (ours->load(locale, QStringLiteral("kestrova"), QStringLiteral("_"), dir))
            return ours;
    delete ours;
    return nullptr;
}

// The source texts are English, but their plural forms ("%n item(s)") come from a file too.
void installEnglishPlurals()
{
    if (QTranslator* plurals = loadOurs(QLocale(QLocale::English)))
        QCoreApplication::installTranslator(plurals);
}

} // namespace

void installTranslations()
{
    // a translator trying a file before it is installed, and the tests' pseudo-language
    const QString tried = qEnvironmentVariable("KESTROVA_TRANSLATION_FILE");
    if (!tried.isEmpty()) {
        auto* file = new QTranslator(QCoreApplication::instance());
        if (file->load(tried)) {
            QCoreApplication::installTranslator(file);
            g_language = file->language().isEmpty() ? QStringLiteral("en") : file->language();
            return;
        }
        delete file;
    }

    QLocale chosen;
    QTranslator* ours = nullptr;
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale candidate(name);
        // English needs no translation, so it ends the search: with French, English, German and no
        // French file, the texts stay English although a German file may exist.
        if (candidate.language() == QLocale::English || candidate.language() == QLocale::C)
            break;
        if ((ours = loadOurs(candidate))) {
            chosen = candidate;
            break;
        }
    }
    if (!ours) {
        installEnglishPlurals();
        return;
    }
    QCoreApplication::installTranslator(ours);
    g_language = ours->language();

    // Qt's own texts, such as those of standard buttons, come from a separate file; without it
    // they stay untranslated while ours remain in place.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
}
