<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>app::RepairCatalog</name>
    <message numerus="yes">
        <source>%n record(s) could be read but break the catalogue&apos;s rules, so they were not stored (%1); they stay readable in the kept copy.</source>
        <translation>
            <numerusform>%n record could be read but breaks the catalogue&apos;s rules, so it was not stored (%1); it stays readable in the kept copy.</numerusform>
            <numerusform>%n records could be read but break the catalogue&apos;s rules, so they were not stored (%1); they stay readable in the kept copy.</numerusform>
        </translation>
    </message>
</context>
</TS>
