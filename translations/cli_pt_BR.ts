<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CliBatch</name>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>linha com mais de %1 bytes</translation>
    </message>
    <message>
        <source>not text (byte %1 is a NUL, a control character or not UTF-8)</source>
        <translation>não é texto (o byte %1 é um NUL, um caractere de controle ou não é UTF-8)</translation>
    </message>
    <message>
        <source>cannot write the results: %1</source>
        <translation>não foi possível escrever os resultados: %1</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <translation>não foi possível ler: %1</translation>
    </message>
    <message>
        <source>empty file: a header row naming the columns is needed</source>
        <translation>arquivo vazio: é preciso uma linha de cabeçalho que nomeie as colunas</translation>
    </message>
    <message>
        <source>header row: %1; is this a CSV file?</source>
        <translation>linha de cabeçalho: %1; este é um arquivo CSV?</translation>
    </message>
    <message>
        <source>header row: %1</source>
        <translation>linha de cabeçalho: %1</translation>
    </message>
    <message>
        <source>warning: columns left out count as 0: %1</source>
        <translation>aviso: as colunas ausentes contam como 0: %1</translation>
    </message>
    <message>
        <source>%1; row skipped</source>
        <translation>%1; linha ignorada</translation>
    </message>
    <message>
        <source>%1 of %2 skipped</source>
        <translation>ignoradas: %1 de %2</translation>
    </message>
    <message>
        <source>row</source>
        <translation>linha</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>linhas</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>the file is UTF-16; save it as UTF-8</source>
        <translation>o arquivo é UTF-16; salve-o como UTF-8</translation>
    </message>
    <message>
        <source>a line runs past %1 bytes: the rest of the input is not read</source>
        <translation>uma linha passa de %1 bytes: o resto da entrada não é lido</translation>
    </message>
    <message>
        <source>; it looks like a history of finished projects (CSV): give it as --history %1</source>
        <translation>; parece um histórico de projetos concluídos (CSV): informe-o com --history %1</translation>
    </message>
</context>
<context>
    <name>CliCauses</name>
    <message>
        <source>no such file or folder</source>
        <translation>não há arquivo ou pasta com esse nome</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation>não há espaço no disco</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>o sistema de arquivos é somente leitura</translation>
    </message>
    <message>
        <source>too many symbolic links</source>
        <translation>links simbólicos demais</translation>
    </message>
    <message>
        <source>too many links</source>
        <translation>links demais</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
</context>
<context>
    <name>CliCompare</name>
    <message>
        <source>%1 transactions, %2</source>
        <translation>%1 transações, %2</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>No differences: the same inputs, list, properties and reasons, the same results.</source>
        <translation>Nenhuma diferença: as mesmas entradas, lista, propriedades e justificativas, os mesmos resultados.</translation>
    </message>
    <message>
        <source>Inputs that differ (A -&gt; B):</source>
        <translation>Entradas que diferem (A -&gt; B):</translation>
    </message>
    <message>
        <source>List of actors and use cases:</source>
        <translation>Lista de atores e casos de uso:</translation>
    </message>
    <message>
        <source>added: %1 %2 (%3)</source>
        <translation>acrescentado: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>removed: %1 %2 (%3)</source>
        <translation>tirado: %1 %2 (%3)</translation>
    </message>
    <message>
        <source>changed: %1 %2: %3</source>
        <translation>mudado: %1 %2: %3</translation>
    </message>
    <message>
        <source>Properties that differ:</source>
        <translation>Propriedades que diferem:</translation>
    </message>
    <message>
        <source>Reasons that differ:</source>
        <translation>Justificativas que diferem:</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Resultados:</translation>
    </message>
</context>
<context>
    <name>CliHelp</name>
    <message>
        <source>An actor&apos;s class follows its interface: %1. A use case&apos;s follows its transactions: up to %2 simple, up to %3 average, more complex.</source>
        <translation>A classe de um ator segue sua interface: %1. A de um caso de uso segue suas transações: até %2 simples, até %3 médio, acima disso complexo.</translation>
    </message>
    <message>
        <source>CSV output separates fields by &quot;;&quot; when the decimal separator is &quot;,&quot;, else by
&quot;,&quot;. With --batch, --format=json writes one JSON object a line (JSON Lines).

Each ESTIMATE.ucp (an estimate saved by the window) is computed from the inputs
it holds, as if every &quot;Calcular&quot; were pressed; its results come under its name,
one JSON object a line with --format=json. A file that cannot be read is
reported and skipped. The effort plan a file keeps (its rate, workload, cost
and calibration) is used as the window uses it; an effort option or --history
given beside the files takes the place of what each keeps.

The batch file&apos;s first row names its columns, in any order, any of: project
(a name echoed in the results), method, actors-1, actors-2, actors-3,
use-cases-1, use-cases-2, use-cases-3, F1 to F8, T01 to T13, case and accents
aside, projeto and método standing for project and method; a column left out
counts as 0 (Karner for the method), and the counts and ratings left out are
named in a warning. Fields are separated by &quot;,&quot; or &quot;;&quot;, and may be quoted
(&quot;...&quot;); a row is one line of at most %1 bytes. Results come one row
a project, in order, each with the line it was read from and its method; a name
that begins like a spreadsheet formula (=, +, -, @) is written after a &quot;&apos;&quot;. A
bad row is reported with its line number and skipped; the other rows are still
computed.

