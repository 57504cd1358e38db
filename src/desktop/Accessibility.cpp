#include "desktop/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace desktop {
namespace {

class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return box()->accessibleName().isEmpty() ? box()->currentText()
                                                     : box()->accessibleName();
        case QAccessible::Value:
            return box()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // the drop-down list, as Qt's own interface has it
    int childCount() const override { return box()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view())
                                           : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* comboBoxFactory(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<QComboBox*>(object); box && !box->isEditable())
        return new NamedComboBox(box);
    return nullptr;
}

} // namespace

void installComboBoxNames()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(comboBoxFactory);
    }
}

QString spokenCaption(const QString& caption)
{
    QString text = caption;
    text.replace(QRegularExpression("&(.)"), "\\1");
    text = text.trimmed();
    if (text.endsWith(':'))
        text.chop(1);
    return text.trimmed();
}

void nameControlsByLabels(QWidget* window)
{
    if (!window)
        return;
    installComboBoxNames();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        // a label that shows a value (the playing time) is read by its text
        if (buddy && !qobject_cast<QLabel*>(buddy) && buddy->accessibleName().isEmpty()
            && !label->text().isEmpty())
            buddy->setAccessibleName(spokenCaption(label->text()));
    }
}

} // namespace desktop
