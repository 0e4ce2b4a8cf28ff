<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Report</name>
    <message>
        <source>* desatualizado: calculado antes da última mudança nas entradas; não corresponde a elas até ser calculado de novo.</source>
        <translation>* out of date: calculated before the inputs last changed; it does not match them until it is calculated again.</translation>
    </message>
    <message>
        <source>(%1 não calculado)</source>
        <translation>(%1 not calculated)</translation>
    </message>
    <message>
        <source>(%1 e %2 não calculados)</source>
        <translation>(%1 and %2 not calculated)</translation>
    </message>
    <message>
        <source>Método %1: casos de uso simples, médios e complexos pesam %2, %3 e %4; atores, %5, %6 e %7.</source>
        <translation>%1 method: simple, average and complex use cases weigh %2, %3 and %4; actors, %5, %6 and %7.</translation>
    </message>
    <message>
        <source>%1 horas por ponto</source>
        <translation>%1 hours per point</translation>
    </message>
    <message>
        <source>(à mão): classe definida à mão, em lugar da regra. Na fronteira: com uma transação a mais ou a menos, o caso de uso mudaria de classe. O peso é o da classe.</source>
        <translation>(by hand): class set by hand instead of by the rule. On the boundary: one transaction more or fewer would move the use case to another class. The weight is the class’s.</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(unnamed)</translation>
    </message>
    <message>
        <source>%1 (à mão)</source>
        <translation>%1 (by hand)</translation>
    </message>
    <message>
        <source>Classe definida à mão.</source>
        <translation>Class set by hand.</translation>
    </message>
    <message>
        <source>Classe definida à mão: %1</source>
        <translation>Class set by hand: %1</translation>
    </message>
    <message>
        <source>Na fronteira: %1</source>
        <translation>On the boundary: %1</translation>
    </message>
    <message>
        <source>%1 ator: %2</source>
        <translation>%1 actor: %2</translation>
    </message>
    <message>
        <source>%1 atores: %2</source>
        <translation>%1 actors: %2</translation>
    </message>
    <message>
        <source>%1 caso de uso: %2</source>
        <translation>%1 use case: %2</translation>
    </message>
    <message>
        <source>%1 casos de uso: %2</source>
        <translation>%1 use cases: %2</translation>
    </message>
    <message>
        <source>Estimativa sem nome</source>
        <translation>Untitled estimate</translation>
    </message>
    <message>
        <source>escolhida: %1</source>
        <translation>chosen: %1</translation>
    </message>
    <message>
        <source>Taxa (horas por ponto)</source>
        <translation>Rate (hours per point)</translation>
    </message>
    <message>
        <source>= PTUC × taxa, PTUC = %1</source>
        <translation>= UCP × rate, UCP = %1</translation>
    </message>
    <message>
        <source>(PTUC não calculado)</source>
        <translation>(UCP not calculated)</translation>
    </message>
    <message>
        <source>(sem taxa)</source>
        <translation>(no rate)</translation>
    </message>
    <message>
        <source>%1 horas</source>
        <translation>%1 hours</translation>
    </message>
    <message>
        <source>Esforço</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>Pessoa-dias</source>
        <translation>Person-days</translation>
    </message>
    <message>
        <source>%1 horas por dia</source>
        <translation>%1 hours per day</translation>
    </message>
    <message>
        <source>Pessoa-meses</source>
        <translation>Person-months</translation>
    </message>
    <message>
        <source>%1 horas por mês</source>
        <translation>%1 hours per month</translation>
    </message>
    <message>
        <source>Custo</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>%1 por hora</source>
        <translation>%1 per hour</translation>
    </message>
    <message>
        <source>Esforço real</source>
        <translation>Actual effort</translation>
    </message>
    <message>
        <source>a estimativa ficou %1</source>
        <translation>the estimate was %1</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>%1 (%2 projeto)</source>
        <translation>%1 (%2 project)</translation>
    </message>
    <message>
        <source>%1 (%2 projetos)</source>
        <translation>%1 (%2 projects)</translation>
    </message>
    <message>
        <source>(origem não registrada)</source>
        <translation>(source not recorded)</translation>
    </message>
    <message>
        <source>Taxa calibrada</source>
        <translation>Calibrated rate</translation>
    </message>
    <message>
        <source>Esforço calibrado</source>
        <translation>Calibrated effort</translation>
    </message>
    <message>
        <source>— não calculado: este valor não foi calculado nesta estimativa.</source>
        <translation>— not calculated: this value was not calculated in this estimate.</translation>
    </message>
    <message>
        <source>Impresso em %1</source>
        <translation>Printed on %1</translation>
    </message>
    <message>
        <source>Responsável: %1</source>
        <translation>Estimator: %1</translation>
    </message>
    <message>
        <source>custo %1</source>
        <translation>cost %1</translation>
    </message>
    <message>
        <source>faixa %1</source>
        <translation>range %1</translation>
    </message>
    <message>
        <source>método %1</source>
        <translation>method %1</translation>
    </message>
    <message>
        <source>horas</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Esforço (h) da calculadora (PTUC × %1)</source>
        <translation>Calculator’s effort (h) (UCP × %1)</translation>
    </message>
    <message>
        <source>Faixa de esforço: %1 (%2)</source>
        <translation>Effort range: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ReportComparison</name>
    <message>
        <source>Entradas</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Lista de atores e casos de uso</source>
        <translation>List of actors and use cases</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 transações, %2</source>
        <translation>%1 transactions, %2</translation>
    </message>
    <message>
        <source>%1 «%2»</source>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>acrescentado: %1</source>
        <translation>added: %1</translation>
    </message>
    <message>
        <source>tirado: %1</source>
        <translation>removed: %1</translation>
    </message>
    <message>
        <source>mudado: %1, %2</source>
        <translation>changed: %1, %2</translation>
    </message>
    <message>
        <source>Propriedades</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Justificativas</source>
        <translation>Reasons</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B - A</source>
        <translation>B - A</translation>
    </message>
    <message>
        <source>Comparação de estimativas</source>
        <translation>Estimates compared</translation>
    </message>
    <message>
        <source>Nenhuma diferença: as mesmas entradas, lista, propriedades e justificativas, e os mesmos resultados.</source>
        <translation>No differences: the same inputs, list, properties and reasons, and the same results.</translation>
    </message>
    <message>
        <source>Onde diferem, e cada resultado das duas.</source>
        <translation>Where they differ, and every result of both.</translation>
    </message>
    <message>
        <source>A: %1</source>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>B: %1</source>
        <translation>B: %1</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Estimativa por Pontos de Caso de Uso</source>
        <translation>Use Case Points Estimate</translation>
    </message>
    <message>
        <source>PONTOS DE CASO DE USO (PTUC)</source>
        <translation>USE CASE POINTS (UCP)</translation>
    </message>
    <message>
        <source>ESFORÇO ESTIMADO</source>
        <translation>ESTIMATED EFFORT</translation>
    </message>
    <message>
        <source>horas</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Tamanho: atores e casos de uso</source>
        <translation>Size: actors and use cases</translation>
    </message>
    <message>
        <source>Atores</source>
        <translation>Actors</translation>
    </message>
    <message>
        <source>Casos de uso</source>
        <translation>Use cases</translation>
    </message>
    <message>
        <source>%1 · motivos das notas na página 2</source>
        <translation>%1 · reasons for the ratings on page 2</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Fator de produtividade (Schneider e Winters)</source>
        <translation>Productivity factor (Schneider and Winters)</translation>
    </message>
    <message>
        <source>%1 Contam: %2.</source>
        <translation>%1 These are %2.</translation>
    </message>
    <message>
        <source>Esforço com %1: %2 horas, o mesmo acima.</source>
        <translation>Effort at %1: %2 hours, the same as above.</translation>
    </message>
    <message>
        <source>%1 Suas barras são tracejadas.</source>
        <translation>%1 Their bars are hatched.</translation>
    </message>
    <message>
        <source>Fatores ambientais (FCA)</source>
        <translation>Environmental factors (ECF)</translation>
    </message>
    <message>
        <source>quanto maior o valor ponderado, menor o esforço</source>
        <translation>the higher the weighted value, the lower the effort</translation>
    </message>
    <message>
        <source>Fatores técnicos (FCT)</source>
        <translation>Technical factors (TCF)</translation>
    </message>
    <message>
        <source>quanto maior o valor ponderado, maior o esforço</source>
        <translation>the higher the weighted value, the higher the effort</translation>
    </message>
    <message>
        <source>Motivos das notas</source>
        <translation>Reasons for ratings</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Acerto de cada modelo</source>
        <translation>Accuracy of each model</translation>
    </message>
    <message>
        <source>cada projeto previsto a partir dos outros</source>
        <translation>each project predicted from the others</translation>
    </message>
    <message>
        <source>Medida</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Esforço</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>Calibração com projetos concluídos</source>
        <translation>Calibration from finished projects</translation>
    </message>
    <message>
        <source>Esforço real pelo PTUC dos projetos</source>
        <translation>Projects’ actual effort against their UCP</translation>
    </message>
    <message>
        <source>%1 dos %2 projetos</source>
        <translation>%1 of the %2 projects</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Casos de uso (método %1)</source>
        <translation>Use cases (%1 method)</translation>
    </message>
    <message>
        <source>Transações</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>%1 (continuação)</source>
        <translation>%1 (continued)</translation>
    </message>
    <message>
        <source>Atores e casos de uso</source>
        <translation>Actors and use cases</translation>
    </message>
    <message>
        <source>Não foi possível exportar «%1»: %2.</source>
        <translation>Could not export “%1”: %2.</translation>
    </message>
    <message>
        <source>a página não pôde ser desenhada</source>
        <translation>the page could not be drawn</translation>
    </message>
    <message>
        <source>ESFORÇO PLANEJADO</source>
        <translation>PLANNED EFFORT</translation>
    </message>
    <message>
        <source>Os resultados levam todas as casas decimais. As barras mostram o valor ponderado de cada fator na escala do cabeçalho; os negativos, à esquerda do eixo.</source>
        <translation>Results carry all their decimal places. The bars show each factor’s weighted value on the scale in the header; negative values fall left of the axis.</translation>
    </message>
    <message>
        <source>Esforço com %1: %2 horas.</source>
        <translation>Effort at %1: %2 hours.</translation>
    </message>
    <message>
        <source>Esforço com %1: %2 horas. O esforço acima é o do método: PTUC × %3.</source>
        <translation>Effort at %1: %2 hours. The effort above is the method’s: UCP × %3.</translation>
    </message>
    <message>
        <source> (na íntegra na página 2)</source>
        <translation> (in full on page 2)</translation>
    </message>
    <message>
        <source>Notas: %1</source>
        <translation>Notes: %1</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Cenários</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <source>a base e cada cenário lado a lado</source>
        <translation>the base and each scenario side by side</translation>
    </message>
    <message>
        <source>Cada coluna é calculada a partir das suas próprias entradas, como a calculadora as calcularia; das entradas, só aparecem as que diferem entre elas. Cenários: %1.</source>
        <translation>Each column is calculated from its own inputs, as the calculator would calculate them; of the inputs, only those that differ between them are shown. Scenarios: %1.</translation>
    </message>
    <message>
        <source>Faixa de esforço</source>
        <translation>Effort range</translation>
    </message>
    <message>
        <source>Origem: %1.</source>
        <translation>Source: %1.</translation>
    </message>
    <message>
        <source>São números da literatura (o cone de incerteza de Boehm, como McConnell o tabula), não da equipe: seus limites no estágio são P10 e P90.</source>
        <translation>These are the literature&apos;s figures (Boehm&apos;s cone of uncertainty, as McConnell tabulates it), not the team&apos;s: its bounds at the stage are P10 and P90.</translation>
    </message>
    <message>
        <source>Cada projeto concluído, deixado de fora, dá quanto sua estimativa pela taxa mediana dos outros errou; os percentis dessas razões, vezes o esforço calibrado, dão a faixa.</source>
        <translation>Each finished project, left out, gives how far its estimate at the others&apos; median rate fell from what it took; the percentiles of those ratios, times the calibrated effort, give the range.</translation>
    </message>
    <message>
        <source>Percentil</source>
        <translation>Percentile</translation>
    </message>
    <message>
        <source>Horas</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Pessoas-dia</source>
        <translation>Person-days</translation>
    </message>
    <message>
        <source>Custo</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Chance de terminar em até X horas</source>
        <translation>Chance of finishing within X hours</translation>
    </message>
