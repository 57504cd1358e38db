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
        <translation>&amp;Résumé</translation>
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
