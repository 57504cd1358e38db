/*
 * Decides from the environment and the arguments whether windows can be shown, and reports it when
 * they cannot. The check needs no application object, so it can run before one is made.
 */
#include "desktop/GraphicalSession.h"

#include "l10n/Translations.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <optional>

namespace desktop {

QString graphicalSessionProblem(int argc, char** argv)
{
    // A variable that is set but empty counts as not set, here and for the two display names
    // below.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return {};
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    return QCoreApplication::translate(
        "desktop::GraphicalSession",
        "needs a graphical session: DISPLAY or WAYLAND_DISPLAY is not set");
}

bool reportMissingGraphicalSession(const char* program, int argc, char** argv)
{
    if (graphicalSessionProblem(argc, argv).isEmpty())
        return false;
    // Said in the session's language, which needs an application object; a core one does
    // without the display that is missing.
    std::optional<QCoreApplication> core;
    // QCoreApplication takes the count by reference, so it gets a variable of its own.
    int coreArgc = argc;
    if (!QCoreApplication::instance()) {
        core.emplace(coreArgc, argv);
        l10n::installTranslations();
    }
    // Asked a second time because the first text was made before the translations were installed.
    const QString problem = graphicalSessionProblem(argc, argv);
    std::fprintf(stderr, "%s: %s\n", program, problem.toLocal8Bit().constData());
    return true;
}

} // namespace desktop