</context>
<context>
    <name>ReportPlot</name>
    <message>
        <source>Projetos concluídos</source>
        <translation>Finished projects</translation>
    </message>
    <message>
        <source>Metade dos projetos (P25 a P75)</source>
        <translation>Middle half of the projects (P25 to P75)</translation>
    </message>
    <message>
        <source>Esforço real (h)</source>
        <translation>Actual effort (h)</translation>
    </message>
    <message>
        <source>Esta estimativa</source>
        <translation>This estimate</translation>
    </message>
    <message>
        <source>PTUC</source>
        <translation>UCP</translation>
    </message>
    <message>
        <source>Chance de terminar em até X horas</source>
        <translation>Chance of finishing within X hours</translation>
    </message>
    <message>
        <source>%1 h: %2</source>
        <translation>%1 h: %2</translation>
    </message>
</context>
<context>
    <name>ReportSensitivity</name>
    <message>
        <source>O que mais move o esforço</source>
        <translation>What moves the effort most</translation>
    </message>
    <message>
        <source>Cada alavanca muda uma entrada desta estimativa (uma nota um passo, uma contagem um décimo, o método, a fonte das horas) e calcula tudo de novo. PTUC %1; esforço de %2 horas com %3 horas por ponto (%4).</source>
        <translation>Each lever changes one input of this estimate (a rating by a step, a count by a tenth, the method, the source of the hours) and calculates it all again. UCP %1; effort %2 hours at %3 hours per point (%4).</translation>
    </message>
    <message>
        <source>Cada alavanca muda uma entrada desta estimativa e calcula tudo de novo. PTUC %1; sem horas por ponto para este projeto (%2): as alavancas vêm pelo PTUC.</source>
        <translation>Each lever changes one input of this estimate and calculates it all again. UCP %1; no hours per point for this project (%2): the levers are ordered by UCP.</translation>
    </message>
    <message>
        <source>Alavanca</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>PTUC</source>
        <translation>UCP</translation>
    </message>
    <message>
        <source>Esforço (h)</source>
        <translation>Effort (h)</translation>
    </message>
    <message>
        <source>Mudança (h)</source>
        <translation>Change (h)</translation>
    </message>
    <message>
        <source>Schneider e Winters</source>
        <translation>Schneider and Winters</translation>
    </message>
