#pragma once

class QWidget;

namespace app {

// File, Back Up Now (mnuBackUpNow): a backup by hand of "Media.mdb"; says where it went, or
// why it could not be made.
void backUpNowCommand();

// File, Restore from Backup... (mnuRestore): lists the backups; the chosen one is written into
// the catalogue (the current state kept as a backup first) with CatalogDb closed meanwhile,
// which is then opened again. A failure leaves the catalogue as it was and says why.
void restoreCommand(QWidget* mainWindow);

// Waits for the automatic backup of this start, if it still runs: commands that write the
// catalogue whole (repair, restore) go after it.
void waitForAutomaticBackup();

// Failures of the backups that do not stop the program (at open, before an import or a
// repair) go to a message box, once per start of the program.
void showBackupNoticesInMessages();

} // namespace app
