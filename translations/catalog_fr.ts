<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>catalog::CatalogCopy</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>le dossier n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>%1: the copy could not be written in the folder &quot;%2&quot; (%3). The catalogue was not changed.</source>
        <translation>%1&#xa0;: la copie n&apos;a pas pu être écrite dans le dossier «&#xa0;%2&#xa0;» (%3). Le catalogue n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; cannot be read: %2.</source>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is not a Kestrova catalogue: it is not a database file, or it is damaged.</source>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» n&apos;est pas un catalogue Kestrova&#xa0;: ce n&apos;est pas un fichier de base de données, ou il est endommagé.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is a database of another program, not a Kestrova catalogue.</source>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» est une base de données d&apos;un autre programme, pas un catalogue Kestrova.</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is not a complete catalogue: it has no table %2.</source>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» n&apos;est pas un catalogue complet&#xa0;: la table %2 y manque.</translation>
    </message>
    <message>
        <source>Backing up the catalogue &quot;%1&quot;</source>
        <translation>Sauvegarde du catalogue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: the file is not a Kestrova catalogue.</source>
        <translation>%1&#xa0;: le fichier n&apos;est pas un catalogue Kestrova.</translation>
    </message>
    <message>
        <source>Checking the backup &quot;%1&quot;</source>
        <translation>Vérification de la sauvegarde «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The backup &quot;%1&quot; is damaged (%2); it cannot be used.</source>
        <translation>La sauvegarde «&#xa0;%1&#xa0;» est endommagée (%2)&#xa0;; elle ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>Reading the backup &quot;%1&quot;</source>
        <translation>Lecture de la sauvegarde «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Reading the catalogue &quot;%1&quot;</source>
        <translation>Lecture du catalogue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; was not restored: another program holds its write lock (it is in the middle of a change). Nothing was changed. Let that program finish (in the sqlite3 shell, end its transaction with COMMIT or ROLLBACK), then restore again.</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» n&apos;a pas été restauré&#xa0;: un autre programme détient son verrou d&apos;écriture (il est en pleine modification). Rien n&apos;a été modifié. Laissez ce programme terminer (dans le shell sqlite3, terminez sa transaction par COMMIT ou ROLLBACK), puis restaurez de nouveau.</translation>
    </message>
    <message>
        <source>Restoring the catalogue &quot;%1&quot;</source>
        <translation>Restauration du catalogue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; was not restored: another program stored a change in it just now. Nothing was changed; restore again.</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» n&apos;a pas été restauré&#xa0;: un autre programme vient d&apos;y enregistrer une modification. Rien n&apos;a été modifié&#xa0;; restaurez de nouveau.</translation>
    </message>
</context>
<context>
    <name>catalog::CatalogFile</name>
    <message>
        <source>its path cannot be resolved</source>
        <translation>son chemin ne peut pas être résolu</translation>
    </message>
    <message>
        <source>it cannot be opened</source>
        <translation>il ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was written by a newer version of Kestrova (catalogue format %2). This version of Kestrova reads catalogue format %3 and leaves the file as it is; open it with the version that wrote it.</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» a été écrit par une version plus récente de Kestrova (format de catalogue %2). Cette version de Kestrova lit le format de catalogue %3 et laisse le fichier tel quel&#xa0;; ouvrez-le avec la version qui l&apos;a écrit.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; has a catalogue format this program does not know (%2). This version of Kestrova reads catalogue format %3 and leaves the file as it is; open it with the version that wrote it.</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» a un format de catalogue que ce programme ne connaît pas (%2). Cette version de Kestrova lit le format de catalogue %3 et laisse le fichier tel quel&#xa0;; ouvrez-le avec la version qui l&apos;a écrit.</translation>
    </message>
