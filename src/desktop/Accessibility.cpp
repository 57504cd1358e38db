#include "desktop/Accessibility.h"

#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace desktop {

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
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy && buddy->accessibleName().isEmpty() && !label->text().isEmpty())
            buddy->setAccessibleName(spokenCaption(label->text()));
    }
}

} // namespace desktop
