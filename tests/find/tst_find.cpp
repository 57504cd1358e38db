// The search of the whole catalogue: which items a text finds, that the results stay right
// when the catalogue changes (through the program's windows and from another connection), the
// command-line tool, and the Find window driven with keys (offscreen).

#include "FindFixture.h"
#include "PseudoWalk.h"
#include "ScriptedPrompts.h"
#include "TestCatalog.h"
#include "WindowControls.h"
#include "app/FrmMain.h"
#include "app/Startup.h"
#include "catalog/Collation.h"
#include "catalog/Database.h"
#include "find/FindIndex.h"
#include "find/FindService.h"
#include "items/FrmFind.h"
#include "items/FrmMediaList.h"
#include "lookups/FrmLookupList.h"
#include "lookups/LookupMembers.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <optional>

// Lets a FindResult be held in a QVariant. QSignalSpy keeps signal arguments that way, and the
// tests take the results out again with value().
Q_DECLARE_METATYPE(find::FindResult)

namespace {

// Fills in the text and leaves the other fields at their defaults; tests that need a kind or a
// limit set it on the returned request.
find::FindRequest request(const QString& text)
{
    find::FindRequest r;
    r.text = text;
    return r;
}

// Keys as the user presses them: to the focused control of the active window, so that the
// window's shortcuts see them too.
void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    // Shortcuts depend on the active window, so the key waits for it. If the wait fails, QVERIFY
    // returns from this helper and marks the test as failed, but the calling test runs on.
    QVERIFY(QTest::qWaitForWindowActive(w->window()));
    QTest::keyClick(w, key, mods);
}

// "Name (Kind)" of each item, in the order found.
QString listed(const std::vector<find::FoundItem>& items)
{
    // Two finds give "Dune (Book); Dune (Movie)" and no finds give an empty string, which is why
    // the tables below write "nothing found" as "".
    QStringList out;
    for (const find::FoundItem& f : items)
        out << f.name + " (" + catalog::kindDef(f.kind).typeName + ")";
    return out.join("; ");
}

// Builds a new index from the open catalogue and searches it in the same call, without the service
// or its signals. This tests the matching rules alone, with no waiting involved.
QString findNow(const QString& text)
{
    find::FindIndex index;
    index.build(*app::CatalogDb);
    find::FindResult r;
    index.search(request(text), r);
    return listed(r.items);
}

// A search through the service the Find window uses, waited for.
find::FindResult serviceFind(const QString& text)
{
    auto* service = find::FindService::of(app::CatalogDb);
    // The spy is attached before the search starts, so an answer cannot slip by unseen.
    QSignalSpy done(service, &find::FindService::results);
    const quint64 n = service->find(request(text));
    // Up to 200 waits of 50 ms, about ten seconds in all. Answers are matched by the number find()
    // returned, so one that belongs to another search is passed over. done.wait() runs the event
    // loop, which lets queued signals arrive.
    for (int waited = 0; waited < 200; ++waited) {
        for (const QList<QVariant>& args : done)
            if (args.at(0).value<quint64>() == n)
                return args.at(1).value<find::FindResult>();
        done.wait(50);
    }
    // The empty result returned after this looks like a search that found nothing; the warning in
    // the log tells the two apart.
    qWarning("no result for %s", qPrintable(text));
    return {};
}

QString serviceListed(const QString& text) { return listed(serviceFind(text).items); }

// Renames a row through the catalogue layer, as the editors store a change.
void rename(catalog::Database& db, const QString& table, const QString& idIndex, int id,
            const QString& field, const QString& name)
{
    // The index is chosen before seek, which looks the id up in it. noMatch is checked before edit
    // so that no change is attempted without a row. db may be the program's own connection or a
    // second one, which is how the tests imitate another program.
    auto rs = db.openRecordset(table);
    rs.setIndex(idIndex);
    rs.seek("=", id);
    QVERIFY(!rs.noMatch());
    rs.edit();
    rs.setField(field, name);
    rs.update();
}

QTreeView* resultList(QWidget* w) { return w->findChild<QTreeView*>("lstFound"); }
QString label(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }

// Reads the model rather than the screen, so rows outside the visible part are included. A row
// looks like "Dune | Movie | Videos | David Lynch".
QStringList rowsOf(QTreeView* view)
{
    QStringList out;
    auto* m = view->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->index(r, c).data().toString();
        out << cells.join(" | ");
    }
    return out;
}

// The first visible toolkit form among the top-level windows, or null when there is none. Other
// top-level widgets, such as menus, fail the cast and are skipped.
toolkit::Form* shownForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<toolkit::Form*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

// Tests the search on three levels: the index alone, the service that keeps an index current, and
// the windows and command-line tool on top. Each test makes its own catalogue, and cleanup() takes
// down the windows and services that would otherwise carry over to the next.
class TestFind : public QObject {
    Q_OBJECT
private slots:
    // the English plural forms ("1 item", "5 items"), as the program loads them
    void initTestCase() { pseudo::installLanguage("en"); }
    void init() { qRegisterMetaType<find::FindResult>(); }
    // Runs after the test's local objects are gone. The windows go first; deletions they postponed
    // are then delivered by hand, because no event loop is running here to do it. The services are
    // dropped last, when no window is left to use them.
    void cleanup()
    {
        toolkit::Forms::destroyAllQuietly();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        find::FindService::dropAll();
    }

    void searches_data();
    void searches();
    void resultsNameKindMediaTypeAndPerson();
    void firstPageIsTheBeginningOfTheWholeList();
    void staleSearchesDropped();
    void staysRight_data();
    void staysRight();
    void commandLine_data();
    void commandLine();

