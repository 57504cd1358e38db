/*
 * Swaps the translators of the running application and inspects live windows for texts that are
 * unmarked, cut off or share an accelerator. Both install functions work on one shared list of
 * translators, which they empty before filling it again. untranslatedTexts() gathers pairs of
 * control and text through textsOf() and menuTexts(), then filters them with isMarked(), while
 * clippedTexts() and mnemonicClashes() go through the child widgets themselves. Findings come back
 * as readable lines that name the window, so an empty list means that nothing was found.
 */
#include "PseudoWalk.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

#include <QHash>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace pseudo {
namespace {

constexpr QChar Open(0x27e6);

// Owns the translators now installed. QCoreApplication keeps only a pointer to each, so they have
// to live here for as long as their texts are wanted.
std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void removeInstalled()
{
    // Each translator leaves the application before clear() deletes it, so the list and the
    // application stay in step.
    for (auto& translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
}

// Installs a translation file and keeps it. When the file cannot be loaded it returns false with
// nothing installed, and the caller decides whether that matters.
bool load(const QString& file, const QString& dir = {})
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, dir))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // Moving the unique_ptr does not move the QTranslator, so the pointer just given to Qt stays
    // valid.
    installed().push_back(std::move(translator));
    return true;
}

// A widget without an object name goes by its class, so two unnamed labels are both reported as
// "QLabel".
QString nameOf(const QObject* object)
{
    if (!object)
        return {};
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

QString plain(const QString& text)
{
    // Tags must go before letters are looked for: "<b>12</b>" would count as untranslated for its
    // "b", while "12" has nothing to translate.
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The accelerator key of a text, or a null QChar: "&&" is a literal ampersand.
QChar mnemonicOf(const QString& text)
{
    // Stops one short of the end, so a lone "&" in last place gives no key. In "Save && &Quit" the
    // pair at 5 and 6 is skipped, and the "&" at 8 gives "q".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        // Lower case, so that "&Save" and "Clo&Se" count as the same key.
        return text[i + 1].toLower();
    }
    return {};
}

// One text with the place it was found, which ends up in the report.
struct Text {
    QString control, text;
};

// The texts a window shows of its own (not the data in its controls), including its menus'.
void menuTexts(const QMenu* menu, const QString& path, QList<Text>& texts)
{
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString at = path + " > " + action->text();
        texts.append({path, action->text()});
        // Without a tooltip of its own an action reports one made from its caption; that copy
        // would only repeat the caption's finding.
        if (!action->toolTip().isEmpty() && action->toolTip() != QString(action->text()).remove('&'))
            texts.append({at, action->toolTip()});
        // Empty texts may go in here and in textsOf(): isMarked() accepts them, so they never
        // reach the report.
        texts.append({at, action->statusTip()});
        if (action->menu())
            menuTexts(action->menu(), at, texts);
    }
}