The list given by --inventory names its columns in its first row, in any order:
kind (actor or use-case), name, interface (api, protocol or gui; actors),
transactions (a whole number from %2 to %3; use cases), and optionally class
(simple, average or complex: set by hand, overriding the rule) and note.
</source>
        <translation>A saída CSV separa os campos por &quot;;&quot; quando o separador decimal é &quot;,&quot;, senão
por &quot;,&quot;. Com --batch, --format=json escreve um objeto JSON por linha (JSON
Lines).

Cada ESTIMATIVA.ucp (uma estimativa salva pela janela) é calculada a partir das
entradas que contém, como se cada &quot;Calcular&quot; fosse pressionado; seus resultados
vêm sob o seu nome, um objeto JSON por linha com --format=json. Um arquivo que
não pode ser lido é relatado e ignorado. O plano de esforço que um arquivo
guarda (taxa, jornada, custo e calibração) é usado como a janela o usa; uma
opção de esforço ou --history dada ao lado dos arquivos toma o lugar do que
cada um guarda.

A primeira linha do arquivo de lote nomeia suas colunas, em qualquer ordem,
quaisquer destas: project (um nome repetido nos resultados), method, actors-1,
actors-2, actors-3, use-cases-1, use-cases-2, use-cases-3, F1 a F8, T01 a T13,
sem distinguir maiúsculas nem acentos, com projeto e método no lugar de project
e method; uma coluna ausente conta como 0 (Karner para o método), e as
contagens e notas ausentes são citadas em um aviso. Os campos são separados por
&quot;,&quot; ou &quot;;&quot; e podem estar entre aspas (&quot;...&quot;);
uma linha tem no máximo %1 bytes. Os resultados vêm uma linha por projeto,
em ordem, cada um com a linha de onde foi lido e o seu método; um nome que
começa como uma fórmula de planilha (=, +, -, @) é escrito depois de um &quot;&apos;&quot;.
Uma linha inválida é relatada com o seu número e ignorada; as outras linhas
ainda são calculadas.

A lista dada por --inventory nomeia suas colunas na primeira linha, em qualquer
ordem: kind (actor ou use-case), name, interface (api, protocol ou gui;
atores), transactions (um número inteiro de %2 a %3; casos de uso) e,
opcionalmente, class (simple, average ou complex: definida à mão, no lugar da
regra) e note.
</translation>
    </message>
    <message>
        <source>Fields are separated by &quot;,&quot; or &quot;;&quot; and may be quoted. A bad row refuses the
whole list, each one reported with its line and column, and nothing is
computed; a name given twice is only a warning. Totals may pass 1000. The table
then begins with the totals per class and the use cases one transaction away
from another class; JSON lists every item.

Any of --hours-per-point, --hours-per-day, --hours-per-month and
--cost-per-hour adds the effort at that rate in hours, person-days,
person-months and money; their numbers must be above 0. With a plan, from
these options or kept in an estimate file, the table and the JSON begin with
its headline: the effort at the rate and the rate&apos;s source, person-days,
person-months, the cost, the calibrated range and the method with its weights,
rounded as a planner writes them (whole hours, days and months to one place,
money in threes); the JSON keeps each figure in full beside its text. When the
calibration&apos;s projects were counted under the other method, a warning says so
on standard error and in the JSON. A batch has no headline. The history&apos;s CSV
names its columns in its first row: the batch&apos;s columns plus actual-hours
(each UCP computed as --batch does), or project, ptuc and actual-hours, or
the public UCP benchmark&apos;s (UAW, UUCW, TCF, ECF, Real_Effort_Person_Hours);
horas reais stands for actual-hours and projeto for project.
Rows without a usable count or effort are left out, each named with its line;
at least 3 usable projects are needed.

Exit status:
 0  if OK,
 1  if the results could not be written,
 2  if the options, the batch file, the list or the history are bad (nothing
    is computed for them),
 3  if some rows of the batch file, or some estimate files, were bad and
    skipped (the others were computed and written).

Examples:
  %1 --actors 2,1,3 --use-cases 4,10,2 --environmental 3,3,3,3,3,3,3,3
  %1 -a 2,1,3 -u 4,10,2 -m adaptado --format json --separator ,
  %1 --batch projects.csv &gt; results.csv
  %1 --inventory list.csv -m adaptado -e 3,3,3,3,3,3,3,3

Full documentation: man %1
</source>
        <translation>Os campos são separados por &quot;,&quot; ou &quot;;&quot; e podem estar entre aspas. Uma linha
inválida recusa a lista inteira, cada uma relatada com sua linha e coluna, e
nada é calculado; um nome dado duas vezes é só um aviso. Os totais podem passar
de 1000. A tabela então começa com os totais por classe e os casos de uso a uma
transação de outra classe; o JSON lista cada item.

Qualquer uma de --hours-per-point, --hours-per-day, --hours-per-month e
--cost-per-hour acrescenta o esforço nessa taxa em horas, pessoas-dia,
pessoas-mês e dinheiro; seus números devem ser maiores que 0. Com um plano,
dessas opções ou guardado num arquivo de estimativa, a tabela e o JSON começam
por seu destaque: o esforço na taxa e a origem da taxa, pessoas-dia,
pessoas-mês, o custo, a faixa calibrada e o método com seus pesos,
arredondados como um planejador os escreve (horas inteiras, dias e meses com
uma casa, dinheiro em milhares); o JSON guarda cada número completo ao lado do
seu texto. Quando os projetos da calibração foram contados com o outro método,
um aviso o diz na saída de erro e no JSON. O modo em lote não tem destaque.
O CSV do
histórico nomeia suas colunas na primeira linha: as colunas do lote mais
actual-hours (cada PTUC calculado como --batch faz), ou project, ptuc e
actual-hours, ou as do benchmark público de UCP (UAW, UUCW, TCF, ECF,
Real_Effort_Person_Hours); horas reais vale por actual-hours e projeto por
project. Linhas sem uma contagem ou um esforço utilizável ficam de fora, cada
uma citada com sua linha; são necessários ao menos 3 projetos utilizáveis.