    void windowOpensFromMainAndMediaList();
    void typeDownEnterOpensItemThroughItsList();
    void enterFromOtherMediaListSwitchesList();
    void doubleClickOpens();
    void openWhatChangedMeanwhile_data();
    void openWhatChangedMeanwhile();
    void escClosesAndTextIsRemembered();
    void countAndMoreLine();
};

// Each row is a typed text and the complete list it must give, order included. An item too many,
// one missing or a wrong order all fail.
void TestFind::searches_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    // Name order across kinds: the book "Dune" comes before the film of the same name, and "Dune
    // Messiah" before "Dune: House Atreides".
    const QString dunes = "Children of Dune (Book); Dune (Book); Dune (Movie); "
                          "Dune Messiah (Book); Dune: House Atreides (Book)";
    QTest::addRow("word of a name") << "dune" << dunes;
    QTest::addRow("case ignored") << "DUNE" << dunes;
    QTest::addRow("a word's beginning") << "Mess" << "Dune Messiah (Book)";
    // Matching starts at the beginning of a word, so "une" does not reach "Dune" although the
    // letters are in it.
    QTest::addRow("not inside a word") << "une" << "";
    QTest::addRow("all words must match") << "dune mess" << "Dune Messiah (Book)";
    QTest::addRow("words in any order") << "messiah dune" << "Dune Messiah (Book)";
    QTest::addRow("a word nothing has") << "dune zzz" << "";
    // "emile" is in neither title; both books are found through their author Émile Zola.
    QTest::addRow("accents ignored") << "emile" << "Germinal (Book); L'Assommoir (Book)";
    QTest::addRow("accents typed") << "ÉMILE zola" << "Germinal (Book); L'Assommoir (Book)";
    QTest::addRow("accent on a plain letter") << "brontë" << "Jane Eyre (Book); Wuthering Heights (Book)";
    QTest::addRow("apostrophe typed") << "l'assommoir" << "L'Assommoir (Book)";
    // One name answers to three spellings: with the apostrophe, with it left out, and by the part
    // that follows it. The rows before and after this one cover the other two.
    QTest::addRow("apostrophe left out") << "lassommoir" << "L'Assommoir (Book)";
    QTest::addRow("after an apostrophe") << "assommoir" << "L'Assommoir (Book)";
    // The typed apostrophe is the curved one while the stored name has the straight one; both must
    // count as the same.
    QTest::addRow("typographic apostrophe") << "hellstrom’s" << "Hellstrom's Hive (Book)";
    QTest::addRow("apostrophe in a lookup value") << "o'brien" << "At Swim-Two-Birds (Book)";
    QTest::addRow("lookup value, apostrophe left out") << "obrien" << "At Swim-Two-Birds (Book)";
    QTest::addRow("lookup value after apostrophe") << "brien" << "At Swim-Two-Birds (Book)";
    QTest::addRow("hyphens part words") << "two birds" << "At Swim-Two-Birds (Book)";
    QTest::addRow("one surname, several authors")
        << "herbert"
        << "Children of Dune (Book); Dune (Book); Dune Messiah (Book); "
           "Dune: House Atreides (Book); Hellstrom's Hive (Book)";
    QTest::addRow("first name and surname")
        << "frank herbert"
        << "Children of Dune (Book); Dune (Book); Dune Messiah (Book); Hellstrom's Hive (Book)";
    QTest::addRow("the other author") << "brian herbert" << "Dune: House Atreides (Book)";
    QTest::addRow("sisters") << "bronte" << "Jane Eyre (Book); Wuthering Heights (Book)";
    QTest::addRow("one sister") << "charlotte bronte" << "Jane Eyre (Book)";
    QTest::addRow("Japanese, start of name") << "ノルウェイ" << "ノルウェイの森 (Book)";
    // Japanese and Chinese are written without spaces, so here a match inside the name counts,
    // unlike "une" above. The Arabic rows below use whole words and word beginnings.
    QTest::addRow("Japanese, inside a name") << "森" << "ノルウェイの森 (Book)";
    QTest::addRow("Japanese, inside another") << "カフカ" << "海辺のカフカ (Book)";
    QTest::addRow("Chinese author") << "春樹" << "ノルウェイの森 (Book); 海辺のカフカ (Book)";
    QTest::addRow("Arabic name") << "الثلاثية" << "الثلاثية (Book)";
    QTest::addRow("Arabic author") << "محفوظ" << "الثلاثية (Book)";
    QTest::addRow("Arabic beginning of word") << "نجي" << "الثلاثية (Book)";
    QTest::addRow("only a category") << "science" << "Children of Dune (Book); Dune (Book)";
    QTest::addRow("only a publisher") << "chilton" << "Dune (Book)";
    QTest::addRow("only a director") << "lynch" << "Blue Velvet (Movie); Dune (Movie)";
    QTest::addRow("only a format") << "dvd" << "Dune (Movie)";
    QTest::addRow("only an artist") << "mitchell" << "Blue (Music)";
    QTest::addRow("only a record label") << "columbia" << "Kind of Blue (Music)";
    QTest::addRow("only a producer") << "macero" << "Kind of Blue (Music)";
    // The words may come from different fields of one item: "dune" from the name and "lynch" from
    // the director. The books called Dune drop out because they lack the second word.
    QTest::addRow("name and lookup value") << "dune lynch" << "Dune (Movie)";
    QTest::addRow("only a memo") << "signed" << "Dune Messiah (Book)";
    QTest::addRow("copyright year") << "1965" << "Dune (Book)";
    QTest::addRow("release year") << "1984" << "Dune (Movie)";
    QTest::addRow("music release year") << "1959" << "Kind of Blue (Music)";
    QTest::addRow("purchase year") << "2023" << "Dune: House Atreides (Book)";
    QTest::addRow("year and word") << "dune 1976" << "Children of Dune (Book)";
    // Years match as a whole. "196" begins both 1965 and 1969, which are in the catalogue, and
    // still finds nothing.
    QTest::addRow("part of a year is no year") << "196" << "";
    QTest::addRow("all kinds, name order")
        << "blue" << "Blue (Music); Blue Velvet (Movie); Kind of Blue (Music)";
    // Empty text finds nothing rather than everything, and text without a letter or digit is
    // treated the same way.
    QTest::addRow("empty") << "" << "";
    QTest::addRow("only punctuation") << " ,;- " << "";
}

