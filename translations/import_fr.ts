<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>import::Fields</name>
    <message>
        <source>Title</source>
        <comment>of a book, album or movie</comment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Copyright year</source>
        <translation>Année du copyright</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>of a book</comment>
        <translation>Longueur</translation>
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
        <source>Year published</source>
        <translation>Année de publication</translation>
    </message>
    <message>
        <source>Purchase price</source>
        <translation>Prix d&apos;achat</translation>
    </message>
    <message>
        <source>Date purchased</source>
        <translation>Date d&apos;achat</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Hard cover</source>
        <translation>Relié</translation>
    </message>
    <message>
        <source>Playing time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>of a movie</comment>
        <translation>Format du film</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Réalisateur</translation>
    </message>
    <message>
        <source>Release Company</source>
        <translation>Distributeur</translation>
    </message>
    <message>
        <source>Year released</source>
        <translation>Année de sortie</translation>
    </message>
    <message>
        <source>Letterboxed</source>
        <translation>Letterbox</translation>
    </message>
    <message>
        <source>B/W</source>
        <comment>black and white</comment>
        <translation>N&amp;B</translation>
    </message>
    <message>
        <source>Animated</source>
        <translation>Animé</translation>
    </message>
    <message>
        <source>Tracks</source>
        <comment>the number of an album&apos;s tracks</comment>
        <translation>Nombre de pistes</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Record Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Producteur</translation>
    </message>
    <message>
        <source>Media type</source>
        <translation>Type de média</translation>
    </message>
    <message>
        <source>TrackNumber</source>
        <comment>a track&apos;s number on its album</comment>
        <translation>Numéro de piste</translation>
    </message>
    <message>
        <source>TrackName</source>
        <comment>a track&apos;s name</comment>
        <translation>Nom de la piste</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>a track&apos;s playing time</comment>
        <translation>Durée de la piste</translation>
    </message>
    <message>
        <source>Album</source>
        <comment>a music album</comment>
        <translation>Album</translation>
    </message>
    <message>
        <source>Book</source>
        <comment>a kind of item</comment>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Movie</source>
        <comment>a kind of item</comment>
        <translation>Film</translation>
    </message>
    <message>
        <source>Music</source>
        <comment>a kind of item</comment>
        <translation>Musique</translation>
    </message>
</context>
<context>
    <name>import::ImportTool</name>
    <message>
        <source>Brings the items of CSV files (a heading row; comma, semicolon or tab; UTF-8 or UTF-16),