Status de saída:
 0  se OK,
 1  se os resultados não puderam ser escritos,
 2  se as opções, o arquivo de lote, a lista ou o histórico forem inválidos
    (nada é calculado para eles),
 3  se algumas linhas do arquivo de lote, ou alguns arquivos de estimativa,
    forem inválidos e ignorados (os outros foram calculados e escritos).

Exemplos:
  %1 --actors 2,1,3 --use-cases 4,10,2 --environmental 3,3,3,3,3,3,3,3
  %1 -a 2,1,3 -u 4,10,2 -m adaptado --format json --separator ,
  %1 --batch projetos.csv &gt; resultados.csv
  %1 --inventory lista.csv -m adaptado -e 3,3,3,3,3,3,3,3

Documentação completa: man %1
</translation>
    </message>
    <message>
        <source>JSON gives each result as the table writes it (&quot;value&quot;) and as a JSON number
(&quot;number&quot;, null for an empty field), with its label in the language of the
run. Its &quot;named&quot; object holds the main results by their English names: uaw,
uucw, uucp, efactor, ecf, tfactor, tcf, ucp and effort-hours, and with a plan
plan-hours, plan-hours-per-point, plan-person-days, plan-person-months,
plan-cost, plan-low-hours and plan-high-hours. Its numbers are written with
&quot;.&quot; whatever the decimal separator, with up to 15 significant digits.

</source>
        <translation>O JSON traz cada resultado como a tabela o escreve (&quot;value&quot;) e como número
JSON (&quot;number&quot;, null para um campo vazio), com seu rótulo no idioma da
execução. Seu objeto &quot;named&quot; traz os resultados principais com seus nomes em
inglês: uaw, uucw, uucp, efactor, ecf, tfactor, tcf, ucp e effort-hours e, com
um plano, plan-hours, plan-hours-per-point, plan-person-days,
plan-person-months, plan-cost, plan-low-hours e plan-high-hours. Seus números
são escritos com &quot;.&quot; qualquer que seja o separador decimal, com até 15
algarismos significativos.

</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...
  or:  %1 --batch=FILE [--format=FORMAT] [--separator=SEP]
  or:  %1 [--format=FORMAT] [--separator=SEP] ESTIMATE.ucp...
  or:  %1 --history=FILE|FOLDER [--format=FORMAT]
  or:  %1 --sensitivity [OPTION]... [ESTIMATE.ucp]
  or:  %1 --compare [--format=FORMAT] A.ucp B.ucp
Estimate a software project&apos;s size and effort by the Use Case Points method,
exactly as the Use Case Point calculator&apos;s window does when every &quot;Calcular&quot;
is pressed in order: actors, use cases, ECF, TCF, UCP. Prints every value the
window then shows, under the window&apos;s names.

Mandatory arguments to long options are mandatory for short options too.
Counts and ratings are whole numbers, separated by commas; an option not given
counts as zeros, as the window starts.
  -a, --actors=S,M,C            actors of weight 1, 2 and 3 (simple, average,
                                  complex), each 0 to 1000
  -u, --use-cases=S,M,C         use cases of the method&apos;s three rows (simple,
                                  average, complex), each 0 to 1000
  -m, --method=METHOD           karner (rows weigh 1, 2, 3; the default) or
                                  adaptado, or adapted (rows weigh 5, 10, 15)
  -e, --environmental=F1,...,F8  the eight environmental ratings, each 0 to 5
  -t, --technical=T01,...,T13   the thirteen technical ratings, each 0 to 5
  -i, --inventory=FILE          the actors and use cases one by one, a row each
                                  of the CSV FILE (- for standard input): their
                                  totals per class are the counts, instead of
                                  --actors and --use-cases

  -b, --batch=FILE              estimate one project a row of the CSV FILE;
                                  with - read standard input
  -f, --format=FORMAT           table (the default for one project), json or
                                  csv (the default for --batch)
  -s, --separator=SEP           decimal separator of the results, . or ,
                                  (default: the locale&apos;s, as the window&apos;s)
      --history=FILE|FOLDER     the team&apos;s finished projects (a CSV FILE or a
                                  FOLDER of .ucp files): adds the calibrated
                                  effort and its range; alone, prints the
                                  calibration and its accuracy figures
      --hours-per-point=RATE    a number, window (20), schneider-winters (20 or
                                  28) or calibrated (needs --history or an
                                  estimate file&apos;s calibration)
      --hours-per-day=N         hours in a person-day (default 8)
      --hours-per-month=N       hours in a person-month (default 160)
      --cost-per-hour=N         what an hour costs: adds the cost
      --currency=TEXT           the money of --cost-per-hour (&quot;R$&quot;; default:
                                  the locale&apos;s)
      --sensitivity             what moves the effort most: each rating a step
                                  up and down, each count by a tenth, the other
                                  method and each rate, largest first
      --compare                 the two estimate files A and B side by side
  -h, --help                    display this help and exit
      --version                 output version information and exit