void TestFind::searches()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    // The fixture must exist before findNow, which reads the catalogue through the global
    // connection.
    FindFixture f;
    QCOMPARE(findNow(text), found);
}

void TestFind::resultsNameKindMediaTypeAndPerson()
{
    FindFixture f;
    find::FindIndex index;
    index.build(*app::CatalogDb);
    find::FindResult r;
    index.search(request("dune"), r);
    QCOMPARE(r.count, 5);
    QStringList rows;
    // The first arg() call fills %1 to %4 in one pass and leaves %5 for the number. The ids make
    // sure that each row stands for the right item, which the two entries named "Dune" could
    // otherwise hide.
    for (const find::FoundItem& i : r.items)
        rows << QString("%1|%2|%3|%4|%5")
                    .arg(i.name, catalog::kindDef(i.kind).typeName, i.mediaType, i.person)
                    .arg(i.itemId);
    QCOMPARE(rows, QStringList({
                       QString("Children of Dune|Book|Paperbacks|Frank Herbert|%1")
                           .arg(f.id("Book:Children of Dune")),
                       QString("Dune|Book|Paperbacks|Frank Herbert|%1").arg(f.id("Book:Dune")),
                       QString("Dune|Movie|Videos|David Lynch|%1").arg(f.id("Movie:Dune")),
                       QString("Dune Messiah|Book|Paperbacks|Frank Herbert|%1")
                           .arg(f.id("Book:Dune Messiah")),
                       QString("Dune: House Atreides|Book|Paperbacks|Brian Herbert|%1")
                           .arg(f.id("Book:Dune: House Atreides")),
                   }));
    // Three names contain "blue"; restricting the kind to music removes "Blue Velvet". The same
    // result object is used again, so a search has to replace what the one before left in it.
    find::FindRequest music = request("blue");
    music.kind = catalog::ItemKind::Music;
    index.search(music, r);
    QCOMPARE(listed(r.items), QString("Blue (Music); Kind of Blue (Music)"));
    QCOMPARE(r.items.front().person, QString("Joni Mitchell"));
    find::FindRequest two = request("dune");
    // The limit shortens the list and not the count: two items are returned while count stays 5.
    two.limit = 2;
    index.search(two, r);
    QCOMPARE(r.count, 5);
    QCOMPARE(listed(r.items), QString("Children of Dune (Book); Dune (Book)"));
}

void TestFind::firstPageIsTheBeginningOfTheWholeList()
{
    // enough items that the first rows are looked for before the whole list
    TestCatalog cat;
    const QStringList words = {"moon", "garden", "river", "stone", "blue", "night", "sea"};
    // One transaction around all 72,000 rows; committing them one by one would be far slower.
    std::optional<catalog::Transaction> t(std::in_place, *app::CatalogDb);
    for (const catalog::KindDef& k : catalog::itemKinds()) {
        const int media = cat.addMediaType(QString("Shelf of ") + k.typeName, app::typeIdOf(k.kind));
        auto rs = app::CatalogDb->openRecordset(k.itemTable);
        // The first word follows i modulo 7 and the second i / 7 modulo 7, so the pairs repeat
        // every 49 rows. For i = 10 that is words[3] and words[1], giving "stone garden 10". The
        // number makes each name unique within its kind.
        for (int i = 0; i < 24000; ++i) {
            rs.addNew();
            rs.setField("MediaID", media);
            rs.setField("Name", QString("%1 %2 %3").arg(words[i % 7], words[(i / 7) % 7]).arg(i));
            rs.update();
        }
    }
    t->commit();
    find::FindIndex index;
    index.build(*app::CatalogDb);
    QCOMPARE(index.itemCount(), 72000);

    // The callback receives the first page before the whole list is ready, and its count is -1
    // because the total is not known yet. Then 100 items must be in the page and at most 1000 in
    // the list, and the page must equal the start of the list. For "moon" the count is 19107, so
    // the list holds 1000. The texts used here must find at least 100 items, or the page size
    // check fails.
    auto check = [&](const QString& text, qint64 count) {
        find::FindResult page, whole;
        index.search(request(text), whole, {}, [&](const find::FindResult& p) { page = p; });
        QCOMPARE(whole.count, count);
        QCOMPARE(page.count, -1);
        QCOMPARE(page.items.size(), size_t(100));
        QCOMPARE(whole.items.size(), size_t(std::min<qint64>(count, 1000)));
        QCOMPARE(listed(page.items),
                 listed(std::vector<find::FoundItem>(whole.items.begin(), whole.items.begin() + 100)));
        // Neighbours may compare equal, since the three kinds hold the same names.
        for (size_t i = 1; i < whole.items.size(); ++i)
            QVERIFY(catalog::compareNames(whole.items[i - 1].name, whole.items[i].name) <= 0);
    };
    // the same count worked out from the names as they were written
    auto expected = [&](const QStringList& typed) {
        qint64 n = 0;
        for (int i = 0; i < 24000; ++i) {
            const QStringList name = {words[i % 7], words[(i / 7) % 7], QString::number(i)};
            bool all = true;
            for (const QString& t : typed)
                all = all && std::any_of(name.begin(), name.end(),
                                         [&](const QString& w) { return w.startsWith(t); });
            n += all;
        }
        return n * 3;
    };
    check("moon", expected({"moon"}));
    check("moon garden", expected({"moon", "garden"}));
    // Digits in a name match by their beginning like any word, so "1" covers 1, 10 to 19, 100 to
    // 199 and so on. That differs from years, which must be typed in full.
    check("sea 1", expected({"sea", "1"}));
    // an item written after the build sorts first and comes first in the first page too
    cat.insert("Movie", {{"MediaID", 2}, {"Name", "Aardvark moon"}});
    // refresh is told which row changed, as a table and a row id, in place of a second build. The
    // highest MovieID is that of the row just inserted.
    index.refresh(*app::CatalogDb, {{"Movie", cat.scalar("SELECT max(MovieID) FROM Movie").toLongLong()}});
    find::FindResult page, whole;
    index.search(request("moon"), whole, {}, [&](const find::FindResult& p) { page = p; });
    // One more and not three, because the new name was added to the films alone.
    QCOMPARE(whole.count, expected({"moon"}) + 1);
    QCOMPARE(page.items.front().name, QString("Aardvark moon"));
    QCOMPARE(whole.items.front().name, QString("Aardvark moon"));
}

