#include "EditorHarness.h"
#include "ScriptedPrompts.h"
#include "TestCatalog.h"

#include "app/Startup.h"
#include "lookups/FrmAddMedia.h"
#include "lookups/FrmLookupList.h"
#include "state/SharedState.h"
#include "toolkit/Form.h"
#include "toolkit/ListBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Awkward text pasted into every kind of box of the windows: at the length limit and one past
// it, quotes, backslashes, LIKE wildcards, SQL, emoji, combining accents, right-to-left text,
// letters in digit boxes. Each must be stored exactly as the box holds it, or refused with one
// message; the catalogue keeps its tables and passes its integrity check, so no text ever ran
// as SQL.
class TestHostile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void lookupText_data();
    void lookupText();
    void mediaTypeText_data();
    void mediaTypeText();
    void renameThroughInputBox_data();
    void renameThroughInputBox();
    void itemText_data();
    void itemText();
    void pastedIntoDigitBox_data();
    void pastedIntoDigitBox();
};

namespace {

int tried = 0;

// The awkward texts, each cut or padded to the length n where a length matters.
void addTexts(int limit)
{
    QTest::addColumn<QString>("text");
    QTest::newRow("at the limit") << QString("Ærø Émile ").leftJustified(limit, QChar(0xE9), true);
    QTest::newRow("one past the limit") << QString(limit + 1, QChar('w'));
    QTest::newRow("far past the limit") << QString(limit * 8, QChar('z'));
    QTest::newRow("quotes") << QString("O'Brien \"Jr\" '' \"\"");
    QTest::newRow("backslashes") << QString("C:\\Music\\ \\' \\\\ \\0");
    QTest::newRow("percent underscore") << QString("100% _x_ %_%");
    QTest::newRow("sql") << QString("x'); DROP TABLE Book; --");
    QTest::newRow("sql or") << QString("' OR 1=1 OR ''='");
    QTest::newRow("emoji") << QString::fromUtf8(
        "Kid A \xF0\x9F\x8E\xB5 \xF0\x9F\x91\xA9\xE2\x80\x8D"
        "\xF0\x9F\x91\xA7");
    QTest::newRow("astral at the limit") << QString::fromUtf8("\xF0\x9F\x8E\xB8").repeated(limit);
    QTest::newRow("combining accents") << QString::fromUtf8("Bjo\xCC\x88rk Ce\xCC\x81line");
    QTest::newRow("right to left") << QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D "
                                                        "\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A abc");
    QTest::newRow("spaces around") << QString("  padded  ");
    QTest::newRow("control characters") << QString("tab\there \x01\x1f end");
}

QString storedText(TestCatalog& cat, const QString& table, const QString& field,
                   const QString& idField, int id)
{
    return cat
        .scalar(QString("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = %4")
                    .arg(field, table, idField)
                    .arg(id))
        .toString();
}

// No text ran as SQL: all thirteen tables are there and the file is sound.
void requireCatalogueIntact(TestCatalog& cat)
{
    QCOMPARE(cat.scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name <> "
                        "'sqlite_sequence'")
                 .toInt(),
             13);
    QCOMPARE(cat.scalar("PRAGMA integrity_check").toString(), QString("ok"));
}

// Pastes as the user's Ctrl+V does: through the box's length limit, past any key filter.
void paste(QLineEdit* box, const QString& text)
{
    box->clear();
    box->insert(text);
}

struct LookupFixture {
    TestCatalog cat;
    ScriptedPrompts prompts;
    toolkit::Form* opener = new toolkit::Form;
    lookups::FrmLookupList* editor = nullptr;

