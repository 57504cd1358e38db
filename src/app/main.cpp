#include "app/FrmMain.h"
#include "app/Startup.h"
#include "l10n/Translations.h"
#include "state/SharedState.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Kestrova");
    QApplication::setDesktopFileName("kestrova");
    QApplication::setWindowIcon(QIcon::fromTheme("kestrova", QIcon(":/kestrova.svg")));
    l10n::installTranslations();

    app::RegisterAllForms();
    toolkit::Forms::get("FrmMain")->showForm();
    if (app::ProgramEnded)
        return 1;
    return QApplication::exec();
}