void TestFind::staleSearchesDropped()
{
    FindFixture f;
    auto* service = find::FindService::of(app::CatalogDb);
    // Waits until the index exists, so that the searches below are not held up by building it. The
    // spies are made after this and do not record its answer.
    serviceFind("dune"); // built
    QSignalSpy first(service, &find::FindService::firstResults);
    QSignalSpy done(service, &find::FindService::results);
    // keystrokes faster than the answers come: only the last one's answer reaches the window
    quint64 last = 0;
    for (const char* typed : {"m", "mi", "mil", "mile", "miles"})
        last = service->find(request(typed));
    // Waits for the first answer, then another 100 ms in which a late answer to one of the four
    // dropped searches would show itself.
    QTRY_COMPARE(done.size(), 1);
    QTest::qWait(100);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.at(0).at(0).value<quint64>(), last);
    QCOMPARE(listed(done.at(0).at(1).value<find::FindResult>().items),
             QString("Kind of Blue (Music)"));
    // First pages may or may not have been sent for the last search, so their number is left open;
    // any that came must carry its number.
    for (const QList<QVariant>& args : first)
        QCOMPARE(args.at(0).value<quint64>(), last);
}

// "change" selects the branch in staysRight, and the rows for another program are told apart by
// their text as well. "before" and "after" are the lists around the change. Renames appear twice,
// since the new name must be found and the old one must stop being found.
void TestFind::staysRight_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString frank = "Children of Dune (Book); Dune (Book); Dune Messiah (Book); "
                          "Hellstrom's Hive (Book)";
    QTest::addRow("item added") << "add" << "frank" << frank
                                << "Children of Dune (Book); Dune (Book); Dune Messiah (Book); "
                                   "God Emperor of Dune (Book); Hellstrom's Hive (Book)";
    QTest::addRow("item renamed, new name")
        << "rename" << "arrakis" << "" << "Arrakis (Book)";
    QTest::addRow("item renamed, old name")
        << "rename" << "messiah" << "Dune Messiah (Book)" << "";
    QTest::addRow("item deleted") << "delete" << "herbert frank" << frank
                                  << "Children of Dune (Book); Dune (Book); Hellstrom's Hive (Book)";
    QTest::addRow("author renamed in the lookup editor, new name")
        << "author" << "franz" << "" << frank;
    QTest::addRow("author renamed in the lookup editor, old name")
        << "author" << "frank" << frank << "";
    // Both lists are equal because they do not show the media type. The new name is checked inside
    // the branch itself.
    QTest::addRow("media type renamed") << "media type" << "hellstrom" << "Hellstrom's Hive (Book)"
                                        << "Hellstrom's Hive (Book)";
    QTest::addRow("renamed by another program")
        << "other program" << "velvet" << "Blue Velvet (Movie)" << "";
    QTest::addRow("added by another program")
        << "other program" << "eraserhead" << "" << "Eraserhead (Movie)";
    QTest::addRow("deleted by another program")
        << "other program" << "dvd" << "Dune (Movie)" << "";
    // The word moves from one memo to another, so a single search shows both that the old entry is
    // gone and that the new one is there.
    QTest::addRow("memo changed by another program")
        << "other program" << "signed" << "Dune Messiah (Book)" << "Hellstrom's Hive (Book)";
    QTest::addRow("author renamed in the sqlite3 shell")
        << "sqlite3" << "محفوظ" << "الثلاثية (Book)" << "";
    QTest::addRow("stored at the end of a transaction")
        << "transaction" << "arrakis" << "" << "Arrakis (Book)";
}

