/*
 * Gives assistive technology a view of a help topic in which the text can be read and each link is
 * a child object. A factory supplies TopicInterface for browsers marked by exposeTopicLinks(), and
 * that interface makes a LinkInterface per link when asked. Link positions are not stored:
 * linksOf() walks the document anew for each question, and a link is known by its index in that
 * walk. The same index serves the focus events, which are sent when the browser's selection covers
 * exactly one link. When the document changes, the link objects are deleted and made again on
 * demand.
 */
#include "help/TopicAccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

namespace help {
namespace {

// A link as character positions in the document, with end one past its last character, the form in
// which a text cursor gives its selection.
struct Link {
    int start;
    int end;
    QString target;
    QString text;
};

// The topic's links in reading order: runs of text with an anchor.
QList<Link> linksOf(const QTextDocument* doc)
{
    QList<Link> out;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            if (!f.isValid() || !format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const int start = f.position();
            const int end = start + f.length();
            // A link whose words differ in format arrives as several fragments. Neighbours that
            // touch and share a target are joined: 10 to 14 and 14 to 20 become one link from 10
            // to 20. Links in different blocks stay apart, since the block separator takes up a
            // position between them.
            if (!out.isEmpty() && out.back().end == start
                && out.back().target == format.anchorHref()) {
                out.back().end = end;
                out.back().text += f.text();
            } else {
                out.append({start, end, format.anchorHref(), f.text()});
            }
        }
    }
    return out;
}

class TopicInterface;

// One link of the topic, known only by its index, so its words, place and state always come from
// the document as it is now.
class LinkInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    LinkInterface(QTextBrowser* topic, int index) : m_topic(topic), m_index(index) {}

