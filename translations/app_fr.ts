<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Repairing the catalogue...</source>
        <translation>Réparation du catalogue...</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Réparer la base de données</translation>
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
</TS>
