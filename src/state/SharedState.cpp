/*
 * Defines the variables the windows share and the procedures that start, guard and end the
 * program. OpenCatalog() has to come before ReadKindIds(), which uses CatalogDb without a null
 * check and fills the ids that kindOfTypeId() searches. ShowMainWindow() stores the screen size
 * from which CenterForm() works. An engine error either becomes a message in Trapped() or goes
 * through FatalError() to EndProgram().
 */
#include "state/SharedState.h"

#include "desktop/WindowPlacement.h"

#include "toolkit/Form.h"
#include "toolkit/Prompts.h"
#include "toolkit/Twips.h"

#include "Version.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace app {
namespace {
// The translators' context of this file's texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(app::SharedState)
};
} // namespace

std::shared_ptr<catalog::Database> CatalogDb;
bool KindListsDirty[catalog::ItemKindCount] = {};
std::int32_t KindTypeIds[catalog::ItemKindCount] = {};
// Bound to the array's element, so a write through either name is seen by both, and clearing the
// array clears the named flags too.
bool& BookListsDirty = KindListsDirty[int(catalog::ItemKind::Book)];
bool& MovieListsDirty = KindListsDirty[int(catalog::ItemKind::Movie)];
bool& MusicListsDirty = KindListsDirty[int(catalog::ItemKind::Music)];
std::int32_t CurrentItemId = 0;
std::int32_t CurrentMediaId = 0;
QString CurrentMediaName;
QString CurrentAlbumName;
std::int32_t CurrentTypeId = 0;
std::int32_t& BookTypeId = KindTypeIds[int(catalog::ItemKind::Book)];
std::int32_t& MovieTypeId = KindTypeIds[int(catalog::ItemKind::Movie)];
std::int32_t& MusicTypeId = KindTypeIds[int(catalog::ItemKind::Music)];
QString AppTitle;
reports::engine::ReportControl* ActiveReport = nullptr;
bool ReportAllRecords = false;
std::int32_t ScreenHeight = 0;
std::int32_t ScreenWidth = 0;

void ShowMainWindow(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    ScreenHeight = std::int32_t(std::lround(toolkit::twipsFromPixels(size.height())));
    ScreenWidth = std::int32_t(std::lround(toolkit::twipsFromPixels(size.width())));
    AppTitle = QString::fromLatin1(kestrova::ProductName);
    toolkit::setPromptTitle(AppTitle);
    window->setWindowTitle(AppTitle);
    // Has to follow the assignments to ScreenHeight and ScreenWidth above, since CenterForm()
    // reads them rather than the screen.
    CenterForm(window);
    window->show();
}

void CenterForm(QWidget* window)
{
    // the frame is what the user sees, so the frame is centred, not the client area
    desktop::centreFrame(window, QSizeF(toolkit::pixelsFromTwips(ScreenWidth),
                                        toolkit::pixelsFromTwips(ScreenHeight)));
}

void OpenCatalog() { CatalogDb = catalog::Database::open(CatalogFileName); }

void ReadKindIds()
{
    auto rs = CatalogDb->openRecordset("TableType", catalog::RecordsetType::Dynaset);
    auto idOf = [&rs](const QString& name) {
        rs.findFirst(QString("TypeName = '%1'").arg(name));
        if (rs.noMatch())
            throw catalog::EngineError(catalog::ErrNoCurrentRecord,
                                       Words::tr("The catalogue has no kind \"%1\" in its table "
                                                 "TableType; it is damaged.")
                                           .arg(name));
        return std::int32_t(rs.field("TypeID").toInt());
    };
    // A kind missing from the table throws out of this loop, leaving the ids of the kinds before
    // it already set.
    for (const catalog::KindDef& k : catalog::itemKinds())
        typeIdOf(k.kind) = idOf(k.typeName);
    rs.close();
}

const catalog::KindDef* kindOfTypeId(std::int32_t typeId)
{
    // Until ReadKindIds() has run every id is 0, so a typeId of 0 would match the first kind here.
    for (const catalog::KindDef& k : catalog::itemKinds())
        if (typeIdOf(k.kind) == typeId)
            return &k;
    return nullptr;
}

bool ProgramEnded = false;

void EndProgram(int exitCode)
{
    // Closes the database but keeps the pointer, so code that runs later has to ask isOpen() as
    // well as test for null.
    if (CatalogDb)
        CatalogDb->close();
    toolkit::Forms::destroyAllQuietly();
    ProgramEnded = true;
    // Only asks the event loop to stop: control returns to the caller, which goes on running and
    // can test ProgramEnded.
    QCoreApplication::exit(exitCode);
}

void FatalError(const QString& text)
{
    // Shown first, while the windows still exist; EndProgram() destroys them.
    toolkit::prompts().msgBox(text, toolkit::MsgCritical);
    EndProgram(1);
}

bool Trapped(const std::function<void()>& fn)
{
    // Other exception types pass through to the caller.
    try {
        fn();
        return true;
    } catch (const catalog::EngineError& e) {
        toolkit::prompts().msgBox(e.text(), toolkit::MsgExclamation);
        return false;
    }
}

void ResetSharedState()
{
    // Closed explicitly because reset() drops just this reference; another shared_ptr to the
    // database would otherwise keep it open.
    if (CatalogDb)
        CatalogDb->close();
    CatalogDb.reset();
    std::fill(std::begin(KindListsDirty), std::end(KindListsDirty), false);
    std::fill(std::begin(KindTypeIds), std::end(KindTypeIds), 0);
    CurrentItemId = CurrentMediaId = CurrentTypeId = 0;
    CurrentMediaName.clear();
    CurrentAlbumName.clear();
    AppTitle = QString::fromLatin1(kestrova::ProductName);
    toolkit::setPromptTitle(AppTitle);
    ActiveReport = nullptr;
    ReportAllRecords = false;
    ProgramEnded = false;
}

} // namespace app
