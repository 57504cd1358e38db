<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>items::FrmFind</name>
    <message>
        <source>1 item</source>
        <translation>1 élément</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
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
        <translation>Type de support</translation>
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
        <translation>« %1 » n’est plus dans %2 : il a été supprimé ou déplacé entre-temps.</translation>
    </message>
</context>
<context>
    <name>items::FrmTracks</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
</context>
</TS>
