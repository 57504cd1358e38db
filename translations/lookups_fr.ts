<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>lookups::FrmAddMedia</name>
    <message>
        <source>Media Types</source>
        <translation>Types de média</translation>
    </message>
    <message>
        <source>What is the name of the media?</source>
        <translation>Quel est le nom du type de média&#xa0;?</translation>
    </message>
    <message>
        <source>Media type name</source>
        <translation>Nom du type de média</translation>
    </message>
    <message>
        <source>Media types</source>
        <translation>Types de média</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
</context>
<context>
    <name>lookups::ListEditor</name>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot delete %1.</source>
        <translation>Impossible de supprimer «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot delete %1: another program has deleted it from the catalogue in the meantime. Nothing was changed; close this window and open it again to see the current list.</source>
        <translation>Impossible de supprimer «&#xa0;%1&#xa0;»&#xa0;: un autre programme l’a supprimé du catalogue entre-temps. Rien n’a été modifié&#xa0;; fermez cette fenêtre et rouvrez-la pour voir la liste à jour.</translation>
    </message>
</context>
<context>
    <name>lookups::LookupMember</name>
    <message>
        <source>Book Authors</source>
        <translation>Auteurs des livres</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>&amp;Auteur</translation>
    </message>
    <message>
        <source>New author</source>
        <translation>Nouvel auteur</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>Auteurs</translation>
    </message>
    <message>
        <source>What is the name of the author?</source>
        <translation>Quel est le nom de l’auteur&#xa0;?</translation>
    </message>
    <message>
        <source>Book Categories</source>
        <translation>Catégories de livres</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>&amp;Catégorie</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>What is the category?</source>
        <translation>Quelle est la catégorie&#xa0;?</translation>
    </message>
    <message>
        <source>Book Publishers</source>
        <translation>Éditeurs de livres</translation>
    </message>
    <message>
        <source>&amp;Publisher</source>
        <translation>É&amp;diteur</translation>
    </message>
    <message>
        <source>New publisher</source>
        <translation>Nouvel éditeur</translation>
    </message>
    <message>
        <source>Publishers</source>
        <translation>Éditeurs</translation>
    </message>
    <message>
        <source>What is the name of the publisher?</source>
        <translation>Quel est le nom de l’éditeur&#xa0;?</translation>
    </message>
    <message>
        <source>Movie Categories</source>
        <translation>Catégories de films</translation>
    </message>
    <message>
        <source>Movie Directors</source>
        <translation>Réalisateurs de films</translation>
    </message>
    <message>
        <source>&amp;Director</source>
        <translation>&amp;Réalisateur</translation>
    </message>
    <message>
        <source>New director</source>
        <translation>Nouveau réalisateur</translation>
    </message>
    <message>
        <source>Directors</source>
        <translation>Réalisateurs</translation>
    </message>
    <message>
        <source>What is the name of the director?</source>
        <translation>Quel est le nom du réalisateur&#xa0;?</translation>
    </message>
    <message>
        <source>Movie Formats</source>
        <translation>Formats de films</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format du film</translation>
    </message>
    <message>
        <source>New format</source>
        <translation>Nouveau format du film</translation>
    </message>
    <message>
        <source>Formats</source>
        <translation>Formats de films</translation>
    </message>
    <message>
        <source>What is the format?</source>
        <translation>Quel est le format du film&#xa0;?</translation>
    </message>
    <message>
        <source>Movie Release Companies</source>
        <translation>Distributeurs de films</translation>
    </message>
    <message>
        <source>&amp;Release Company</source>
        <translation>&amp;Distributeur</translation>
    </message>
    <message>
        <source>New release company</source>
        <translation>Nouveau distributeur</translation>
    </message>
    <message>
        <source>Release Companies</source>
        <translation>Distributeurs</translation>
    </message>
    <message>
        <source>What is the name of the release company?</source>
        <translation>Quel est le nom du distributeur&#xa0;?</translation>
    </message>
    <message>
        <source>Music Categories</source>
        <translation>Catégories de musique</translation>
    </message>
    <message>
        <source>Music Artists</source>
        <translation>Artistes</translation>
    </message>
    <message>
        <source>&amp;Artist</source>
        <translation>&amp;Artiste</translation>
    </message>
    <message>
        <source>New artist</source>
        <translation>Nouvel artiste</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>Artistes</translation>
    </message>
    <message>
        <source>What is the name of the artist?</source>
        <translation>Quel est le nom de l’artiste&#xa0;?</translation>
    </message>
    <message>
        <source>Music Producers</source>
        <translation>Producteurs de musique</translation>
    </message>
    <message>
        <source>&amp;Producer</source>
        <translation>&amp;Producteur</translation>
    </message>
    <message>
        <source>New producer</source>
        <translation>Nouveau producteur</translation>
    </message>
    <message>
        <source>Producers</source>
        <translation>Producteurs</translation>
    </message>
    <message>
        <source>What is the name of the producer?</source>
        <translation>Quel est le nom du producteur&#xa0;?</translation>
    </message>
    <message>
        <source>Record Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>&amp;Record Company</source>
        <translation>&amp;Label</translation>
    </message>
    <message>
        <source>New record company</source>
        <translation>Nouveau label</translation>
    </message>
    <message>
        <source>What is the name of the record label?</source>
        <translation>Quel est le nom du label&#xa0;?</translation>
    </message>
</context>
</TS>
