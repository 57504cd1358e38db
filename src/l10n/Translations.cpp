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

void installTranslations()
{
    auto* ours = new QTranslator(QCoreApplication::instance());
    QLocale chosen;
    bool found = false;
    for (const QString& name : QLocale::system().uiLanguages()) {
        const QLocale candidate(name);
        if (candidate.language() == QLocale::English || candidate.language() == QLocale::C)
            break;
        for (const QString& dir : translationDirs()) {
            if (ours->load(candidate, QStringLiteral("kestrova"), QStringLiteral("_"), dir)) {
                chosen = candidate;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    if (!found) {
        delete ours;
        return;
    }
    QCoreApplication::installTranslator(ours);
    g_language = ours->language();

    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

}
