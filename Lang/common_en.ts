<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>MRegenerateFailedDlg</name>
    <message numerus="yes">
        <source>Only %n unique question(s) could be generated.</source>
        <translation>
            <numerusform>Only %n unique question could be generated.</numerusform>
            <numerusform>Only %n unique questions could be generated.</numerusform>
        </translation>
    </message>
</context>
</TS>
