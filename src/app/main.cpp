/*
 * Starts the program: checks for a graphical session, sets up the application and its
 * translations, registers the windows, shows the main one and enters the event loop.
 */
#include "app/FrmMain.h"
#include "app/Startup.h"
#include "desktop/GraphicalSession.h"
#include "backup/Backups.h"
#include "l10n/Translations.h"
#include "state/SharedState.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    if (desktop::reportMissingGraphicalSession("kestrova", argc, argv))
        return 1;
    QApplication application(argc, argv);
    QApplication::setApplicationName("Kestrova");
    QApplication::setDesktopFileName("kestrova");
    QApplication::setWindowIcon(QIcon::fromTheme("kestrova", QIcon(":/kestrova.svg")));
    l10n::installTranslations();
    backup::backUpBeforeUpgrades();

    app::RegisterAllForms();
    toolkit::Forms::get("FrmMain")->showForm();
    // A start-up that ended the program inside showForm() must not go on to the event loop.
    if (app::ProgramEnded)
        return 1;
    return QApplication::exec();
}
