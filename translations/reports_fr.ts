<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>reports::FrmReportSelection</name>
    <message>
        <source>Book Report Selection</source>
        <translation>Sélection pour le rapport des livres</translation>
    </message>
    <message>
        <source>Copyright Year:</source>
        <translation>Année du copyright&#xa0;:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Éditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Music Report Selection</source>
        <translation>Sélection pour le rapport de musique</translation>
    </message>
    <message>
        <source>Release Year:</source>
        <translation>Année de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Record Company:</source>
        <translation>Label&#xa0;:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artiste&#xa0;:</translation>
    </message>
    <message>
        <source>Move Report Selection</source>
        <extracomment>the selection dialog of the movie reports</extracomment>
        <translation>Sélection pour le rapport des films</translation>
    </message>
    <message>
        <source>Release Company:</source>
        <translation>Distributeur&#xa0;:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Réalisateur&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>à&#xa0;:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
</context>
<context>
    <name>reports::FrmRpt</name>
    <message>
        <source>Record Format</source>
        <translation>Format par enregistrement</translation>
    </message>
    <message>
        <source>Tab Separated</source>
        <translation>Séparé par tabulations</translation>
    </message>
    <message>
        <source>Text Format</source>
        <translation>Format texte</translation>
    </message>
    <message>
        <source>DIF Format</source>
        <translation>Format DIF</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>Valeurs séparées par virgules</translation>
    </message>
    <message>
        <source>Tab Separated Values</source>
        <translation>Valeurs séparées par tabulations</translation>
    </message>
    <message>
        <source>Report Destination Selection</source>
        <translation>Destination du rapport</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>All Records</source>
        <translation>Tous les enregistrements</translation>
    </message>
    <message>
        <source>Partial Report</source>
        <translation>Rapport partiel</translation>
    </message>
    <message>
        <source>Report To Printer</source>
        <translation>Rapport vers l’imprimante</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies&#xa0;:</translation>
    </message>
    <message>
        <source>Report To Disk</source>
        <translation>Rapport dans un fichier</translation>
    </message>
    <message>
        <source>File Type:</source>
        <translation>Type de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>reports::FrmTracksReport</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artiste&#xa0;:</translation>
    </message>
    <message>
        <source>SearchFor:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Tracks Report Selection</source>
        <translation>Sélection pour le rapport des pistes</translation>
    </message>
</context>
<context>
    <name>reports::ReportCommand</name>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Récapitulatif</translation>
    </message>
    <message>
        <source>&amp;Detail</source>
        <translation>&amp;Détail</translation>
    </message>
    <message>
        <source>&amp;Prices</source>
        <translation>&amp;Prix</translation>
    </message>
    <message>
        <source>&amp;Category View</source>
        <translation>Par &amp;catégorie</translation>
    </message>
    <message>
        <source>&amp;Author View</source>
        <translation>Par &amp;auteur</translation>
    </message>
    <message>
        <source>&amp;Artist View</source>
        <translation>Par &amp;artiste</translation>
    </message>
    <message>
        <source>A&amp;lbum Tracks</source>
        <translation>Pistes des a&amp;lbums</translation>
    </message>
    <message>
        <source>&amp;Tracks List</source>
        <translation>Lis&amp;te des pistes</translation>
    </message>
    <message>
        <source>&amp;Release Company View</source>
        <translation>Par di&amp;stributeur</translation>
    </message>
</context>
<context>
    <name>reports::engine::CharacterGrid</name>
    <message>
        <source>The file &quot;%1&quot; cannot be written: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1.</source>
        <translation>Le fichier ne peut pas être écrit&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>reports::engine::FormulaCompiler</name>
    <message>
        <source>&quot;And&quot; or the end of the formula was expected, found %1</source>
        <translation>«&#xa0;And&#xa0;» ou la fin de la formule était attendu, trouvé %1</translation>
    </message>
    <message>
        <source>The selection formula was rejected at character %1: %2.
Formula: %3</source>
        <translation>La formule de sélection a été refusée au caractère %1&#xa0;: %2.
