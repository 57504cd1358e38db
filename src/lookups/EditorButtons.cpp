/*
 * Makes an editor window's four push buttons and stacks them; create() has to run before column(),
 * which lays out the pointers that create() filled in.
 */
#include "lookups/EditorButtons.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace lookups {

namespace {
QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}
} // namespace

EditorButtons EditorButtons::create(QWidget* parent)
{
    EditorButtons b;
    b.cmdAdd = button(parent, "cmdAdd", "&Add");
    b.cmdEdit = button(parent, "cmdEdit", "&Edit");
    b.cmdDelete = button(parent, "cmdDelete", "&Delete");
    b.cmdOK = button(parent, "cmdOK", "OK");
    return b;
}

QVBoxLayout* EditorButtons::column() const
{
    auto* col = new QVBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdOK})
        col->addWidget(b);
    // The stretch takes the spare height, so the buttons stay together at the top.
    col->addStretch();
    return col;
}

} // namespace lookups