of the exports of Goodreads, LibraryThing, calibre, Discogs, IMDb and Letterboxd, and of
Tellico collection files (.tc or their XML) into a catalogue, all of them or none.</source>
        <translation>Ajoute à un catalogue les éléments de fichiers CSV (une ligne d&apos;en-têtes&#xa0;; virgule,
point-virgule ou tabulation&#xa0;; UTF-8 ou UTF-16), des exports de Goodreads, LibraryThing,
calibre, Discogs, IMDb et Letterboxd, et des fichiers de collection Tellico (.tc ou leur XML),
tous ou aucun.</translation>
    </message>
    <message>
        <source>The catalogue (default Media.mdb; created when missing).</source>
        <translation>Le catalogue (par défaut Media.mdb&#xa0;; créé s&apos;il manque).</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>the placeholder of a file name in the option&apos;s help</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>The media type of the rows without a &quot;Media type&quot; column of their own.</source>
        <translation>Le type de média des lignes sans colonne «&#xa0;Media type&#xa0;» propre.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Book, Music or Movie: creates the media type when missing (known layouts and Tellico files bring their own); an existing one must be of this kind.</source>
        <translation>Book, Music ou Movie : crée le type de média s&apos;il manque (les formats connus et les fichiers Tellico apportent le leur)&#xa0;; un type existant doit être de ce genre.</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>GENRE</translation>
    </message>
    <message>
        <source>Leave out items whose title the media type has already.</source>
        <translation>Ignorer les éléments dont le type de média a déjà le titre.</translation>
    </message>
    <message>
        <source>Check everything, store nothing.</source>
        <translation>Tout vérifier, ne rien enregistrer.</translation>
    </message>
    <message>
        <source>Read the column HEADING into FIELD (Title, Author, Memo, ...); may be given several times.</source>
        <translation>Lire la colonne EN-TÊTE dans CHAMP (Title, Author, Memo, ...)&#xa0;; peut être donné plusieurs fois.</translation>
    </message>
    <message>
        <source>HEADING=FIELD</source>
        <translation>EN-TÊTE=CHAMP</translation>
    </message>
    <message>
        <source>Leave the column HEADING out.</source>
        <translation>Ignorer la colonne EN-TÊTE.</translation>
    </message>
    <message>
        <source>HEADING</source>
        <translation>EN-TÊTE</translation>
    </message>
    <message>
        <source>Refuse unknown columns and values too long instead of leaving them out or shortening them.</source>
        <translation>Refuser les colonnes inconnues et les valeurs trop longues au lieu de les ignorer ou de les raccourcir.</translation>
    </message>
    <message>
        <source>How dates such as 03/05/2024 are read: DMY, MDY or YMD.</source>
        <translation>Comment lire les dates comme 03/05/2024 : DMY, MDY ou YMD.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDRE</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Afficher ce texte.</translation>
    </message>
    <message>
        <source>The CSV, export and Tellico files to import.</source>
        <translation>Les fichiers CSV, d&apos;export et Tellico à importer.</translation>
    </message>
    <message>
        <source>FILE...</source>
        <translation>FICHIER...</translation>
    </message>
    <message>
        <source>--media-type NAME is empty</source>
        <translation>--media-type NOM est vide</translation>
    </message>
    <message>
        <source>no file to import</source>
        <translation>aucun fichier à importer</translation>
    </message>
    <message>
        <source>--map %1: write --map HEADING=FIELD</source>
        <translation>--map %1 : écrivez --map EN-TÊTE=CHAMP</translation>
    </message>
    <message>
        <source>--date-order %1: write DMY, MDY or YMD</source>
        <translation>--date-order %1 : écrivez DMY, MDY ou YMD</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read</source>
        <translation>
            <numerusform>%n ligne lue</numerusform>
            <numerusform>%n lignes lues</numerusform>
        </translation>
    </message>
    <message>
        <source>Problems are listed on standard error as FILE:LINE: column: reason; any problem leaves
the catalogue unchanged and the exit status is 1. See kestrova-import(1).</source>
        <translation>Les problèmes sont listés sur la sortie d&apos;erreur sous la forme FICHIER:LIGNE: colonne: raison&#xa0;;
tout problème laisse le catalogue inchangé et le code de sortie vaut 1.
Voir kestrova-import(1).</translation>
    </message>
</context>
<context>
    <name>import::Importer</name>
    <message>
        <source>--map names %1, which no %2 field is called; the fields are: %3</source>
        <translation>--map nomme %1, mais aucun champ du genre %2 ne porte ce nom&#xa0;; les champs sont : %3</translation>
    </message>
    <message>
        <source>the %1 export has no such column (--strict)</source>
        <translation>l&apos;export de %1 n&apos;a pas de telle colonne (--strict)</translation>
    </message>
    <message>
        <source>no %1 field has this heading; the headings understood are: %2</source>
        <translation>aucun champ du genre %1 n&apos;a cet en-tête&#xa0;; les en-têtes compris sont : %2</translation>
    </message>
    <message>
        <source>a second column for %1</source>
        <translation>une deuxième colonne pour %1</translation>
    </message>
    <message>
        <source>no column names the album</source>
        <translation>aucune colonne ne nomme l&apos;album</translation>
    </message>
    <message>
        <source>no column holds the title; name one &quot;Name&quot; or &quot;Title&quot;, or give --map HEADING=Title</source>
        <translation>aucune colonne ne contient le titre&#xa0;; nommez-en une «&#xa0;Name&#xa0;» ou «&#xa0;Title&#xa0;», ou donnez --map EN-TÊTE=Title</translation>
    </message>
    <message>
        <source>file</source>
        <comment>where a problem is</comment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>illisible (%1)</translation>
    </message>
    <message>
        <source>the text is not UTF-16 as its byte order mark says</source>
        <translation>le texte n&apos;est pas en UTF-16 comme l&apos;indique sa marque d&apos;ordre des octets</translation>
    </message>
    <message>
        <source>the text is not UTF-8; save the spreadsheet as CSV UTF-8</source>
        <translation>le texte n&apos;est pas en UTF-8&#xa0;; enregistrez le tableur en CSV UTF-8</translation>
    </message>
    <message>
        <source>a value is longer than %1 characters, more than any field keeps; the file is not a spreadsheet of a collection</source>
        <translation>une valeur dépasse %1 caractères, plus que ne garde aucun champ&#xa0;; le fichier n&apos;est pas le tableau d&apos;une collection</translation>
    </message>
    <message>
        <source>a quoted value is not closed</source>
        <translation>une valeur entre guillemets n&apos;est pas fermée</translation>
    </message>
    <message>
        <source>text follows a closing quote; a quote inside a quoted value is written twice</source>
        <translation>du texte suit un guillemet fermant&#xa0;; un guillemet à l&apos;intérieur d&apos;une valeur entre guillemets s&apos;écrit deux fois</translation>
    </message>
    <message>
        <source>a record has more than %1 values</source>
        <translation>un enregistrement a plus de %1 valeurs</translation>
    </message>
    <message>
        <source>row</source>
        <comment>where a problem is</comment>
        <translation>ligne</translation>
    </message>
    <message numerus="yes">
        <source>%1 values, but the heading names %n column(s)</source>
        <extracomment>%1 is a count of values; the sentence goes on with the heading&apos;s count of columns</extracomment>
        <translation>
            <numerusform>%1 valeurs, mais l&apos;en-tête nomme %n colonne</numerusform>
            <numerusform>%1 valeurs, mais l&apos;en-tête nomme %n colonnes</numerusform>
        </translation>
    </message>
    <message>
        <source> (in %1)</source>
        <extracomment>after a problem&apos;s reason: the title of the item it is about</extracomment>
        <translation> (dans %1)</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>%1 stands in a column without a heading</source>
        <translation>%1 figure dans une colonne sans en-tête</translation>
    </message>
    <message>
        <source>%1 (others): %2</source>
        <extracomment>kept in the memo: the names of a cell after the first one, which was taken</extracomment>
        <translation>%1 (autres)&#xa0;: %2</translation>
    </message>
    <message>
        <source>the name has %1 characters; a name in the list %2 takes at most %3%4</source>
        <translation>le nom a %1 caractères&#xa0;; un nom de la liste %2 en compte au plus %3%4</translation>
    </message>
    <message>
        <source>%1 is not a playing time below 100 hours, such as 1:02:30 or 45:10%2</source>
        <translation>%1 n&apos;est pas une durée de moins de 100 heures comme 1:02:30 ou 45:10%2</translation>
    </message>
    <message>
        <source>track %1</source>
        <translation>piste %1</translation>
    </message>
    <message>
        <source>the title has %1 characters; a track title takes at most %2</source>
        <translation>le nom a %1 caractères&#xa0;; un nom de piste en compte au plus %2</translation>
    </message>
    <message>
        <source>%1 is not a track time such as 4:35</source>
        <translation>%1 n&apos;est pas une durée de piste comme 4:35</translation>
    </message>
    <message>
        <source>tracks</source>
        <comment>where a problem is</comment>
        <translation>pistes</translation>
    </message>
    <message>
        <source>the album has %1 tracks; an album holds at most 999</source>
        <translation>l&apos;album a %1 pistes&#xa0;; un album en contient au plus 999</translation>
    </message>
    <message>
        <source>the track times add up to 100 hours or more, longer than an album&apos;s playing time can hold</source>
        <translation>les durées des pistes totalisent 100 heures ou plus, plus que la durée d&apos;un album ne peut contenir</translation>
    </message>
    <message>
        <source>the title is empty; every item needs one</source>
        <translation>le titre est vide&#xa0;; chaque élément en a besoin</translation>
    </message>
    <message>
        <source>the row names no media type; give --media-type NAME (in %1)</source>
        <translation>la ligne ne nomme aucun type de média&#xa0;; donnez --media-type NOM (dans %1)</translation>
    </message>
    <message>
        <source>%1 is already in the media type &quot;%2&quot; (--skip-existing leaves such items out)</source>
        <translation>%1 est déjà dans le type de média «&#xa0;%2&#xa0;» (--skip-existing ignore ces éléments)</translation>
    </message>
    <message>
        <source>%1 stands twice in the import; the first is at %2:%3</source>
        <translation>%1 figure deux fois dans l&apos;importation&#xa0;; le premier est en %2:%3</translation>
    </message>
    <message>
        <source>%1 is not a track number (in %2)</source>
        <translation>%1 n&apos;est pas un numéro de piste (dans %2)</translation>
    </message>
    <message>
        <source>%1 is not a track time such as 4:35 (in %2)</source>
        <translation>%1 n&apos;est pas une durée de piste comme 4:35 (dans %2)</translation>
    </message>
    <message>
        <source>no album %1 in the catalogue; import the albums (the Music Detail report&apos;s CSV) first, or in the same command before this file</source>
        <translation>aucun album %1 dans le catalogue&#xa0;; importez d&apos;abord les albums (le CSV du rapport «&#xa0;Music Detail&#xa0;»), ou dans la même commande avant ce fichier</translation>
    </message>
    <message>
        <source>an XML document that is not a Tellico collection</source>
        <translation>un document XML qui n&apos;est pas une collection Tellico</translation>
    </message>
    <message>
        <source>The media type &quot;%1&quot; has a kind (%2) that no item table belongs to; repair the catalogue first.</source>
        <translation>Le type de média «&#xa0;%1&#xa0;» a un genre (%2) auquel n&apos;appartient aucune table d&apos;éléments&#xa0;; réparez d&apos;abord le catalogue.</translation>
    </message>
    <message>
        <source>--kind %1: the kinds are %2.</source>
        <translation>--kind %1 : les genres sont %2.</translation>
    </message>
    <message>
        <source>The media type &quot;%1&quot; holds %2 items, not %3 items; leave out --kind or name another media type.</source>
        <translation>Le type de média «&#xa0;%1&#xa0;» contient des éléments du genre %2, pas %3&#xa0;; omettez --kind ou nommez un autre type de média.</translation>
    </message>
    <message>
        <source>collection</source>
        <comment>where a problem is</comment>
        <translation>collection</translation>
    </message>
    <message>
        <source>a collection of %1 items cannot go into the media type &quot;%2&quot;, which holds %3 items</source>
        <translation>une collection d&apos;éléments du genre %1 ne peut aller dans le type de média «&#xa0;%2&#xa0;», qui contient des éléments du genre %3</translation>
    </message>
    <message>
        <source>a file of the %1 layout of %2 items cannot go into the media type &quot;%3&quot;, which holds %4 items</source>
        <translation>un fichier au format %1 d&apos;éléments du genre %2 ne peut aller dans le type de média «&#xa0;%3&#xa0;», qui contient des éléments du genre %4</translation>
    </message>
    <message>
        <source>the file holds %1 items (%2), not %3 items; leave out --kind</source>
        <translation>le fichier contient des éléments du genre %1 (%2), pas %3&#xa0;; omettez --kind</translation>
    </message>
    <message>
        <source>The media type &quot;%1&quot; does not exist and %2 does not say what it holds; give --kind Book, --kind Music or --kind Movie to create it.</source>
        <translation>Le type de média «&#xa0;%1&#xa0;» n&apos;existe pas et %2 ne dit pas ce qu&apos;il contient&#xa0;; donnez --kind Book, --kind Music ou --kind Movie pour le créer.</translation>
    </message>
    <message>
        <source>the media type &quot;%1&quot; holds other items than %2 items</source>
        <translation>le type de média «&#xa0;%1&#xa0;» contient d&apos;autres éléments que ceux du genre %2</translation>
    </message>
    <message>
        <source>a media type&apos;s name takes 1 to %1 characters; &quot;%2&quot; has %3</source>
        <translation>le nom d&apos;un type de média compte de 1 à %1 caractères&#xa0;; «&#xa0;%2&#xa0;» en a %3</translation>
    </message>
    <message>
        <source>dates</source>
        <comment>where a problem is</comment>
        <translation>dates</translation>
    </message>
    <message>
        <source>the dates can be read day first or month first (such as 03/05/2024); give --date-order DMY or --date-order MDY</source>
        <translation>les dates peuvent se lire jour en premier ou mois en premier (comme 03/05/2024)&#xa0;; donnez --date-order DMY ou --date-order MDY</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>heading</source>
        <comment>where a problem is</comment>
        <translation>en-tête</translation>
    </message>
    <message>
        <source>the file is empty; the first line names the columns</source>
        <translation>le fichier est vide&#xa0;; la première ligne nomme les colonnes</translation>
    </message>
    <message>
        <source>the file has no &quot;Media type&quot; column; give --media-type NAME</source>
        <translation>le fichier n&apos;a pas de colonne «&#xa0;Media type&#xa0;»&#xa0;; donnez --media-type NOM</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; appeared while the import ran; nothing was stored. Run the import again.</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» est apparu pendant l&apos;importation&#xa0;; rien n&apos;a été enregistré. Relancez l&apos;importation.</translation>
    </message>
    <message>
        <source>The new catalogue cannot be given the name &quot;%1&quot;.</source>
        <translation>Le nouveau catalogue ne peut recevoir le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; does not exist and cannot be created in its folder (%2).</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» n&apos;existe pas et ne peut être créé dans son dossier (%2).</translation>
    </message>
    <message>
        <source>not a readable zip archive (%1)</source>
        <translation>pas une archive zip lisible (%1)</translation>
    </message>
    <message>
        <source>tellico.xml cannot be read: %1</source>
        <translation>tellico.xml est illisible : %1</translation>
    </message>
    <message>
        <source>custom collection</source>
        <translation>collection personnalisée</translation>
    </message>
    <message>
        <source>bibliography</source>
        <translation>bibliographie</translation>
    </message>
    <message>
        <source>comic books</source>
        <translation>bandes dessinées</translation>
    </message>
    <message>
        <source>wines</source>
        <translation>vins</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>pièces de monnaie</translation>
    </message>
    <message>
        <source>stamps</source>
        <translation>timbres</translation>
    </message>
    <message>
        <source>trading cards</source>
        <translation>cartes à collectionner</translation>
    </message>
    <message>
        <source>video games</source>
        <translation>jeux vidéo</translation>
    </message>
    <message>
        <source>file catalog</source>
        <translation>catalogue de fichiers</translation>
    </message>
    <message>
        <source>board games</source>
        <translation>jeux de société</translation>
    </message>
    <message>
        <source>the document declares the entity &quot;%1&quot; as the outside resource %2; a Tellico file names no other file, and the import reads none</source>
        <translation>le document déclare l&apos;entité «&#xa0;%1&#xa0;» comme la ressource externe %2&#xa0;; un fichier Tellico ne nomme aucun autre fichier, et l&apos;importation n&apos;en lit aucun</translation>
    </message>
    <message>
        <source>the document declares entities (&quot;%1&quot;); a Tellico file declares none, and the import expands none</source>
        <translation>le document déclare des entités («&#xa0;%1&#xa0;»)&#xa0;; un fichier Tellico n&apos;en déclare aucune, et l&apos;importation n&apos;en développe aucune</translation>
    </message>
    <message>
        <source>not a Tellico document (its first element is not &lt;tellico&gt;)</source>
        <translation>pas un document Tellico (son premier élément n&apos;est pas &lt;tellico&gt;)</translation>
    </message>
    <message>
        <source>type %1</source>
        <translation>type %1</translation>
    </message>
    <message>
        <source>%1 (type %2)</source>
        <translation>%1 (type %2)</translation>
    </message>
    <message>
        <source>the file holds a Tellico collection of %1, which has no kind of item here; only books, videos and music can be imported</source>
        <translation>le fichier contient une collection Tellico «&#xa0;%1&#xa0;», qui n&apos;a pas de genre d&apos;élément ici&#xa0;; seuls les livres, les vidéos et la musique peuvent être importés</translation>
    </message>
    <message>
        <source>tellico.xml inflates to more than %1 times the archive&apos;s size (at most %2 MB); the archive is not a collection file</source>
        <translation>tellico.xml se décompresse à plus de %1 fois la taille de l&apos;archive (au plus %2 Mo)&#xa0;; l&apos;archive n&apos;est pas un fichier de collection</translation>
    </message>
    <message>
        <source>a value is longer than %1 MB, more than any field keeps</source>
        <translation>une valeur dépasse %1 Mo, plus que ne garde aucun champ</translation>
    </message>
    <message>
        <source>the document holds no collection</source>
        <translation>le document ne contient aucune collection</translation>
    </message>
    <message>
        <source>a value is longer than %1 characters, more than any field keeps</source>
        <translation>une valeur dépasse %1 caractères, plus que ne garde aucun champ</translation>
    </message>
    <message>
        <source> (in the entry %1)</source>
        <translation> (dans l&apos;entrée %1)</translation>
    </message>
    <message>
        <source> (in the entry %1, &quot;%2&quot;)</source>
        <translation> (dans l&apos;entrée %1, «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>a second collection in one file; Tellico writes one, and the import reads one per file</source>
        <translation>une deuxième collection dans un fichier&#xa0;; Tellico en écrit une, et l&apos;importation en lit une par fichier</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>the column of the titles</comment>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>import::Summary</name>
    <message>
        <source>%1:%2: %3 of &quot;%4&quot;: %5</source>
        <translation>%1:%2: %3 de «&#xa0;%4&#xa0;»&#xa0;: %5</translation>
    </message>
    <message>
        <source>Dry run: everything was checked and nothing stored.</source>
        <translation>Simulation&#xa0;: tout a été vérifié et rien enregistré.</translation>
    </message>
    <message>
        <source>Read as a known layout: %1</source>
        <translation>Lu comme un format connu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Media type &quot;%1&quot; (%2), new, of %3:</source>
        <translation>Type de média «&#xa0;%1&#xa0;» (%2), nouveau, de %3&#xa0;:</translation>
    </message>
    <message>
        <source>Media type &quot;%1&quot; (%2) of %3:</source>
        <translation>Type de média «&#xa0;%1&#xa0;» (%2) de %3&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n item(s) imported, %2 skipped as already there</source>
        <translation>
            <numerusform>%1&#xa0;: %n élément importé&#xa0;; déjà présents, ignorés&#xa0;: %2</numerusform>
            <numerusform>%1&#xa0;: %n éléments importés&#xa0;; déjà présents, ignorés&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n item(s) would be imported, %2 skipped as already there</source>
        <translation>
            <numerusform>%1&#xa0;: %n élément serait importé&#xa0;; déjà présents, ignorés&#xa0;: %2</numerusform>
            <numerusform>%1&#xa0;: %n éléments seraient importés&#xa0;; déjà présents, ignorés&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tracks: %n track(s)</source>
        <translation>
            <numerusform>Pistes&#xa0;: %n piste</numerusform>
            <numerusform>Pistes&#xa0;: %n pistes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tracks: %n of the albums&apos; empty track rows filled in</source>
        <translation>
            <numerusform>Pistes&#xa0;: %n ligne de piste vide des albums remplie</numerusform>
            <numerusform>Pistes&#xa0;: %n lignes de piste vides des albums remplies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n new</source>
        <translation>
            <numerusform>%1&#xa0;: %n nouveau</numerusform>
            <numerusform>%1&#xa0;: %n nouveaux</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n would be new</source>
        <translation>
            <numerusform>%1&#xa0;: %n serait nouveau</numerusform>
            <numerusform>%1&#xa0;: %n seraient nouveaux</numerusform>
        </translation>
    </message>
    <message>
        <source>no new lookup values</source>
        <translation>aucune nouvelle valeur dans les listes de choix</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) shortened with &quot;…&quot;, the full text kept in the Memo where it fits:</source>
        <translation>
            <numerusform>%n valeur raccourcie par «&#xa0;…&#xa0;», le texte entier gardé dans le Mémo où il tient&#xa0;:</numerusform>
            <numerusform>%n valeurs raccourcies par «&#xa0;…&#xa0;», le texte entier gardé dans le Mémo où il tient&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) hold(s) several names; the first was taken, the others kept in the Memo:</source>
        <translation>
            <numerusform>%n cellule contient plusieurs noms&#xa0;; le premier a été pris, les autres gardés dans le Mémo&#xa0;:</numerusform>
            <numerusform>%n cellules contiennent plusieurs noms&#xa0;; le premier a été pris, les autres gardés dans le Mémo&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Columns left out (no field here; choose one in Columns to read it):</source>
        <translation>Colonnes ignorées (aucun champ ici&#xa0;; choisissez-en un dans Colonnes pour la lire)&#xa0;:</translation>
    </message>
    <message>
        <source>Columns left out (no field here; --map HEADING=FIELD reads one):</source>
        <translation>Colonnes ignorées (aucun champ ici&#xa0;; --map EN-TÊTE=CHAMP en lit une)&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot;: %n value(s)</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;»&#xa0;: %n valeur</numerusform>
            <numerusform>«&#xa0;%1&#xa0;»&#xa0;: %n valeurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; (%n value(s))</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» (%n valeur)</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» (%n valeurs)</numerusform>
        </translation>
    </message>
    <message>
        <source>Columns left out as chosen: %1</source>
        <extracomment>the list of the columns&apos; headings follows, joined by commas</extracomment>
        <translation>Colonnes ignorées comme choisi&#xa0;: %1</translation>
    </message>
    <message>
        <source>Columns left out by --ignore: %1</source>
        <translation>Colonnes ignorées par --ignore&#xa0;: %1</translation>
    </message>
    <message>
        <source>The catalogue %1 was created.</source>
        <translation>Le catalogue %1 a été créé.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more problem(s)</source>
        <translation>
            <numerusform>... et %n autre problème</numerusform>
            <numerusform>... et %n autres problèmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problème</numerusform>
            <numerusform>%n problèmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read</source>
        <translation>
            <numerusform>%n ligne lue</numerusform>
            <numerusform>%n lignes lues</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in %2; nothing was stored.</source>
        <extracomment>%1 is the count of the problems, %2 that of the rows read</extracomment>
        <translation>%1 dans %2&#xa0;; rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 in %2; nothing would be stored:</source>
        <extracomment>%1 is the count of the problems, %2 that of the rows read; the problems follow</extracomment>
        <translation>%1 dans %2&#xa0;; rien ne serait enregistré&#xa0;:</translation>
    </message>
    <message>
        <source>%1 in %2; nothing was stored:</source>
        <extracomment>%1 is the count of the problems, %2 that of the rows read; the problems follow</extracomment>
        <translation>%1 dans %2&#xa0;; rien n&apos;a été enregistré&#xa0;:</translation>
    </message>
</context>
</TS>