Formule&#xa0;: %3</translation>
    </message>
    <message>
        <source>the end of the formula</source>
        <translation>la fin de la formule</translation>
    </message>
    <message>
        <source>the field {%1}</source>
        <translation>le champ {%1}</translation>
    </message>
    <message>
        <source>the text &apos;%1&apos;</source>
        <translation>le texte &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the field that starts here has no closing &quot;}&quot;</source>
        <translation>le champ qui commence ici n’a pas de «&#xa0;}&#xa0;» fermante</translation>
    </message>
    <message>
        <source>the text that starts here has no closing quote</source>
        <translation>le texte qui commence ici n’a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>%1 is not one of the digits 0 to 9, in which a formula writes numbers</source>
        <translation>%1 n’est pas l’un des chiffres 0 à 9, avec lesquels une formule écrit les nombres</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is not a decimal number</source>
        <translation>%1 n’est pas un nombre décimal</translation>
    </message>
    <message>
        <source>a field reference has no spaces inside its braces: write {%1}</source>
        <translation>une référence de champ n’a pas d’espaces entre ses accolades&#xa0;: écrivez {%1}</translation>
    </message>
    <message>
        <source>{%1} is not a field; write {Table.Field}</source>
        <translation>{%1} n’est pas un champ&#xa0;; écrivez {Table.Champ}</translation>
    </message>
    <message>
        <source>{%1} names the table %2, which the catalogue does not have</source>
        <translation>{%1} nomme la table %2, que le catalogue n’a pas</translation>
    </message>
    <message>
        <source>{%1}: the table %2 has no field %3</source>
        <translation>{%1}&#xa0;: la table %2 n’a pas de champ %3</translation>
    </message>
    <message>
        <source>{%1} is not read by the report &quot;%2&quot;, which reads %3</source>
        <translation>{%1} n’est pas lu par le rapport «&#xa0;%2&#xa0;», qui lit %3</translation>
    </message>
    <message>
        <source>a field in braces or a quoted text was expected, found %1</source>
        <translation>un champ entre accolades ou un texte entre guillemets était attendu, trouvé %1</translation>
    </message>
    <message>
        <source>&quot; = &quot;, &quot; &gt;= &quot; or &quot; &lt;= &quot; was expected after {%1}, found %2</source>
        <translation>«&#xa0;=&#xa0;», «&#xa0;&gt;=&#xa0;» ou «&#xa0;&lt;=&#xa0;» était attendu après {%1}, trouvé %2</translation>
    </message>
    <message>
        <source>a number or a quoted text was expected after &quot;%1&quot;, found %2</source>
        <translation>un nombre ou un texte entre guillemets était attendu après «&#xa0;%1&#xa0;», trouvé %2</translation>
    </message>
    <message>
        <source>{%1} holds numbers, so it cannot be compared with the text &apos;%2&apos;; write the number without quotes</source>
        <translation>{%1} contient des nombres et ne peut donc pas être comparé au texte &apos;%2&apos;&#xa0;; écrivez le nombre sans guillemets</translation>
    </message>
    <message>
        <source>{%1} holds dates; write the date as &apos;YYYY-MM-DD&apos;, not &apos;%2&apos;</source>
        <translation>{%1} contient des dates&#xa0;; écrivez la date sous la forme &apos;AAAA-MM-JJ&apos;, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>{%1} holds text, so it cannot be compared with the number %2; write the text in single quotes</source>
        <translation>{%1} contient du texte et ne peut donc pas être comparé au nombre %2&#xa0;; écrivez le texte entre apostrophes</translation>
    </message>
    <message>
        <source>&quot;In&quot; was expected after the text &apos;%1&apos;, found %2</source>
        <translation>«&#xa0;In&#xa0;» était attendu après le texte &apos;%1&apos;, trouvé %2</translation>
    </message>
    <message>
        <source>&quot;UpperCase(&quot; was expected after &quot;In&quot;, found %1</source>
        <translation>«&#xa0;UpperCase(&#xa0;» était attendu après «&#xa0;In&#xa0;», trouvé %1</translation>
    </message>
    <message>
        <source>&quot;(&quot; was expected after &quot;UpperCase&quot;, found %1</source>
        <translation>«&#xa0;(&#xa0;» était attendu après «&#xa0;UpperCase&#xa0;», trouvé %1</translation>
    </message>
    <message>
        <source>a field in braces was expected in UpperCase( ), found %1</source>
        <translation>un champ entre accolades était attendu dans UpperCase( ), trouvé %1</translation>
    </message>
    <message>
        <source>UpperCase( ) needs a text field, and {%1} is not one</source>
        <translation>UpperCase( ) demande un champ de texte, et {%1} n’en est pas un</translation>
    </message>
    <message>
        <source>&quot;)&quot; was expected after {%1}, found %2</source>
        <translation>«&#xa0;)&#xa0;» était attendu après {%1}, trouvé %2</translation>
    </message>
</context>
<context>
    <name>reports::engine::PagePainter</name>
    <message>
        <source>%1 more</source>
        <extracomment>after eight characters that no font draws: how many more there are</extracomment>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>No installed font can draw %1, so it stays blank on the printed pages. Fonts that cover more scripts (Debian&apos;s fonts-noto-core and fonts-noto-cjk) print them.</source>
        <extracomment>%1 lists the characters, as &quot;ж&quot; (U+0436)</extracomment>
        <translation>Aucune police installée ne sait dessiner %1, qui reste donc vide sur les pages imprimées. Des polices couvrant plus d’écritures (fonts-noto-core et fonts-noto-cjk de Debian) l’impriment.</translation>
    </message>
    <message>
        <source>No installed font can draw %1, so they stay blank on the printed pages. Fonts that cover more scripts (Debian&apos;s fonts-noto-core and fonts-noto-cjk) print them.</source>
        <translation>Aucune police installée ne sait dessiner %1, qui restent donc vides sur les pages imprimées. Des polices couvrant plus d’écritures (fonts-noto-core et fonts-noto-cjk de Debian) les impriment.</translation>
    </message>
</context>
<context>
    <name>reports::engine::PageStream</name>
    <message>
        <source>The report cannot be shown: no temporary file can be made in %1 (%2).</source>
        <translation>Le rapport ne peut pas être affiché&#xa0;: aucun fichier temporaire ne peut être créé dans %1 (%2).</translation>
    </message>
    <message>
        <source>The report cannot be shown: its temporary file &quot;%1&quot; failed (%2). Free some space there and run it again.</source>
        <translation>Le rapport ne peut pas être affiché&#xa0;: son fichier temporaire «&#xa0;%1&#xa0;» a échoué (%2). Libérez de la place et relancez-le.</translation>
    </message>
    <message>
        <source>The pages of the report are still being counted.</source>
        <translation>Les pages du rapport sont encore en cours de comptage.</translation>
    </message>
</context>
<context>
    <name>reports::engine::Paginator</name>
    <message>
        <source>%1 (continued)</source>
        <extracomment>a group&apos;s heading repeated at the top of the next page</extracomment>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>reports::engine::PdfFile</name>
    <message>
        <source>The PDF file cannot be written: no file name was given.</source>
        <translation>Le fichier PDF ne peut pas être écrit&#xa0;: aucun nom de fichier n’a été donné.</translation>
    </message>
    <message>
        <source>PDF file</source>
        <extracomment>fills &quot;The %1 &quot;%2&quot; cannot be written&quot;, as the name of the file written</extracomment>
        <translation>fichier PDF</translation>
    </message>
</context>
<context>
    <name>reports::engine::PrintJob</name>
    <message>
        <source>The printer &quot;%1&quot; did not accept the report: %2. Nothing was printed.</source>
        <extracomment>%2 says why, as &quot;it is stopped&quot;</extracomment>
        <translation>L’imprimante «&#xa0;%1&#xa0;» n’a pas accepté le rapport&#xa0;: %2. Rien n’a été imprimé.</translation>
    </message>
    <message>
        <source>the print server does not know it (%1)</source>
        <translation>le serveur d’impression ne la connaît pas (%1)</translation>
    </message>
    <message>
        <source>it is not accepting jobs</source>
        <translation>elle n’accepte pas de travaux</translation>
    </message>
    <message>
        <source>it is not accepting jobs (%1)</source>
        <translation>elle n’accepte pas de travaux (%1)</translation>
    </message>
    <message>
        <source>it is stopped; start it again and print once more</source>
        <translation>elle est arrêtée&#xa0;; redémarrez-la et imprimez à nouveau</translation>
    </message>
    <message>
        <source>it is stopped (%1); start it again and print once more</source>
        <translation>elle est arrêtée (%1)&#xa0;; redémarrez-la et imprimez à nouveau</translation>
    </message>
    <message>
        <source>The report for the printer &quot;%1&quot; cannot be read back from &quot;%2&quot;: %3.</source>
        <translation>Le rapport pour l’imprimante «&#xa0;%1&#xa0;» ne peut pas être relu depuis «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>the print server refused the job (%1)</source>
        <translation>le serveur d’impression a refusé le travail (%1)</translation>
    </message>
    <message>
        <source>the print server would not take the document</source>
        <translation>le serveur d’impression n’a pas pris le document</translation>
    </message>
    <message>
        <source>the report could not be read back: %1</source>
        <translation>le rapport n’a pas pu être relu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the print server stopped taking the document</source>
        <translation>le serveur d’impression a cessé de prendre le document</translation>
    </message>
    <message>
        <source>the print server could not store the document</source>
        <translation>le serveur d’impression n’a pas pu stocker le document</translation>
    </message>
</context>
<context>
    <name>reports::engine::RecordWriter</name>
    <message>
        <source>A temporary file for the DIF table cannot be made: %1.</source>
        <translation>Aucun fichier temporaire ne peut être créé pour la table DIF&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportBands</name>
    <message>
        <source>too large</source>
        <extracomment>in a total&apos;s cell: the sum does not fit</extracomment>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>invalid</source>
        <extracomment>in a total&apos;s cell: a value could not be added</extracomment>
        <translation>invalide</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>No records match the selection.</source>
        <translation>Aucun enregistrement ne correspond à la sélection.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportControl</name>
    <message>
        <source>The report action %1 is not known; action 1 runs the report.</source>
        <translation>L’action de rapport %1 est inconnue&#xa0;; l’action 1 exécute le rapport.</translation>
    </message>
    <message>
        <source>The report destination %1 is not known: 0 is the preview window, 1 the printer, 2 a disk file.</source>
        <translation>La destination de rapport %1 est inconnue&#xa0;: 0 est la fenêtre d’aperçu, 1 l’imprimante, 2 un fichier.</translation>
    </message>
    <message>
        <source>The number of copies must be a whole number from 1 to 999, not %1.</source>
        <translation>Le nombre de copies doit être un nombre entier de 1 à 999, et non %1.</translation>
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
    <name>reports::engine::ReportJob</name>
    <message>
        <source>The report reads one data file, entry 0; there is no entry %1.</source>
        <translation>Le rapport lit un seul fichier de données, l’entrée 0&#xa0;; il n’y a pas d’entrée %1.</translation>
    </message>
    <message>
        <source>The disk file type %1 is not known: use 0 Record Format, 1 Tab Separated, 2 Text Format, 3 DIF Format, 4 Comma Separated Values or 6 Tab Separated Values.</source>
        <translation>Le type de fichier %1 est inconnu&#xa0;: utilisez 0 Format par enregistrement, 1 Séparé par tabulations, 2 Format texte, 3 Format DIF, 4 Valeurs séparées par virgules ou 6 Valeurs séparées par tabulations.</translation>
    </message>
    <message>
        <source>No file name was given for the report to disk.</source>
        <translation>Aucun nom de fichier n’a été donné pour le rapport dans un fichier.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; failed: %2</source>
        <translation>Le rapport «&#xa0;%1&#xa0;» a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>No file name was given for the PDF file.</source>
        <translation>Aucun nom n’a été donné pour le fichier PDF.</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportPreview</name>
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
        <translation>Comptage des pages&#xa0;: %1 jusqu’ici…</translation>
    </message>
    <message>
        <source> of 0 </source>
        <translation> sur 0 </translation>
    </message>
    <message>
        <source>%1 - Preview</source>
        <extracomment>the preview window&apos;s title: %1 is the report&apos;s title</extracomment>
        <translation>%1 – Aperçu</translation>
    </message>
    <message>
        <source>The report cannot be printed before its pages are counted.</source>
        <translation>Le rapport ne peut pas être imprimé avant que ses pages soient comptées.</translation>
    </message>
    <message>
        <source>The report for the printer &quot;%1&quot; cannot be prepared: no temporary folder can be made in %2.</source>
        <translation>Le rapport pour l’imprimante «&#xa0;%1&#xa0;» ne peut pas être préparé&#xa0;: aucun dossier temporaire ne peut être créé dans %2.</translation>
    </message>
    <message>
        <source>The PDF file cannot be written before the pages are counted.</source>
        <translation>Le fichier PDF ne peut pas être écrit avant que les pages soient comptées.</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Report</source>
        <extracomment>the progress window&apos;s title while a report runs</extracomment>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportRun</name>
    <message>
        <source>No report file was given.</source>
        <translation>Aucun fichier de rapport n’a été donné.</translation>
    </message>
    <message>
        <source>No data file was given for the report.</source>
        <translation>Aucun fichier de données n’a été donné pour le rapport.</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; was not found in %2.</source>
        <translation>Le fichier de données «&#xa0;%1&#xa0;» est introuvable dans %2.</translation>
    </message>
    <message>
        <source>Preparing the report &quot;%1&quot;...</source>
        <translation>Préparation du rapport «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>The data file &quot;%1&quot; cannot be used for the report &quot;%2&quot;: %3</source>
        <translation>Le fichier de données «&#xa0;%1&#xa0;» ne peut pas servir au rapport «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>Printed on %1</source>
        <extracomment>the page footer; %1 is the date the report was printed</extracomment>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>The disk file &quot;%1&quot; is the report&apos;s own data file; choose another file name.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est le fichier de données du rapport lui-même&#xa0;; choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>The disk file &quot;%1&quot; is the report&apos;s own report file; choose another file name.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est le fichier de rapport du rapport lui-même&#xa0;; choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>The disk file &quot;%1&quot; cannot be written: it is a folder.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» ne peut pas être écrit&#xa0;: c’est un dossier.</translation>
    </message>
    <message>
        <source>disk file</source>
        <extracomment>fills &quot;The %1 &quot;%2&quot; cannot be written&quot;, as the name of the file written</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot;...</source>
        <translation>Écriture de «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; could not read its data: %2</source>
        <translation>Le rapport «&#xa0;%1&#xa0;» n’a pas pu lire ses données&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>reports::engine::ReportTool</name>
    <message>
        <source>Runs the report file REPORTFILE (for example rptBook1.rpt) in the working directory, as
the program&apos;s report commands do, and writes the result to a disk file or a PDF file.</source>
        <translation>Exécute le fichier de rapport FICHIER_RAPPORT (par exemple rptBook1.rpt) du dossier de
travail, comme le font les commandes de rapport du programme, et écrit le résultat dans
un fichier ou un fichier PDF.</translation>
    </message>
    <message>
        <source>
Disk file types (--type), as in the destination dialog:
  0 Record Format            1 Tab Separated
  2 Text Format              3 DIF Format
  4 Comma Separated Values   6 Tab Separated Values

The file replaces the previous one only when it is complete: a report that fails (a full
disk, a read-only folder) leaves the previous file as it was and nothing beside it. Only
regular files are written and read; a FIFO or a device is refused. The date printed in page
footers is today&apos;s, or KESTROVA_REPORT_DATE (YYYY-MM-DD) when set. No display is needed.

Exit status: 0 on success; 1 when the report fails, with the engine&apos;s message on standard
error; 2 for a wrong command line.
</source>
        <extracomment>keep the lines within 80 characters and the codes&apos; columns aligned</extracomment>
        <translation>
Types de fichier (--type), comme dans la fenêtre de destination&#xa0;:
  0 Format par enregistrement         1 Séparé par tabulations
  2 Format texte                      3 Format DIF
  4 Valeurs séparées par virgules     6 Valeurs séparées par tabulations

Le fichier ne remplace le précédent qu’une fois complet&#xa0;: un rapport qui échoue (disque
plein, dossier en lecture seule) laisse le fichier précédent tel quel et rien à côté.
Seuls les fichiers ordinaires sont écrits et lus&#xa0;; une FIFO ou un périphérique est
refusé. La date imprimée en pied de page est celle du jour, ou KESTROVA_REPORT_DATE
(AAAA-MM-JJ) si elle est définie. Aucun affichage n’est nécessaire.