</context>
<context>
    <name>ReportSummary</name>
    <message>
        <source>Estimativa</source>
        <translation>Estimate</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Quantidade de atores de peso %1</source>
        <translation>Number of actors of weight %1</translation>
    </message>
    <message>
        <source>Quantidade de casos de uso da linha %1 (peso %2)</source>
        <translation>Number of use cases in row %1 (weight %2)</translation>
    </message>
    <message>
        <source>Nota %1</source>
        <translation>Rating of %1</translation>
    </message>
    <message>
        <source>Fatores contra a equipe (Schneider e Winters)</source>
        <translation>Factors against the team (Schneider and Winters)</translation>
    </message>
    <message>
        <source>Horas por ponto sugeridas</source>
        <translation>Suggested hours per point</translation>
    </message>
    <message>
        <source>Esforço sugerido (h)</source>
        <translation>Suggested effort (h)</translation>
    </message>
    <message>
        <source>desatualizado</source>
        <translation>out of date</translation>
    </message>
    <message>
        <source>não calculado</source>
        <translation>not calculated</translation>
    </message>
    <message>
        <source>%1 (painel PTNA)</source>
        <translation>%1 (UUCP panel)</translation>
    </message>
    <message>
        <source>%1: nota %2 × %3 = %4</source>
        <translation>%1: rating %2 × %3 = %4</translation>
    </message>
    <message>
        <source>Fatores ambientais:</source>
        <translation>Environmental factors:</translation>
    </message>
    <message>
        <source>Fatores técnicos:</source>
        <translation>Technical factors:</translation>
    </message>
    <message>
        <source>Esforço = PTUC × %1 = %2 horas</source>
        <translation>Effort = UCP × %1 = %2 hours</translation>
    </message>
    <message>
        <source>Produtividade (Schneider e Winters): %1</source>
        <translation>Productivity (Schneider and Winters): %1</translation>
    </message>
    <message>
        <source>%1 Esforço com %2: %3 horas.</source>
        <translation>%1 Effort at %2: %3 hours.</translation>
    </message>
    <message>
        <source>Responsável</source>
        <translation>Estimator</translation>
    </message>
    <message>
        <source>Data da estimativa</source>
        <translation>Estimate date</translation>
    </message>
    <message>
        <source>Esforço planejado</source>
        <translation>Planned effort</translation>
    </message>
    <message>
        <source>Horas por ponto do plano</source>
        <translation>Plan’s hours per point</translation>
    </message>
    <message>
        <source>Pessoas-dia</source>
        <translation>Person-days</translation>
    </message>
    <message>
        <source>Pessoas-mês</source>
        <translation>Person-months</translation>
    </message>
    <message>
        <source>Custo</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Faixa pela calibração</source>
        <translation>Range from the calibration</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Esforço planejado: %1 (%2)</source>
        <translation>Planned effort: %1 (%2)</translation>
    </message>
    <message>
        <source>Notas: %1</source>
        <translation>Notes: %1</translation>
    </message>
    <message>
        <source>Motivo da nota %1</source>
        <translation>Reason for the rating of %1</translation>
    </message>
    <message>
        <source>motivo: %1</source>
        <translation>reason: %1</translation>
    </message>
    <message>
        <source>Cenários</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <source>Faixa de esforço (%1): %2</source>
        <translation>Effort range (%1): %2</translation>
    </message>
</context>
<context>
    <name>ReportTornado</name>
    <message>
        <source>Nenhuma alavanca muda o esforço.</source>
        <translation>No lever changes the effort.</translation>
    </message>
    <message>
        <source>Esforço desta estimativa: %1 h; barras: a mudança em horas.</source>
        <translation>This estimate&apos;s effort: %1 h; bars: the change in hours.</translation>
    </message>
    <message>
        <source>PTUC desta estimativa: %1; barras: a mudança no PTUC.</source>
        <translation>This estimate&apos;s UCP: %1; bars: the change in UCP.</translation>
    </message>
    <message>
        <source>* a nota cruza o limiar de Schneider e Winters: as horas por ponto deles mudam.</source>
        <translation>* the rating crosses Schneider and Winters&apos; threshold: their hours per point change.</translation>
    </message>
</context>
</TS>