    Link link() const
    {
        const QList<Link> links = m_topic ? linksOf(m_topic->document()) : QList<Link>{};
        // When the browser is gone or now has fewer links, an empty link is returned. Its empty
        // target is what isValid() tests, as linksOf() leaves out anchors without one.
        return m_index < links.size() ? links[m_index] : Link{0, 0, {}, {}};
    }
    bool isValid() const override { return m_topic && !link().target.isEmpty(); }
    // A link has no QObject behind it, so nothing deletes this interface along with an object;
    // TopicInterface registers it and deletes it by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_topic ? m_topic->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_topic.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // Line breaks and runs of blanks inside the link's words become single blanks in the
        // spoken name.
        if (t == QAccessible::Name)
            return link().text.simplified();
        if (t == QAccessible::Description)
            return {};
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Unites the cursor rectangles at the link's two ends. They are in viewport coordinates, so
    // the viewport, not the browser, maps them to the screen coordinates that accessibility
    // clients expect.
    QRect rect() const override
    {
        if (!m_topic)
            return {};
        const Link l = link();
        QTextCursor c(m_topic->document());
        c.setPosition(l.start);
        QRect r = m_topic->cursorRect(c);
        c.setPosition(l.end);
        r = r.united(m_topic->cursorRect(c));
        return QRect(m_topic->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.focusable = true;
        s.linked = true;
        if (!m_topic || !m_topic->isVisible()) {
            s.invisible = true;
            return s;
        }
        const Link l = link();
        const QTextCursor c = m_topic->textCursor();
        // Tab marks a link by selecting it, so having the focus means that the selection matches
        // the link exactly. announceSelectedLink() makes the same comparison, and the two must
        // agree.
        s.focused = m_topic->hasFocus() && c.selectionStart() == l.start
                    && c.selectionEnd() == l.end;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // Sends the browser's own signal, so a press takes the same way as a click. A handler that
        // shows another topic changes the document, and forget() then deletes this object, so
        // nothing may touch a member after the emit.
        if (name == pressAction() && m_topic)
            emit m_topic->anchorClicked(QUrl(link().target));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null when the browser is destroyed, which the methods test before using it.
    QPointer<QTextBrowser> m_topic;
    int m_index;
};

class TopicInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TopicInterface(QTextBrowser* topic) : QAccessibleWidget(topic, QAccessible::Document)
    {
        // a new topic has new links
        QObject::connect(topic->document(), &QTextDocument::contentsChanged, topic,
                         [this] { forget(); });
    }
    ~TopicInterface() override { forget(); }

    // The cast holds because the constructor accepts nothing but a QTextBrowser.
    QTextBrowser* topic() const { return static_cast<QTextBrowser*>(widget()); }

    // Deletes the link interfaces through their registered ids, which also takes them out of Qt's
    // table. The indexes belong to the old content, so the map has to be emptied with them.
    void forget()
    {
        for (QAccessible::Id id : std::as_const(m_links))
            QAccessible::deleteAccessibleInterface(id);
        m_links.clear();
    }
    // Returns the same object for an index until forget() is called; indexOfChild() compares
    // pointers and depends on that. The index is not checked here, so callers keep it within
    // childCount().
    QAccessibleInterface* linkAt(int index) const
    {
        // value() gives 0 for an index that has no interface yet. An id Qt no longer knows also
        // falls through, and a new interface is made.
        if (QAccessible::Id id = m_links.value(index))
            if (QAccessibleInterface* i = QAccessible::accessibleInterface(id))
                return i;
        auto* i = new LinkInterface(topic(), index);
        m_links.insert(index, QAccessible::registerAccessibleInterface(i));
        return i;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    int childCount() const override { return int(linksOf(topic()->document()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? linkAt(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (linkAt(i) == child)
                return i;
        return -1;
    }
    // x and y are screen coordinates, as is the rectangle that LinkInterface::rect() returns.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (linkAt(i)->rect().contains(x, y))
                return linkAt(i);
        return nullptr;
    }

    // the topic's text
    QString plain() const { return topic()->document()->toPlainText(); }
    QString text(int start, int end) const override
    {
        const QString all = plain();
        // A negative end, or one past the text, means up to its end: in a text of 10 characters, 4
        // and -1 give the last 6. A negative start, or one after the end, gives an empty string.
        if (end < 0 || end > all.size())
            end = int(all.size());
        return start >= 0 && start <= end ? all.mid(start, end - start) : QString();
    }
    int characterCount() const override { return int(plain().size()); }
    void selection(int index, int* start, int* end) const override
    {
        // The browser has at most one selection, so only index 0 can have one; for others both
        // ends are set to 0.
        const QTextCursor c = topic()->textCursor();
        *start = *end = 0;
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return topic()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        QTextCursor c = topic()->textCursor();
        c.clearSelection();
        // textCursor() returns a copy, so the change shows only once the cursor is set back.
        topic()->setTextCursor(c);
    }
    // The start becomes the anchor and the end the cursor position. The selection index is
    // ignored, as there is only one selection, which is also why addSelection() replaces the
    // present one.
    void setSelection(int, int start, int end) override
    {
        QTextCursor c(topic()->document());
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        topic()->setTextCursor(c);
    }
    int cursorPosition() const override { return topic()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor c(topic()->document());
        // The count itself is allowed, being the position after the last character: with 10
        // characters, 15 becomes 10 and -3 becomes 0.
        c.setPosition(std::clamp(position, 0, characterCount()));
        topic()->setTextCursor(c);
    }
    QRect characterRect(int offset) const override
    {
        QTextCursor c(topic()->document());
        c.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect r = topic()->cursorRect(c);
        // A cursor rectangle tells the height of the line but not the width of the character, so
        // half the height stands in for it: 20 pixels high gives 10 wide.
        return QRect(topic()->viewport()->mapToGlobal(r.topLeft()),
                     QSize(r.height() / 2, r.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return topic()->cursorForPosition(topic()->viewport()->mapFromGlobal(point)).position();
    }
    // Brings the start into view by moving the text cursor there, which also drops any selection.
    // The end is not used.
    void scrollToSubstring(int start, int) override
    {
        QTextCursor c(topic()->document());
        c.setPosition(std::clamp(start, 0, characterCount()));
        topic()->setTextCursor(c);
        topic()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = offset;
        *end = offset + 1;
        return {};
    }

private:
    // Link interfaces by index, filled as they are asked for. It is mutable because the queries
    // that create them are const.
    mutable QHash<int, QAccessible::Id> m_links;
};

QAccessibleInterface* topicFactory(const QString& className, QObject* object)
{
    // Qt asks the factories for every widget, so the class name and the property together limit
    // this one to browsers passed to exposeTopicLinks(). Returning null leaves other objects to
    // the remaining factories.
    if (className == QLatin1String("QTextBrowser") && object->property("kestrova_topic").toBool())
        return new TopicInterface(static_cast<QTextBrowser*>(object));
    return nullptr;
}

// The link that Tab selected gets the focus event a screen reader reads.
void announceSelectedLink(QTextBrowser* topic)
{
    // Without an active accessibility client the walk over the document would be wasted, and a
    // link cannot have the focus while the browser lacks it.
    if (!QAccessible::isActive() || !topic->hasFocus())
        return;
    const QTextCursor c = topic->textCursor();
    const QList<Link> links = linksOf(topic->document());
    for (int i = 0; i < links.size(); ++i) {
        if (c.selectionStart() == links[i].start && c.selectionEnd() == links[i].end) {
            QAccessibleEvent event(topic, QAccessible::Focus);
            // The child number must count links as TopicInterface::child() does; both take it from
            // the order of linksOf().
            event.setChild(i);
            QAccessible::updateAccessibility(&event);
            return;
        }
    }
}

// Watches for Tab, Shift+Tab and the browser gaining focus. It is a child of the browser, so it
// cannot outlive the pointer it holds.
class TabWatcher : public QObject {
public:
    explicit TabWatcher(QTextBrowser* topic) : QObject(topic), m_topic(topic) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the browser handles the event, when the old link is still
        // selected. The queued call runs afterwards and sees the new selection; it is dropped if
        // the watcher is destroyed first.
        if (watched == m_topic
            && (event->type() == QEvent::FocusIn
                || (event->type() == QEvent::KeyPress
                    && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab
                        || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backtab))))
            QMetaObject::invokeMethod(
                this, [this] { announceSelectedLink(m_topic); }, Qt::QueuedConnection);
        // The event goes on to the browser, which does the actual move between links.
        return false;
    }

private:
    QTextBrowser* m_topic;
};

} // namespace

void exposeTopicLinks(QTextBrowser* topic)
{
    // The factory serves the whole process, so the static initializer installs it once, however
    // many browsers are exposed.
    static const bool installed = [] {
        QAccessible::installFactory(topicFactory);
        return true;
    }();
    (void)installed;
    // topicFactory() looks for this mark when Qt first asks for the browser's interface. Qt keeps
    // the interface it gets, so a mark set later would have no effect.
    topic->setProperty("kestrova_topic", true);
    QObject::connect(topic, &QTextEdit::selectionChanged, topic,
                     [topic] { announceSelectedLink(topic); });
    // Tab selects the next link without a signal: the link is announced once the key is done
    topic->installEventFilter(new TabWatcher(topic));
}

} // namespace help
