/*
 * Holds the fixed table that ties each Reports menu entry to its report file and to the dialog
 * that narrows a partial report. The rows are grouped by kind, five for books, seven for music and
 * five for movies. The selectionDialog strings are matched by name in RunReport.cpp, where
 * "frmTracksReport" is handled directly and other names go to findSelectionDialogDef(). A name
 * changed here must therefore change there too, because an unknown one makes a partial report end
 * without running.
 */
#include "reports/ReportCommands.h"

#include <QCoreApplication>

namespace reports {

namespace {
// The captions are translated where the menus show them.
constexpr ReportCommand commands[] = {
    {.kind = ReportKind::Book, .menuName = "mnuBookTableView",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Summary"),
     .reportFile = "rptBook1.rpt",
     .selectionDialog = "frmBookReport"},
    {.kind = ReportKind::Book, .menuName = "mnuBookDetail",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Detail"),
     .reportFile = "rptBook2.rpt",
     .selectionDialog = "frmBookReport"},
    {.kind = ReportKind::Book, .menuName = "mnuBookPrices",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Prices"),
     .reportFile = "rptBook3.rpt",
     .selectionDialog = "frmBookReport"},
    {.kind = ReportKind::Book, .menuName = "mnuBookCategoryView",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Category View"),
     .reportFile = "rptBook4.rpt",
     .selectionDialog = "frmBookReport"},
    {.kind = ReportKind::Book, .menuName = "mnuBookAuthorView",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Author View"),
     .reportFile = "rptBook5.rpt",
     .selectionDialog = "frmBookReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicTableView",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Summary"),
     .reportFile = "rptMus1.rpt",
     .selectionDialog = "frmMusicReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicDetail",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Detail"),
     .reportFile = "rptMus2.rpt",
     .selectionDialog = "frmMusicReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicPrices",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Prices"),
     .reportFile = "rptMus3.rpt",
     .selectionDialog = "frmMusicReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicCategoryView",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Category View"),
     .reportFile = "rptMus4.rpt",
     .selectionDialog = "frmMusicReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicRecordCompanyView",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Artist View"),
     .reportFile = "rptMus5.rpt",
     .selectionDialog = "frmMusicReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicAlbumTracks",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "A&lbum Tracks"),
     .reportFile = "rptMus6.rpt",
     .selectionDialog = "frmTracksReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicTracksList",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Tracks List"),
     .reportFile = "rptMus7.rpt",
     .selectionDialog = "frmTracksReport"},
    {.kind = ReportKind::Movie, .menuName = "mnuMovieTableView",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Summary"),
     .reportFile = "rptMov1.rpt",
     .selectionDialog = "frmMovieReport"},
    {.kind = ReportKind::Movie, .menuName = "mnuMovieDetail",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Detail"),
     .reportFile = "rptMov2.rpt",
     .selectionDialog = "frmMovieReport"},
    {.kind = ReportKind::Movie, .menuName = "mnuMoviePrices",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Prices"),
     .reportFile = "rptMov3.rpt",
     .selectionDialog = "frmMovieReport"},
    {.kind = ReportKind::Movie, .menuName = "mnuMovieCategoryView",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Category View"),
     .reportFile = "rptMov4.rpt",
     .selectionDialog = "frmMovieReport"},
    {.kind = ReportKind::Movie, .menuName = "mnuMovieReleaseCompanyView",
     .caption = QT_TRANSLATE_NOOP("reports::ReportCommand", "&Release Company View"),
     .reportFile = "rptMov5.rpt",
     .selectionDialog = "frmMovieReport"},
};
} // namespace

// The span views the constant table itself without copying it, so references to its rows stay
// valid for the whole run of the program. A row added to the table lengthens the span with no
// change here.
std::span<const ReportCommand> reportCommands() { return commands; }

QString ReportCommand::menuText() const
{
    // The context string must equal the one in the table's QT_TRANSLATE_NOOP marks; with another
    // one the lookup finds nothing and returns the English caption. The ampersand stays in the
    // result and marks the access key, as in "A&lbum Tracks", where it is the L. The lookup
    // happens at each call, so a translator installed later takes effect when the text is asked
    // for again.
    return QCoreApplication::translate("reports::ReportCommand", caption);
}

} // namespace reports
