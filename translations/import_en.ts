<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>import::ImportTool</name>
    <message numerus="yes">
        <source>%n row(s) read</source>
        <translation>
            <numerusform>%n row read</numerusform>
            <numerusform>%n rows read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>import::Importer</name>
    <message numerus="yes">
        <source>%1 values, but the heading names %n column(s)</source>
        <extracomment>%1 is a count of values; the sentence goes on with the heading&apos;s count of columns</extracomment>
        <translation>
            <numerusform>%1 values, but the heading names %n column</numerusform>
            <numerusform>%1 values, but the heading names %n columns</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>import::Summary</name>
    <message numerus="yes">
        <source>%1: %n item(s) imported, %2 skipped as already there</source>
        <translation>
            <numerusform>%1: %n item imported, %2 skipped as already there</numerusform>
            <numerusform>%1: %n items imported, %2 skipped as already there</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n item(s) would be imported, %2 skipped as already there</source>
        <translation>
            <numerusform>%1: %n item would be imported, %2 skipped as already there</numerusform>
            <numerusform>%1: %n items would be imported, %2 skipped as already there</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tracks: %n track(s)</source>
        <translation>
            <numerusform>Tracks: %n track</numerusform>
            <numerusform>Tracks: %n tracks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tracks: %n of the albums&apos; empty track rows filled in</source>
        <translation>
            <numerusform>Tracks: %n of the albums&apos; empty track rows filled in</numerusform>
            <numerusform>Tracks: %n of the albums&apos; empty track rows filled in</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n new</source>
        <translation>
            <numerusform>%1: %n new</numerusform>
            <numerusform>%1: %n new</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n would be new</source>
        <translation>
            <numerusform>%1: %n would be new</numerusform>
            <numerusform>%1: %n would be new</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) shortened with &quot;…&quot;, the full text kept in the Memo where it fits:</source>
        <translation>
            <numerusform>%n value shortened with &quot;…&quot;, the full text kept in the Memo where it fits:</numerusform>
            <numerusform>%n values shortened with &quot;…&quot;, the full text kept in the Memo where it fits:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) hold(s) several names; the first was taken, the others kept in the Memo:</source>
        <translation>
            <numerusform>%n cell holds several names; the first was taken, the others kept in the Memo:</numerusform>
            <numerusform>%n cells hold several names; the first was taken, the others kept in the Memo:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot;: %n value(s)</source>
        <translation>
            <numerusform>&quot;%1&quot;: %n value</numerusform>
            <numerusform>&quot;%1&quot;: %n values</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; (%n value(s))</source>
        <translation>
            <numerusform>&quot;%1&quot; (%n value)</numerusform>
            <numerusform>&quot;%1&quot; (%n values)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more problem(s)</source>
        <translation>
            <numerusform>... and %n more problem</numerusform>
            <numerusform>... and %n more problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read</source>
        <translation>
            <numerusform>%n row read</numerusform>
            <numerusform>%n rows read</numerusform>
        </translation>
    </message>
</context>
</TS>
