<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>NavigationBar</name>
    <message>
        <source>Next</source>
        <translation>Weiter (beside the program)</translation>
    </message>
</context>
</TS>
