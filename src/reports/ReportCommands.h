#pragma once

#include "catalog/Kinds.h"

#include <QString>
#include <span>

class QWidget;
namespace reports::engine { class ReportControl; }

namespace reports {

// The kind whose Reports menu holds a command; its item table gives the all-records formula.
using ReportKind = catalog::ItemKind;

// One command of the Reports menus: the menu control's name, its caption, the report file and
// the selection dialog shown for a partial report.
struct ReportCommand {
    ReportKind kind;
    const char* menuName;
    const char* caption;
    const char* reportFile;
    const char* selectionDialog;

    // The caption in the session's language, as the menu shows it.
    QString menuText() const;
};

// The seventeen commands in menu order within each kind.
std::span<const ReportCommand> reportCommands();

// The report sequence shared by all commands: destination dialog, selection dialog for a
// partial report, then the run; an engine failure is shown in one message box.
void RunReportCommand(const ReportCommand& command, engine::ReportControl* rptMedia,
                      QWidget* mediaList);

// The sequence with the kind's own selection dialog and table, for any report file.
void RunBookReport(const QString& reportFile, engine::ReportControl* rptMedia,
                   QWidget* mediaList);
void RunMusicReport(const QString& reportFile, engine::ReportControl* rptMedia,
                    QWidget* mediaList);
void RunMovieReport(const QString& reportFile, engine::ReportControl* rptMedia,
                    QWidget* mediaList);

} // namespace reports
