#include "app/RepairCatalog.h"

#include "catalog/Repair.h"
#include "state/SharedState.h"
#include "toolkit/Hourglass.h"
#include "toolkit/Prompts.h"

#include <QMap>
#include <QStringList>

namespace app {

QString repairedText(const QString& file, const QString& keptCopy, bool damaged,
                     const QMap<QString, int>& refused, const QStringList& dropped)
{
    QStringList parts;
    if (damaged)
        parts << QString("The catalogue \"%1\" was damaged. Every record that could be read "
                         "and stored is in the repaired catalogue.")
                     .arg(file);
    else
        parts << QString("The catalogue \"%1\" was rebuilt with Kestrova's own tables and "
                         "your records alone.")
                     .arg(file);
    if (!refused.isEmpty()) {
        int total = 0;
        QStringList perTable;
        for (auto it = refused.begin(); it != refused.end(); ++it) {
            total += it.value();
            perTable << QString("%1 in %2").arg(it.value()).arg(it.key());
        }
        parts << QString("%1 could be read but break the catalogue's rules, so they were not "
                         "stored (%2); they stay readable in the kept copy.")
                     .arg(total == 1 ? QString("1 record") : QString("%1 records").arg(total),
                          perTable.join(", "));
    }
    if (!dropped.isEmpty())
        parts << QString("Left out, because they are not Kestrova's: %1.").arg(dropped.join("; "));
    parts << QString("The file as it was is kept as \"%1\".").arg(keptCopy);
    return parts.join(' ');
}

void RepairCatalog(const QString& file, int lockWaitMs)
{
    QString failure;
    QString damagedCopy;
    bool damaged = false;
    QMap<QString, int> refused;
    QStringList dropped;
    {
        // the hourglass goes before the message appears
        toolkit::Hourglass hourglass;
        try {
            catalog::CatalogRepair repair(file, CompactFileName, lockWaitMs);
            repair.repair();
            damagedCopy = repair.damagedCopy();
            damaged = repair.wasDamaged();
            refused = repair.refusedRowsByTable();
            dropped = repair.droppedObjects();
            // A copy that another program's commit made stale is taken again; a few tries
            // find a quiet moment unless that program never stops writing.
            bool written = false;
            for (int attempt = 0; attempt < 5 && !written; ++attempt) {
                repair.compact();
                written = repair.replace();
            }
            if (!written)
                throw catalog::EngineError(
                    catalog::ErrInUse,
                    catalog::CatalogRepair::changedMeanwhileText(
                        QString("Compacting the catalogue \"%1\"").arg(file)));
        } catch (const catalog::EngineError& e) {
            failure = e.text();
        }
    }
    if (!failure.isEmpty())
        toolkit::prompts().msgBox(failure, toolkit::MsgExclamation);
    // A rebuilt catalogue may lack rows of damaged pages: the user must not think it whole.
    else if (!damagedCopy.isEmpty())
        toolkit::prompts().msgBox(repairedText(file, damagedCopy, damaged, refused, dropped),
                                  toolkit::MsgInformation);
}

void repairCommand()
{
    if (CatalogDb)
        CatalogDb->close();
    CatalogDb.reset();
    RepairCatalog(CatalogFileName);
    Untrapped([] { OpenCatalog(); });
}

} // namespace app
