<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app::BackupCommands</name>
    <message>
        <source>The catalogue was backed up as &quot;%1&quot;.</source>
        <translation>Le catalogue a été sauvegardé sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The catalogue was restored from the backup of %1. The catalogue as it was before is kept as &quot;%2&quot;.</source>
        <translation>Le catalogue a été restauré depuis la sauvegarde du %1. Le catalogue tel qu’il était auparavant est conservé sous «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>app::FrmAbout</name>
    <message>
        <source>A catalogue of your books, music albums and movies.</source>
        <translation>Un catalogue de vos livres, albums de musique et films.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
</context>
<context>
    <name>app::FrmImport</name>
    <message>
        <source>(left out)</source>
        <translation>(ignorée)</translation>
    </message>
    <message>
        <source>Field of the column %1</source>
        <translation>Champ de la colonne %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Name a spreadsheet (CSV), an export of a service or a Tellico file and press Enter.</source>
        <translation>Nommez un tableur (CSV), l&apos;export d&apos;un service ou un fichier Tellico et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Columns of the file</source>
        <translation>Colonnes du fichier</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>First value</source>
        <translation>Première valeur</translation>
    </message>
    <message>
        <source>C&amp;olumns:</source>
        <translation>&amp;Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>First rows as they will be read</source>
        <translation>Premières lignes telles qu&apos;elles seront lues</translation>
    </message>
    <message>
        <source>First &amp;rows:</source>
        <translation>Premières &amp;lignes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Genre&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Media type:</source>
        <translation>&amp;Type de média&#xa0;:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>S&amp;ummary:</source>
        <translation>&amp;Résumé&#xa0;:</translation>
    </message>
    <message>
        <source>Rows read</source>
        <translation>Lignes lues</translation>
    </message>
    <message>
        <source>C&amp;heck</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Import (cancelling)</source>
        <translation>Importer (annulation)</translation>
    </message>
    <message>
        <source>Collections (%1)</source>
        <translation>Collections (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Read as a spreadsheet of %1 items, by its headings.</source>
        <translation>Lu comme un tableur d&apos;éléments du genre %1, d&apos;après ses en-têtes.</translation>
    </message>
    <message>
        <source>Recognised: the %1 layout, %2 items.</source>
        <translation>Reconnu&#xa0;: le format %1, éléments du genre %2.</translation>
    </message>
    <message>
        <source>%1 (left out)</source>
        <comment>a column&apos;s heading</comment>
        <translation>%1 (ignorée)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import (checking)</source>
        <translation>Importer (vérification)</translation>
    </message>
    <message>
        <source>Import (importing)</source>
        <translation>Importer (importation)</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importation...</translation>
    </message>
    <message>
        <source>Cancelled: nothing was stored; the catalogue is as it was.</source>
        <translation>Annulé&#xa0;: rien n&apos;a été enregistré&#xa0;; le catalogue est tel qu&apos;il était.</translation>
    </message>
</context>
<context>
    <name>app::FrmMain</name>
    <message>
        <source>Media types</source>
        <translation>Types de média</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Back Up Now</source>
        <translation>&amp;Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Res&amp;tore from Backup...</source>
        <translation>Res&amp;taurer depuis une sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Repair Database</source>
        <translation>Réparer la &amp;base de données</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tables</translation>
    </message>
    <message>
        <source>&amp;Media Types</source>
        <translation>&amp;Types de média</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>%1 Repair it now?</source>
        <translation>%1 Le réparer maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>app::FrmRestore</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Backups of the catalogue, newest first:</source>
        <translation>&amp;Sauvegardes du catalogue, les plus récentes d’abord&#xa0;:</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind</source>
        <extracomment>the column of how a backup was made: by hand, automatic</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Albums</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>a backup in messages: its date, then its kind or file name</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>not usable: %1</source>
        <translation>inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Replace the whole catalogue with the backup of %1? The catalogue as it is now is kept as a backup first.</source>
        <translation>Remplacer tout le catalogue par la sauvegarde du %1&#xa0;? Le catalogue tel qu’il est maintenant est d’abord conservé comme sauvegarde.</translation>
    </message>
</context>
<context>
    <name>app::Help</name>
    <message>
        <source>The help viewer &quot;%1&quot; was not found next to %2 or on the PATH, so the help cannot be shown. Install it together with %2.</source>
        <translation>Le visualiseur d’aide «&#xa0;%1&#xa0;» est introuvable, ni à côté de %2 ni dans le PATH&#xa0;: l’aide ne peut pas être affichée. Installez-le avec %2.</translation>
    </message>
    <message>
        <source>The help viewer &quot;%1&quot; could not be started.</source>
        <translation>Le visualiseur d’aide «&#xa0;%1&#xa0;» n’a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>app::RepairCatalog</name>
    <message>
        <source>Repairing the catalogue...</source>
        <translation>Réparation du catalogue...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Réparer la base de données</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; was damaged. Every record that could be read and stored is in the repaired catalogue.</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» était endommagé. Tous les enregistrements qui ont pu être lus et stockés se trouvent dans le catalogue réparé.</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; was rebuilt with Kestrova&apos;s own tables and your records alone.</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» a été reconstruit avec les seules tables de Kestrova et vos enregistrements.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>records of one table that were not stored: the number, then the table&apos;s name</extracomment>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <source>Left out, because they are not Kestrova&apos;s: %1.</source>
        <translation>Laissés de côté, car ils n’appartiennent pas à Kestrova&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file as it was is kept as &quot;%1&quot;.</source>
        <translation>Le fichier tel qu’il était est conservé sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Compacting the catalogue &quot;%1&quot;</source>
        <translation>Compactage du catalogue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could be read but break the catalogue&apos;s rules, so they were not stored (%1); they stay readable in the kept copy.</source>
        <translation>
            <numerusform>%n enregistrement a pu être lu mais enfreint les règles du catalogue&#xa0;; il n’a donc pas été stocké (%1) et reste lisible dans la copie conservée.</numerusform>
            <numerusform>%n enregistrements ont pu être lus mais enfreignent les règles du catalogue&#xa0;; ils n’ont donc pas été stockés (%1) et restent lisibles dans la copie conservée.</numerusform>
        </translation>
    </message>
</context>
</TS>
