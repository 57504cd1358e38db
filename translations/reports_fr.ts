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
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportFile</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota du disque est épuisé</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>the file is too large for the disk</source>
        <translation>le fichier est trop grand pour le disque</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>it is a FIFO (named pipe), not a regular file</source>
        <translation>c&apos;est une FIFO (tube nommé), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c&apos;est une socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be written: %3.</source>
        <extracomment>%1 is the kind of file (&quot;disk file&quot;, &quot;PDF file&quot;), %2 its name, %3 the cause</extracomment>
        <translation>Le %1 « %2 » ne peut pas être écrit : %3.</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>le fichier n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be written: it was not opened.</source>
        <translation>Le %1 « %2 » ne peut pas être écrit : il n&apos;a pas été ouvert.</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportFileParser</name>
    <message>
        <source>an indented line continues the line above it, but there is none</source>
        <translation>une ligne en retrait prolonge la ligne du dessus, mais il n&apos;y en a aucune</translation>
    </message>
    <message>
        <source>Report file &quot;%1&quot;, line %2: %3.</source>
        <translation>Fichier de rapport « %1 », ligne %2 : %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a translation line; write the keyword with the language in brackets, as in column[de] &quot;Titel&quot;</source>
        <translation>« %1 » n&apos;est pas une ligne de traduction ; écrivez le mot-clé suivi de la langue entre crochets, comme column[fr] &quot;Titre&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot; is not a language code such as de, fr or pt_BR</source>
        <translation>« %1 » dans « %2 » n&apos;est pas un code de langue tel que de, fr ou pt_BR</translation>
    </message>
    <message>
        <source>&quot;%1[%2]&quot; translates the text of the &quot;%1&quot; just before it, but there is none; put it under that text (or under another translation of it)</source>
        <translation>« %1[%2] » traduit le texte du « %1 » placé juste avant, mais il n&apos;y en a aucun ; placez la ligne sous ce texte (ou sous une autre traduction de celui-ci)</translation>
    </message>
    <message>
        <source>the text is translated twice for the language %1</source>
        <translation>le texte est traduit deux fois pour la langue %1</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; line has no text to translate; the texts are translated with report[..], column[..] and summary[..], and inside a group with header[..], footer[..] and column[..]</source>
        <translation>une ligne « %1 » n&apos;a pas de texte à traduire ; les textes se traduisent avec report[..], column[..] et summary[..], et dans un groupe avec header[..], footer[..] et column[..]</translation>
    </message>
    <message>
        <source>the translated text</source>
        <translation>le texte traduit</translation>
    </message>
    <message>
        <source>a keyword</source>
        <translation>un mot-clé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must come after the &quot;from&quot; line</source>
        <translation>« %1 » doit venir après la ligne « from »</translation>
    </message>
    <message>
        <source>unknown keyword &quot;%1&quot;</source>
        <translation>mot-clé inconnu « %1 »</translation>
    </message>
    <message>
        <source>the report title is given twice</source>
        <translation>le titre du rapport est donné deux fois</translation>
    </message>
    <message>
        <source>the report title</source>
        <translation>le titre du rapport</translation>
    </message>
    <message>
        <source>the report reads from one table; &quot;from&quot; is given twice</source>
        <translation>le rapport lit une seule table ; « from » est donné deux fois</translation>
    </message>
    <message>
        <source>the table name</source>
        <translation>le nom de la table</translation>
    </message>
    <message>
        <source>there is no table &quot;%1&quot; in the catalogue</source>
        <translation>le catalogue n&apos;a pas de table « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a field of the catalogue (write Table.Field)</source>
        <translation>« %1 » n&apos;est pas un champ du catalogue (écrivez Table.Champ)</translation>
    </message>
    <message>
        <source>the table %1 is not read by this report; add a &quot;lookup&quot; or &quot;join&quot; line for it above this line</source>
        <translation>ce rapport ne lit pas la table %1 ; ajoutez pour elle une ligne « lookup » ou « join » au-dessus de cette ligne</translation>
    </message>
    <message>
        <source>&quot;lookup&quot; and &quot;join&quot; must come after the &quot;from&quot; line</source>
        <translation>« lookup » et « join » doivent venir après la ligne « from »</translation>
    </message>
    <message>
        <source>the table %1 is already read by this report</source>
        <translation>ce rapport lit déjà la table %1</translation>
    </message>
    <message>
        <source>&quot;on&quot; and the joining fields are missing after %1</source>
        <translation>il manque « on » et les champs de jointure après %1</translation>
    </message>
    <message>
        <source>the first joining field</source>
        <translation>le premier champ de jointure</translation>
    </message>
    <message>
        <source>&quot;=&quot;</source>
        <translation>« = »</translation>
    </message>
    <message>
        <source>the joining fields must be written as A.Field = B.Field</source>
        <translation>les champs de jointure s&apos;écrivent A.Champ = B.Champ</translation>
    </message>
    <message>
        <source>the second joining field</source>
        <translation>le second champ de jointure</translation>
    </message>
    <message>
        <source>one joining field must belong to %1 and the other to a table read before it</source>
        <translation>un champ de jointure doit appartenir à %1 et l&apos;autre à une table lue avant elle</translation>
    </message>
    <message>
        <source>the layout (table or form)</source>
        <translation>la mise en page (table ou form)</translation>
    </message>
    <message>
        <source>the layout must be &quot;table&quot; or &quot;form&quot;, found &quot;%1&quot;</source>
        <translation>la mise en page doit être « table » ou « form » ; trouvé : « %1 »</translation>
    </message>
    <message>
        <source>the page width</source>
        <translation>la largeur de la page</translation>
    </message>
    <message>
        <source>the page length</source>
        <translation>la longueur de la page</translation>
    </message>
    <message>
        <source>&quot;width&quot; or &quot;length&quot; was expected, found &quot;%1&quot;</source>
        <translation>« width » ou « length » était attendu ; trouvé : « %1 »</translation>
    </message>
    <message>
        <source>&quot;page&quot; needs a width, a length or both</source>
        <translation>« page » demande une largeur, une longueur ou les deux</translation>
    </message>
    <message>
        <source>the column title</source>
        <translation>le titre de la colonne</translation>
    </message>
    <message>
        <source>the column&apos;s field</source>
        <translation>le champ de la colonne</translation>
    </message>
    <message>
        <source>the column width</source>
        <translation>la largeur de la colonne</translation>
    </message>
    <message>
        <source>the format</source>
        <translation>le format</translation>
    </message>
    <message>
        <source>unknown format &quot;%1&quot; (text, number, currency, date, yesno, time or playtime)</source>
        <translation>format inconnu « %1 » (text, number, currency, date, yesno, time ou playtime)</translation>
    </message>
    <message>
        <source>the format &quot;%1&quot; does not suit the field %2</source>
        <translation>le format « %1 » ne convient pas au champ %2</translation>
    </message>
    <message>
        <source>the alignment (left or right)</source>
        <translation>l&apos;alignement (left ou right)</translation>
    </message>
    <message>
        <source>the alignment must be &quot;left&quot; or &quot;right&quot;, found &quot;%1&quot;</source>
        <translation>l&apos;alignement doit être « left » ou « right » ; trouvé : « %1 »</translation>
    </message>
    <message>
        <source>&quot;beside&quot; puts a field next to the field before it, so the title and the first field cannot have it</source>
        <translation>« beside » place un champ à côté du champ précédent ; le titre et le premier champ ne peuvent donc pas l&apos;avoir</translation>
    </message>
    <message>
        <source>&quot;width&quot;, &quot;format&quot;, &quot;align&quot;, &quot;wrap&quot; or &quot;beside&quot; was expected, found &quot;%1&quot;</source>
        <translation>« width », « format », « align », « wrap » ou « beside » était attendu ; trouvé : « %1 »</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; needs a width</source>
        <translation>la colonne « %1 » demande une largeur</translation>
    </message>
    <message>
        <source>the sort field</source>
        <translation>le champ de tri</translation>
    </message>
    <message>
        <source>the group field</source>
        <translation>le champ de regroupement</translation>
    </message>
    <message>
        <source>a group&apos;s texts are translated with header[..], footer[..] and column[..], not with &quot;%1[%2]&quot;</source>
        <translation>les textes d&apos;un groupe se traduisent avec header[..], footer[..] et column[..], pas avec « %1[%2] »</translation>
    </message>
    <message>
        <source>the field that orders the groups</source>
        <translation>le champ qui ordonne les groupes</translation>
    </message>
    <message>
        <source>the group header</source>
        <translation>l&apos;en-tête du groupe</translation>
    </message>
    <message>
        <source>the group footer</source>
        <translation>le pied du groupe</translation>
    </message>
    <message>
        <source>&quot;order&quot;, &quot;header&quot;, &quot;footer&quot; or &quot;column&quot; was expected, found &quot;%1&quot;</source>
        <translation>« order », « header », « footer » ou « column » était attendu ; trouvé : « %1 »</translation>
    </message>
    <message>
        <source>the group column&apos;s title</source>
        <translation>le titre de la colonne du groupe</translation>
    </message>
    <message>
        <source>the group column&apos;s field</source>
        <translation>le champ de la colonne du groupe</translation>
    </message>
    <message>
        <source>the kind of total (sum or average)</source>
        <translation>le type de total (sum ou average)</translation>
    </message>
    <message>
        <source>counts are written as {count} in a footer or summary text</source>
        <translation>les nombres s&apos;écrivent {count} dans un pied de groupe ou un résumé</translation>
    </message>
    <message>
        <source>the kind of total must be &quot;sum&quot; or &quot;average&quot;, found &quot;%1&quot;</source>
        <translation>le type de total doit être « sum » ou « average » ; trouvé : « %1 »</translation>
    </message>
    <message>
        <source>the field to total</source>
        <translation>le champ à totaliser</translation>
    </message>
    <message>
        <source>%1 is totalled under its column, but no column shows it</source>
        <translation>%1 est totalisé sous sa colonne, mais aucune colonne ne l&apos;affiche</translation>
    </message>
    <message>
        <source>only numbers, amounts and times can be totalled, not %1</source>
        <translation>seuls les nombres, les montants et les durées peuvent être totalisés, pas %1</translation>
    </message>
    <message>
        <source>this total is given twice</source>
        <translation>ce total est donné deux fois</translation>
    </message>
    <message>
        <source>the summary is given twice</source>
        <translation>le résumé est donné deux fois</translation>
    </message>
    <message>
        <source>the summary text</source>
        <translation>le texte du résumé</translation>
    </message>
    <message>
        <source>the summary covers all records, so it can hold {count} but not the field {%1}</source>
        <translation>le résumé porte sur tous les enregistrements : il peut contenir {count}, mais pas le champ {%1}</translation>
    </message>
    <message>
        <source>the report title (a &quot;report&quot; line) is missing</source>
        <translation>il manque le titre du rapport (une ligne « report »)</translation>
    </message>
    <message>
        <source>the table to read (a &quot;from&quot; line) is missing</source>
        <translation>il manque la table à lire (une ligne « from »)</translation>
    </message>
    <message>
        <source>the report has no &quot;column&quot; lines</source>
        <translation>le rapport n&apos;a aucune ligne « column »</translation>
    </message>
    <message>
        <source>the columns need %1 characters but the page is %2 wide</source>
        <translation>les colonnes demandent %1 caractères, mais la page en a %2 de large</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; was not found in %2.</source>
        <translation>Le fichier de rapport « %1 » est introuvable dans %2.</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le fichier de rapport « %1 » ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>The report file &quot;%1&quot; cannot be read: it is not UTF-8 text.</source>
        <translation>Le fichier de rapport « %1 » ne peut pas être lu : ce n&apos;est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>the quoted text &quot;%1 has no closing quote</source>
        <translation>il manque le guillemet fermant au texte entre guillemets &quot;%1</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>il manque %1</translation>
    </message>
    <message>
        <source>%1 was expected, not the quoted text &quot;%2&quot;</source>
        <translation>%1 était attendu, et non le texte entre guillemets « %2 »</translation>
    </message>
    <message>
        <source>%1 in double quotes is missing</source>
        <translation>il manque %1 entre guillemets doubles</translation>
    </message>
    <message>
        <source>%1 must stand in double quotes, found &quot;%2&quot;</source>
        <translation>%1 doit figurer entre guillemets doubles ; trouvé : « %2 »</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3, found &quot;%4&quot;</source>
        <translation>%1 doit être un nombre entier de %2 à %3 ; trouvé : « %4 »</translation>
    </message>
    <message>
        <source>unexpected &quot;%1&quot; at the end of the line</source>
        <translation>« %1 » inattendu en fin de ligne</translation>
    </message>
    <message>
        <source>a &quot;}&quot; without &quot;{&quot; in the text; write &quot;}}&quot; for a brace</source>
        <translation>un « } » sans « { » dans le texte ; écrivez « }} » pour une accolade</translation>
    </message>
    <message>
        <source>a &quot;{&quot; without &quot;}&quot; in the text; write &quot;{{&quot; for a brace</source>
        <translation>un « { » sans « } » dans le texte ; écrivez « {{ » pour une accolade</translation>
    </message>
    <message>
        <source>{%1} in the text is neither {count} nor a field of the catalogue</source>
        <translation>{%1} dans le texte n&apos;est ni {count} ni un champ du catalogue</translation>
    </message>
    <message>
        <source>{%1} in the text names the table %2, which this report does not read</source>
        <translation>{%1} dans le texte nomme la table %2, que ce rapport ne lit pas</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportPreview</name>
    <message>
        <source> - Preview</source>
        <translation> – Aperçu</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Première</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Pré&amp;cédente</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Dernière</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Fit &amp;Width</source>
        <translation>Ajuster à la &amp;largeur</translation>
    </message>
    <message>
        <source>Whole P&amp;age</source>
        <translation>Page &amp;entière</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>E&amp;xport PDF...</source>
        <translation>E&amp;xporter en PDF...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source> of %1 </source>
        <translation> sur %1 </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop counting the pages and close the preview</source>
        <translation>Arrêter le comptage des pages et fermer l’aperçu</translation>
    </message>
    <message>
        <source>Counting the pages...</source>
        <translation>Comptage des pages…</translation>
    </message>
    <message>
        <source> of ... </source>
        <translation> sur … </translation>
    </message>
    <message>
        <source>Counting the pages: %1 so far...</source>
        <translation>Comptage des pages : %1 jusqu’ici…</translation>
    </message>
    <message>
        <source> of 0 </source>
        <translation> sur 0 </translation>
    </message>
</context>
</TS>