</source>
        <translation>Uso: %1 [OPÇÃO]...
  ou:  %1 --batch=ARQUIVO [--format=FORMATO] [--separator=SEP]
  ou:  %1 [--format=FORMATO] [--separator=SEP] ESTIMATIVA.ucp...
  ou:  %1 --history=ARQUIVO|PASTA [--format=FORMATO]
  ou:  %1 --sensitivity [OPÇÃO]... [ESTIMATIVA.ucp]
  ou:  %1 --compare [--format=FORMATO] A.ucp B.ucp
Estima o tamanho e o esforço de um projeto de software pelo método Pontos de
Caso de Uso, exatamente como a janela da calculadora Use Case Point faz quando
cada &quot;Calcular&quot; é pressionado, em ordem: atores, casos de uso, FCA, FCT, PTUC.
Mostra cada valor que a janela então exibe, com os nomes da janela.

Argumentos obrigatórios para opções longas também o são para as opções curtas.
Contagens e notas são números inteiros, separados por vírgulas; uma opção não
informada conta como zeros, como a janela começa.
  -a, --actors=S,M,C            atores de peso 1, 2 e 3 (simples, médio,
                                  complexo), cada um de 0 a 1000
  -u, --use-cases=S,M,C         casos de uso das três linhas do método
                                  (simples, médio, complexo), de 0 a 1000 cada
  -m, --method=MÉTODO           karner (as linhas pesam 1, 2, 3; o padrão) ou
                                  adaptado ou adapted (pesam 5, 10, 15)
  -e, --environmental=F1,...,F8  as oito notas dos fatores ambientais, cada uma
                                  de 0 a 5
  -t, --technical=T01,...,T13   as treze notas dos fatores técnicos, cada uma
                                  de 0 a 5
  -i, --inventory=ARQUIVO       os atores e casos de uso um a um, uma linha
                                  cada, no ARQUIVO CSV (- para a entrada
                                  padrão): seus totais por classe são as
                                  contagens, no lugar de --actors e --use-cases

  -b, --batch=ARQUIVO           estima um projeto por linha do ARQUIVO CSV (-
                                  para ler a entrada padrão)
  -f, --format=FORMATO          table (o padrão para um projeto), json ou csv
                                  (o padrão para --batch)
  -s, --separator=SEP           separador decimal dos resultados, . ou ,
                                  (padrão: o da localidade, como na janela)
      --history=ARQUIVO|PASTA   os projetos concluídos da equipe (um ARQUIVO
                                  CSV ou uma PASTA de arquivos .ucp):
                                  acrescenta o esforço calibrado e sua faixa;
                                  sozinho, mostra a calibração e seus
                                  indicadores de precisão
      --hours-per-point=TAXA    um número, window (20), schneider-winters (20
                                  ou 28) ou calibrated (precisa de --history ou
                                  da calibração de um arquivo de estimativa)
      --hours-per-day=N         horas em uma pessoa-dia (padrão 8)
      --hours-per-month=N       horas em uma pessoa-mês (padrão 160)
      --cost-per-hour=N         quanto custa uma hora: acrescenta o custo
      --currency=TEXTO          a moeda de --cost-per-hour (&quot;R$&quot;; padrão: a
                                  do locale)
      --sensitivity             o que mais move o esforço: cada nota um passo
                                  acima e abaixo, cada contagem um décimo, o
                                  outro método e cada taxa, o maior primeiro
      --compare                 os arquivos de estimativa A e B lado a lado
  -h, --help                    mostra esta ajuda e sai
      --version                 mostra a versão do programa e sai

</translation>
    </message>
    <message>
        <source>The list from other tools&apos; files, with --inventory:
      --inventory-format=FORMAT  read FILE as list (the list&apos;s CSV), xmi (a UML
                                  model), document (use cases in Markdown or
                                  plain text) or tracker (an issue tracker&apos;s
                                  CSV); told by its content when not given
      --inventory-map=MAPPING    which of a tracker&apos;s columns is what:
                                  name=COLUMN and, optionally, kind=COLUMN,
                                  actor=VALUE|VALUE, use-case=VALUE|VALUE,
                                  transactions=COLUMN, package=COLUMN,
                                  notes=COLUMN (a \ before a , | = or \ in
                                  a name)

</source>
        <translation>A lista a partir de arquivos de outras ferramentas, com --inventory:
      --inventory-format=FORMATO  lê ARQUIVO como list (o CSV da lista),
                                  xmi (um modelo UML), document (casos de uso
                                  em Markdown ou texto simples) ou tracker (o
                                  CSV de um rastreador de tarefas); sem ela, o
                                  conteúdo diz qual
      --inventory-map=MAPEAMENTO  qual coluna do rastreador é o quê:
                                  name=COLUNA e, se quiser, kind=COLUNA,
                                  actor=VALOR|VALOR, use-case=VALOR|VALOR,
                                  transactions=COLUNA, package=COLUNA,
                                  notes=COLUNA (um \ antes de , | = ou \ num
                                  nome)

</translation>
    </message>
    <message>
        <source>--sensitivity computes the estimate again with one input moved, for the project
the options give, its --inventory or one ESTIMATE.ucp, at the rate the effort
options or the file&apos;s plan give (20 h per point otherwise). Each lever has a
key: F1+1 to T13-1 (a rating one step up or down, within 0 to 5), UAW simple+10%
to UUC complex-10% (a count row by a tenth, rounded, or by 1 where that is more;
with a list, as if that many items of the class were added or removed), method
(the other one) and rate=window, rate=schneider-winters, rate=calibrated and
rate=typed (the other sources the plan has). They come sorted by how far the
effort moves, largest first, each with its UCP, its effort in hours and the
change; a rating that crosses Schneider and Winters&apos; threshold is marked. JSON:
&quot;sensitivity&quot;: [{&quot;change&quot;: &quot;F1+1&quot;, &quot;ucp&quot;: ..., &quot;effort-hours&quot;: ...,
&quot;delta-hours&quot;: ...}, ...].

