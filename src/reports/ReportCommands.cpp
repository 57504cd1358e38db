#include "reports/ReportCommands.h"

namespace reports {

namespace {
constexpr ReportCommand commands[] = {
    {.kind = ReportKind::Book, .menuName = "mnuBookTableView",
     .caption = "&Summary", .reportFile = "rptBook1.rpt",
     .selectionDialog = "frmBookReport"},
    {.kind = ReportKind::Book, .menuName = "mnuBookDetail",
     .caption = "&Detail", .reportFile = "rptBook2.rpt",
     .selectionDialog = "frmBookReport"},
    {.kind = ReportKind::Book, .menuName = "mnuBookPrices",
     .caption = "&Prices", .reportFile = "rptBook3.rpt",
     .selectionDialog = "frmBookReport"},
    {.kind = ReportKind::Book, .menuName = "mnuBookCategoryView",
     .caption = "&Category View", .reportFile = "rptBook4.rpt",
     .selectionDialog = "frmBookReport"},
    {.kind = ReportKind::Book, .menuName = "mnuBookAuthorView",
     .caption = "&Author View", .reportFile = "rptBook5.rpt",
     .selectionDialog = "frmBookReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicTableView",
     .caption = "&Summary", .reportFile = "rptMus1.rpt",
     .selectionDialog = "frmMusicReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicDetail",
     .caption = "&Detail", .reportFile = "rptMus2.rpt",
     .selectionDialog = "frmMusicReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicPrices",
     .caption = "&Prices", .reportFile = "rptMus3.rpt",
     .selectionDialog = "frmMusicReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicCategoryView",
     .caption = "&Category View", .reportFile = "rptMus4.rpt",
     .selectionDialog = "frmMusicReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicRecordCompanyView",
     .caption = "&Artist View", .reportFile = "rptMus5.rpt",
     .selectionDialog = "frmMusicReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicAlbumTracks",
     .caption = "A&lbum Tracks", .reportFile = "rptMus6.rpt",
     .selectionDialog = "frmTracksReport"},
    {.kind = ReportKind::Music, .menuName = "mnuMusicTracksList",
     .caption = "&Tracks List", .reportFile = "rptMus7.rpt",
     .selectionDialog = "frmTracksReport"},
    {.kind = ReportKind::Movie, .menuName = "mnuMovieTableView",
     .caption = "&Summary", .reportFile = "rptMov1.rpt",
     .selectionDialog = "frmMovieReport"},
    {.kind = ReportKind::Movie, .menuName = "mnuMovieDetail",
     .caption = "&Detail", .reportFile = "rptMov2.rpt",
     .selectionDialog = "frmMovieReport"},
    {.kind = ReportKind::Movie, .menuName = "mnuMoviePrices",
     .caption = "&Prices", .reportFile = "rptMov3.rpt",
     .selectionDialog = "frmMovieReport"},
    {.kind = ReportKind::Movie, .menuName = "mnuMovieCategoryView",
     .caption = "&Category View", .reportFile = "rptMov4.rpt",
     .selectionDialog = "frmMovieReport"},
    {.kind = ReportKind::Movie, .menuName = "mnuMovieReleaseCompanyView",
     .caption = "&Release Company View", .reportFile = "rptMov5.rpt",
     .selectionDialog = "frmMovieReport"},
};
} // namespace

std::span<const ReportCommand> reportCommands() { return commands; }

} // namespace reports