</context>
<context>
    <name>catalog::Criteria</name>
    <message>
        <source>unexpected text</source>
        <translation>texte inattendu</translation>
    </message>
    <message>
        <source>The search criteria &quot;%1&quot; are not valid: %2 at character %3.</source>
        <translation>Les critères de recherche «&#xa0;%1&#xa0;» ne sont pas valides&#xa0;: %2 au caractère %3.</translation>
    </message>
    <message>
        <source>a field name in brackets is not closed</source>
        <translation>un nom de champ entre crochets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>a field name is expected</source>
        <translation>un nom de champ est attendu</translation>
    </message>
    <message>
        <source>the table %1 has no field %2</source>
        <translation>la table %1 n&apos;a pas de champ %2</translation>
    </message>
    <message>
        <source>a comparison (=, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;=) is expected</source>
        <translation>une comparaison (=, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;=) est attendue</translation>
    </message>
    <message>
        <source>a value is expected</source>
        <translation>une valeur est attendue</translation>
    </message>
    <message>
        <source>a quoted text is not closed</source>
        <translation>un texte entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>a number or a quoted text is expected</source>
        <translation>un nombre ou un texte entre guillemets est attendu</translation>
    </message>
</context>
<context>
    <name>catalog::Database</name>
    <message>
        <source>The catalogue is closed.</source>
        <translation>Le catalogue est fermé.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found.</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder, not a catalogue file.</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier, pas un fichier de catalogue.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened as a catalogue: %2. Move it away, or name a catalogue file.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert comme catalogue&#xa0;: %2. Déplacez-le ailleurs, ou indiquez un fichier de catalogue.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; is empty.</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» est vide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Kestrova catalogue: it is not a database file, or its beginning is damaged.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un catalogue Kestrova&#xa0;: ce n&apos;est pas un fichier de base de données, ou son début est endommagé.</translation>
    </message>
    <message>
        <source>Opening the catalogue &quot;%1&quot;</source>
        <translation>Ouverture du catalogue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; is read-only; Kestrova needs to write to it. Check the file&apos;s permissions.</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» est en lecture seule&#xa0;; Kestrova doit pouvoir y écrire. Vérifiez les droits d&apos;accès du fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a database of another program, not a Kestrova catalogue. Move it away so that a new catalogue can be made.</source>
        <translation>«&#xa0;%1&#xa0;» est une base de données d&apos;un autre programme, pas un catalogue Kestrova. Déplacez-la ailleurs pour qu&apos;un nouveau catalogue puisse être créé.</translation>
    </message>
    <message>
        <source>Creating the catalogue &quot;%1&quot;</source>
        <translation>Création du catalogue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: the file already exists.</source>
        <translation>%1&#xa0;: le fichier existe déjà.</translation>
    </message>
    <message>
        <source>its disk is mounted read-only</source>
        <translation>son disque est monté en lecture seule</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>you may not write to it</source>
        <translation>vous n&apos;avez pas le droit d&apos;y écrire</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; cannot be written (%3), so no catalogue can be made there. Start Kestrova in a folder you may write to, or make this one writable for you.</source>
        <translation>%1&#xa0;: le dossier «&#xa0;%2&#xa0;» n&apos;est pas accessible en écriture (%3), aucun catalogue ne peut donc y être créé. Lancez Kestrova dans un dossier où vous pouvez écrire, ou rendez celui-ci accessible en écriture pour vous.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Starting a transaction: one is open already.</source>
        <translation>Début d&apos;une transaction&#xa0;: une transaction est déjà ouverte.</translation>
    </message>
    <message>
        <source>Starting a transaction</source>
        <translation>Début d&apos;une transaction</translation>
    </message>
    <message>
        <source>Storing a transaction</source>
        <translation>Enregistrement d&apos;une transaction</translation>
    </message>
    <message>
        <source>Preparing a query</source>
        <translation>Préparation d&apos;une requête</translation>
    </message>
    <message>
        <source>A query may only read, in one statement.</source>
        <translation>Une requête ne peut que lire, en une seule instruction.</translation>
    </message>
    <message>
        <source>The record source &quot;%1&quot; is not a query of one table (SELECT * FROM table ...).</source>
        <translation>La source d&apos;enregistrements «&#xa0;%1&#xa0;» n&apos;est pas une requête sur une seule table (SELECT * FROM table ...).</translation>
    </message>
    <message>
        <source>There is no table named %1 in the catalogue.</source>
        <translation>Le catalogue n&apos;a pas de table nommée %1.</translation>
    </message>
    <message>
        <source>Reading the table %1</source>
        <translation>Lecture de la table %1</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; has no table %2; it is damaged or not a Kestrova catalogue.</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» n&apos;a pas de table %2&#xa0;; il est endommagé ou ce n&apos;est pas un catalogue Kestrova.</translation>
    </message>