--compare A.ucp B.ucp shows the inputs and the plan that differ, the list&apos;s
items added, removed and changed (matched by name, a repeated name in order),
the properties and reasons that differ, and every result of both, each
computed from its inputs, with B - A; two files that hold the same say so.
JSON: &quot;inputs&quot;, &quot;items&quot; (&quot;added&quot;, &quot;removed&quot;, &quot;changed&quot;), &quot;properties&quot;,
&quot;reasons&quot; and &quot;results&quot; (each with &quot;a&quot;, &quot;b&quot; and &quot;delta&quot;), numbers as JSON
numbers. A file that cannot be read is named, and nothing is written.

</source>
        <translation>--sensitivity calcula a estimativa de novo com uma entrada movida, para o
projeto que as opções dão, a sua --inventory ou uma ESTIMATIVA.ucp, na taxa que
as opções de esforço ou o plano do arquivo dão (20 h por ponto, sem eles). Cada
alavanca tem uma chave: F1+1 a T13-1 (uma nota um passo acima ou abaixo, dentro
de 0 a 5), UAW simple+10% a UUC complex-10% (uma linha de contagem um décimo,
arredondado, ou 1 onde isso for mais; com uma lista, como se tantos itens da
classe fossem acrescentados ou tirados), method (o outro) e rate=window,
rate=schneider-winters, rate=calibrated e rate=typed (as outras fontes que o
plano tem). Vêm em ordem de quanto o esforço se move, o maior primeiro, cada
uma com o seu PTUC, o seu esforço em horas e a mudança; uma nota que cruza o
limiar de Schneider e Winters é marcada. JSON: &quot;sensitivity&quot;: [{&quot;change&quot;:
&quot;F1+1&quot;, &quot;ucp&quot;: ..., &quot;effort-hours&quot;: ..., &quot;delta-hours&quot;: ...}, ...].

--compare A.ucp B.ucp mostra as entradas e o plano que diferem, os itens da
lista acrescentados, tirados e mudados (pareados pelo nome, um nome repetido em
ordem), as propriedades e justificativas que diferem, e cada resultado dos
dois, cada um calculado das suas entradas, com B - A; dois arquivos iguais
dizem isso. JSON: &quot;inputs&quot;, &quot;items&quot; (&quot;added&quot;, &quot;removed&quot;, &quot;changed&quot;),
&quot;properties&quot;, &quot;reasons&quot; e &quot;results&quot; (cada um com &quot;a&quot;, &quot;b&quot; e &quot;delta&quot;), números
como números JSON. Um arquivo que não se lê é nomeado, e nada é escrito.

</translation>
    </message>
    <message>
        <source>--inventory also reads a use case document, in Markdown or plain text, in Portuguese, English or Spanish: a heading such as &quot;UC-01: Name&quot;, &quot;Use case: Name&quot; or &quot;Caso de uso 3 - Nome&quot; begins each use case, and an &quot;Actors:&quot; line or section names its actors. It reads a tracker&apos;s CSV through --inventory-map, or through the mapping its columns&apos; usual names suggest, which is then said. Each guess (an actor&apos;s interface, steps taken as the main flow) and each use case whose transactions are still to be given (counted as 1) is said on standard error, a line an item, with its file and line. See docs/imports.md.</source>
        <translation>--inventory também lê um documento de casos de uso, em Markdown ou texto simples, em português, inglês ou espanhol: um título como &quot;UC-01: Nome&quot;, &quot;Caso de uso: Nome&quot; ou &quot;Caso de uso 3 - Nome&quot; abre cada caso de uso, e uma linha ou seção &quot;Atores:&quot; nomeia seus atores. Lê o CSV de um rastreador de tarefas pelo --inventory-map, ou pelo mapeamento que os nomes usuais das colunas sugerem, que é então dito. Cada suposição (a interface de um ator, passos tomados como fluxo principal) e cada caso de uso com as transações a informar (contado como 1) é dito na saída de erros, uma linha por item, com seu arquivo e linha. Veja docs/imports.md.</translation>
    </message>
    <message>
        <source>A list&apos;s item may also name its package (column package, or pacote; &quot;Sales/Orders&quot;), which a UML model or a use case document gives; --format=json then writes it as the item&apos;s &quot;package&quot;.</source>
        <translation>Um item da lista também pode dizer seu pacote (coluna package, ou pacote; &quot;Vendas/Pedidos&quot;), que um modelo UML ou um documento de casos de uso dá; --format=json então o escreve como &quot;package&quot; do item.</translation>
    </message>
    <message>
        <source>The effort&apos;s range, the hours the project finishes within at each confidence:
      --range                   adds it to any estimate
      --percentiles=LIST        its confidences, whole per cents from 1 to 99,
                                  separated by commas (default 10,50,80,90)
      --stage=NAME              the project&apos;s stage, for the cone when there is
                                  no history: initial-concept,
                                  approved-definition, requirements-complete,
                                  interface-design-complete or
                                  detailed-design-complete (or concepcao-inicial,
                                  definicao-aprovada, requisitos-completos,
                                  interface-projetada, projeto-detalhado)
