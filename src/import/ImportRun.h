#pragma once

// The work of one import, shared by its parts: the run over the files (ImportRun.cpp) and the
// conversion and storing of their rows (ImportRows.cpp). Not for use outside the importer.

#include "catalog/Database.h"
#include "import/ColumnPlan.h"
#include "import/ImportTransaction.h"
#include "import/Importer.h"
#include "import/LookupResolver.h"

#include <QCoreApplication>
#include <QHash>
#include <map>
#include <memory>

namespace import::detail {

using catalog::FieldDef;
using catalog::Recordset;

QString quotedText(const QString& s);
// The key of a title in a media type.
quint64 titleKey(int mediaId, const QString& title);
// The text cut at a word boundary with "…" so that it fits size characters.
QString shortened(const QString& text, int size);
// The source of a file, by its first bytes; throws Problem.
std::unique_ptr<RowSource> openSource(const QString& file);

struct MediaType {
    int id = 0;
    int typeId = 0;
    QString name;
    bool titlesRead = false;
};

// One value of a row, converted, with the texts it keeps in the memo.
struct RowValues {
    std::vector<std::pair<const FieldDef*, QVariant>> fields;
    std::vector<std::pair<const Target*, QString>> lookups;
    QStringList memoNotes; // full texts of shortened values, the other names of a cell
    QString memo;
    QString title;
    QString mediaType;
};

class Import {
    Q_DECLARE_TR_FUNCTIONS(import::Importer)

public:
    Import(const ImportOptions& options, ImportResult& result,
           const std::function<void(qint64)>& progress)
        : m_options(options), m_result(result), m_progress(progress) {}

    void run(const QStringList& files);

private:
    // always: listed also beyond MaxProblems (what stopped a file's reading)
    void problem(const QString& file, int line, const QString& field, const QString& reason,
                 bool always = false);
    void note(std::vector<Note>& list, qint64& count, const QString& file, int line,
              const QString& title, const QString& heading, const QString& text);
    void readCatalog();
    const ItemKind* kindOfMediaType(const QString& name) const;
    const ItemKind* kindOf(const QString& file, const RowSource& source, const Layout* layout);
    MediaType* mediaType(const QString& file, int line, const QString& name, const ItemKind& kind);
    void importFile(const QString& file);
    QString detectDateOrder(const QString& file, const ColumnPlan& plan);
    bool rowValues(const QString& file, const ColumnPlan& plan, const SourceRecord& record,
                   RowValues& out);
    void importRow(const QString& file, const ColumnPlan& plan, const SourceRecord& record);
    void importTrack(const QString& file, const ColumnPlan& plan, const SourceRecord& record);
    bool checkTracks(const QString& file, const SourceRecord& record, const ItemKind& kind,
                     RowValues& values, std::vector<SourceTrack>& tracks);
    void store(const ItemKind& kind, const MediaType& media, const RowValues& values,
               const std::vector<SourceTrack>& tracks, int emptyTracks);

    const ImportOptions& m_options;
    ImportResult& m_result;
    const std::function<void(qint64)>& m_progress;

    std::unique_ptr<ImportTransaction> m_transaction;
    std::shared_ptr<catalog::Database> m_db;
    std::unique_ptr<LookupResolver> m_lookups;
    QHash<QString, int> m_typeIds;            // kind name (lower case) -> TypeID
    std::map<QString, MediaType> m_mediaTypes; // by nameSortKey
    // The titles of each media type so far, by a 64-bit hash of media id and name key (a
    // collision among a collection's titles is far less likely than a disk error): the index
    // of the file in m_files and the line, 0 for a title already in the catalogue.
    QHash<quint64, std::pair<int, int>> m_titles;
    QStringList m_files;
    std::map<QString, Recordset> m_adders;    // by table
    struct AlbumTracks {
        std::vector<int> ids; // the albums of one title
        size_t at = 0;
        int lastNumber = 0;
    };
    std::map<QString, AlbumTracks> m_albumTracks;
};

} // namespace import::detail
