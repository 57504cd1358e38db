/*
 * Builds two temporary catalogues of different sizes, opens a book editor on each over and over,
 * and prints the median times and their ratios. A Subject joins a catalogue to its editor and its
 * figures. The editor gets its input through shared state, the app:: variables and the current
 * directory, so Subject::open sets the item, the lists flag and the directory anew before it
 * starts the clock. Filling and cancelling stay outside the measured time.
 */
#include "catalog/Database.h"
#include "items/ItemEditor.h"
#include "state/SharedState.h"
#include "toolkit/Prompts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>
#include <optional>

// kestrova-bench-editor-open: how long the book editor takes to open for Edit and for Add on
// catalogues of different sizes. Opening finds the item with FindFirst on the editor's own
// data control, so it should cost the same at 100 books as at 100,000.

namespace {

// Stands in for the message boxes so that an unattended run never waits for a user: a message goes
// to standard error and is answered with OK, and an input box returns an empty text.
class SilentPrompts : public toolkit::Prompts {
public:
    int msgBox(const QString& text, int) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return toolkit::AnswerOk;
    }
    QString inputBox(const QString&, const QString&) override { return {}; }
    void beep() override {}
};

// The folder is deleted together with this object, so it must outlive whatever has the file open.
// bookIds holds the ids in the order of insertion.
struct Catalogue {
    QTemporaryDir dir;
    std::vector<int> bookIds;
};