void TestFind::staysRight()
{
    QFETCH(QString, change);
    QFETCH(QString, text);
    QFETCH(QString, before);
    QFETCH(QString, after);
    FindFixture f;
    ScriptedPrompts prompts;
    // This first search makes the service read the catalogue. The spy on reading is attached after
    // it, so that the count at the end covers the time since then.
    QCOMPARE(serviceListed(text), before); // builds the index
    // none of the changes makes it read the whole catalogue again
    QSignalSpy reading(find::FindService::of(app::CatalogDb), &find::FindService::reading);

    catalog::Database& db = *app::CatalogDb;
    if (change == "add") {
        f.cat.insert("Book", {{"MediaID", f.paperbacks},
                              {"Name", "God Emperor of Dune"},
                              {"AuthorID", f.id("Author:Frank Herbert")}});
    } else if (change == "rename") {
        rename(db, "Book", "BookID", f.id("Book:Dune Messiah"), "Name", "Arrakis");
    } else if (change == "delete") {
        // Seek makes the row current and remove() deletes that row.
        auto rs = db.openRecordset("Book");
        rs.setIndex("BookID");
        rs.seek("=", f.id("Book:Dune Messiah"));
        rs.remove();
    } else if (change == "author") {
        // through the window the user renames it in: Tables, Author of a book list
        app::RegisterAllForms();
        // The window's name is taken from the program's own list of lookup tables. The kind is
        // compared along with the table, so that the member found is the one for books.
        const lookups::LookupMember* member = nullptr;
        for (const lookups::LookupMember& m : lookups::lookupMembers())
            if (m.kind == catalog::ItemKind::Book && QString(m.table) == "Author")
                member = &m;
        QVERIFY(member);
        auto* opener = toolkit::Forms::get("FrmMain");
        opener->showForm();
        auto* ed = toolkit::Forms::get(member->windowName);
        opener->showChild(ed);
        auto* list = ed->findChild<toolkit::ListBox*>("lstData");
        // Picks the author by text, as the position in the list is not fixed. If the text were
        // missing, the selection would stay as it was, and the check below would stop the test
        // before a wrong author is renamed.
        for (int i = 0; i < list->listCount(); ++i)
            if (list->itemText(i) == "Frank Herbert")
                list->setListIndex(i);
        QCOMPARE(list->text(), QString("Frank Herbert"));
        // The answer is queued before the click, because the window asks for the new name while
        // the click is being handled.
        prompts.answerInput("Franz Herbert");
        QTest::mouseClick(button(ed, "cmdEdit"), Qt::LeftButton);
        QVERIFY(prompts.scriptUsedUp());
        // Reads the stored value back, so that a failed save is not mistaken for an index that
        // missed the change.
        QCOMPARE(f.cat.scalar(QString("SELECT Author FROM Author WHERE AuthorID = %1")
                                  .arg(f.id("Author:Frank Herbert")))
                     .toString(),
                 QString("Franz Herbert"));
    } else if (change == "media type") {
        // The media type table is sought through the index "Primary", where the other calls name
        // an index after the id column.
        rename(db, "MediaType", "Primary", f.paperbacks, "MediaType", "Pocket Books");
        QCOMPARE(serviceFind(text).items.at(0).mediaType, QString("Pocket Books"));
    } else if (change == "other program") {
        // another connection to the file: what another program's writes look like to SQLite
        auto other = catalog::Database::open(f.cat.path());
        // The searched word decides which change is made: a rename, a deletion, a memo moved to
        // another book or, for the last row, an added film.
        if (text == "velvet") {
            rename(*other, "Movie", "MovieID", f.id("Movie:Blue Velvet"), "Name", "Wild at Heart");
        } else if (text == "dvd") {
            auto rs = other->openRecordset("Movie");
            rs.setIndex("MovieID");
            rs.seek("=", f.id("Movie:Dune"));
            rs.remove();
        } else if (text == "signed") {
            rename(*other, "Book", "BookID", f.id("Book:Dune Messiah"), "Memo", "");
            rename(*other, "Book", "BookID", f.id("Book:Hellstrom's Hive"), "Memo", "Signed");
        } else {
            auto rs = other->openRecordset("Movie");
            rs.addNew();
            rs.setField("MediaID", f.videos);
            rs.setField("Name", "Eraserhead");
            rs.update();
        }
        other->close();
    } else if (change == "sqlite3") {
        stockShell(f.cat.path(), QString("UPDATE Author SET Author = 'Naguib Mahfouz' WHERE "
                                         "AuthorID = %1")
                                     .arg(f.id("Author:نجيب محفوظ")));
        // The table row for this change expects the old name to find nothing, which a lost entry
        // would satisfy too. Finding the book by the new name rules that out.
        QCOMPARE(serviceListed("naguib"), QString("الثلاثية (Book)"));
    } else if (change == "transaction") {
        catalog::Transaction t(db);
        // The rename is pending on the program's connection until the commit. Searching in between
        // must give the old list, and the search after the commit the new one.
        rename(db, "Book", "BookID", f.id("Book:Dune Messiah"), "Name", "Arrakis");
        // not stored yet: the search still sees the file as it is
        QCOMPARE(serviceListed(text), before);
        t.commit();
    }
    QCOMPARE(serviceListed(text), after);
    // The lists could also be made right by reading everything again; no reading signal means that
    // the changes were taken over one by one.
    QCOMPARE(reading.size(), 0);
}