QList<Text> textsOf(const QWidget* window)
{
    QList<Text> texts;
    texts.append({QStringLiteral("title"), window->windowTitle()});
    QList<const QWidget*> widgets{window};
    // isVisibleTo() also works for a window not yet shown. The window() test leaves out child
    // dialogs and popups, which are windows of their own.
    for (const QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisibleTo(window) && child->window() == window)
            widgets.append(child);
    for (const QWidget* widget : widgets) {
        const QString name = nameOf(widget);
        texts.append({name + " (tooltip)", widget->toolTip()});
        texts.append({name + " (status tip)", widget->statusTip()});
        texts.append({name + " (what's this)", widget->whatsThis()});
        texts.append({name + " (accessible name)", widget->accessibleName()});
        texts.append({name + " (accessible description)", widget->accessibleDescription()});
        if (auto* label = qobject_cast<const QLabel*>(widget))
            texts.append({name, plain(label->text())});
        else if (auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.append({name, button->text()});
        else if (auto* group = qobject_cast<const QGroupBox*>(widget))
            texts.append({name, group->title()});
        else if (auto* edit = qobject_cast<const QLineEdit*>(widget))
            texts.append({name + " (placeholder)", edit->placeholderText()});
        else if (auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i) {
                texts.append({name, tabs->tabText(i)});
                texts.append({name + " (tooltip)", tabs->tabToolTip(i)});
            }
        else if (auto* header = qobject_cast<const QHeaderView*>(widget)) {
            // A header may have no model yet, and a hidden column's caption is not on screen.
            if (header->model())
                for (int i = 0; i < header->count(); ++i)
                    if (!header->isSectionHidden(i))
                        texts.append({name, header->model()
                                                ->headerData(i, header->orientation())
                                                .toString()});
        } else if (auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (const QAction* action : bar->actions())
                if (action->isVisible() && action->menu()) {
                    texts.append({name, action->text()});
                    menuTexts(action->menu(), name + " > " + action->text(), texts);
                }
        }
        // Outside the chain above, because a message box is usually the window itself, the first
        // entry of the list. Its main text comes in through its child label.
        if (auto* box = qobject_cast<const QMessageBox*>(widget)) {
            texts.append({name + " (informative text)", plain(box->informativeText())});
            texts.append({name + " (details)", box->detailedText()});
        }
        // A widget's actions appear as its context menu only under this policy; otherwise they are
        // not shown by the widget in that way.
        for (const QAction* action : widget->actions())
            if (!action->isSeparator() && widget->contextMenuPolicy() == Qt::ActionsContextMenu)
                texts.append({name + " (context menu)", action->text()});
    }
    return texts;
}

}

QString qmPath()
{
    // QStringLiteral works at compile time, so the macro has to expand to a string literal.
    return QStringLiteral(KESTROVA_PSEUDO_QM);
}

void install()
{
    removeInstalled();
    // Going on without the file would report nearly every text as untranslated, so the process
    // ends here.
    if (!load(qmPath()))
        qFatal("the pseudo-language is missing: %s", qPrintable(qmPath()));
}

// For "de" this loads kestrova_de.qm, which must exist, and then Qt's own qtbase_de, which may be
// missing without an error.
void installLanguage(const QString& language)
{
    removeInstalled();
    const QString plurals = QStringLiteral(KESTROVA_QM_DIR "/kestrova_en.qm");
    if (language == u"en") {
        // English is the source language, so this file is optional too: without it the texts in
        // the code are shown as they are.
        load(plurals);
        return;
    }
    if (!load(QStringLiteral(KESTROVA_QM_DIR "/kestrova_") + language + ".qm"))
        qFatal("no translation for %s", qPrintable(language));
    load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// One opening mark anywhere is enough. Without it a single letter decides: "12:30" passes, "12 kg"
// does not.
bool isMarked(const QString& text)
{
    if (text.contains(Open))
        return true;
    for (const QChar c : text)
        if (c.isLetter())
            return false;
    return true;
}

// Both parameters are copies, since the data is sorted and the text is cut up here.
QStringList plainWords(QString text, QStringList data)
{
    // the longest first, so that a name inside a longer one does not leave the rest behind
    std::sort(data.begin(), data.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // A space takes the place of each name, so that the words on either side do not join into one.
    // An empty name is skipped because replacing it would put spaces between all the characters.
    for (const QString& d : data)
        if (!d.isEmpty())
            text.replace(d, QStringLiteral(" "));
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    // Accented vowels do not match. In "Öpén file 3" only "file" is found; a word with no vowel,
    // such as "PDF", goes unnoticed. The accents must be single characters, as a plain "e"
    // followed by a combining accent would match.
    static const QRegularExpression plainVowel(QStringLiteral("[aeiouyAEIOUY]"));
    QStringList found;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString w = it.next().captured();
        if (w.contains(plainVowel))
            found << w;
    }
    return found;
}

// Here `data` excuses a text only when it equals an entry in full, unlike plainWords(), which also
// takes names out of the middle.
QStringList untranslatedTexts(const QWidget* window, const QStringList& data)
{
    QStringList found;
    const QString where = nameOf(window);
    for (const Text& t : textsOf(window))
        if (!isMarked(t.text) && !data.contains(t.text))
            found << where + " > " + t.control + ": " + t.text;
    // Controls that share a name and a text give identical lines.
    found.removeDuplicates();
    return found;
}

QStringList clippedTexts(const QWidget* window)
{
    QStringList found;
    const QString where = nameOf(window);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisible() is stricter than the isVisibleTo() used elsewhere: in a window that is not
        // shown, nothing is checked and the result is empty.
        if (!widget->isVisible() || widget->window() != window)
            continue;
        QString text;
        bool clipped = false;
        if (auto* label = qobject_cast<const QLabel*>(widget)) {
            text = plain(label->text());
            if (text.isEmpty())
                continue;
            const QRect room = label->contentsRect();
            // A wrapped label runs out of height, so the height its text needs at the present
            // width is compared. An unwrapped one can lack width, or height for a single line.
            clipped = label->wordWrap()
                          ? label->heightForWidth(label->width()) > label->height()
                          : label->minimumSizeHint().width() > label->width() ||
                                label->fontMetrics().height() > room.height();
        } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
            if (text.isEmpty() || qobject_cast<const QToolButton*>(widget))
                continue;
            // The preferred width counts as well: a button that asks for 120 pixels and has 100 is
            // reported even if its minimum hint is 90.
            clipped = button->minimumSizeHint().width() > button->width() ||
                      button->sizeHint().width() > button->width();
        } else if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
            text = group->title();
            clipped = !text.isEmpty() && group->minimumSizeHint().width() > group->width();
        }
        if (clipped)
            found << where + " > " + nameOf(widget) + ": " + text;
    }
    return found;
}