</context>
<context>
    <name>catalog::OwnFiles</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>c&apos;est un tube nommé (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>it is a character device, not a file</source>
        <translation>c&apos;est un périphérique en mode caractère, pas un fichier</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>c&apos;est un périphérique en mode bloc, pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est une socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>catalog::Phrases</name>
    <message>
        <source>There is already an author {Author}.</source>
        <translation>Il existe déjà un auteur {Author}.</translation>
    </message>
    <message>
        <source>There is already a {TypeID} category {Category}.</source>
        <translation>Il existe déjà une catégorie {Category} pour {TypeID}.</translation>
    </message>
    <message>
        <source>There is already a director {Director}.</source>
        <translation>Il existe déjà un réalisateur {Director}.</translation>
    </message>
    <message>
        <source>There is already a format {Format}.</source>
        <translation>Il existe déjà un format {Format}.</translation>
    </message>
    <message>
        <source>There is already a group {GroupName}.</source>
        <translation>Il existe déjà un artiste {GroupName}.</translation>
    </message>
    <message>
        <source>There is already a media type {MediaType}.</source>
        <translation>Il existe déjà un type de média {MediaType}.</translation>
    </message>
    <message>
        <source>There is already a track {TrackNumber} on {MusicID}.</source>
        <translation>Il existe déjà une piste {TrackNumber} sur {MusicID}.</translation>
    </message>
    <message>
        <source>There is already a {TypeID} publisher {PublisherName}.</source>
        <translation>Il existe déjà un éditeur {PublisherName} pour {TypeID}.</translation>
    </message>
    <message>
        <source>There is already a {TypeID} release company {CompanyName}.</source>
        <translation>Il existe déjà un distributeur {CompanyName} pour {TypeID}.</translation>
    </message>
    <message>
        <source>There is already a book named {Name} in {MediaID}.</source>
        <translation>Il existe déjà un livre nommé {Name} dans {MediaID}.</translation>
    </message>
    <message>
        <source>There is already a movie named {Name} in {MediaID}.</source>
        <translation>Il existe déjà un film nommé {Name} dans {MediaID}.</translation>
    </message>
    <message>
        <source>There is already an album named {Name} in {MediaID}.</source>
        <translation>Il existe déjà un album nommé {Name} dans {MediaID}.</translation>
    </message>
    <message>
        <source>The {field} may be at most {size} characters.</source>
        <translation>Le champ «&#xa0;{field}&#xa0;» peut contenir au plus {size} caractères.</translation>
    </message>
    <message>
        <source>The {field} must be a whole number from {min} to {max}.</source>
        <translation>Le champ «&#xa0;{field}&#xa0;» doit être un nombre entier de {min} à {max}.</translation>
    </message>
    <message>
        <source>The {field} must be filled in.</source>
        <translation>Le champ «&#xa0;{field}&#xa0;» doit être rempli.</translation>
    </message>
    <message>
        <source>The {field} must be a whole number.</source>
        <translation>Le champ «&#xa0;{field}&#xa0;» doit être un nombre entier.</translation>
    </message>
    <message>
        <source>The {field} must be an amount of money.</source>
        <translation>Le champ «&#xa0;{field}&#xa0;» doit être un montant.</translation>
    </message>
    <message>
        <source>The {field} must be a date.</source>
        <translation>Le champ «&#xa0;{field}&#xa0;» doit être une date.</translation>
    </message>
    <message>
        <source>The {field} must be Yes or No.</source>
        <translation>Le champ «&#xa0;{field}&#xa0;» doit valoir Oui ou Non.</translation>
    </message>
    <message>
        <source>name</source>
        <comment>field</comment>
        <translation>nom</translation>
    </message>
    <message>
        <source>track name</source>
        <comment>field</comment>
        <translation>nom de la piste</translation>
    </message>
    <message>
        <source>playing time</source>
        <comment>field</comment>
        <translation>durée</translation>
    </message>
    <message>
        <source>album</source>
        <comment>field</comment>
        <translation>album</translation>
    </message>
    <message>
        <source>release company</source>
        <comment>an album&apos;s record label</comment>
        <translation>label</translation>
    </message>
    <message>
        <source>playing time</source>
        <comment>an album&apos;s total playing time</comment>
        <translation>durée</translation>
    </message>
    <message>
        <source>playing time</source>
        <comment>a movie&apos;s length in minutes</comment>
        <translation>durée</translation>
    </message>
    <message>
        <source>kind</source>
        <comment>field</comment>
        <translation>type</translation>
    </message>
    <message>
        <source>media type</source>
        <comment>field</comment>
        <translation>type de média</translation>
    </message>
    <message>
        <source>release company</source>
        <comment>field</comment>
        <translation>distributeur</translation>
    </message>
    <message>
        <source>producer</source>
        <comment>field</comment>
        <translation>producteur</translation>
    </message>
    <message>
        <source>copyright year</source>
        <comment>field</comment>
        <translation>année du copyright</translation>
    </message>
    <message>
        <source>publishing year</source>
        <comment>field</comment>
        <translation>année de publication</translation>
    </message>
    <message>
        <source>release year</source>
        <comment>field</comment>
        <translation>année de sortie</translation>
    </message>
    <message>
        <source>black and white</source>
        <comment>field</comment>
        <translation>N&amp;B</translation>
    </message>
    <message>
        <source>animated</source>
        <comment>field</comment>
        <translation>animé</translation>
    </message>
    <message>
        <source>author</source>
        <comment>field</comment>
        <translation>auteur</translation>
    </message>
    <message>
        <source>book</source>
        <comment>field</comment>
        <translation>livre</translation>
    </message>
    <message>
        <source>category</source>
        <comment>field</comment>
        <translation>catégorie</translation>
    </message>
    <message>
        <source>company</source>
        <comment>field</comment>
        <translation>société</translation>
    </message>
    <message>
        <source>director</source>
        <comment>field</comment>
        <translation>réalisateur</translation>
    </message>
    <message>
        <source>format</source>
        <comment>field</comment>
        <translation>format</translation>
    </message>
    <message>
        <source>group</source>
        <comment>field</comment>
        <translation>artiste</translation>
    </message>
    <message>
        <source>hard cover</source>
        <comment>field</comment>
        <translation>relié</translation>
    </message>
    <message>
        <source>length</source>
        <comment>field</comment>
        <translation>durée</translation>
    </message>
    <message>
        <source>letterboxed</source>
        <comment>field</comment>
        <translation>letterbox</translation>
    </message>
    <message>
        <source>memo</source>
        <comment>field</comment>
        <translation>mémo</translation>
    </message>
    <message>
        <source>movie</source>
        <comment>field</comment>
        <translation>film</translation>
    </message>
    <message>
        <source>music</source>
        <comment>field</comment>
        <translation>album de musique</translation>
    </message>
    <message>
        <source>publisher</source>
        <comment>field</comment>
        <translation>éditeur</translation>
    </message>
    <message>
        <source>purchase date</source>
        <comment>field</comment>
        <translation>date d&apos;achat</translation>
    </message>
    <message>
        <source>purchase price</source>
        <comment>field</comment>
        <translation>prix d&apos;achat</translation>
    </message>
    <message>
        <source>track number</source>
        <comment>field</comment>
        <translation>numéro de piste</translation>
    </message>
    <message>
        <source>tracks</source>
        <comment>field</comment>
        <translation>pistes</translation>
    </message>
</context>
<context>
    <name>catalog::Recordset</name>
    <message>
        <source>%1: the bookmark is not valid.</source>
        <translation>%1&#xa0;: le signet n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>%1: the recordset is closed.</source>
        <translation>%1&#xa0;: le jeu d&apos;enregistrements est fermé.</translation>
    </message>
    <message>
        <source>The table %1 has no field named %2.</source>
        <translation>La table %1 n&apos;a pas de champ nommé %2.</translation>
    </message>
    <message>
        <source>%1: there is no current record.</source>
        <translation>%1&#xa0;: il n&apos;y a pas d&apos;enregistrement courant.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>a field and its value: name &quot;Dune&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>There is already a row with %1.</source>
        <translation>Il existe déjà une ligne avec %1.</translation>
    </message>
    <message>
        <source>Only a table-type recordset has an index.</source>
        <translation>Seul un jeu d&apos;enregistrements de type table a un index.</translation>
    </message>
    <message>
        <source>Seek on the table %1 needs a table-type recordset.</source>
        <translation>Seek sur la table %1 demande un jeu d&apos;enregistrements de type table.</translation>
    </message>
    <message>
        <source>The table %1 has no index named &quot;%2&quot;.</source>
        <translation>La table %1 n&apos;a pas d&apos;index nommé «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>FindFirst works on a dynaset.</source>
        <translation>FindFirst fonctionne sur un dynaset.</translation>
    </message>
    <message>
        <source>%1: there is no next record.</source>
        <translation>%1&#xa0;: il n&apos;y a pas d&apos;enregistrement suivant.</translation>
    </message>
    <message>
        <source>The field %1 of %2 can only be set after AddNew or Edit.</source>
        <translation>Le champ %1 de %2 ne peut être défini qu&apos;après AddNew ou Edit.</translation>
    </message>
    <message>
        <source>The field %1 of %2 is numbered by the catalogue and cannot be changed.</source>
        <translation>Le champ %1 de %2 est numéroté par le catalogue et ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Update on %1 without AddNew or Edit.</source>
        <translation>Update sur %1 sans AddNew ni Edit.</translation>
    </message>
    <message>
        <source>Saving a row of %1</source>
        <translation>Enregistrement d&apos;une ligne de %1</translation>
    </message>
    <message>
        <source>Deleting a row of %1</source>
        <translation>Suppression d&apos;une ligne de %1</translation>
    </message>
    <message>
        <source>%1: no record has been written yet.</source>
        <translation>%1&#xa0;: aucun enregistrement n&apos;a encore été écrit.</translation>
    </message>
    <message>
        <source>Seek on the table %1 needs an index first.</source>
        <translation>Seek sur la table %1 demande d&apos;abord un index.</translation>
    </message>
    <message>
        <source>Seek does not know the comparison &quot;%1&quot;.</source>
        <translation>Seek ne connaît pas la comparaison «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>catalog::Repair</name>
    <message>
        <source>%1: the copy could not be written to disk (%2).</source>
        <translation>%1&#xa0;: la copie n&apos;a pas pu être écrite sur le disque (%2).</translation>
    </message>
    <message>
        <source>%1: another program, or a window of Kestrova, is in the middle of a change or a read of the catalogue and did not finish within %2 seconds. Nothing was changed. Let it finish (in the sqlite3 shell, end its transaction with COMMIT or ROLLBACK), then repair again.</source>
        <translation>%1&#xa0;: un autre programme, ou une fenêtre de Kestrova, est en pleine modification ou lecture du catalogue et n&apos;a pas terminé en %2 secondes. Rien n&apos;a été modifié. Laissez-le terminer (dans le shell sqlite3, terminez sa transaction par COMMIT ou ROLLBACK), puis réparez de nouveau.</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; was not found in the folder &quot;%2&quot;, so it cannot be repaired.</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» est introuvable dans le dossier «&#xa0;%2&#xa0;»&#xa0;; il ne peut donc pas être réparé.</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; cannot be repaired: %2. Nothing was changed.</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» ne peut pas être réparé&#xa0;: %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; was not repaired: the folder &quot;%2&quot; already holds a file &quot;%3&quot;, left from an earlier repair. It may be the only copy of a catalogue, so Kestrova does not replace it. Move &quot;%3&quot; to another folder, then repair again. Nothing was changed.</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» n&apos;a pas été réparé&#xa0;: le dossier «&#xa0;%2&#xa0;» contient déjà un fichier «&#xa0;%3&#xa0;», laissé par une réparation antérieure. Ce peut être la seule copie d&apos;un catalogue, Kestrova ne le remplace donc pas. Déplacez «&#xa0;%3&#xa0;» dans un autre dossier, puis réparez de nouveau. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1: another program has put the catalogue into WAL journal mode, in which Kestrova cannot repair it safely while other programs may write. Nothing was changed. Close the other programs, switch the file back with the sqlite3 shell (PRAGMA journal_mode = DELETE), then repair again.</source>
        <translation>%1&#xa0;: un autre programme a mis le catalogue en mode de journal WAL, dans lequel Kestrova ne peut pas le réparer sans risque tant que d&apos;autres programmes peuvent écrire. Rien n&apos;a été modifié. Fermez les autres programmes, remettez le fichier dans son mode avec le shell sqlite3 (PRAGMA journal_mode = DELETE), puis réparez de nouveau.</translation>
    </message>
    <message>
        <source>%1: stopped, as you asked; nothing was changed.</source>
        <translation>%1&#xa0;: arrêté à votre demande&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Repairing the catalogue &quot;%1&quot;</source>
        <translation>Réparation du catalogue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: the file is not a catalogue, or its beginning is destroyed, so nothing in it can be read. Nothing was changed.</source>
        <translation>%1&#xa0;: le fichier n&apos;est pas un catalogue, ou son début est détruit&#xa0;; rien ne peut donc y être lu. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1: the file is a database of another program, not a Kestrova catalogue. Nothing was changed.</source>
        <translation>%1&#xa0;: le fichier est une base de données d&apos;un autre programme, pas un catalogue Kestrova. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1: the file is damaged where it lists its tables, so its rows cannot be found. Nothing was changed; restore the catalogue from a backup copy.</source>
        <translation>%1&#xa0;: le fichier est endommagé là où il énumère ses tables&#xa0;; ses lignes sont donc introuvables. Rien n&apos;a été modifié&#xa0;; restaurez le catalogue depuis une sauvegarde.</translation>
    </message>
    <message>
        <source>%1: no new file can be written in the folder &quot;%2&quot; (%3). Nothing was changed.</source>
        <translation>%1&#xa0;: aucun nouveau fichier ne peut être écrit dans le dossier «&#xa0;%2&#xa0;» (%3). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1: the catalogue&apos;s header cannot be read. Nothing was changed.</source>
        <translation>%1&#xa0;: l&apos;en-tête du catalogue ne peut pas être lu. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1: the damaged file could not be kept as a copy (%2). Nothing was changed.</source>
        <translation>%1&#xa0;: le fichier endommagé n&apos;a pas pu être conservé en copie (%2). Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>Compacting the catalogue &quot;%1&quot;</source>
        <translation>Compactage du catalogue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: the file &quot;%2&quot; cannot be created in the folder &quot;%3&quot; (%4). The catalogue was not compacted; make the folder writable, then repair again.</source>
        <translation>%1&#xa0;: le fichier «&#xa0;%2&#xa0;» ne peut pas être créé dans le dossier «&#xa0;%3&#xa0;» (%4). Le catalogue n&apos;a pas été compacté&#xa0;; rendez le dossier accessible en écriture, puis réparez de nouveau.</translation>
    </message>
    <message>
        <source>%1: a file &quot;%2&quot; appeared in the folder &quot;%3&quot; while the catalogue was being repaired. Move it to another folder, then repair again.</source>
        <translation>%1&#xa0;: un fichier «&#xa0;%2&#xa0;» est apparu dans le dossier «&#xa0;%3&#xa0;» pendant la réparation du catalogue. Déplacez-le dans un autre dossier, puis réparez de nouveau.</translation>
    </message>
    <message>
        <source>%1: there is no compacted copy.</source>
        <translation>%1&#xa0;: il n&apos;y a pas de copie compactée.</translation>
    </message>
    <message>
        <source>%1: other programs kept storing changes in the catalogue while its copy was being written, so the copy would have lost them. Nothing was changed; repair again when they are done.</source>
        <translation>%1&#xa0;: d&apos;autres programmes ont continué d&apos;enregistrer des modifications dans le catalogue pendant l&apos;écriture de sa copie, qui les aurait donc perdues. Rien n&apos;a été modifié&#xa0;; réparez de nouveau quand ils auront terminé.</translation>
    </message>
</context>
<context>
    <name>catalog::SchemaCheck</name>
    <message>
        <source>a table</source>
        <translation>une table</translation>
    </message>
    <message>
        <source>an index</source>
        <translation>un index</translation>
    </message>
    <message>
        <source>a view</source>
        <translation>une vue</translation>
    </message>
    <message>
        <source>a trigger</source>
        <translation>un déclencheur</translation>
    </message>
    <message>
        <source>the item table %1</source>
        <translation>la table d&apos;éléments %1</translation>
    </message>
    <message>
        <source>the table %1</source>
        <translation>la table %1</translation>
    </message>
    <message>
        <source>the index %1</source>
        <translation>l&apos;index %1</translation>
    </message>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 est %2, pas %3</translation>
    </message>
    <message>
        <source>a virtual table</source>
        <translation>une table virtuelle</translation>
    </message>
    <message>
        <source>the table %1 is a virtual table</source>
        <translation>la table %1 est une table virtuelle</translation>
    </message>
    <message>
        <source>the table %1 has columns or checks of its own</source>
        <translation>la table %1 a ses propres colonnes ou contrôles</translation>
    </message>
    <message>
        <source>the index &quot;%1&quot; on the table %2 is not Kestrova&apos;s</source>
        <translation>l&apos;index «&#xa0;%1&#xa0;» sur la table %2 n&apos;est pas celui de Kestrova</translation>
    </message>
    <message>
        <source>a trigger &quot;%1&quot; on the table %2</source>
        <translation>un déclencheur «&#xa0;%1&#xa0;» sur la table %2</translation>
    </message>
    <message>
        <source>a view &quot;%1&quot;</source>
        <translation>une vue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>an index &quot;%1&quot; on the table %2</source>
        <translation>un index «&#xa0;%1&#xa0;» sur la table %2</translation>
    </message>
    <message>
        <source>a virtual table &quot;%1&quot;</source>
        <translation>une table virtuelle «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a table &quot;%1&quot;</source>
        <translation>une table «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; holds what Kestrova did not put there: %2. Such parts can run commands on your data or hide it, so Kestrova does not use the file as it is. File, Repair Database makes it safe: it rebuilds the catalogue with your records alone and keeps the file as it is now beside it.</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» contient ce que Kestrova n&apos;y a pas mis&#xa0;: %2. De tels éléments peuvent exécuter des commandes sur vos données ou les cacher&#xa0;; Kestrova n&apos;utilise donc pas le fichier tel quel. La commande Fichier, Réparer la base de données le rend sûr&#xa0;: elle reconstruit le catalogue avec vos seuls enregistrements et conserve à côté le fichier tel qu&apos;il est maintenant.</translation>
    </message>
    <message>
        <source>Checking the catalogue &quot;%1&quot;</source>
        <translation>Vérification du catalogue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>catalog::Sqlite</name>
    <message>
        <source>%1: the file is not a catalogue database or is damaged.</source>
        <translation>%1&#xa0;: le fichier n&apos;est pas une base de données de catalogue, ou il est endommagé.</translation>
    </message>
    <message>
        <source>%1: the catalogue file is damaged (%2). Use File, Repair Database.</source>
        <translation>%1&#xa0;: le fichier de catalogue est endommagé (%2). Utilisez Fichier, Réparer la base de données.</translation>
    </message>
    <message>
        <source>%1: the catalogue is in use by another program; try again.</source>
        <translation>%1&#xa0;: le catalogue est utilisé par un autre programme&#xa0;; réessayez.</translation>
    </message>
    <message>
        <source>%1: the catalogue file cannot be written.</source>
        <translation>%1&#xa0;: le fichier de catalogue n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>%1: the disk is full. Free some space on it, then try again.</source>
        <translation>%1&#xa0;: le disque est plein. Libérez de la place, puis réessayez.</translation>
    </message>
    <message>
        <source>%1: the catalogue file could not be read or written (%2).</source>
        <translation>%1&#xa0;: le fichier de catalogue n&apos;a pas pu être lu ou écrit (%2).</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: the journal &quot;%2&quot; beside the catalogue is a symbolic link, which SQLite does not follow, so no change can be stored. Remove that link (it is no part of the catalogue), then try again.</source>
        <translation>%1&#xa0;: le journal «&#xa0;%2&#xa0;» à côté du catalogue est un lien symbolique, que SQLite ne suit pas&#xa0;; aucune modification ne peut donc être enregistrée. Supprimez ce lien (il ne fait pas partie du catalogue), puis réessayez.</translation>
    </message>
    <message>
        <source>its disk is mounted read-only</source>
        <translation>son disque est monté en lecture seule</translation>
    </message>
    <message>
        <source>you may not write to it</source>
        <translation>vous n&apos;avez pas le droit d&apos;y écrire</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; cannot be written (%3), and SQLite must write its journal &quot;%4&quot; there while it stores a change. Make the folder writable for you, then try again.</source>
        <translation>%1&#xa0;: le dossier «&#xa0;%2&#xa0;» n&apos;est pas accessible en écriture (%3), et SQLite doit y écrire son journal «&#xa0;%4&#xa0;» pendant qu&apos;il enregistre une modification. Rendez le dossier accessible en écriture pour vous, puis réessayez.</translation>
    </message>
    <message>
        <source>%1: only one statement is allowed.</source>
        <translation>%1&#xa0;: une seule instruction est permise.</translation>
    </message>
    <message>
        <source>%1: the statement is empty.</source>
        <translation>%1&#xa0;: l&apos;instruction est vide.</translation>
    </message>
    <message>
        <source>%1: stopped, as you asked; nothing was changed.</source>
        <translation>%1&#xa0;: arrêté à votre demande&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>%1: one step took longer than %2 seconds and was stopped; nothing was changed. The catalogue may hold parts that another program put there; File, Repair Database makes it safe.</source>
        <translation>%1&#xa0;: une étape a duré plus de %2 secondes et a été arrêtée&#xa0;; rien n&apos;a été modifié. Le catalogue contient peut-être des éléments qu&apos;un autre programme y a mis&#xa0;; Fichier, Réparer la base de données le rend sûr.</translation>
    </message>
    <message>
        <source>the SQLite library refused the safe setting %1</source>
        <translation>la bibliothèque SQLite a refusé le réglage sûr %1</translation>
    </message>
    <message>
        <source>the file&apos;s rollback journal could not be turned off</source>
        <translation>le journal d&apos;annulation du fichier n&apos;a pas pu être désactivé</translation>
    </message>
    <message>
        <source>%1: the transaction has ended already.</source>
        <translation>%1&#xa0;: la transaction est déjà terminée.</translation>
    </message>
    <message>
        <source>Preparing a connection to the catalogue</source>
        <translation>Préparation d&apos;une connexion au catalogue</translation>
    </message>
</context>
<context>
    <name>catalog::Upgrades</name>
    <message>
        <source>An upgrade step names the table %1, which the schema does not declare.</source>
        <translation>Une étape de mise à niveau nomme la table %1, que le schéma ne déclare pas.</translation>
    </message>
    <message>
        <source>An upgrade step adds the field %1.%2, which is not an ordinary field of the schema.</source>
        <translation>Une étape de mise à niveau ajoute le champ %1.%2, qui n&apos;est pas un champ ordinaire du schéma.</translation>
    </message>
    <message>
        <source>An upgrade step adds the index %1 of %2, which the schema does not declare.</source>
        <translation>Une étape de mise à niveau ajoute l&apos;index %1 de %2, que le schéma ne déclare pas.</translation>
    </message>
    <message>
        <source>Upgrading the catalogue &quot;%1&quot;</source>
        <translation>Mise à niveau du catalogue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The catalogue file &quot;%1&quot; could not be brought from catalogue format %2 to format %3, so it was left as it was: %4</source>
        <translation>Le fichier de catalogue «&#xa0;%1&#xa0;» n&apos;a pas pu passer du format de catalogue %2 au format %3&#xa0;; il a donc été laissé tel quel&#xa0;: %4</translation>
    </message>
</context>
<context>
    <name>catalog::Values</name>
    <message>
        <source>(empty)</source>
        <extracomment>a field that holds no value, in a message</extracomment>
        <translation>(vide)</translation>
    </message>
</context>
</TS>