// Output is one line per item with name, kind, media type and person parted by tabs. The exit code
// is 0 when something was found, 1 when nothing was, and 2 when the arguments or the catalogue
// cannot be used.
void TestFind::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addRow("words") << QStringList{"frank", "dune", "mess"} << 0
                           << "Dune Messiah\tBook\tPaperbacks\tFrank Herbert\n";
    QTest::addRow("kind") << QStringList{"--kind", "movie", "dune"} << 0
                          << "Dune\tMovie\tVideos\tDavid Lynch\n";
    // Typed in small letters while the catalogue has "Compact Discs", so case does not matter
    // here; the kind above is typed in small letters too.
    QTest::addRow("media type") << QStringList{"--media-type", "compact discs", "blue"} << 0
                                << "Blue\tMusic\tCompact Discs\tJoni Mitchell\n"
                                   "Kind of Blue\tMusic\tCompact Discs\tMiles Davis\n";
    QTest::addRow("nothing found") << QStringList{"zzz"} << 1 << "";
    QTest::addRow("wrong kind") << QStringList{"--kind", "Record", "dune"} << 2 << "";
    QTest::addRow("no words") << QStringList{} << 2 << "";
    QTest::addRow("no catalogue") << QStringList{"--data", "missing.mdb", "dune"} << 2 << "";
}

void TestFind::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    FindFixture f;
    // Ends this process's use of the file before the tool opens it.
    app::CatalogDb->close();
    QProcess p;
    // The tool is started in the catalogue's folder, and the rows without --data rely on it
    // finding the catalogue there.
    p.setWorkingDirectory(f.cat.dir());
    p.start(qEnvironmentVariable("KESTROVA_BIN_DIR") + "/kestrova-find", args);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), exitCode);
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), out);
    // Error output must be present exactly when the code is 2. Finding nothing is no error, so
    // code 1 stays silent.
    QCOMPARE(p.readAllStandardError().isEmpty(), exitCode != 2);
}

// ---------------------------------------------------------------- the window

namespace {

// The running program as the window tests use it: its main window shown, with prompts answered or
// recorded by ScriptedPrompts. A test must have made its catalogue before this, since the
// constructor closes the global connection. prompts is the first member, so it exists before any
// window is shown.
struct Program {
    ScriptedPrompts prompts;
    app::FrmMain* main = nullptr;
    Program()
    {
        app::CatalogDb->close();
        app::RegisterAllForms();
        main = qobject_cast<app::FrmMain*>(toolkit::Forms::get("FrmMain"));
        main->showForm();
    }
    // Opens a media list the way a user does, by selecting the type in the main window and
    // pressing Enter. mediaType has to be one of the listed names. The result is null when no
    // media list was loaded.
    items::FrmMediaList* open(const QString& mediaType)
    {
        toolkit::ListBox* types = main->lstMedia();
        for (int i = 0; i < types->listCount(); ++i)
            if (types->itemText(i) == mediaType)
                types->setListIndex(i);
        press(types, Qt::Key_Return);
        return qobject_cast<items::FrmMediaList*>(toolkit::Forms::loaded("frmMediaList"));
    }
    // Asks for the loaded window each time and gives null when there is none; the tests use that
    // to see that Find has closed.
    items::FrmFind* findWindow()
    {
        return qobject_cast<items::FrmFind*>(toolkit::Forms::loaded("frmFind"));
    }
};

} // namespace

void TestFind::windowOpensFromMainAndMediaList()
{
    FindFixture f;
    Program p;
    QAction* command = p.main->findChild<QAction*>("mnuFind");
    QVERIFY(command);
    QCOMPARE(command->text(), QString("&Find..."));
    QCOMPARE(command->shortcut(), QKeySequence("Ctrl+F"));
    // The menu must hold the very action whose shortcut was checked, not a second one with the
    // same text.
    QVERIFY(p.main->findChild<QMenu*>("mnuFile")->actions().contains(command));
    press(p.main->lstMedia(), Qt::Key_F, Qt::ControlModifier);
    items::FrmFind* w = p.findWindow();
    QVERIFY(w && w->isVisible());
    // The opener is hidden while Find is open and must come back when Find closes.
    QVERIFY(!p.main->isVisible());
    QCOMPARE(w->windowTitle(), QString("Find"));
    press(w->txtFind(), Qt::Key_Escape);
    // Closing may finish in later events, so the test keeps trying for a while instead of checking
    // once.
    QTRY_VERIFY(p.main->isVisible());
    QVERIFY(!p.findWindow());

    items::FrmMediaList* list = p.open("Videos");
    QVERIFY(list && list->isVisible());
    press(list->lstMedia(), Qt::Key_F, Qt::ControlModifier);
    w = p.findWindow();
    QVERIFY(w && w->isVisible());
    // The parent is the window Find was opened from. This decides that Esc leads back to the media
    // list here and to the main window above.
    QCOMPARE(w->parentForm(), list);
    press(w->txtFind(), Qt::Key_Escape);
    QTRY_VERIFY(list->isVisible());
}