--percentiles and --stage imply --range. The range comes from the team&apos;s
history (--history, or the calibration an estimate file keeps): leaving each
finished project out, e_i = its actual hours / (its UCP x the others&apos; median
rate), and the hours at p are UCP x the calibrated rate x the p-th quantile
of e_1..e_n, interpolated linearly between order statistics; below 10
projects the outer percentiles rest on few. Else from the estimate&apos;s
three-point inputs, simulated (see --draws): each draw&apos;s effort at the rate,
the hours at p the p-th quantile of the draws. Else from the literature&apos;s
cone of uncertainty at the stage (--stage, else the estimate file&apos;s), not the
team&apos;s: its bounds, 0.25x-4x at initial-concept to 0.9x-1.1x at
detailed-design-complete, are the 10th and 90th percentiles of a lognormal
whose median is the effort at the rate, with a sigma each side, |ln bound| /
1.2816. The table adds a line a percentile; JSON &quot;effort-range&quot; (source,
projects, stage or draws and seed, the percentiles&apos; hours as JSON numbers,
and for three-point inputs the UCP&apos;s as ucp-percentiles); CSV a column a
percentile (p10-hours, ...).

</source>
        <translation>A faixa de esforço, as horas em que o projeto termina a cada confiança:
      --range                   acrescenta-a a qualquer estimativa
      --percentiles=LISTA       suas confianças, por cento inteiros de 1 a 99,
                                  separados por vírgulas (padrão 10,50,80,90)
      --stage=NOME              o estágio do projeto, para o cone quando não há
                                  histórico: concepcao-inicial,
                                  definicao-aprovada, requisitos-completos,
                                  interface-projetada ou projeto-detalhado (ou
                                  initial-concept, approved-definition,
                                  requirements-complete,
                                  interface-design-complete,
                                  detailed-design-complete)
--percentiles e --stage implicam --range. A faixa vem do histórico da equipe
(--history, ou a calibração que um arquivo de estimativa guarda): deixando de
fora cada projeto concluído, e_i = suas horas reais / (seu PTUC x a taxa
mediana dos outros), e as horas em p são PTUC x a taxa calibrada x o quantil p
de e_1..e_n, interpolado linearmente entre as estatísticas de ordem; com menos
de 10 projetos, os percentis extremos se apoiam em poucos. Senão, das entradas
de três pontos da estimativa, simuladas (veja --draws): o esforço de cada
sorteio na taxa, e as horas em p o quantil p dos sorteios. Senão, do cone de
incerteza da literatura no estágio (--stage, senão o do arquivo de estimativa),
não da equipe: seus limites, de 0,25x-4x em concepcao-inicial a 0,9x-1,1x em
projeto-detalhado, são os percentis 10 e 90 de uma lognormal cuja mediana é o
esforço na taxa, com um sigma de cada lado, |ln limite| / 1,2816. A tabela
acrescenta uma linha por percentil; o JSON &quot;effort-range&quot; (source, projects,
stage ou draws e seed, as horas dos percentis como números JSON e, para as
entradas de três pontos, o PTUC em ucp-percentiles); o CSV uma coluna por
percentil (p10-hours, ...).

</translation>
    </message>
    <message>
        <source>The scenarios an estimate file keeps, with ESTIMATE.ucp:
      --scenarios               each scenario&apos;s results after the base&apos;s, at
                                  its own plan and the base&apos;s stage: the table
                                  a block under &quot;Cenário NAME (FILE)&quot;, JSON
                                  &quot;scenarios&quot;: [{&quot;name&quot;: ..., the members
                                  of a file&apos;s}], CSV a row each, after a
                                  &quot;scenario&quot; column (empty for the base)

</source>
        <translation>Os cenários que um arquivo de estimativa guarda, com ESTIMATIVA.ucp:
      --scenarios               os resultados de cada cenário depois dos da
                                  base, com o seu próprio plano e o estágio da
                                  base: na tabela, um bloco sob &quot;Cenário NOME
                                  (ARQUIVO)&quot;; no JSON, &quot;scenarios&quot;: [{&quot;name&quot;:
                                  ..., os membros dos de um arquivo}]; no CSV,
                                  uma linha cada, depois de uma coluna
                                  &quot;scenario&quot; (vazia para a base)

</translation>
    </message>
    <message>
        <source>Three-point inputs (a use case&apos;s transactions-least and transactions-most in
--inventory&apos;s list, or an estimate file&apos;s ranges) are simulated for --range
when there is no history: the range&apos;s source is then &quot;three-point&quot;.
      --draws=N                 the simulation&apos;s draws, 1 to 10000000
                                  (default: the estimate&apos;s, else 10000)
      --seed=S                  its seed, a whole number from 0 to
                                  18446744073709551615 (default: the
                                  estimate&apos;s, else 1): the same seed, the same
                                  figures

</source>
        <translation>As entradas de três pontos (o transactions-least e o transactions-most de um
caso de uso na lista de --inventory, ou as faixas de um arquivo de estimativa)
são simuladas para --range quando não há histórico: a origem da faixa é então
&quot;three-point&quot;.
      --draws=N                 os sorteios da simulação, de 1 a 10000000
                                  (padrão: os da estimativa, senão 10000)
      --seed=S                  sua semente, um número inteiro de 0 a
                                  18446744073709551615 (padrão: a da
                                  estimativa, senão 1): a mesma semente, os
                                  mesmos números

</translation>
    </message>
