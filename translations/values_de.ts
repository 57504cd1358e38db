<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>toolkit::FieldText</name>
    <message>
        <source>%1 is not a date; write it as %2 or as %3</source>
        <translation>%1 ist kein Datum; schreiben Sie es als %2 oder als %3</translation>
    </message>
    <message>
        <source>%1 is not an amount: digits with at most four decimals, such as %2</source>
        <translation>%1 ist kein Betrag: Ziffern mit höchstens vier Nachkommastellen, etwa %2</translation>
    </message>
    <message>
        <source>%1 is not a whole number of up to %2 digits</source>
        <translation>%1 ist keine ganze Zahl mit höchstens %2 Ziffern</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is not Yes, No, True, False, 1 or 0</source>
        <translation>%1 ist nicht Yes, No, True, False, 1 oder 0</translation>
    </message>
    <message>
        <source>%1 is not True or False</source>
        <translation>%1 ist nicht True oder False</translation>
    </message>
    <message>
        <source>the text holds a line break; only a memo keeps several lines</source>
        <translation>der Text enthält einen Zeilenumbruch; nur eine Notiz behält mehrere Zeilen</translation>
    </message>
    <message>
        <source>the text holds the control character U+%1, which no field keeps</source>
        <translation>der Text enthält das Steuerzeichen U+%1, das kein Feld behält</translation>
    </message>
    <message>
        <source>the text has %1 characters; the field takes at most %2</source>
        <translation>der Text hat %1 Zeichen; das Feld fasst höchstens %2</translation>
    </message>
    <message>
        <source>the field %1 of %2</source>
        <translation>das Feld %1 von %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date for %2; type a date such as %3.</source>
        <translation>„%1“ ist kein Datum für %2; geben Sie ein Datum wie %3 ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount for %2; type an amount such as %3.</source>
        <translation>„%1“ ist kein Betrag für %2; geben Sie einen Betrag wie %3 ein.</translation>
    </message>
    <message>
        <source>%1 is not a whole number for %2.</source>
        <translation>%1 ist keine ganze Zahl für %2.</translation>
    </message>
    <message>
        <source>The field %1 of %2</source>
        <translation>Das Feld %1 von %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
</TS>