void TestFind::typeDownEnterOpensItemThroughItsList()
{
    FindFixture f;
    Program p;
    press(p.main->lstMedia(), Qt::Key_F, Qt::ControlModifier);
    items::FrmFind* w = p.findWindow();
    QTest::keyClicks(w->txtFind(), "dune");
    // The search answers through signals after the typing, so the row count is waited for. The
    // same holds wherever a test types and then looks at the list.
    QTRY_COMPARE(resultList(w)->model()->rowCount(), 5);
    QCOMPARE(label(w, "lblCount"), QString("5 items"));
    // Row 2 counted from 0: "Children of Dune" and the book "Dune" come before it.
    QCOMPARE(rowsOf(resultList(w)).at(2), QString("Dune | Movie | Videos | David Lynch"));
    QCOMPARE(resultList(w)->model()->headerData(3, Qt::Horizontal).toString(),
             QString("Author, Artist or Director"));
    // Continues the text to "dune lynch", which leaves the film alone in the list.
    QTest::keyClicks(w->txtFind(), " lynch");
    QTRY_COMPARE(rowsOf(resultList(w)), QStringList{"Dune | Movie | Videos | David Lynch"});
    // Down takes the user from the text box to the first result, so that Enter acts on the list.
    press(w->txtFind(), Qt::Key_Down);
    QCOMPARE(resultList(w)->currentIndex().row(), 0);
    press(resultList(w), Qt::Key_Return);

    toolkit::Form* editor = toolkit::Forms::loaded("frmMovie");
    QVERIFY(editor && editor->isVisible());
    // The editor is the form on show, so the Find window must have given way to it.
    QCOMPARE(shownForm(), editor);
    QCOMPARE(app::CurrentItemId, f.id("Movie:Dune"));
    QCOMPARE(editor->findChild<QLineEdit*>("txtName")->text(), QString("Dune"));
    QCOMPARE(editor->windowTitle(), QString("Edit Videos"));
    // the editor's Cancel returns to the media list of that item, with the item selected
    button(editor, "cmdCancel")->click();
    // This test never opened a media list itself. Opening the item did so on the way, placed
    // between the main window and the editor, so that leaving the editor ends up there and not in
    // Find.
    auto* list = qobject_cast<items::FrmMediaList*>(toolkit::Forms::loaded("frmMediaList"));
    QTRY_VERIFY(list && list->isVisible());
    QCOMPARE(list->windowTitle(), QString("Videos"));
    QCOMPARE(list->lstMedia()->text(), QString("Dune"));
    QCOMPARE(list->parentForm(), p.main);
    // and its Done to the main window
    button(list, "cmdDone")->click();
    QTRY_VERIFY(p.main->isVisible());
}

void TestFind::enterFromOtherMediaListSwitchesList()
{
    FindFixture f;
    Program p;
    items::FrmMediaList* list = p.open("Videos");
    press(list->lstMedia(), Qt::Key_F, Qt::ControlModifier);
    items::FrmFind* w = p.findWindow();
    // Find starts with the text of an earlier search, which another test may have left, so the box
    // is emptied before typing.
    w->txtFind()->clear();
    QTest::keyClicks(w->txtFind(), "emile germ");
    QTRY_COMPARE(resultList(w)->model()->rowCount(), 1);
    // No Down key first: the text box opens the first result by itself.
    press(w->txtFind(), Qt::Key_Return); // Enter in the text box opens the first
    toolkit::Form* editor = toolkit::Forms::loaded("frmBook");
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->findChild<QLineEdit*>("txtName")->text(), QString("Germinal"));
    QCOMPARE(app::CurrentMediaId, f.paperbacks);
    button(editor, "cmdCancel")->click();
    // The same list window is used again. It showed Videos when Find was opened and must now show
    // the shelf of the book, with that book selected.
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->windowTitle(), QString("Paperbacks"));
    QCOMPARE(list->lstMedia()->text(), QString("Germinal"));
    // The fixture puts 13 books into Paperbacks; a list still holding the two videos would fail.
    QCOMPARE(entries(list->lstMedia()).size(), 13);
}

void TestFind::doubleClickOpens()
{
    FindFixture f;
    Program p;
    p.main->findChild<QAction*>("mnuFind")->trigger();
    items::FrmFind* w = p.findWindow();
    w->txtFind()->setText("kind blue");
    QTRY_COMPARE(resultList(w)->model()->rowCount(), 1);
    QTreeView* view = resultList(w);
    // The rectangle is in the coordinates of the viewport, so the mouse events are sent to the
    // viewport and not to the view.
    const QRect row = view->visualRect(view->model()->index(0, 0));
    // as the window system delivers a double-click: a click, then the second press
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    QVERIFY(w->isVisible()); // a click selects only
    QCOMPARE(view->currentIndex().row(), 0);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row.center());
    toolkit::Form* editor = toolkit::Forms::loaded("frmMusic");
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->findChild<QLineEdit*>("txtName")->text(), QString("Kind of Blue"));
    QCOMPARE(app::CurrentItemId, f.id("Music:Kind of Blue"));
}

void TestFind::openWhatChangedMeanwhile_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("editor"); // the name in the editor, or empty: none opens
    QTest::addColumn<QStringList>("messages");
    QTest::addRow("added after the list was read")
        << "add" << "eraserhead" << "Eraserhead" << QStringList{};
    QTest::addRow("moved to another media type")
        << "move" << "velvet" << "Blue Velvet" << QStringList{};
    QTest::addRow("deleted after it was found")
        << "delete" << "velvet" << ""
        << QStringList{"\"Blue Velvet\" is no longer in Videos: it was deleted or moved "
                       "meanwhile."};
}

