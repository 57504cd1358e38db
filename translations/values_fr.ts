<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>toolkit::FieldText</name>
    <message>
        <source>%1 is not a date; write it as %2 or as %3</source>
        <translation>%1 n&apos;est pas une date&#xa0;; écrivez-la sous la forme %2 ou %3</translation>
    </message>
    <message>
        <source>%1 is not an amount: digits with at most four decimals, such as %2</source>
        <translation>%1 n&apos;est pas un montant&#xa0;: des chiffres avec au plus quatre décimales, par exemple %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number of up to %2 digits</source>
        <translation>%1 n&apos;est pas un nombre entier d&apos;au plus %2 chiffres</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is not Yes, No, True, False, 1 or 0</source>
        <translation>%1 n&apos;est pas Yes, No, True, False, 1 ou 0</translation>
    </message>
    <message>
        <source>%1 is not True or False</source>
        <translation>%1 n&apos;est pas True ou False</translation>
    </message>
    <message>
        <source>the text holds a line break; only a memo keeps several lines</source>
        <translation>le texte contient un saut de ligne&#xa0;; seul un mémo garde plusieurs lignes</translation>
    </message>
    <message>
        <source>the text holds the control character U+%1, which no field keeps</source>
        <translation>le texte contient le caractère de contrôle U+%1, qu&apos;aucun champ ne garde</translation>
    </message>
    <message>
        <source>the text has %1 characters; the field takes at most %2</source>
        <translation>le texte a %1 caractères&#xa0;; le champ en accepte au plus %2</translation>
    </message>
    <message>
        <source>the field %1 of %2</source>
        <translation>le champ %1 de %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date for %2; type a date such as %3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date pour %2&#xa0;; tapez une date comme %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount for %2; type an amount such as %3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un montant pour %2&#xa0;; tapez un montant comme %3.</translation>
    </message>
    <message>
        <source>%1 is not a whole number for %2.</source>
        <translation>%1 n&apos;est pas un nombre entier pour %2.</translation>
    </message>
    <message>
        <source>The field %1 of %2</source>
        <translation>Le champ %1 de %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
</TS>
