<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>help::CommandLine</name>
    <message>
        <source>Shows the help of %1.</source>
        <translation>Affiche l’aide de %1.</translation>
    </message>
    <message>
        <source>Help command; 3 shows the contents topic.</source>
        <translation>Commande d’aide&#xa0;; 3 affiche le sommaire.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>The id of the topic to show.</source>
        <translation>L’identifiant de la rubrique à afficher.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>identifiant</translation>
    </message>
    <message>
        <source>The help file (default media.hlp).</source>
        <translation>Le fichier d’aide (par défaut media.hlp).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
</context>
<context>
    <name>help::HelpFile</name>
    <message>
        <source>a link &quot;{&quot; is not closed by &quot;}&quot;</source>
        <translation>un lien «&#xa0;{&#xa0;» n’est pas fermé par «&#xa0;}&#xa0;»</translation>
    </message>
    <message>
        <source>a link names no topic</source>
        <translation>un lien ne nomme aucune rubrique</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a topic line reads &quot;@topic &lt;id&gt; &lt;title&gt;&quot;</source>
        <translation>une ligne de rubrique s’écrit «&#xa0;@topic &lt;identifiant&gt; &lt;titre&gt;&#xa0;»</translation>
    </message>
    <message>
        <source>the topic &quot;%1&quot; is there twice</source>
        <translation>la rubrique «&#xa0;%1&#xa0;» figure deux fois</translation>
    </message>
    <message>
        <source>text stands before the first &quot;@topic&quot; line</source>
        <translation>du texte précède la première ligne «&#xa0;@topic&#xa0;»</translation>
    </message>
    <message>
        <source>a link leads to the topic &quot;%1&quot;, which the file does not have</source>
        <translation>un lien mène à la rubrique «&#xa0;%1&#xa0;», que le fichier ne contient pas</translation>
    </message>
    <message>
        <source>the file has no topic &quot;%1&quot;</source>
        <translation>le fichier ne contient pas de rubrique «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>help::HelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Rubrique d’aide</translation>
    </message>
    <message>
        <source>The help file cannot be read</source>
        <translation>Le fichier d’aide ne peut pas être lu</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read: %2.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read: %2. The help is shown in English.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2. L’aide est affichée en anglais.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several folders</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>one more of several folders</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The help file was not found</source>
        <translation>Le fichier d’aide est introuvable</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; was not found. It was looked for in %2. Install %3 with its help file, or put &quot;%1&quot; into the folder where %3 runs.</source>
        <translation>Le fichier d’aide «&#xa0;%1&#xa0;» est introuvable. Il a été cherché dans %2. Installez %3 avec son fichier d’aide, ou placez «&#xa0;%1&#xa0;» dans le dossier où %3 est lancé.</translation>
    </message>
    <message>
        <source>%1 Help - %2</source>
        <translation>Aide de %1 – %2</translation>
    </message>
</context>
</TS>
