/*
 * Reads list boxes row by row into plain Qt lists that a test can compare, and looks up push
 * buttons.
 */
#include "WindowControls.h"

#include "toolkit/ListBox.h"

#include <QPushButton>

QStringList entries(const toolkit::ListBox* list)
{
    QStringList out;
    for (int i = 0; i < list->listCount(); ++i)
        out << list->itemText(i);
    return out;
}

QList<QPair<QString, int>> entriesWithData(const toolkit::ListBox* list)
{
    QList<QPair<QString, int>> out;
    for (int i = 0; i < list->listCount(); ++i)
        out << qMakePair(list->itemText(i), list->itemData(i));
    return out;
}

QPushButton* button(QWidget* window, const char* name)
{
    // Searches nested children too; another kind of widget with that name is not found.
    return window->findChild<QPushButton*>(name);
}
