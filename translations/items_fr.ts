<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>items::FrmFind</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Media Type</source>
        <translation>Type de média</translation>
    </message>
    <message>
        <source>Author, Artist or Director</source>
        <translation>Auteur, artiste ou réalisateur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Items found</source>
        <translation>Éléments trouvés</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Reading the catalogue...</source>
        <translation>Lecture du catalogue...</translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Comptage...</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Aucun élément</translation>
    </message>
    <message>
        <source>Only the first %1 are listed. Type more words to find fewer.</source>
        <translation>Seuls les %1 premiers sont affichés. Ajoutez des mots pour en trouver moins.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in %2: it was deleted or moved meanwhile.</source>
        <translation>«&#xa0;%1&#xa0;» n’est plus dans %2&#xa0;: il a été supprimé ou déplacé entre-temps.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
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
    <name>items::FrmMediaList</name>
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
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Tra&amp;cks</source>
        <translation>&amp;Pistes</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>&amp;Tables</source>
        <translation>&amp;Tables</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>Voulez-vous vraiment supprimer «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>items::FrmTracks</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Music Tracks</source>
        <translation>Pistes de musique</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Track</source>
        <extracomment>the column of track numbers</extracomment>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Track Name</source>
        <translation>Nom de la piste</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>a track&apos;s playing time</extracomment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Error inputting data</source>
        <translation>Erreur de saisie des données</translation>
    </message>
    <message>
        <source>Not a valid playing time.</source>
        <translation>Cette durée n’est pas valide.</translation>
    </message>
    <message>
        <source>The time &quot;%1&quot; of track %2 cannot be stored: minutes and seconds take at most two digits each (up to 99:99). Correct the time and press OK again.</source>
        <translation>La durée «&#xa0;%1&#xa0;» de la piste %2 ne peut pas être enregistrée&#xa0;: les minutes et les secondes ont au plus deux chiffres chacune (jusqu’à 99:99). Corrigez la durée et appuyez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>The tracks of this album add up to 100 hours or more, longer than the album&apos;s playing time can hold (99:59:59). Correct the times and press OK again.</source>
        <translation>Les pistes de cet album durent au total 100 heures ou plus, davantage que la durée de l’album ne peut contenir (99:59:59). Corrigez les durées et appuyez de nouveau sur OK.</translation>
    </message>
</context>
<context>
    <name>items::ItemEditor</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>A date such as %1 (today)</source>
        <translation>Une date telle que %1 (aujourd’hui)</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter&#xa0;: %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Copyright Year:</source>
        <translation>Année du copyright&#xa0;:</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>a book&apos;s length, its number of pages</extracomment>
        <translation>Longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Hard Cover:</source>
        <translation>Relié&#xa0;:</translation>
    </message>
    <message>
        <source>Publisher:</source>
        <translation>Éditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Year Published:</source>
        <translation>Année de publication&#xa0;:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Date Purchased:</source>
        <translation>Date d’achat&#xa0;:</translation>
    </message>
    <message>
        <source>Purchase Price:</source>
        <translation>Prix d’achat&#xa0;:</translation>
    </message>
    <message>
        <source>Memo:</source>
        <translation>Mémo&#xa0;:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artiste&#xa0;:</translation>
    </message>
    <message>
        <source>Tracks:</source>
        <translation>Pistes&#xa0;:</translation>
    </message>
    <message>
        <source>Producer:</source>
        <translation>Producteur&#xa0;:</translation>
    </message>
    <message>
        <source>Playing Time:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Record Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Year Released:</source>
        <translation>Année de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Letterboxed:</source>
        <translation>Letterbox&#xa0;:</translation>
    </message>
    <message>
        <source>Animated:</source>
        <translation>Animé&#xa0;:</translation>
    </message>
    <message>
        <source>B/W:</source>
        <translation>N&amp;&amp;B&#xa0;:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Réalisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format du film&#xa0;:</translation>
    </message>
    <message>
        <source>Release Company:</source>
        <translation>Distributeur&#xa0;:</translation>
    </message>
</context>
</TS>
