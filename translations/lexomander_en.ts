<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>lexo::CollocatesTab</name>
    <message numerus="yes">
        <source>%n collocates of %1</source>
        <translation>
            <numerusform>%n collocate of %1</numerusform>
            <numerusform>%n collocates of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines with %1 near %2</source>
        <translation>
            <numerusform>%n line with %1 near %2</numerusform>
            <numerusform>%n lines with %1 near %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::DispersionPlot</name>
    <message numerus="yes">
        <source>%n occurrences among %1 tokens</source>
        <translation>
            <numerusform>%n occurrence among %1 tokens</numerusform>
            <numerusform>%n occurrences among %1 tokens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::DispersionTab</name>
    <message numerus="yes">
        <source>Too few stored phrases for parts: %n occurrences of %1</source>
        <translation>
            <numerusform>Too few stored phrases for parts: %n occurrence of %1</numerusform>
            <numerusform>Too few stored phrases for parts: %n occurrences of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences of %1 over %2 parts of the stored phrases</source>
        <translation>
            <numerusform>%n occurrence of %1 over %2 parts of the stored phrases</numerusform>
            <numerusform>%n occurrences of %1 over %2 parts of the stored phrases</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::ExplorerStatistics</name>
    <message numerus="yes">
        <source>%n keyword rows against %1</source>
        <translation>
            <numerusform>%n keyword row against %1</numerusform>
            <numerusform>%n keyword rows against %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::ExplorerWindow</name>
    <message numerus="yes">
        <source>%n occurrences of %1</source>
        <translation>
            <numerusform>%n occurrence of %1</numerusform>
            <numerusform>%n occurrences of %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows written to %1</source>
        <translation>
            <numerusform>%n row written to %1</numerusform>
            <numerusform>%n rows written to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines written to %1</source>
        <translation>
            <numerusform>%n line written to %1</numerusform>
            <numerusform>%n lines written to %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::RankFrequencyChart</name>
    <message numerus="yes">
        <source>; %n more ranks</source>
        <translation>
            <numerusform>; %n more rank</numerusform>
            <numerusform>; %n more ranks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::TopPhrasesChart</name>
    <message numerus="yes">
        <source>Top %n phrases</source>
        <translation>
            <numerusform>Top %n phrase</numerusform>
            <numerusform>Top %n phrases</numerusform>
        </translation>
    </message>
</context>
</TS>