QStringList mnemonicClashes(const QWidget* window)
{
    QStringList found;
    const QString where = nameOf(window);
    // Checks one scope in which keys must differ. The first holder of a key stays in the map, so
    // three controls on one key give two lines, both naming the first.
    auto check = [&](const QString& scope, const QList<QPair<QString, QString>>& entries) {
        QHash<QChar, QString> byKey;
        for (const auto& [control, text] : entries) {
            const QChar key = mnemonicOf(text);
            if (key.isNull())
                continue;
            if (byKey.contains(key))
                found << where + scope + ": '" + key + "' in " + byKey[key] + " and " + control +
                             " (" + text + ")";
            else
                byKey.insert(key, control + " (" + text + ")");
        }
    };
    QList<QPair<QString, QString>> controls;
    // A std::function, because the walk calls itself for submenus. Each menu is a scope of its
    // own, so a submenu may reuse its parent's keys.
    std::function<void(const QMenu*, const QString&)> walkMenu = [&](const QMenu* menu,
                                                                     const QString& path) {
        QList<QPair<QString, QString>> entries;
        for (const QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator()) {
                entries.append({action->text(), action->text()});
                if (action->menu())
                    walkMenu(action->menu(), path + " > " + action->text());
            }
        check(path, entries);
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Controls on a hidden page are left out, as their keys cannot be pressed together with
        // the visible ones.
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        if (auto* label = qobject_cast<const QLabel*>(widget)) {
            // Without a buddy an "&" in a label is no accelerator.
            if (label->buddy())
                controls.append({nameOf(widget), label->text()});
        } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            controls.append({nameOf(widget), button->text()});
        } else if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
            controls.append({nameOf(widget), group->title()});
        } else if (auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (const QAction* action : bar->actions())
                if (action->isVisible() && action->menu()) {
                    // Menu titles share the window's scope, so "&File" clashes with a button
                    // "&Find".
                    controls.append({"menu " + action->text(), action->text()});
                    walkMenu(action->menu(), " > " + action->text());
                }
        } else if (auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                controls.append({nameOf(widget), tabs->tabText(i)});
        }
    }
    check(QString(), controls);
    return found;
}

}