    explicit LookupFixture(const char* window, const QString& presetAuthor = {})
    {
        if (!presetAuthor.isEmpty())
            cat.insert("Author", {{"Author", presetAuthor}});
        app::RegisterAllForms();
        opener->showForm();
        editor = qobject_cast<lookups::FrmLookupList*>(toolkit::Forms::get(window));
        opener->showChild(editor);
    }
    ~LookupFixture()
    {
        toolkit::Forms::destroyAllQuietly();
        delete opener;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

void TestHostile::init() { ++tried; }

// What a box limited to `max` UTF-16 units keeps of a pasted text: whole characters only.
static QString wholeCharacters(const QString& text, int max)
{
    QString kept = text.left(max);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept;
}

void TestHostile::cleanup()
{
    destroyForms();
    app::ResetSharedState();
}

void TestHostile::cleanupTestCase() { qInfo("%d inputs tried", tried); }

void TestHostile::lookupText_data() { addTexts(50); }

// The author and format editors' text boxes (limits 50 and 15), through Add.
void TestHostile::lookupText()
{
    QFETCH(QString, text);
    for (const char* window : {"frmAuthor", "frmFormat"}) {
        LookupFixture f(window);
        const auto& m = f.editor->member();
        QLineEdit* box = f.editor->textBox();
        paste(box, text);
        const QString held = box->text();
        QCOMPARE(held, wholeCharacters(text, m.maxLength));
        f.editor->findChild<QPushButton*>("cmdAdd")->click();
        const int rows = f.cat.count(m.table);
        if (f.prompts.messages().isEmpty()) {
            QCOMPARE(rows, 1);
            const int id =
                f.cat.scalar(QString("SELECT MAX(\"%1\") FROM \"%2\"").arg(m.idField, m.table))
                    .toInt();
            QCOMPARE(storedText(f.cat, m.table, m.nameField, m.idField, id), held);
            QCOMPARE(f.editor->lstData()->itemText(f.editor->lstData()->listIndex()), held);
        } else {
            QCOMPARE(f.prompts.messages().size(), 1);
            QCOMPARE(rows, 0);
        }
        requireCatalogueIntact(f.cat);
    }
}

void TestHostile::mediaTypeText_data() { addTexts(50); }

// The media types editor's name box (limit 50), through Add with the first kind chosen.
void TestHostile::mediaTypeText()
{
    QFETCH(QString, text);
    TestCatalog cat;
    ScriptedPrompts prompts;
    app::RegisterAllForms();
    auto* opener = new toolkit::Form;
    opener->showForm();
    auto* editor = toolkit::Forms::get("frmAddMedia");
    opener->showChild(editor);
    auto* box = editor->findChild<QLineEdit*>("txtMediaType");
    auto* kinds = editor->findChild<toolkit::ListBox*>("lstTableType");
    QVERIFY(box && kinds && kinds->listCount() == 3);
    kinds->setListIndex(0);
    paste(box, text);
    const QString held = box->text();
    QCOMPARE(held, wholeCharacters(text, 50));
    editor->findChild<QPushButton*>("cmdAdd")->click();
    if (prompts.messages().isEmpty()) {
        QCOMPARE(cat.count("MediaType"), 1);
        QCOMPARE(storedText(cat, "MediaType", "MediaType", "MediaID", 1), held);
    } else {
        QCOMPARE(prompts.messages().size(), 1);
        QCOMPARE(cat.count("MediaType"), 0);
    }
    requireCatalogueIntact(cat);
    toolkit::Forms::destroyAllQuietly();
    delete opener;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestHostile::renameThroughInputBox_data() { addTexts(50); }

// The input box of Edit has no length limit of its own: the catalogue's check must refuse a
// name that does not fit with a text that says so.
void TestHostile::renameThroughInputBox()
{
    QFETCH(QString, text);
    LookupFixture f("frmAuthor", "Original");
    const int id = 1;
    QCOMPARE(f.editor->lstData()->listCount(), 1);
    f.editor->lstData()->setListIndex(0);
    f.prompts.answerInput(text);
    f.editor->findChild<QPushButton*>("cmdEdit")->click();
    const QString stored = storedText(f.cat, "Author", "Author", "AuthorID", id);
    if (text.trimmed().isEmpty() || f.prompts.messages().isEmpty()) {
        QVERIFY(f.prompts.messages().isEmpty());
        QCOMPARE(stored, text);
    } else {
        QCOMPARE(f.prompts.messages().size(), 1);
        QCOMPARE(stored, QString("Original"));
        QVERIFY2(text.toUcs4().size() > 50, qPrintable(f.prompts.messages().front()));
        QVERIFY2(f.prompts.messages().front().contains("50"),
                 qPrintable(f.prompts.messages().front()));
    }
    requireCatalogueIntact(f.cat);
}

void TestHostile::itemText_data() { addTexts(50); }

// The book editor's name (limit 50) and memo (limit 255), through Save.
void TestHostile::itemText()
{
    QFETCH(QString, text);
    EditorHarness h("Book");
    items::ItemEditor* editor = h.add();
    auto* name = editor->findChild<QLineEdit*>("txtName");
    auto* memo = editor->findChild<QPlainTextEdit*>("txtMemo");
    QVERIFY(name && memo);
    paste(name, text);
    memo->setPlainText(text.repeated(5));
    const QString heldName = name->text();
    const QString heldMemo = memo->toPlainText();
    QCOMPARE(heldName, text.left(50));
    button(editor, "cmdSave")->click();
    if (h.prompts.messages().isEmpty()) {
        QCOMPARE(h.storedCount(), 1);
        QCOMPARE(h.stored(heldName, "Name").toString(), heldName);
        QCOMPARE(h.stored(heldName, "Memo").toString(), heldMemo);
        QVERIFY(h.listEntries().contains(heldName));
    } else {
        QCOMPARE(h.prompts.messages().size(), 1);
        QCOMPARE(h.storedCount(), 0);
    }
    requireCatalogueIntact(h.catalog);
}

void TestHostile::pastedIntoDigitBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // what the text may be stored as; -1: must be refused
    const char* boxes[] = {"txtCopyrightDate", "txtLength", "txtPublishDate"};
    for (const char* box : boxes) {
        QTest::addRow("%s digits", box) << box << "1984" << 1984;
        QTest::addRow("%s letters", box) << box << "12ab" << -1;
        QTest::addRow("%s five digits", box) << box << "19845" << 1984; // MaxLength 4
        QTest::addRow("%s minus", box) << box << "-5" << -5;
        QTest::addRow("%s blanks", box) << box << " 7 " << 7;
        QTest::addRow("%s full-width", box)
            << box << QString::fromUtf8("\xEF\xBC\x91\xEF\xBC\x92") << -1;
        QTest::addRow("%s arabic-indic", box) << box << QString::fromUtf8("\xD9\xA3") << -1;
        QTest::addRow("%s sql", box) << box << "1;--" << -1;
    }
}

// Pasting passes the key filter: Save must store the number or refuse the text in a message
// that names the field.
void TestHostile::pastedIntoDigitBox()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, value);
    EditorHarness h("Book");
    items::ItemEditor* editor = h.add();
    paste(editor->findChild<QLineEdit*>("txtName"), "Pasted");
    auto* digits = editor->findChild<QLineEdit*>(box);
    QVERIFY(digits);
    paste(digits, text);
    button(editor, "cmdSave")->click();
    const QString field = box == "txtCopyrightDate" ? "CopyrightDate"
                          : box == "txtLength"      ? "Length"
                                                    : "PublishDate";
    if (value != -1 && h.prompts.messages().isEmpty()) {
        QCOMPARE(h.stored("Pasted", field).toInt(), value);
    } else if (value == 1984) {
        QFAIL(qPrintable(h.prompts.messages().join(" / ")));
    } else if (h.prompts.messages().isEmpty()) {
        // accepted: then only as the number the text stands for, never as something else
        QFAIL(qPrintable(
            QString("\"%1\" was stored as %2").arg(text, h.stored("Pasted", field).toString())));
    } else {
        QCOMPARE(h.prompts.messages().size(), 1);
        QCOMPARE(h.storedCount(), 0);
        QVERIFY2(h.prompts.messages().front().contains(field),
                 qPrintable(h.prompts.messages().front()));
    }
    requireCatalogueIntact(h.catalog);
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