</context>
<context>
    <name>CliHistory</name>
    <message>
        <source>--history: cannot open %1: %2</source>
        <translation>--history: não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>--history: %1: warning: %2</source>
        <translation>--history: %1: aviso: %2</translation>
    </message>
    <message>
        <source>%1 not named .ucp left unread</source>
        <translation>arquivos não lidos, por não terminarem em .ucp: %2</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>files</source>
        <translation>arquivos</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>deixado de fora: %1</translation>
    </message>
    <message>
        <source>%1 more left out</source>
        <translation>mais %1 deixados de fora</translation>
    </message>
    <message>
        <source>project names given more than once, each project used: %1</source>
        <translation>nomes de projeto repetidos, cada projeto foi usado: %1</translation>
    </message>
    <message>
        <source>--history: %1: %2 usable, at least %3 needed for a rate and its figures</source>
        <translation>--history: %1: projetos utilizáveis: %4; são necessários ao menos %3 para uma taxa e seus indicadores</translation>
    </message>
    <message>
        <source>project</source>
        <translation>projeto</translation>
    </message>
    <message>
        <source>projects</source>
        <translation>projetos</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
</context>
<context>
    <name>CliLevers</name>
    <message>
        <source>File %1</source>
        <translation>Arquivo %1</translation>
    </message>
    <message>
        <source>%1 h per point (%2)</source>
        <translation>%1 h por ponto (%2)</translation>
    </message>
    <message>
        <source>no hours per point (%1)</source>
        <translation>nenhuma hora por ponto (%1)</translation>
    </message>
    <message>
        <source>What moves the effort most, largest first:</source>
        <translation>O que mais move o esforço, o maior primeiro:</translation>
    </message>
    <message>
        <source>change</source>
        <translation>mudança</translation>
    </message>
    <message>
        <source>effort (h)</source>
        <translation>esforço (h)</translation>
    </message>
    <message>
        <source>moves (h)</source>
        <translation>move (h)</translation>
    </message>
    <message>
        <source>lever</source>
        <translation>alavanca</translation>
    </message>
    <message>
        <source>UCP %1, effort %2 at %3</source>
        <translation>PTUC %1, esforço %2 a %3</translation>
    </message>
    <message>
        <source>UCP</source>
        <translation>PTUC</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>spaces</source>
        <translation>espaços</translation>
    </message>
    <message>
        <source>tabs</source>
        <translation>tabulações</translation>
    </message>
    <message>
        <source>values are separated by commas, not by %1: write %2</source>
        <translation>os valores são separados por vírgulas, não por %1: escreva %2</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>nenhum valor</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>values</source>
        <translation>valores</translation>
    </message>
    <message>
        <source>missing value: %1 given, %2 expected, separated by commas</source>
        <translation>faltam valores: %1 em vez de %2, separados por vírgulas</translation>
    </message>
    <message>
        <source>extra value: %1 given, %2 expected, separated by commas</source>
        <translation>valores demais: %1 em vez de %2, separados por vírgulas</translation>
    </message>
    <message>
        <source>value %1 of %2: %3</source>
        <translation>valor %1 de %2: %3</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 não é um número</translation>
    </message>
    <message>
        <source>%1 is not above 0</source>
        <translation>%1 não é maior que 0</translation>
    </message>
    <message>
        <source>%1 is more than 1000000000000</source>
        <translation>%1 passa de 1000000000000</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado depois de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Did you mean --%1?</source>
        <translation>Você quis dizer --%1?</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 informada mais de uma vez</translation>
    </message>
    <message>
        <source>--format: unknown format %1 (table, json or csv)</source>
        <translation>--format: formato desconhecido %1 (table, json ou csv)</translation>
    </message>
    <message>
        <source>--separator: %1 is neither &quot;.&quot; nor &quot;,&quot;</source>
        <translation>--separator: %1 não é &quot;.&quot; nem &quot;,&quot;</translation>
    </message>
    <message>
        <source>no file named (give - for standard input)</source>
        <translation>nenhum arquivo informado (use - para a entrada padrão)</translation>
    </message>
    <message>
        <source>no file or folder named</source>
        <translation>nenhum arquivo ou pasta informado</translation>
    </message>
    <message>
        <source>--hours-per-point: %1 (give hours a point, window, schneider-winters or calibrated)</source>
        <translation>--hours-per-point: %1 (informe as horas por ponto, window, schneider-winters ou calibrated)</translation>
    </message>
    <message>
        <source>--hours-per-point: calibrated needs --history, the team&apos;s finished projects</source>
        <translation>--hours-per-point: calibrated precisa de --history, os projetos concluídos da equipe</translation>
    </message>
    <message>
        <source>--currency names the money of --cost-per-hour, which is not given</source>
        <translation>--currency dá a moeda de --cost-per-hour, que não foi informada</translation>
    </message>
    <message>
        <source>the effort options need a project (counts and ratings, --inventory, estimate files or --batch); --history alone prints the calibration</source>
        <translation>as opções de esforço precisam de um projeto (contagens e notas, --inventory, arquivos de estimativa ou --batch); --history sozinha mostra a calibração</translation>
    </message>
    <message>
        <source>--format: the calibration of --history alone is written as a table or json</source>
        <translation>--format: a calibração de --history sozinha é escrita como table ou json</translation>
    </message>
    <message>
        <source>--%1 cannot be used with estimate files: each file gives its project&apos;s inputs</source>
        <translation>--%1 não pode ser usada com arquivos de estimativa: cada arquivo traz as entradas do seu projeto</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --batch: the file gives each project&apos;s inputs</source>
        <translation>--%1 não pode ser usada com --batch: o arquivo traz as entradas de cada projeto</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --inventory: the list&apos;s totals are the counts</source>
        <translation>--%1 não pode ser usada com --inventory: os totais da lista são as contagens</translation>
    </message>
    <message>
        <source>%1 could have a thousands or a decimal separator: write %2 or %3</source>
        <translation>%1 pode ter separador de milhar ou decimal: escreva %2 ou %3</translation>
    </message>
    <message>
        <source>unknown method %1 (karner, adaptado or adapted)</source>
        <translation>método desconhecido %1 (karner, adaptado ou adapted)</translation>
    </message>
    <message>
        <source>%1 is not a whole per cent from 1 to 99</source>
        <translation>%1 não é um por cento inteiro de 1 a 99</translation>
    </message>
    <message>
        <source>--compare and --sensitivity cannot be used together</source>
        <translation>--compare e --sensitivity não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>--compare needs two estimate files, A and B: %1 given</source>
        <translation>--compare precisa de dois arquivos de estimativa, A e B: %1 dado(s)</translation>
    </message>
    <message>
        <source>--%1 cannot be used with --compare: each file&apos;s own plan is compared</source>
        <translation>--%1 não pode ser usada com --compare: compara-se o plano de cada arquivo</translation>
    </message>
    <message>
        <source>--sensitivity takes one estimate file at a time: %1 given</source>
        <translation>--sensitivity toma um arquivo de estimativa por vez: %1 dados</translation>
    </message>
    <message>
        <source>--sensitivity cannot be used with --batch: give one project, its list or one estimate file</source>
        <translation>--sensitivity não pode ser usada com --batch: dê um projeto, a sua lista ou um arquivo de estimativa</translation>
    </message>
    <message>
        <source>unknown stage %1 (%2; or in Portuguese, %3)</source>
        <translation>estágio desconhecido %1 (%3; ou em inglês, %2)</translation>
    </message>
    <message>
        <source>--%1 needs --inventory, the file it reads</source>
        <translation>--%1 precisa de --inventory, o arquivo que ela lê</translation>
    </message>
    <message>
        <source>unknown format %1 (list, xmi, document or tracker)</source>
        <translation>formato desconhecido %1 (list, xmi, document ou tracker)</translation>
    </message>
    <message>
        <source>--inventory-map maps a tracker&apos;s columns: it cannot be used with another --inventory-format</source>
        <translation>--inventory-map mapeia as colunas de um rastreador: não pode ser usada com outro --inventory-format</translation>
    </message>
    <message>
        <source>--range needs --history (the team&apos;s finished projects), three-point inputs (an estimate file&apos;s, or --inventory&apos;s transactions-least and transactions-most) or --stage NAME (the literature&apos;s cone of uncertainty)</source>
        <translation>--range precisa de --history (os projetos concluídos da equipe), de entradas de três pontos (as de um arquivo de estimativa, ou o transactions-least e o transactions-most de --inventory) ou de --stage NOME (o cone de incerteza da literatura)</translation>
    </message>
    <message>
        <source>--scenarios needs estimate files (.ucp), which keep the scenarios, and cannot be used with --compare or --sensitivity</source>
        <translation>--scenarios precisa de arquivos de estimativa (.ucp), que guardam os cenários, e não pode ser usada com --compare nem com --sensitivity</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>%1: cannot read: %2</source>
        <translation>%1: não foi possível ler: %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>%1: the list is refused, nothing computed</source>
        <translation>%1: a lista foi recusada, nada foi calculado</translation>
    </message>
    <message>
        <source>%1: warning: actors named more than once: %2</source>
        <translation>%1: aviso: atores citados mais de uma vez: %2</translation>
    </message>
    <message>
        <source>%1: warning: use cases named more than once: %2</source>
        <translation>%1: aviso: casos de uso citados mais de uma vez: %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Experimente &apos;%1 --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>; it looks like a list of actors and use cases (CSV): give it as --inventory %1</source>
        <translation>; parece uma lista de atores e casos de uso (CSV): informe-a com --inventory %1</translation>
    </message>
    <message>
        <source>; it looks like a batch file (CSV): give it as --batch %1</source>
        <translation>; parece um arquivo de lote (CSV): informe-o com --batch %1</translation>
    </message>
    <message>
        <source>%1: line %2 runs past %3 bytes: the rest is not read</source>
        <translation>%1: a linha %2 passa de %3 bytes: o resto não é lido</translation>
    </message>
    <message>
        <source>out of memory: the input is too large to be held; split it</source>
        <translation>memória esgotada: a entrada é grande demais para caber; divida-a</translation>
    </message>
    <message>
        <source>%1: not a regular file (a FIFO, a device or a socket)</source>
        <translation>%1: não é um arquivo comum (é um FIFO, um dispositivo ou um socket)</translation>
    </message>
    <message>
        <source>--hours-per-point: calibrated: the file keeps no calibration; give --history</source>
        <translation>--hours-per-point: calibrated: o arquivo não guarda calibração; dê --history</translation>
    </message>
    <message>
        <source>; it looks like a history of finished projects (CSV): give it as --history %1</source>
        <translation>; parece um histórico de projetos concluídos (CSV): informe-o com --history %1</translation>
    </message>
    <message>
        <source>actor %1: guessed: %2</source>
        <translation>ator %1: suposição: %2</translation>
    </message>
    <message>
        <source>use case %1: transactions to be given, counted as 1: %2</source>
        <translation>caso de uso %1: transações a informar, contadas como 1: %2</translation>
    </message>
    <message>
        <source>use case %1: guessed: %2</source>
        <translation>caso de uso %1: suposição: %2</translation>
    </message>
</context>
</TS>
