#pragma once

#include "catalog/Database.h"
#include "catalog/Kinds.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
namespace reports::engine { class ReportControl; }

// Program-wide state that passes between the windows, and the shared procedures.
namespace app {

extern std::shared_ptr<catalog::Database> CatalogDb;
// The kinds' dirty flags and ids, in catalog::ItemKind order; the names below refer to them.
extern bool KindListsDirty[catalog::ItemKindCount];
extern std::int32_t KindTypeIds[catalog::ItemKindCount];
extern bool& BookListsDirty;
extern bool& MovieListsDirty;
extern bool& MusicListsDirty;
extern std::int32_t CurrentItemId;
extern std::int32_t CurrentMediaId;
extern QString CurrentMediaName;
extern QString CurrentAlbumName;
extern std::int32_t CurrentTypeId;
extern std::int32_t& BookTypeId;
extern std::int32_t& MovieTypeId;
extern std::int32_t& MusicTypeId;
extern QString AppTitle;
extern reports::engine::ReportControl* ActiveReport;
extern bool ReportAllRecords;
extern std::int32_t ScreenHeight; // twips
extern std::int32_t ScreenWidth;  // twips

// The catalogue's file name, in the working directory.
inline constexpr const char* CatalogFileName = "Media.mdb";

// Reads the screen size and the title, captions, centres and shows the main window.
void ShowMainWindow(QWidget* window);
// Moves a window to the middle of the screen size read at start-up; keeps its size.
void CenterForm(QWidget* window);

// Opens "Media.mdb" as CatalogDb.
void OpenCatalog();
// Reads the kinds' ids from TableType.
void ReadKindIds();

// The TypeID and the dirty flag of a kind.
inline std::int32_t& typeIdOf(catalog::ItemKind kind) { return KindTypeIds[int(kind)]; }
inline bool& listsDirtyOf(catalog::ItemKind kind) { return KindListsDirty[int(kind)]; }
// The kind whose id this TypeID is, or null (a media type of no known kind).
const catalog::KindDef* kindOfTypeId(std::int32_t typeId);

// Ends the program at once: closes CatalogDb and destroys every window without its Unload.
// ProgramEnded tells code and tests that it happened.
extern bool ProgramEnded;
void EndProgram(int exitCode);
// Shows an engine failure that no handler traps and ends the program.
void FatalError(const QString& text);
// Runs a handler; an engine failure it does not trap itself ends the program with its text.
template <typename Fn>
void Untrapped(Fn&& fn)
{
    try {
        fn();
    } catch (const catalog::EngineError& e) {
        FatalError(e.text());
    }
}
// Runs a handler that traps engine failures: shows the text (exclamation icon) and returns
// false.
bool Trapped(const std::function<void()>& fn);

// Resets all shared state to its start values (tests start each case from here).
void ResetSharedState();

} // namespace app
