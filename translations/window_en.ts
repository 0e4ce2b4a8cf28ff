<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Uso: usecasepoint [ARQUIVO.ucp]
Estima o tamanho e o esforço de um software pelo método de Pontos de Caso de Uso.
Com ARQUIVO.ucp, abre essa estimativa ao iniciar.

  -h, --help     mostra esta ajuda e sai
      --version  mostra a versão e sai

Sem a janela, num terminal: usecasepoint-cli --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &apos;%1 --help&apos; para ver as opções.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