// A catalogue of `books` books in one media type, with a few lookup rows, in the current
// directory (the data controls open "Media.mdb" there).
void fill(Catalogue& c, int books)
{
    // The directory comes first because the catalogue is created and opened by a relative name.
    QDir::setCurrent(c.dir.path());
    catalog::Database::create(app::CatalogFileName);
    app::OpenCatalog();
    app::ReadKindIds();
    catalog::Database& db = *app::CatalogDb;
    // Adds one row and returns its id, which the books below store as their reference to it.
    auto insert = [&](const QString& table, const QVariantMap& fields) {
        auto rs = db.openRecordset(table);
        rs.addNew();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            rs.setField(it.key(), it.value());
        rs.update();
        return int(rs.lastModified());
    };
    // Held in an optional so that the loop below can end one transaction and begin the next in the
    // same variable.
    std::optional<catalog::Transaction> t(std::in_place, db);
    app::CurrentMediaId = insert("MediaType", {{"MediaType", "Paperbacks"},
                                               {"TypeID", app::BookTypeId}});
    std::vector<int> authors, categories, publishers;
    for (int i = 0; i < 50; ++i) {
        authors.push_back(insert("Author", {{"Author", QString("Author %1").arg(i)}}));
        categories.push_back(insert("Category", {{"Category", QString("Category %1").arg(i)},
                                                 {"TypeID", app::BookTypeId}}));
        publishers.push_back(insert("Publisher", {{"PublisherName", QString("House %1").arg(i)},
                                                  {"TypeID", app::BookTypeId}}));
    }
    // One recordset serves all the books; insert would open a new one for each row.
    auto rs = db.openRecordset("Book");
    for (int i = 0; i < books; ++i) {
        rs.addNew();
        rs.setField("MediaID", app::CurrentMediaId);
        // Padded to six digits, so that 7 becomes "Title 000007" and the order by name is also the
        // order of insertion up to a million books.
        rs.setField("Name", QString("Title %1").arg(i, 6, 10, QChar('0')));
        // The lookup rows are dealt out in turn: with 50 authors, book 53 gets the one at index 3.
        rs.setField("AuthorID", authors[size_t(i) % authors.size()]);
        rs.setField("CategoryID", categories[size_t(i) % categories.size()]);
        rs.setField("PublisherID", publishers[size_t(i) % publishers.size()]);
        rs.setField("PurchasePrice", QVariant::fromValue(catalog::Currency{125000}));
        rs.setField("PurchaseDate", QDate(2020, 1, 1).addDays(i % 1000));
        rs.update();
        c.bookIds.push_back(int(rs.lastModified()));
        // Commits after each 10,000 books to bound the size of a transaction. The commit must come
        // before emplace, which destroys the old object. With 100,000 books the last batch ends
        // here too, and the commit after the loop closes an empty transaction.
        if (i % 10000 == 9999) {
            t->commit();
            t.emplace(db);
        }
    }
    rs.close();
    t->commit();
    app::CurrentTypeId = app::BookTypeId;
    app::CurrentMediaName = "Paperbacks";
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// All times are in milliseconds. The first opening is kept apart because its one-time loading
// would distort the medians.
struct Figures {
    double firstOpenMs = 0;
    std::vector<double> edit, add, reload;
};

// One catalogue and its editor, opened the way the media list opens it.
struct Subject {
    // Declared before the editor and therefore destroyed after it, so the folder is not removed
    // under an editor that still exists.
    Catalogue catalogue;
    std::unique_ptr<items::ItemEditor> editor;
    std::mt19937 random;
    Figures figures;

    // Seeding with the size makes a repeated run pick the same sequence of books.
    explicit Subject(int books) : random(books)
    {
        fill(catalogue, books);
        app::CatalogDb->close(); // the editor works through its own data controls
        editor = std::make_unique<items::ItemEditor>(items::editorMember(catalog::ItemKind::Book));
    }
    int anyBook()
    {
        // Both bounds are inclusive. The catalogue needs at least one book, or size() - 1 would
        // wrap around; main raises both sizes to 1 or more.
        std::uniform_int_distribution<size_t> pick(0, catalogue.bookIds.size() - 1);
        return catalogue.bookIds[pick(random)];
    }
    // Times one showForm call. An itemId of 0 opens the editor for Add, any other for Edit;
    // listsChanged tells it that its lookup lists are out of date.
    double open(int itemId, bool listsChanged)
    {
        // Both catalogues have the same file name, so the directory alone decides which one the
        // data controls open.
        QDir::setCurrent(catalogue.dir.path());
        app::CurrentItemId = itemId;
        app::BookListsDirty = listsChanged;
        QElapsedTimer t;
        t.start();
        editor->showForm();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        // Pressed once ms is taken, so its cost is not counted. The button is found by its object
        // name, which the form must keep.
        editor->findChild<QPushButton*>("cmdCancel")->click();
        return ms;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Times opening the book editor at two catalogue sizes.");
    parser.addHelpOption();
    const QCommandLineOption smallBooks("small", "books in the small catalogue", "n", "100");
    const QCommandLineOption largeBooks("large", "books in the large catalogue", "n", "100000");
    const QCommandLineOption runs("runs", "openings per figure (the median is shown)", "n", "31");
    parser.addOptions({smallBooks, largeBooks, runs});
    parser.process(application);
    SilentPrompts prompts;
    // Installed before the catalogues are built, so that a message from filling or opening them
    // cannot block the run.
    toolkit::setPrompts(&prompts);

    const int n = std::max(1, parser.value(runs).toInt());
    Subject small(std::max(1, parser.value(smallBooks).toInt()));
    Subject large(std::max(1, parser.value(largeBooks).toInt()));
    Subject* subjects[] = {&small, &large};
    // Load and the first lookup reload, as after start-up
    for (Subject* s : subjects)
        s->figures.firstOpenMs = s->open(s->anyBook(), true);
    // the two sizes take turns, so that warming up and machine noise fall on both alike
    for (int r = 0; r < n; ++r)
        for (Subject* s : subjects) {
            // A round adds one time to each of the three lists, so each median rests on n
            // openings. Add passes 0 because there is no item to find.
            s->figures.edit.push_back(s->open(s->anyBook(), false));
            s->figures.add.push_back(s->open(0, false));
            s->figures.reload.push_back(s->open(s->anyBook(), true));
        }
    for (Subject* s : subjects)
        std::printf("%7zu books: first open %.2f ms; median of %d: Edit %.3f ms, Add %.3f ms, "
                    "Edit with lists reloaded %.3f ms\n",
                    s->catalogue.bookIds.size(), s->figures.firstOpenMs, n,
                    median(s->figures.edit), median(s->figures.add), median(s->figures.reload));
    // A ratio near 1 means that the size does not matter: 0.6 ms against 0.5 ms prints 1.20.
    std::printf("ratio large/small: Edit %.2f, Add %.2f, Edit with lists reloaded %.2f\n",
                median(large.figures.edit) / median(small.figures.edit),
                median(large.figures.add) / median(small.figures.add),
                median(large.figures.reload) / median(small.figures.reload));
    // The toolkit was given a pointer to a local variable, so it is withdrawn before that variable
    // goes.
    toolkit::setPrompts(nullptr);
    return 0;
}