Code de sortie&#xa0;: 0 en cas de succès&#xa0;; 1 si le rapport échoue, avec le message sur la
sortie d’erreur&#xa0;; 2 pour une ligne de commande erronée.
</translation>
    </message>
    <message>
        <source>KESTROVA_REPORT_DATE needs a date as YYYY-MM-DD, not &quot;%1&quot;</source>
        <translation>KESTROVA_REPORT_DATE demande une date sous la forme AAAA-MM-JJ, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>The catalogue to read (default &quot;Media.mdb&quot;; relative names are relative to the working directory).</source>
        <translation>Le catalogue à lire (par défaut «&#xa0;Media.mdb&#xa0;»&#xa0;; les noms relatifs le sont par rapport au dossier de travail).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>The selection formula, for example &quot;{Book.MediaID} = 3&quot;; without it the report covers every record that the report file reads.</source>
        <translation>La formule de sélection, par exemple «&#xa0;{Book.MediaID} = 3&#xa0;»&#xa0;; sans elle, le rapport couvre tous les enregistrements que lit le fichier de rapport.</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>The disk file format: one of the codes below.</source>
        <translation>Le format du fichier&#xa0;: l’un des codes ci-dessous.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>The disk file to write (needs --type).</source>
        <translation>Le fichier à écrire (demande --type).</translation>
    </message>
    <message>
        <source>Write the printed pages as a PDF file instead.</source>
        <translation>Écrire plutôt les pages imprimées dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Print the SQL that reads the report&apos;s rows and exit.</source>
        <translation>Afficher le SQL qui lit les lignes du rapport, puis quitter.</translation>
    </message>
    <message>
        <source>Write text cells as they stand; without it a cell that starts with =, +, -, @, a tab or a carriage return gets a leading &apos; so that a spreadsheet shows it as text instead of running it as a formula.</source>
        <translation>Écrire les cellules de texte telles quelles&#xa0;; sans cette option, une cellule qui commence par =, +, -, @, une tabulation ou un retour chariot reçoit un &apos; en tête, pour qu’un tableur l’affiche comme du texte au lieu de l’exécuter comme une formule.</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Afficher ce texte.</translation>
    </message>
    <message>
        <source>REPORTFILE</source>
        <translation>FICHIER_RAPPORT</translation>
    </message>
    <message>
        <source>The report file to run.</source>
        <translation>Le fichier de rapport à exécuter.</translation>
    </message>
    <message>
        <source>(--type CODE --out FILE | --pdf FILE) REPORTFILE</source>
        <translation>(--type CODE --out FICHIER | --pdf FICHIER) FICHIER_RAPPORT</translation>
    </message>
    <message>
        <source>the report file is missing</source>
        <translation>le fichier de rapport manque</translation>
    </message>
    <message>
        <source>give exactly one report file</source>
        <translation>donnez exactement un fichier de rapport</translation>
    </message>
    <message>
        <source>give either --type CODE --out FILE or --pdf FILE</source>
        <translation>donnez soit --type CODE --out FICHIER, soit --pdf FICHIER</translation>
    </message>
    <message>
        <source>--type and --out go together</source>
        <translation>--type et --out vont ensemble</translation>
    </message>
    <message>
        <source>--type needs a number: 0, 1, 2, 3, 4 or 6</source>
        <translation>--type demande un nombre&#xa0;: 0, 1, 2, 3, 4 ou 6</translation>
    </message>
</context>
<context>
    <name>reports::engine::SelectionText</name>
    <message>
        <source>Media type</source>
        <translation>Type de média</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <source>Release company</source>
        <translation>Distributeur</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Réalisateur</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Copyright year</source>
        <translation>Année du copyright</translation>
    </message>
    <message>
        <source>Release year</source>
        <translation>Année de sortie</translation>
    </message>
    <message>
        <source>Year published</source>
        <translation>Année de publication</translation>
    </message>
    <message>
        <source>Track name</source>
        <translation>Nom de la piste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Purchase date</source>
        <translation>Date d’achat</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Playing time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Record label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>none (%1)</source>
        <extracomment>a lookup value that no longer exists; %1 is its number</extracomment>
        <translation>aucun (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>one condition of the selection: %1 is the field, %2 the value</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>a range of values: %1 is the field, as &quot;Copyright year from 1990 to 1999&quot;</extracomment>
        <translation>%1 à partir de %2</translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation>%1 jusqu’à %2</translation>
    </message>
    <message>
        <source>%1 contains &quot;%2&quot;</source>
        <translation>%1 contient «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>All records</source>
        <translation>Tous les enregistrements</translation>
    </message>
</context>
<context>
    <name>reports::engine::ValueText</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>reports::engine::WindowRun</name>
    <message>
        <source>No printer is available. Set up a printer, or send the report to the screen or to a disk file.</source>
        <translation>Aucune imprimante n’est disponible. Configurez une imprimante, ou envoyez le rapport à l’écran ou dans un fichier.</translation>
    </message>
    <message>
        <source>Printing &quot;%1&quot;...</source>
        <translation>Impression de «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>The report for the printer &quot;%1&quot; cannot be prepared: no temporary folder can be made in %2.</source>
        <translation>Le rapport pour l’imprimante «&#xa0;%1&#xa0;» ne peut pas être préparé&#xa0;: aucun dossier temporaire ne peut être créé dans %2.</translation>
    </message>
</context>
</TS>
