<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's own texts that Qt 6's Portuguese catalogue (qtbase_pt_BR, Debian's
     qt6-translations-l10n 6.4) still keeps under the contexts Qt 5 used, so that
     the file dialog's "Type" column said "Folder" and "Drive". Loaded beside it
     under Portuguese; written by hand, not by lupdate (no source of ours has them). -->
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
</context>
</TS>
