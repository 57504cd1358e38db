<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>find::FindTool</name>
    <message>
        <source>Prints the items of the catalogue that the words find, as the program&apos;s Find window does:
each word must begin a word of the item&apos;s name, of its memo or of the name of one of its
lookup values (author, artist, director, publisher, producer, record label, release
company, category, format); a word of four digits also finds the item&apos;s years. Letter
case and accents do not count. One line per item, in the catalogue&apos;s name order, with
four fields separated by tabs: name, kind, media type and the main person (author,
artist or director).</source>
        <translation>Affiche les éléments du catalogue que les mots trouvent, comme le fait la fenêtre
Rechercher du programme&#xa0;: chaque mot doit commencer un mot du nom de l’élément, de
son mémo ou du nom de l’une de ses valeurs des listes de choix (auteur, artiste,
réalisateur, éditeur, producteur, label, distributeur, catégorie, format)&#xa0;; un mot
de quatre chiffres trouve aussi les années de l’élément. La casse et les accents ne
comptent pas. Une ligne par élément, dans l’ordre des noms du catalogue, avec quatre
champs séparés par des tabulations&#xa0;: nom, genre, type de média et la personne
principale (auteur, artiste ou réalisateur).</translation>
    </message>
    <message>
        <source>
Exit status: 0 when items were found; 1 when none was; 2 for a wrong command line or a
catalogue that cannot be read, with the reason on standard error.
</source>
        <translation>
Code de sortie&#xa0;: 0 quand des éléments ont été trouvés&#xa0;; 1 quand aucun ne l’a été&#xa0;;
2 pour une ligne de commande incorrecte ou un catalogue illisible, avec la raison sur
la sortie d’erreur standard.
</translation>
    </message>
    <message>
        <source>The catalogue to read (default Media.mdb).</source>
        <translation>Le catalogue à lire (par défaut Media.mdb).</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Only items of this kind: Book, Movie or Music.</source>
        <translation>Seulement les éléments de ce genre&#xa0;: Book, Movie ou Music.</translation>
    </message>
    <message>
        <source>K</source>
        <extracomment>the value of --kind, in the help</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>Only items of this media type.</source>
        <translation>Seulement les éléments de ce type de média.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Show this text.</source>
        <translation>Afficher ce texte.</translation>
    </message>
    <message>
        <source>WORDS</source>
        <translation>MOTS</translation>
    </message>
    <message>
        <source>The words to find.</source>
        <translation>Les mots à rechercher.</translation>
    </message>
    <message>
        <source>WORDS...</source>
        <translation>MOTS...</translation>
    </message>
    <message>
        <source>--kind takes Book, Movie or Music, not &quot;%1&quot;.</source>
        <translation>--kind accepte Book, Movie ou Music, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>no words to find.</source>
        <translation>aucun mot à rechercher.</translation>
    </message>
</context>
</TS>
