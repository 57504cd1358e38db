#include "items/FrmTracks.h"

#include "values/TrackTime.h"
#include "state/SharedState.h"
#include "toolkit/DataControl.h"
#include "toolkit/DataGrid.h"
#include "toolkit/Prompts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace items {

namespace {

constexpr int TimeColumn = 3;

// NormalizeStoredTime: the current row's Time, rewritten in the normalised form.
void NormalizeStoredTime(catalog::Recordset& tracks, const QString& normalised)
{
    tracks.edit();
    tracks.setField("Time", normalised);
    tracks.update();
}

} // namespace

FrmTracks::FrmTracks(QWidget* parent)
    : Form(parent), m_datTracks(new toolkit::DataControl("datTracks", "MusicTracks", this)),
      m_dbgTracks(new toolkit::DataGrid(this)), m_cmdOK(new QPushButton(tr("OK"), this))
{
    setObjectName("frmTracks");
    setWindowTitle(tr("Music Tracks"));
    m_dbgTracks->setObjectName("dbgTracks");
    m_dbgTracks->setAccessibleName(tr("Tracks"));
    m_dbgTracks->setColumns({
        {"MusicID", "MusicID", false, 0},
        //: the column of track numbers
        {tr("Track"), "TrackNumber", true, 3},
        {tr("Track Name"), "TrackName", true, 0},
        //: a track's playing time
        {tr("Time"), "Time", true, 5},
    });
    m_dbgTracks->setDataSource(m_datTracks);
    m_dbgTracks->onBeforeColUpdate(
        [this](int col, const QString& text, bool& cancel) { checkColumn(col, text, cancel); });
    m_dbgTracks->onDataError([](const catalog::EngineError&, int& response) {
        toolkit::prompts().msgBox(tr("Error inputting data"), toolkit::MsgExclamation);
        response = 0;
    });
    m_cmdOK->setObjectName("cmdOK");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_dbgTracks, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(520, 380);

    connect(m_cmdOK, &QPushButton::clicked, this, &FrmTracks::ok);
    setDefaultButton(m_cmdOK);
    setControlBox(false);
}

void FrmTracks::onLoad()
{
    app::CenterForm(this);
    app::Untrapped([this] { m_datTracks->open(); });
}

void FrmTracks::onActivate()
{
    setWindowTitle(app::CurrentAlbumName);
    bool empty = false;
    app::Untrapped([&] {
        m_datTracks->setRecordSource("SELECT * FROM [MusicTracks] WHERE [MusicID] = "
                                     + QString::number(app::CurrentItemId)
                                     + " ORDER BY [TrackNumber]");
        m_datTracks->refresh();
        empty = m_datTracks->recordset().eof();
    });
    if (empty)
        unloadNow();
    else
        m_dbgTracks->setFocus();
}

// Unload from code: the window has no control box, so closing it by the title bar is refused.
void FrmTracks::unloadNow() { unload(); }

void FrmTracks::checkColumn(int colIndex, const QString& text, bool& cancel)
{
    if (colIndex != TimeColumn)
        return;
    QString time = text;
    if (!NormalizePlayingTime(time)) {
        toolkit::prompts().msgBox(tr("Not a valid playing time."), toolkit::MsgExclamation);
        cancel = true;
    }
}

void FrmTracks::ok()
{
    if (!m_dbgTracks->commitPendingEdit())
        return; // the refused cell is shown again; the user corrects it first
    bool stored = false;
    app::Untrapped([&] { stored = storeAlbumTime(); });
    if (stored)
        showParent();
}

// Normalises the album's stored times and stores their total. Each time is written as its row
// is visited, in one transaction: a time or a total that the catalogue cannot hold undoes them
// all, so the album is left as it was. Sums are 64-bit: 999 tracks of 99:99 exceed a 16-bit sum.
bool FrmTracks::storeAlbumTime()
{
    const int album = app::CurrentItemId;
    catalog::Database& db = *app::CatalogDb;
    catalog::Recordset tracks = db.openRecordset("MusicTracks");
    tracks.setIndex("Primary");
    tracks.seek(">=", album);
    if (tracks.noMatch())
        return true;

    QString refusal; // why nothing is stored, for the user
    catalog::Transaction transaction(db);
    qint64 minutesSum = 0;
    qint64 secondsSum = 0;
    for (; !tracks.eof() && tracks.field("MusicID").toInt() == album; tracks.moveNext()) {
        const QString time = tracks.field("Time").toString();
        if (time.isEmpty())
            continue;
        QString normalised = time;
        NormalizePlayingTime(normalised); // an invalid text stays as it is
        if (normalised.size() > TrackTimeLength) {
            refusal = tr("The time \"%1\" of track %2 cannot be stored: minutes and seconds "
                         "take at most two digits each (up to 99:99). Correct the time and "
                         "press OK again.")
                          .arg(time, tracks.field("TrackNumber").toString());
            break;
        }
        NormalizeStoredTime(tracks, normalised);
        minutesSum += leadingNumber(QStringView(normalised).left(2));
        secondsSum += leadingNumber(QStringView(normalised).right(2));
    }
    tracks.close();
    const auto total = refusal.isEmpty() ? AlbumPlayingTime(minutesSum, secondsSum)
                                         : std::nullopt;
    if (refusal.isEmpty() && !total)
        refusal = tr("The tracks of this album add up to 100 hours or more, longer than the "
                     "album's playing time can hold (99:59:59). Correct the times and press OK "
                     "again.");
    if (!refusal.isEmpty()) {
        transaction.rollback(); // before the message waits for the user
        toolkit::prompts().msgBox(refusal, toolkit::MsgExclamation);
        return false;
    }
    const catalog::KindDef& kind = catalog::kindDef(catalog::ItemKind::Music);
    catalog::Recordset music = db.openRecordset(kind.itemTable);
    music.setIndex(kind.idField);
    music.seek("=", album);
    music.edit();
    music.setField("PlayingTime", *total);
    music.update();
    music.close();
    transaction.commit();
    return true;
}

} // namespace items