void TestFind::openWhatChangedMeanwhile()
{
    QFETCH(QString, change);
    QFETCH(QString, text);
    QFETCH(QString, editor);
    QFETCH(QStringList, messages);
    FindFixture f;
    Program p;
    // The media list is filled before the other connection writes, so in the "add" case it does
    // not hold the new film when the item is opened.
    items::FrmMediaList* list = p.open("Videos");
    auto other = catalog::Database::open(f.cat.path()); // another program
    if (change == "add") {
        auto rs = other->openRecordset("Movie");
        rs.addNew();
        rs.setField("MediaID", f.videos);
        rs.setField("Name", "Eraserhead");
        rs.update();
    }
    press(list->lstMedia(), Qt::Key_F, Qt::ControlModifier);
    items::FrmFind* w = p.findWindow();
    w->txtFind()->setText(text);
    QTRY_COMPARE(resultList(w)->model()->rowCount(), 1);
    // Deleting and moving happen after the result is on screen, so Enter acts on a row that no
    // longer matches the file.
    if (change == "delete" || change == "move") {
        // The new shelf must exist before the film can be moved to it. For a deletion none is made
        // and the 0 goes unused.
        const int laserdiscs = change == "move" ? f.cat.addMediaType("Laserdiscs", app::MovieTypeId)
                                                : 0;
        auto rs = other->openRecordset("Movie");
        rs.setIndex("MovieID");
        rs.seek("=", f.id("Movie:Blue Velvet"));
        if (change == "delete") {
            rs.remove();
        } else {
            rs.edit();
            rs.setField("MediaID", laserdiscs);
            rs.update();
        }
    }
    other->close();
    press(w->txtFind(), Qt::Key_Return);
    // Deletion gives one message; an added or moved film must open without any.
    QCOMPARE(p.prompts.messages(), messages);
    toolkit::Form* movie = toolkit::Forms::loaded("frmMovie");
    if (editor.isEmpty()) {
        // The editor may have been loaded without being shown, so a hidden one is accepted as well
        // as none.
        QVERIFY(!movie || !movie->isVisible());
        QTRY_VERIFY(list->isVisible()); // back where the user was
    } else {
        QVERIFY(movie && movie->isVisible());
        QCOMPARE(movie->findChild<QLineEdit*>("txtName")->text(), editor);
        button(movie, "cmdCancel")->click();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->lstMedia()->text(), editor);
        // A moved film leads to the list of its new shelf, although the result that was opened had
        // been found under Videos.
        QCOMPARE(list->windowTitle(), QString(change == "move" ? "Laserdiscs" : "Videos"));
    }
}

void TestFind::escClosesAndTextIsRemembered()
{
    FindFixture f;
    Program p;
    p.main->findChild<QAction*>("mnuFind")->trigger();
    items::FrmFind* w = p.findWindow();
    w->txtFind()->clear();
    QTest::keyClicks(w->txtFind(), "bronte");
    QTRY_COMPARE(resultList(w)->model()->rowCount(), 2);
    // Moves into the result list first, so that Esc is tried there; other tests press it in the
    // text box.
    press(w->txtFind(), Qt::Key_Down);
    press(resultList(w), Qt::Key_Escape);
    QTRY_VERIFY(!p.findWindow());
    QVERIFY(p.main->isVisible());

    // The first window is gone by now, so the text has to be kept somewhere that outlives it.
    p.main->findChild<QAction*>("mnuFind")->trigger();
    w = p.findWindow();
    QCOMPARE(w->txtFind()->text(), QString("bronte"));
    QCOMPARE(w->txtFind()->selectedText(), QString("bronte")); // typing replaces it
    // Nothing has been typed in this window yet: the remembered text is searched as soon as it
    // opens.
    QTRY_COMPARE(rowsOf(resultList(w)),
                 QStringList({"Jane Eyre | Book | Paperbacks | Charlotte Brontë",
                              "Wuthering Heights | Book | Paperbacks | Emily Brontë"}));
    // The selection is replaced by the typing, so the search is for "zzz" alone, and both the rows
    // and the count must follow.
    QTest::keyClicks(w->txtFind(), "zzz");
    QTRY_COMPARE(label(w, "lblCount"), QString("No items"));
    QCOMPARE(resultList(w)->model()->rowCount(), 0);
}

void TestFind::countAndMoreLine()
{
    TestCatalog cat;
    const int media = cat.addMediaType("Shelf", app::BookTypeId);
    const int author = cat.insert("Author", {{"Author", "Solo Author"}});
    std::optional<catalog::Transaction> t(std::in_place, *app::CatalogDb);
    // 1204 books go beyond the 1000 that are listed. The number is padded to four digits, as in
    // "Volume 0007", so that name order is also number order and the last listed row can be
    // foretold.
    for (int i = 1; i <= 1204; ++i)
        cat.insert("Book", {{"MediaID", media},
                            {"Name", QString("Volume %1").arg(i, 4, 10, QChar('0'))},
                            {"AuthorID", author}});
    // A single match for the singular form of the count.
    cat.insert("Book", {{"MediaID", media}, {"Name", "Single"}, {"AuthorID", author}});
    // The rows must be stored before Program closes the connection.
    t->commit();
    Program p;
    p.main->findChild<QAction*>("mnuFind")->trigger();
    items::FrmFind* w = p.findWindow();
    w->txtFind()->clear();
    QTest::keyClicks(w->txtFind(), "volume");
    // The label gives the full number found, with the English thousands separator, while the list
    // stops at 1000.
    QTRY_COMPARE(label(w, "lblCount"), QString("1,204 items"));
    QCOMPARE(resultList(w)->model()->rowCount(), 1000);
    QCOMPARE(rowsOf(resultList(w)).first(), QString("Volume 0001 | Book | Shelf | Solo Author"));
    QCOMPARE(rowsOf(resultList(w)).last(), QString("Volume 1000 | Book | Shelf | Solo Author"));
    QVERIFY(w->findChild<QLabel*>("lblMore")->isVisible());
    QCOMPARE(label(w, "lblMore"),
             QString("Only the first 1,000 are listed. Type more words to find fewer."));
    w->txtFind()->clear();
    QTest::keyClicks(w->txtFind(), "single");
    QTRY_COMPARE(label(w, "lblCount"), QString("1 item"));
    // The line about the shortened list has to go away again once everything found is shown.
    QVERIFY(!w->findChild<QLabel*>("lblMore")->isVisible());
}

QTEST_MAIN(TestFind)
#include "tst_find.moc"
