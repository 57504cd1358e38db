<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>lookups::FrmAddMedia</name>
    <message>
        <source>Media Types</source>
        <translation>Medientypen</translation>
    </message>
    <message>
        <source>What is the name of the media?</source>
        <translation>Wie heißt der Medientyp?</translation>
    </message>
    <message>
        <source>Media type name</source>
        <translation>Name des Medientyps</translation>
    </message>
    <message>
        <source>Media types</source>
        <translation>Medientypen</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
</context>
<context>
    <name>lookups::ListEditor</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot delete %1.</source>
        <translation>„%1“ kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Cannot delete %1: another program has deleted it from the catalogue in the meantime. Nothing was changed; close this window and open it again to see the current list.</source>
        <translation>„%1“ kann nicht gelöscht werden: Ein anderes Programm hat den Eintrag inzwischen aus dem Katalog gelöscht. Es wurde nichts geändert; schließen Sie dieses Fenster und öffnen Sie es erneut, um die aktuelle Liste zu sehen.</translation>
    </message>
</context>
<context>
    <name>lookups::LookupMember</name>
    <message>
        <source>Book Authors</source>
        <translation>Buchautoren</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>&amp;Autor</translation>
    </message>
    <message>
        <source>New author</source>
        <translation>Neuer Autor</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Autoren</translation>
    </message>
    <message>
        <source>What is the name of the author?</source>
        <translation>Wie heißt der Autor?</translation>
    </message>
    <message>
        <source>Book Categories</source>
        <translation>Buchkategorien</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>What is the category?</source>
        <translation>Wie lautet die Kategorie?</translation>
    </message>
    <message>
        <source>Book Publishers</source>
        <translation>Buchverlage</translation>
    </message>
    <message>
        <source>&amp;Publisher</source>
        <translation>&amp;Verlag</translation>
    </message>
    <message>
        <source>New publisher</source>
        <translation>Neuer Verlag</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Verlage</translation>
    </message>
    <message>
        <source>What is the name of the publisher?</source>
        <translation>Wie heißt der Verlag?</translation>
    </message>
    <message>
        <source>Movie Categories</source>
        <translation>Filmkategorien</translation>
    </message>
    <message>
        <source>Movie Directors</source>
        <translation>Filmregisseure</translation>
    </message>
    <message>
        <source>&amp;Director</source>
        <translation>&amp;Regie</translation>
    </message>
    <message>
        <source>New director</source>
        <translation>Neuer Regisseur</translation>
    </message>
    <message>
        <source>Directors</source>
        <translation>Regisseure</translation>
    </message>
    <message>
        <source>What is the name of the director?</source>
        <translation>Wie heißt der Regisseur?</translation>
    </message>
    <message>
        <source>Movie Formats</source>
        <translation>Filmformate</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Filmformat</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Neues Filmformat</translation>
    </message>
    <message>
        <source>Formats</source>
        <translation>Filmformate</translation>
    </message>
    <message>
        <source>What is the format?</source>
        <translation>Wie lautet das Filmformat?</translation>
    </message>
    <message>
        <source>Movie Release Companies</source>
        <translation>Filmverleihe</translation>
    </message>
    <message>
        <source>&amp;Release Company</source>
        <translation>&amp;Verleih</translation>
    </message>
    <message>
        <source>New release company</source>
        <translation>Neuer Verleih</translation>
    </message>
    <message>
        <source>Release Companies</source>
        <translation>Verleihe</translation>
    </message>
    <message>
        <source>What is the name of the release company?</source>
        <translation>Wie heißt der Verleih?</translation>
    </message>
    <message>
        <source>Music Categories</source>
        <translation>Musikkategorien</translation>
    </message>
    <message>
        <source>Music Artists</source>
        <translation>Interpreten</translation>
    </message>
    <message>
        <source>&amp;Artist</source>
        <translation>&amp;Interpret</translation>
    </message>
    <message>
        <source>New artist</source>
        <translation>Neuer Interpret</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>Interpreten</translation>
    </message>
    <message>
        <source>What is the name of the artist?</source>
        <translation>Wie heißt der Interpret?</translation>
    </message>
    <message>
        <source>Music Producers</source>
        <translation>Musikproduzenten</translation>
    </message>
    <message>
        <source>&amp;Producer</source>
        <translation>&amp;Produzent</translation>
    </message>
    <message>
        <source>New producer</source>
        <translation>Neuer Produzent</translation>
    </message>
    <message>
        <source>Producers</source>
        <translation>Produzenten</translation>
    </message>
    <message>
        <source>What is the name of the producer?</source>
        <translation>Wie heißt der Produzent?</translation>
    </message>
    <message>
        <source>Record Labels</source>
        <translation>Plattenlabels</translation>
    </message>
    <message>
        <source>&amp;Record Company</source>
        <translation>Platten&amp;label</translation>
    </message>
    <message>
        <source>New record company</source>
        <translation>Neues Plattenlabel</translation>
    </message>
    <message>
        <source>What is the name of the record label?</source>
        <translation>Wie heißt das Plattenlabel?</translation>
    </message>
</context>
</TS>
