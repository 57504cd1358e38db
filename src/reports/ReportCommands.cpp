#include "reports/ReportCommands.h"

namespace reports {

namespace {
constexpr ReportCommand commands[] = {
    {ReportKind::Book, "mnuBookTableView", "&Summary", "rptBook1.rpt", "frmBookReport", "Book"},
    {ReportKind::Book, "mnuBookDetail", "&Detail", "rptBook2.rpt", "frmBookReport", "Book"},
    {ReportKind::Book, "mnuBookPrices", "&Prices", "rptBook3.rpt", "frmBookReport", "Book"},
    {ReportKind::Book, "mnuBookCategoryView", "&Category View", "rptBook4.rpt",
     "frmBookReport", "Book"},
    {ReportKind::Book, "mnuBookAuthorView", "&Author View", "rptBook5.rpt",
     "frmBookReport", "Book"},
    {ReportKind::Music, "mnuMusicTableView", "&Summary", "rptMus1.rpt", "frmMusicReport", "Music"},
    {ReportKind::Music, "mnuMusicDetail", "&Detail", "rptMus2.rpt", "frmMusicReport", "Music"},
    {ReportKind::Music, "mnuMusicPrices", "&Prices", "rptMus3.rpt", "frmMusicReport", "Music"},
    {ReportKind::Music, "mnuMusicCategoryView", "&Category View", "rptMus4.rpt",
     "frmMusicReport", "Music"},
    {ReportKind::Music, "mnuMusicRecordCompanyView", "&Artist View", "rptMus5.rpt",
     "frmMusicReport", "Music"},
    {ReportKind::Music, "mnuMusicAlbumTracks", "A&lbum Tracks", "rptMus6.rpt",
     "frmTracksReport", "Music"},
    {ReportKind::Music, "mnuMusicTracksList", "&Tracks List", "rptMus7.rpt",
     "frmTracksReport", "Music"},
    {ReportKind::Movie, "mnuMovieTableView", "&Summary", "rptMov1.rpt", "frmMovieReport", "Movie"},
    {ReportKind::Movie, "mnuMovieDetail", "&Detail", "rptMov2.rpt", "frmMovieReport", "Movie"},
    {ReportKind::Movie, "mnuMoviePrices", "&Prices", "rptMov3.rpt", "frmMovieReport", "Movie"},
    {ReportKind::Movie, "mnuMovieCategoryView", "&Category View", "rptMov4.rpt",
     "frmMovieReport", "Movie"},
    {ReportKind::Movie, "mnuMovieReleaseCompanyView", "&Release Company View", "rptMov5.rpt",
     "frmMovieReport", "Movie"},
};
} // namespace

std::span<const ReportCommand> reportCommands() { return commands; }

} // namespace reports
