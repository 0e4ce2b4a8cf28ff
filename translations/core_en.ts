<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>calibration</name>
    <message>
        <source>A taxa calibrada não acerta mais que um palpite tirado do esforço real dos outros projetos (SA ≤ 0).</source>
        <translation>The calibrated rate predicts no better than a guess drawn from the other projects&apos; actual effort (SA ≤ 0).</translation>
    </message>
    <message>
        <source>A taxa fixa de 20 horas por ponto não acerta mais que um palpite tirado do esforço real dos outros projetos (SA ≤ 0).</source>
        <translation>The fixed rate of 20 hours per point predicts no better than a guess drawn from the other projects&apos; actual effort (SA ≤ 0).</translation>
    </message>
    <message>
        <source>A taxa de Schneider e Winters não acerta mais que um palpite tirado do esforço real dos outros projetos (SA ≤ 0).</source>
        <translation>The Schneider and Winters rate predicts no better than a guess drawn from the other projects&apos; actual effort (SA ≤ 0).</translation>
    </message>
    <message>
        <source>A taxa fixa de 20 horas por ponto errou menos que a taxa calibrada com estes projetos (MAE menor): a história da equipe ainda não diz mais que a regra.</source>
        <translation>The fixed rate of 20 hours per point erred less than the rate calibrated from these projects (lower MAE): the team&apos;s history does not yet tell more than the rule.</translation>
    </message>
    <message>
        <source>Calibrada</source>
        <translation>Calibrated</translation>
    </message>
    <message>
        <source>20 h fixas</source>
        <translation>Fixed 20 h</translation>
    </message>
    <message>
        <source>Schneider e Winters</source>
        <translation>Schneider and Winters</translation>
    </message>
    <message>
        <source>Projetos previstos</source>
        <translation>Projects predicted</translation>
    </message>
    <message>
        <source>Quantos projetos o modelo pôde prever a partir dos outros.</source>
        <translation>How many projects the model could predict from the others.</translation>
    </message>
    <message>
        <source>MAE (h)</source>
        <translation>MAE (h)</translation>
    </message>
    <message>
        <source>Erro absoluto médio: a média de |real − previsto|, em horas.</source>
        <translation>Mean absolute error: the mean of |actual − predicted|, in hours.</translation>
    </message>
    <message>
        <source>Média de |real − previsto| / real.</source>
        <translation>Mean of |actual − predicted| / actual.</translation>
    </message>
    <message>
        <source>Mediana de |real − previsto| / real.</source>
        <translation>Median of |actual − predicted| / actual.</translation>
    </message>
    <message>
        <source>Parte dos projetos previstos com erro de até 25% do real.</source>
        <translation>Share of the predicted projects within 25% of the actual effort.</translation>
    </message>
    <message>
        <source>1 − MAE / MAE₀, onde MAE₀ é o erro de um palpite ao acaso entre os esforços dos outros projetos: zero ou menos não acerta mais que o palpite.</source>
        <translation>1 − MAE / MAE₀, where MAE₀ is the error of a random guess among the other projects&apos; efforts: zero or less predicts no better than the guess.</translation>
    </message>
    <message>
        <source>Para cada projeto concluído, r = esforço real / PTUC: as horas que cada ponto levou.
Taxa calibrada: a mediana de r. Faixa: os percentis 25 e 75 de r, por interpolação linear entre os valores ordenados; metade dos projetos ficou dentro dela.
Esforço calibrado = PTUC × taxa, de PTUC × P25 a PTUC × P75.

Acerto: cada projeto é previsto só a partir dos outros. Calibrada: a mediana do r dos outros × o seu PTUC. 20 h fixas: 20 × PTUC. Schneider e Winters: 20 ou 28 horas pelas suas notas ambientais × PTUC, quando as notas são conhecidas.
</source>
        <translation>For each finished project, r = actual effort / UCP: the hours each point took.
Calibrated rate: the median of r. Range: the 25th and 75th percentiles of r, by linear interpolation between the sorted values; half the projects fell within it.
Calibrated effort = UCP × rate, from UCP × P25 to UCP × P75.

Accuracy: each project is predicted from the others only. Calibrated: the median r of the others × its UCP. Fixed 20 h: 20 × UCP. Schneider and Winters: 20 or 28 hours by its environmental ratings × UCP, when the ratings are known.
</translation>
    </message>
    <message>
        <source>Dias = horas / horas por dia (%1, se não mudar); meses = horas / horas por mês (%2); custo = horas × custo da hora.</source>
        <translation>Person-days = hours / hours per day (%1 unless changed); person-months = hours / hours per month (%2); cost = hours × cost per hour.</translation>
    </message>
    <message>
        <source>%1 horas por ponto, metade dos %2 projetos entre %3 e %4</source>
        <translation>%1 hours per point, half of the %2 projects between %3 and %4</translation>
    </message>
    <message>
        <source>%1 h (de %2 a %3 h)</source>
        <translation>%1 h (%2 to %3 h)</translation>
    </message>
    <message>
        <source>Esforço calibrado: %1</source>
        <translation>Calibrated effort: %1</translation>
    </message>
    <message>
        <source>Histórico: %1 (%2)</source>
        <translation>History: %1 (%2)</translation>
    </message>
    <message>
        <source>Projetos usados: %1</source>
        <translation>Projects used: %1</translation>
    </message>
    <message>
        <source>Projetos deixados de fora: %1</source>
        <translation>Projects left out: %1</translation>
    </message>
    <message>
        <source>  e mais %1</source>
        <translation>  and %1 more</translation>
    </message>
    <message>
        <source>Taxa calibrada: %1</source>
        <translation>Calibrated rate: %1</translation>
    </message>
    <message>
        <source>%1 em branco</source>
        <translation>%1 is blank</translation>
    </message>
    <message>
        <source>%1 não é um número: %2</source>
        <translation>%1 is not a number: %2</translation>
    </message>
    <message>
        <source>%1 zero: %2</source>
        <translation>%1 is zero: %2</translation>
    </message>
    <message>
        <source>%1 negativo: %2</source>
        <translation>%1 is negative: %2</translation>
    </message>
    <message>
        <source>%1 fora do alcance de 0,000001 a 1000000000000: %2</source>
        <translation>%1 is outside 0.000001 to 1000000000000: %2</translation>
    </message>
    <message>
        <source>colunas do modo em lote com actual-hours</source>
        <translation>batch mode columns with actual-hours</translation>
    </message>
    <message>
        <source>project, ptuc e actual-hours</source>
        <translation>project, ptuc and actual-hours</translation>
    </message>
    <message>
        <source>base pública de projetos UCP</source>
        <translation>public UCP project data set</translation>
    </message>
    <message>
        <source>pasta de estimativas .ucp</source>
        <translation>folder of .ucp estimates</translation>
    </message>
    <message>
        <source>linha %1 (%2): %3</source>
        <translation>line %1 (%2): %3</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>a primeira linha não é um cabeçalho de texto</source>
        <translation>the first line is not a text header</translation>
    </message>
    <message>
        <source>cabeçalho ilegível: %1</source>
        <translation>unreadable header: %1</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser lido</source>
        <translation>the file could not be read</translation>
    </message>
    <message>
        <source>o arquivo está vazio</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>esforço real</source>
        <translation>actual effort</translation>
    </message>
    <message>
        <source>PTUC fora do alcance de 0,000001 a 1000000000000</source>
        <translation>UCP outside 0.000001 to 1000000000000</translation>
    </message>
    <message>
        <source>cabeçalho das colunas do modo em lote: %1</source>
        <translation>batch mode column header: %1</translation>
    </message>
    <message>
        <source>coluna %1: coluna desconhecida %2 (conhecidas: project, method, actors-1..3, use-cases-1..3, F1..F8, T01..T13, actual-hours)</source>
        <translation>column %1: unknown column %2 (known: project, method, actors-1..3, use-cases-1..3, F1..F8, T01..T13, actual-hours)</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>colunas ausentes contam como 0, como no modo em lote: %1</source>
        <translation>missing columns count as 0, as in batch mode: %1</translation>
    </message>
    <message>
        <source>sem as colunas F1 a F8, a taxa de Schneider e Winters não é conhecida</source>
        <translation>without the columns F1 to F8, the Schneider and Winters rate is unknown</translation>
    </message>
    <message>
        <source>o PTUC não pôde ser calculado</source>
        <translation>the UCP could not be calculated</translation>
    </message>
    <message>
        <source>PTUC zero: as contagens não dão pontos</source>
        <translation>UCP is zero: the counts give no points</translation>
    </message>
    <message>
        <source>o cabeçalho não é de um histórico conhecido: espera-se &quot;project, ptuc, actual-hours&quot;, as colunas do modo em lote com &quot;actual-hours&quot;, ou as da base pública de projetos UCP (Project_No, UAW, UUCW, TCF, ECF, Real_Effort_Person_Hours)</source>
        <translation>the header is not that of a known history: expected &quot;project, ptuc, actual-hours&quot;, the batch mode columns with &quot;actual-hours&quot;, or those of the public UCP project data set (Project_No, UAW, UUCW, TCF, ECF, Real_Effort_Person_Hours)</translation>
    </message>
    <message>
        <source>linha longa demais</source>
        <translation>line too long</translation>
    </message>
    <message>
        <source>a linha não é texto</source>
        <translation>the line is not text</translation>
    </message>
    <message>
        <source>mais de 2 milhões de projetos: divida o histórico</source>
        <translation>more than 2 million projects: split the history</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser lido até o fim</source>
        <translation>the file could not be read to the end</translation>
    </message>
    <message>
        <source>o arquivo é UTF-16: salve-o como UTF-8</source>
        <translation>the file is UTF-16: save it as UTF-8</translation>
    </message>
    <message>
        <source>linha %1, coluna %2 (%3): %4 pode ter separador de milhar ou decimal; escreva %5 ou %6</source>
        <translation>line %1, column %2 (%3): %4 could have a thousands or a decimal separator; write %5 or %6</translation>
    </message>
    <message>
        <source>a linha %1 passa de %2 bytes: o resto do arquivo não é lido</source>
        <translation>line %1 runs past %2 bytes: the rest of the file is not read</translation>
    </message>
    <message>
        <source>sem a coluna method, os projetos contam como %1</source>
        <translation>without the method column, the projects count as %1</translation>
    </message>
    <message>
        <source>coluna %1: coluna desconhecida %2; você quis dizer %3?</source>
        <translation>column %1: unknown column %2; did you mean %3?</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>PTUC</source>
        <translation>UCP</translation>
    </message>
    <message>
        <source>Schneider e Winters: &quot;—&quot;, pois nenhum projeto do histórico traz as notas ambientais (F1 a F8) de que a sua taxa depende.</source>
        <translation>Schneider and Winters: “—”, as no project in the history carries the environmental ratings (F1 to F8) its rate depends on.</translation>
    </message>
    <message>
        <source>projeto %1</source>
        <translation>project %1</translation>
    </message>
    <message>
        <source>(linha %1)</source>
        <translation>(line %1)</translation>
    </message>
    <message>
        <source>%1 com %2 h/ponto</source>
        <translation>%1 at %2 h/point</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>%1 projeto leva muito mais ou muito menos horas por ponto que os outros (além de 3 intervalos interquartis a partir dos quartis %2 e %3): %4; a taxa mediana resiste a ele, MAE e MMRE o contam por inteiro</source>
        <translation>%1 project takes far more or fewer hours a point than the others (beyond 3 interquartile ranges from the quartiles of %2 and %3): %4; the median rate resists it, MAE and MMRE take it whole</translation>
    </message>
    <message>
        <source>%1 projetos levam muito mais ou muito menos horas por ponto que os outros (além de 3 intervalos interquartis a partir dos quartis %2 e %3): %4; a taxa mediana resiste a eles, MAE e MMRE os contam por inteiro</source>
        <translation>%1 projects take far more or fewer hours a point than the others (beyond 3 interquartile ranges from the quartiles of %2 and %3): %4; the median rate resists them, MAE and MMRE take them whole</translation>
    </message>
</context>
<context>
    <name>estimate</name>
    <message>
        <source>Arquivo %1</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Projeto %1 (linha %2)</source>
        <translation>Project %1 (line %2)</translation>
    </message>
    <message>
        <source>Projeto da linha %1</source>
        <translation>Project on line %1</translation>
    </message>
    <message>
        <source>valor em branco (de 0 a %1)</source>
        <translation>missing value (0 to %1)</translation>
    </message>
    <message>
        <source>%1 não é um número inteiro (de 0 a %2)</source>
        <translation>%1 is not a whole number (0 to %2)</translation>
    </message>
    <message>
        <source>%1 fora de 0 a %2</source>
        <translation>%1 is outside 0 to %2</translation>
    </message>
    <message>
        <source>coluna %1 sem nome</source>
        <translation>column %1 has no name</translation>
    </message>
    <message>
        <source>coluna %1: coluna desconhecida %2 (conhecidas: project, method, actors-1..3, use-cases-1..3, F1..F8, T01..T13)</source>
        <translation>column %1: unknown column %2 (known: project, method, actors-1..3, use-cases-1..3, F1..F8, T01..T13)</translation>
    </message>
    <message>
        <source>coluna %1: %2 aparece duas vezes</source>
        <translation>column %1: %2 is named twice</translation>
    </message>
    <message>
        <source>faltam valores: o cabeçalho nomeia %1, a linha tem %2</source>
        <translation>missing values: the header names %1, the row holds %2</translation>
    </message>
    <message>
        <source>valores a mais: o cabeçalho nomeia %1, a linha tem %2</source>
        <translation>extra values: the header names %1, the row holds %2</translation>
    </message>
    <message>
        <source>%1 coluna</source>
        <translation>%1 column</translation>
    </message>
    <message>
        <source>%1 colunas</source>
        <translation>%1 columns</translation>
    </message>
    <message>
        <source>%1 valor</source>
        <translation>%1 value</translation>
    </message>
    <message>
        <source>%1 valores</source>
        <translation>%1 values</translation>
    </message>
    <message>
        <source>coluna %1: método desconhecido %2 (karner ou adaptado)</source>
        <translation>column %1: unknown method %2 (karner or adaptado)</translation>
    </message>
    <message>
        <source>coluna %1: %2</source>
        <translation>column %1: %2</translation>
    </message>
    <message>
        <source>20 horas por ponto</source>
        <translation>20 hours per point</translation>
    </message>
    <message>
        <source>sugestão de Schneider e Winters</source>
        <translation>Schneider and Winters&apos; suggestion</translation>
    </message>
    <message>
        <source>calibrada com projetos concluídos</source>
        <translation>calibrated from finished projects</translation>
    </message>
    <message>
        <source>informada</source>
        <translation>set by hand</translation>
    </message>
    <message>
        <source>as horas por dia devem ser um número maior que zero</source>
        <translation>the hours per day must be a number greater than zero</translation>
    </message>
    <message>
        <source>as horas por mês devem ser um número maior que zero</source>
        <translation>the hours per month must be a number greater than zero</translation>
    </message>
    <message>
        <source>o custo por hora deve ser um número de zero para cima</source>
        <translation>the cost per hour must be a number from zero up</translation>
    </message>
    <message>
        <source>igual ao real</source>
        <translation>same as actual</translation>
    </message>
    <message>
        <source>%1% abaixo do real (%2 horas a menos)</source>
        <translation>%1% below actual (%2 hours fewer)</translation>
    </message>
    <message>
        <source>%1% acima do real (%2 horas a mais)</source>
        <translation>%1% above actual (%2 hours more)</translation>
    </message>
    <message>
        <source>Taxa (h por ponto): %1 (%2)</source>
        <translation>Rate (h per point): %1 (%2)</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Esforço na taxa (h): %1</source>
        <translation>Effort at the rate (h): %1</translation>
    </message>
    <message>
        <source>Pessoas-dia: %1 (%2 h por dia)</source>
        <translation>Person-days: %1 (%2 h per day)</translation>
    </message>
    <message>
        <source>Pessoas-mês: %1 (%2 h por mês)</source>
        <translation>Person-months: %1 (%2 h per month)</translation>
    </message>
    <message>
        <source>Custo: %1</source>
        <translation>Cost: %1</translation>
    </message>
    <message>
        <source>Atores de peso %1</source>
        <translation>Actors of weight %1</translation>
    </message>
    <message>
        <source>Casos de Uso da linha %1</source>
        <translation>Use cases, row %1</translation>
    </message>
    <message>
        <source>Esforço (h)</source>
        <translation>Effort (h)</translation>
    </message>
    <message>
        <source>Karner</source>
        <translation>Karner</translation>
    </message>
    <message>
        <source>como fazia o programa original</source>
        <translation>following the original program</translation>
    </message>
    <message>
        <source>Adaptado</source>
        <translation>Adapted</translation>
    </message>
    <message>
        <source>os pesos do método publicado</source>
        <translation>the published method&apos;s weights</translation>
    </message>
    <message>
        <source>Atores simples: outro sistema, que se comunica por uma interface de programação (API).</source>
        <translation>Simple actors: another system, talking through a programming interface (API).</translation>
    </message>
    <message>
        <source>Atores médios: outro sistema, por um protocolo (como TCP/IP), ou uma pessoa em um terminal de texto.</source>
        <translation>Average actors: another system, through a protocol (such as TCP/IP), or a person at a text terminal.</translation>
    </message>
    <message>
        <source>Atores complexos: uma pessoa que usa uma interface gráfica.</source>
        <translation>Complex actors: a person using a graphical interface.</translation>
    </message>
    <message>
        <source>Casos de uso simples: até 3 transações.</source>
        <translation>Simple use cases: up to 3 transactions.</translation>
    </message>
    <message>
        <source>Casos de uso médios: de 4 a 7 transações.</source>
        <translation>Average use cases: 4 to 7 transactions.</translation>
    </message>
    <message>
        <source>Casos de uso complexos: mais de 7 transações.</source>
        <translation>Complex use cases: more than 7 transactions.</translation>
    </message>
    <message>
        <source>%1, %2 e %3</source>
        <translation>%1, %2 and %3</translation>
    </message>
    <message>
        <source>Os dois métodos diferem só nos pesos dos casos de uso: &quot;%1&quot; pesa %2, %3; &quot;%4&quot; pesa %5, %6. Com os mesmos casos de uso, o TPNAUC do %4 é %7 vezes o do %1 (%8 vezes a mais).</source>
        <translation>The two methods differ only in the use case weights: &quot;%1&quot; weighs %2, %3; &quot;%4&quot; weighs %5, %6. With the same use cases, %4 gives a UUCW %7 times that of %1 (%8 times more).</translation>
    </message>
    <message>
        <source>F1 - Familiaridade com o Processo Iterativo Unificado</source>
        <translation>F1 - Familiarity with the Unified Process</translation>
    </message>
    <message>
        <source>Quanto a equipe conhece o processo de desenvolvimento adotado, o Processo Unificado.</source>
        <translation>How well the team knows the development process in use, the Unified Process.</translation>
    </message>
    <message>
        <source>a equipe não conhece o processo</source>
        <translation>the team does not know the process</translation>
    </message>
    <message>
        <source>a equipe domina o processo</source>
        <translation>the team has mastered the process</translation>
    </message>
    <message>
        <source>F2 - Experiência na Aplicação</source>
        <translation>F2 - Application experience</translation>
    </message>
    <message>
        <source>A experiência da equipe com o tipo de aplicação, o domínio do problema.</source>
        <translation>The team&apos;s experience with this kind of application, the problem domain.</translation>
    </message>
    <message>
        <source>nenhuma experiência</source>
        <translation>no experience</translation>
    </message>
    <message>
        <source>a equipe é especialista no domínio</source>
        <translation>the team are domain experts</translation>
    </message>
    <message>
        <source>F3 - Experiência em orientação a objetos</source>
        <translation>F3 - Object-oriented experience</translation>
    </message>
    <message>
        <source>A experiência da equipe com análise, projeto e programação orientados a objetos.</source>
        <translation>The team&apos;s experience with object-oriented analysis, design and programming.</translation>
    </message>
    <message>
        <source>a equipe é especialista</source>
        <translation>the team are experts</translation>
    </message>
    <message>
        <source>F4 - Capacidade de Liderança de Análise</source>
        <translation>F4 - Lead analyst capability</translation>
    </message>
    <message>
        <source>A competência do analista que lidera o levantamento e a modelagem dos requisitos.</source>
        <translation>The skill of the analyst who leads gathering and modelling the requirements.</translation>
    </message>
    <message>
        <source>liderança fraca ou ausente</source>
        <translation>weak or no leadership</translation>
    </message>
    <message>
        <source>analista líder muito experiente</source>
        <translation>highly experienced lead analyst</translation>
    </message>
    <message>
        <source>F5 - Motivação</source>
        <translation>F5 - Motivation</translation>
    </message>
    <message>
        <source>A motivação da equipe com o projeto.</source>
        <translation>How motivated the team is by the project.</translation>
    </message>
    <message>
        <source>equipe desmotivada</source>
        <translation>unmotivated team</translation>
    </message>
    <message>
        <source>equipe muito motivada</source>
        <translation>highly motivated team</translation>
    </message>
    <message>
        <source>F6 - Estabilidade de Requisitos</source>
        <translation>F6 - Stable requirements</translation>
    </message>
    <message>
        <source>Quanto os requisitos ficam estáveis ao longo do projeto.</source>
        <translation>How stable the requirements stay over the project.</translation>
    </message>
    <message>
        <source>os requisitos mudam o tempo todo</source>
        <translation>the requirements change all the time</translation>
    </message>
    <message>
        <source>os requisitos não mudam</source>
        <translation>the requirements do not change</translation>
    </message>
    <message>
        <source>F7 - Consultores Part-Time</source>
        <translation>F7 - Part-time workers</translation>
    </message>
    <message>
        <source>Quanto da equipe trabalha no projeto só parte do tempo; o peso é negativo: aumenta o esforço.</source>
        <translation>How much of the team works on the project only part-time; the weight is negative: it increases the effort.</translation>
    </message>
    <message>
        <source>ninguém em tempo parcial</source>
        <translation>no one part-time</translation>
    </message>
    <message>
        <source>quase toda a equipe em tempo parcial</source>
        <translation>almost the whole team part-time</translation>
    </message>
    <message>
        <source>F8 - Dificuldade de Programação na Linguagem</source>
        <translation>F8 - Difficult programming language</translation>
    </message>
    <message>
        <source>Quanto a linguagem de programação é difícil para a equipe; o peso é negativo: aumenta o esforço.</source>
        <translation>How hard the programming language is for the team; the weight is negative: it increases the effort.</translation>
    </message>
    <message>
        <source>linguagem fácil</source>
        <translation>easy language</translation>
    </message>
    <message>
        <source>linguagem muito difícil</source>
        <translation>very difficult language</translation>
    </message>
    <message>
        <source>T01 - Distribuição do sistema</source>
        <translation>T01 - Distributed system</translation>
    </message>
    <message>
        <source>Quanto o sistema é distribuído entre várias máquinas, camadas ou locais.</source>
        <translation>How far the system is spread across several machines, tiers or sites.</translation>
    </message>
    <message>
        <source>sistema centralizado</source>
        <translation>centralized system</translation>
    </message>
    <message>
        <source>sistema altamente distribuído</source>
        <translation>highly distributed system</translation>
    </message>
    <message>
        <source>T02 - Resposta aos objetivos de desempenho</source>
        <translation>T02 - Performance objectives</translation>
    </message>
    <message>
        <source>A exigência de tempo de resposta e de volume de processamento.</source>
        <translation>The demands on response time and throughput.</translation>
    </message>
    <message>
        <source>sem exigência de desempenho</source>
        <translation>no performance demands</translation>
    </message>
    <message>
        <source>desempenho crítico</source>
        <translation>performance is critical</translation>
    </message>
    <message>
        <source>T03 - Eficiência do usuário final</source>
        <translation>T03 - End-user efficiency</translation>
    </message>
    <message>
        <source>Quanto o sistema deve tornar rápido e eficiente o trabalho do usuário final.</source>
        <translation>How much the system must make the end user&apos;s work fast and efficient.</translation>
    </message>
    <message>
        <source>irrelevante</source>
        <translation>irrelevant</translation>
    </message>
    <message>
        <source>essencial</source>
        <translation>essential</translation>
    </message>
    <message>
        <source>T04 - Complexidade do Processo Interno</source>
        <translation>T04 - Complex internal processing</translation>
    </message>
    <message>
        <source>A complexidade dos cálculos e das regras de negócio internas.</source>
        <translation>The complexity of the internal calculations and business rules.</translation>
    </message>
    <message>
        <source>processamento simples</source>
        <translation>simple processing</translation>
    </message>
    <message>
        <source>processamento muito complexo</source>
        <translation>very complex processing</translation>
    </message>
    <message>
        <source>T05 - Código deve ser reutilizado</source>
        <translation>T05 - Reusable code</translation>
    </message>
    <message>
        <source>Quanto o código deve ser projetado para ser reutilizado.</source>
        <translation>How much the code must be designed for reuse.</translation>
    </message>
    <message>
        <source>sem reúso</source>
        <translation>no reuse</translation>
    </message>
    <message>
        <source>reúso essencial</source>
        <translation>reuse is essential</translation>
    </message>
    <message>
        <source>T06 - Facilidade de instalação</source>
        <translation>T06 - Easy to install</translation>
    </message>
    <message>
        <source>Quanto a instalação deve ser simples para quem instala.</source>
        <translation>How simple installing must be for whoever installs it.</translation>
    </message>
    <message>
        <source>T07 - Facilidade de uso</source>
        <translation>T07 - Easy to use</translation>
    </message>
    <message>
        <source>Quanto o sistema deve ser fácil de aprender e de usar.</source>
        <translation>How easy the system must be to learn and to use.</translation>
    </message>
    <message>
        <source>T08 - Portabilidade</source>
        <translation>T08 - Portable</translation>
    </message>
    <message>
        <source>Quanto o sistema deve funcionar em vários ambientes e plataformas.</source>
        <translation>How much the system must run on several environments and platforms.</translation>
    </message>
    <message>
        <source>uma plataforma só</source>
        <translation>a single platform</translation>
    </message>
    <message>
        <source>muitas plataformas</source>
        <translation>many platforms</translation>
    </message>
    <message>
        <source>T09 - Facilidade de alterar</source>
        <translation>T09 - Easy to change</translation>
    </message>
    <message>
        <source>Quanto o sistema deve ser fácil de modificar e de manter.</source>
        <translation>How easy the system must be to change and to maintain.</translation>
    </message>
    <message>
        <source>T10 - Concorrência</source>
        <translation>T10 - Concurrent</translation>
    </message>
    <message>
        <source>Quanto o sistema atende usuários ou processos ao mesmo tempo, disputando os mesmos dados.</source>
        <translation>How much the system serves users or processes at once, contending for the same data.</translation>
    </message>
    <message>
        <source>sem concorrência</source>
        <translation>no concurrency</translation>
    </message>
    <message>
        <source>concorrência intensa</source>
        <translation>heavy concurrency</translation>
    </message>
    <message>
        <source>T11 - Features de segurança</source>
        <translation>T11 - Special security features</translation>
    </message>
    <message>
        <source>A necessidade de recursos especiais de segurança, como controle de acesso, criptografia e auditoria.</source>
        <translation>The need for special security features, such as access control, encryption and auditing.</translation>
    </message>
    <message>
        <source>segurança rigorosa</source>
        <translation>strict security</translation>
    </message>
    <message>
        <source>T12 - Acesso direto a dispositivos de parceiros</source>
        <translation>T12 - Direct access for third parties</translation>
    </message>
    <message>
        <source>Quanto terceiros, como parceiros e outros sistemas, precisam de acesso direto ao sistema.</source>
        <translation>How much third parties, such as partners and other systems, need direct access to the system.</translation>
    </message>
    <message>
        <source>nenhum acesso de terceiros</source>
        <translation>no third-party access</translation>
    </message>
    <message>
        <source>acesso amplo de terceiros</source>
        <translation>broad third-party access</translation>
    </message>
    <message>
        <source>T13 - Treinamento especial aos usuários</source>
        <translation>T13 - Special user training</translation>
    </message>
    <message>
        <source>A necessidade de treinamento especial para os usuários.</source>
        <translation>The need for special training facilities for the users.</translation>
    </message>
    <message>
        <source>nenhum treinamento</source>
        <translation>no training</translation>
    </message>
    <message>
        <source>treinamento extenso</source>
        <translation>extensive training</translation>
    </message>
    <message>
        <source>Atores: por uma interface de programação (API), simples (peso 1); por um protocolo, um terminal de texto ou um banco de dados, médio (peso 2); por uma interface gráfica ou web, complexo (peso 3).</source>
        <translation>Actors: through a programming interface (API), simple (weight 1); through a protocol, a text terminal or a database, average (weight 2); through a graphical or web interface, complex (weight 3).</translation>
    </message>
    <message>
        <source>Casos de uso, pelas transações do fluxo principal e dos alternativos: de 1 a 3, simples; de 4 a 7, médio; 8 ou mais, complexo.</source>
        <translation>Use cases, by the transactions of the main and alternative flows: 1 to 3, simple; 4 to 7, average; 8 or more, complex.</translation>
    </message>
    <message>
        <source>simples</source>
        <translation>simple</translation>
    </message>
    <message>
        <source>médio</source>
        <translation>average</translation>
    </message>
    <message>
        <source>complexo</source>
        <translation>complex</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>protocolo, terminal ou banco de dados</source>
        <translation>protocol, terminal or database</translation>
    </message>
    <message>
        <source>interface gráfica ou web</source>
        <translation>graphical or web interface</translation>
    </message>
    <message>
        <source>«%1», «%2» ou «%3»</source>
        <translation>“%1”, “%2” or “%3”</translation>
    </message>
    <message>
        <source>a classe %1 não é %2.</source>
        <translation>the class %1 is not %2.</translation>
    </message>
    <message>
        <source>há %1 colunas; são no máximo 4: nome, interface ou transações, classe e observação.</source>
        <translation>there are %1 columns; at most 4: name, interface or transactions, class and note.</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>%1 transações: com uma a menos seria %2.</source>
        <translation>%1 transactions: one fewer would make it %2.</translation>
    </message>
    <message>
        <source>%1 transações: com uma a mais seria %2.</source>
        <translation>%1 transactions: one more would make it %2.</translation>
    </message>
    <message>
        <source>Atores da lista (%1): %2</source>
        <translation>Actors in the list (%1): %2</translation>
    </message>
    <message>
        <source>Casos de uso da lista (%1): %2</source>
        <translation>Use cases in the list (%1): %2</translation>
    </message>
    <message>
        <source>Na fronteira entre duas classes:</source>
        <translation>On the boundary between two classes:</translation>
    </message>
    <message>
        <source>Informe o número de transações (um número inteiro de %1 a %2).</source>
        <translation>Enter the number of transactions (a whole number from %1 to %2).</translation>
    </message>
    <message>
        <source>%1 não vale como transações: %2</source>
        <translation>%1 is not a valid number of transactions: %2</translation>
    </message>
    <message>
        <source>informe um número inteiro de %1 a %2.</source>
        <translation>enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>um caso de uso tem ao menos %1 transação.</source>
        <translation>a use case has at least %1 transaction.</translation>
    </message>
    <message>
        <source>o máximo é %1.</source>
        <translation>the most is %1.</translation>
    </message>
    <message>
        <source>há texto depois das aspas que fecham o campo.</source>
        <translation>there is text after the quote that closes the field.</translation>
    </message>
    <message>
        <source>o campo tem aspas sem estar entre aspas: escreva-o entre aspas, com &quot;&quot; para cada aspa.</source>
        <translation>the field has quotes but is not quoted: write it between quotes, with &quot;&quot; for each quote.</translation>
    </message>
    <message>
        <source>a linha passa de %1 bytes.</source>
        <translation>the line is longer than %1 bytes.</translation>
    </message>
    <message>
        <source>a linha não é texto: o byte %1 é um NUL, um caractere de controle ou não é UTF-8.</source>
        <translation>the line is not text: byte %1 is a NUL, a control character or not UTF-8.</translation>
    </message>
    <message>
        <source>É um arquivo CSV?</source>
        <translation>Is it a CSV file?</translation>
    </message>
    <message>
        <source>a coluna não tem nome; as colunas são %1.</source>
        <translation>the column has no name; the columns are %1.</translation>
    </message>
    <message>
        <source>«%1» não é uma coluna da lista; as colunas são %2.</source>
        <translation>“%1” is not a column of the list; the columns are %2.</translation>
    </message>
    <message>
        <source>a coluna «%1» aparece duas vezes.</source>
        <translation>the column “%1” appears twice.</translation>
    </message>
    <message>
        <source>falta a coluna «%1» no cabeçalho; as colunas são %2.</source>
        <translation>the header lacks the column “%1”; the columns are %2.</translation>
    </message>
    <message>
        <source>a linha tem %1 valor, e o cabeçalho nomeia %2.</source>
        <translation>the line has %1 value, and the header names %2.</translation>
    </message>
    <message>
        <source>a linha tem %1 valores, e o cabeçalho nomeia %2.</source>
        <translation>the line has %1 values, and the header names %2.</translation>
    </message>
    <message>
        <source>falta o tipo do item: informe «%1» ou «%2».</source>
        <translation>the item&apos;s kind is missing: enter “%1” or “%2”.</translation>
    </message>
    <message>
        <source>o tipo «%1» não é válido: informe «%2» ou «%3».</source>
        <translation>the kind “%1” is not valid: enter “%2” or “%3”.</translation>
    </message>
    <message>
        <source>um ator não tem transações: deixe a célula vazia ou mude o tipo para «use-case».</source>
        <translation>an actor has no transactions: leave the cell empty or change the kind to “use-case”.</translation>
    </message>
    <message>
        <source>um caso de uso não tem interface: deixe a célula vazia ou mude o tipo para «actor».</source>
        <translation>a use case has no interface: leave the cell empty or change the kind to “actor”.</translation>
    </message>
    <message>
        <source>a leitura parou na linha %1, depois de %2 erros.</source>
        <translation>reading stopped at line %1, after %2 errors.</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser lido até o fim.</source>
        <translation>the file could not be read to the end.</translation>
    </message>
    <message>
        <source>o arquivo está vazio: falta o cabeçalho com as colunas (%1).</source>
        <translation>the file is empty: the header with the columns (%1) is missing.</translation>
    </message>
    <message>
        <source>linha %1, coluna %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>Regra de Schneider e Winters: contam-se F1 a F6 com nota abaixo de 3 e F7 e F8 com nota acima de 3; até 2 fatores, 20 horas por ponto; 3 ou 4, 28 horas por ponto; 5 ou mais, repensar o projeto antes de estimar.</source>
        <translation>Schneider and Winters&apos; rule: count F1 to F6 rated below 3 and F7 and F8 rated above 3; up to 2 factors, 20 hours per point; 3 or 4, 28 hours per point; 5 or more, rethink the project before estimating.</translation>
    </message>
    <message>
        <source>%1 fator ambiental contra a equipe: sugere repensar o projeto antes de estimar.</source>
        <translation>%1 environmental factor against the team: suggests rethinking the project before estimating.</translation>
    </message>
    <message>
        <source>%1 fatores ambientais contra a equipe: sugere repensar o projeto antes de estimar.</source>
        <translation>%1 environmental factors against the team: suggests rethinking the project before estimating.</translation>
    </message>
    <message>
        <source>%1 fator ambiental contra a equipe: sugere %2 horas por ponto, as mesmas da janela.</source>
        <translation>%1 environmental factor against the team: suggests %2 hours per point, the rate the calculator already uses.</translation>
    </message>
    <message>
        <source>%1 fatores ambientais contra a equipe: sugere %2 horas por ponto, as mesmas da janela.</source>
        <translation>%1 environmental factors against the team: suggests %2 hours per point, the rate the calculator already uses.</translation>
    </message>
    <message>
        <source>%1 fator ambiental contra a equipe: sugere %2 horas por ponto.</source>
        <translation>%1 environmental factor against the team: suggests %2 hours per point.</translation>
    </message>
    <message>
        <source>%1 fatores ambientais contra a equipe: sugere %2 horas por ponto.</source>
        <translation>%1 environmental factors against the team: suggests %2 hours per point.</translation>
    </message>
    <message>
        <source>Produtividade (Schneider e Winters): %1</source>
        <translation>Productivity (Schneider and Winters): %1</translation>
    </message>
    <message>
        <source>Esforço sugerido (h): %1</source>
        <translation>Suggested effort (h): %1</translation>
    </message>
    <message>
        <source>o arquivo é UTF-16: salve-o como UTF-8.</source>
        <translation>the file is UTF-16: save it as UTF-8.</translation>
    </message>
    <message>
        <source>a lista passa de %1 itens: divida-a em listas menores.</source>
        <translation>the list has more than %1 items: split it into smaller lists.</translation>
    </message>
    <message>
        <source>a leitura parou na linha %1, que passa de %2 bytes: o resto não é lido.</source>
        <translation>reading stopped at line %1, which runs past %2 bytes: the rest is not read.</translation>
    </message>
    <message>
        <source>%1 (casos de uso %2)</source>
        <translation>%1 (use cases %2)</translation>
    </message>
    <message>
        <source>os dois métodos</source>
        <translation>both methods</translation>
    </message>
    <message>
        <source>desconhecido</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Atenção: a calibração mistura projetos contados com os dois métodos; suas horas por ponto não valem ao pé da letra para %1.</source>
        <translation>Warning: the calibration mixes projects counted under both methods; its hours per point do not strictly hold for %1.</translation>
    </message>
    <message>
        <source>Atenção: a calibração vem de projetos contados com %1 e esta estimativa usa %2; suas horas por ponto não valem para ela.</source>
        <translation>Warning: the calibration comes from projects counted under %1 and this estimate uses %2; its hours per point do not hold for it.</translation>
    </message>
    <message>
        <source>calibrada com %1 projetos concluídos</source>
        <translation>calibrated on %1 finished projects</translation>
    </message>
    <message>
        <source>sem horas por ponto para este projeto</source>
        <translation>no hours per point for this project</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1, %2 h por ponto</source>
        <translation>%1, %2 h per point</translation>
    </message>
    <message>
        <source>%1 pessoas-dia (%2 h por dia)</source>
        <translation>%1 person-days (%2 h a day)</translation>
    </message>
    <message>
        <source>%1 pessoas-mês (%2 h por mês)</source>
        <translation>%1 person-months (%2 h a month)</translation>
    </message>
    <message>
        <source>%1 (%2 por hora)</source>
        <translation>%1 (%2 an hour)</translation>
    </message>
    <message>
        <source>de %1 a %2 h, pela metade central dos projetos concluídos</source>
        <translation>%1 to %2 h, by the middle half of the finished projects</translation>
    </message>
    <message>
        <source>Esforço planejado: %1</source>
        <translation>Planned effort: %1</translation>
    </message>
    <message>
        <source>Taxa: %1</source>
        <translation>Rate: %1</translation>
    </message>
    <message>
        <source>Faixa: %1</source>
        <translation>Range: %1</translation>
    </message>
    <message>
        <source>Método: %1</source>
        <translation>Method: %1</translation>
    </message>
    <message>
        <source>API (api); protocolo, terminal ou banco de dados (protocol); interface gráfica ou web (gui)</source>
        <translation>API (api); protocol, terminal or database (protocol); graphical or web interface (gui)</translation>
    </message>
    <message>
        <source>falta a interface do ator: %1.</source>
        <translation>the actor&apos;s interface is missing: %1.</translation>
    </message>
    <message>
        <source>a interface %1 não é nenhuma das aceitas: %2.</source>
        <translation>the interface %1 is none of those accepted: %2.</translation>
    </message>
    <message>
        <source>coluna %1: coluna desconhecida %2; você quis dizer %3?</source>
        <translation>column %1: unknown column %2; did you mean %3?</translation>
    </message>
    <message>
        <source>TPNAA</source>
        <translation>UAW</translation>
    </message>
    <message>
        <source>TPNAUC</source>
        <translation>UUCW</translation>
    </message>
    <message>
        <source>PTNA</source>
        <translation>UUCP</translation>
    </message>
    <message>
        <source>PTUC</source>
        <translation>UCP</translation>
    </message>
    <message>
        <source>FCA</source>
        <translation>ECF</translation>
    </message>
    <message>
        <source>Total EFator</source>
        <translation>EFactor</translation>
    </message>
    <message>
        <source>EFator</source>
        <translation>Weighted</translation>
    </message>
    <message>
        <source>FCT</source>
        <translation>TCF</translation>
    </message>
    <message>
        <source>Total TFator</source>
        <translation>TFactor</translation>
    </message>
    <message>
        <source>TFator</source>
        <translation>Weighted</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>o cenário precisa de um nome</source>
        <translation>the scenario needs a name</translation>
    </message>
    <message>
        <source>já há um cenário chamado &quot;%1&quot;</source>
        <translation>there is already a scenario named “%1”</translation>
    </message>
    <message>
        <source>uma estimativa tem no máximo %1 cenários</source>
        <translation>an estimate holds at most %1 scenarios</translation>
    </message>
    <message>
        <source>há %1 cenários, e o máximo é %2</source>
        <translation>there are %1 scenarios, and the most is %2</translation>
    </message>
    <message>
        <source>o cenário %1: %2</source>
        <translation>scenario %1: %2</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>concepção inicial</source>
        <translation>initial concept</translation>
    </message>
    <message>
        <source>definição do produto aprovada</source>
        <translation>approved product definition</translation>
    </message>
    <message>
        <source>requisitos completos</source>
        <translation>requirements complete</translation>
    </message>
    <message>
        <source>projeto da interface completo</source>
        <translation>user interface design complete</translation>
    </message>
    <message>
        <source>projeto detalhado completo</source>
        <translation>detailed design complete</translation>
    </message>
    <message>
        <source></source>
        <translation></translation>
    </message>
    <message>
        <source>coluna %1: as aspas abertas não se fecham na linha</source>
        <translation>column %1 opens a quote that the line does not close</translation>
    </message>
    <message>
        <source>coluna %1: há texto depois das aspas que fecham o campo</source>
        <translation>column %1 has text after its closing quote</translation>
    </message>
    <message>
        <source>coluna %1: há aspas num campo que não está entre aspas</source>
        <translation>column %1 holds a quote but is not quoted</translation>
    </message>
    <message>
        <source>Atores simples</source>
        <translation>Simple actors</translation>
    </message>
    <message>
        <source>Atores médios</source>
        <translation>Average actors</translation>
    </message>
    <message>
        <source>Atores complexos</source>
        <translation>Complex actors</translation>
    </message>
    <message>
        <source>Casos de uso simples</source>
        <translation>Simple use cases</translation>
    </message>
    <message>
        <source>Casos de uso médios</source>
        <translation>Average use cases</translation>
    </message>
    <message>
        <source>Casos de uso complexos</source>
        <translation>Complex use cases</translation>
    </message>
    <message>
        <source>pela regra</source>
        <translation>by the rule</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Transações</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Classe à mão</source>
        <translation>Class set by hand</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>ator</source>
        <translation>actor</translation>
    </message>
    <message>
        <source>caso de uso</source>
        <translation>use case</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Horas por ponto</source>
        <translation>Hours per point</translation>
    </message>
    <message>
        <source>Fonte das horas por ponto</source>
        <translation>Source of the hours per point</translation>
    </message>
    <message>
        <source>Horas por ponto digitadas</source>
        <translation>Hours per point typed</translation>
    </message>
    <message>
        <source>Horas por dia</source>
        <translation>Hours per day</translation>
    </message>
    <message>
        <source>Horas por mês</source>
        <translation>Hours per month</translation>
    </message>
    <message>
        <source>Custo por hora</source>
        <translation>Cost per hour</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Calibração (horas por ponto)</source>
        <translation>Calibration (hours per point)</translation>
    </message>
    <message>
        <source>Horas reais</source>
        <translation>Actual hours</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Estimador</source>
        <translation>Estimator</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Esforço planejado (h)</source>
        <translation>Planned effort (h)</translation>
    </message>
    <message>
        <source>Variação do PTUC (%)</source>
        <translation>Change in UCP (%)</translation>
    </message>
    <message>
        <source>Variação do esforço planejado (h)</source>
        <translation>Change in planned effort (h)</translation>
    </message>
    <message>
        <source>Variação do esforço planejado (%)</source>
        <translation>Change in planned effort (%)</translation>
    </message>
    <message>
        <source>%1 de %2 para %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>%1 na lista: de %2 para %3</source>
        <translation>%1 in the list: from %2 to %3</translation>
    </message>
    <message>
        <source>%1: de %2 para %3</source>
        <translation>%1: from %2 to %3</translation>
    </message>
    <message>
        <source>%1 h por ponto</source>
        <translation>%1 h per point</translation>
    </message>
    <message>
        <source>repensar o projeto</source>
        <translation>rethink the project</translation>
    </message>
    <message>
        <source>Schneider e Winters: de %1 para %2</source>
        <translation>Schneider and Winters: from %1 to %2</translation>
    </message>
    <message>
        <source>de %1 para %2 h por ponto</source>
        <translation>from %1 to %2 h per point</translation>
    </message>
    <message>
        <source>de %1 para %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>a lista em CSV</source>
        <translation>the list as CSV</translation>
    </message>
    <message>
        <source>um modelo UML (XMI)</source>
        <translation>a UML model (XMI)</translation>
    </message>
    <message>
        <source>um documento de casos de uso (Markdown ou texto)</source>
        <translation>a use case document (Markdown or plain text)</translation>
    </message>
    <message>
        <source>o CSV de um rastreador de tarefas</source>
        <translation>an issue tracker&apos;s CSV</translation>
    </message>
    <message>
        <source>%1: o arquivo passa de %2 MiB.</source>
        <translation>%1: the file is larger than %2 MiB.</translation>
    </message>
    <message>
        <source>%1: nenhuma coluna parece o nome do item; diga qual é no mapeamento.</source>
        <translation>%1: no column looks like the item&apos;s name; say which it is in the mapping.</translation>
    </message>
    <message>
        <source>%1: suposição: o mapeamento das colunas é %2.</source>
        <translation>%1: guessed: the columns are mapped as %2.</translation>
    </message>
    <message>
        <source>%1: esta versão do programa não lê %2.</source>
        <translation>%1: this version of the program does not read %2.</translation>
    </message>
    <message>
        <source>as aspas abertas não se fecham: o campo iria até o fim do arquivo ou passaria do tamanho de uma linha.</source>
        <translation>the quotes opened are never closed: the cell would run to the end of the file or past the size of a line.</translation>
    </message>
    <message>
        <source>o nome passa de %1 caracteres.</source>
        <translation>the name is longer than %1 characters.</translation>
    </message>
    <message>
        <source>%1, linha %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>o cabeçalho não se divide em colunas.</source>
        <translation>the header does not split into columns.</translation>
    </message>
    <message>
        <source>não há coluna «%1»; as colunas são %2.</source>
        <translation>there is no column “%1”; the columns are %2.</translation>
    </message>
    <message>
        <source>falta dizer qual coluna é o nome.</source>
        <translation>the mapping does not say which column is the name.</translation>
    </message>
    <message>
        <source>Suposição: interface «%1»; o arquivo não a diz.</source>
        <translation>Guessed: interface “%1”; the file does not say.</translation>
    </message>
    <message>
        <source>Suposição: «%1» da coluna «%2» arredondado para cima, %3 transações.</source>
        <translation>Guessed: “%1” in the column “%2” rounded up to %3 transactions.</translation>
    </message>
    <message>
        <source>Transações da coluna «%1»: %2.</source>
        <translation>Transactions from the column “%1”: %2.</translation>
    </message>
    <message>
        <source>Nenhuma coluna dá as transações: ficam a informar.</source>
        <translation>No column gives the transactions: they are still to be given.</translation>
    </message>
    <message>
        <source>A coluna «%1» está vazia: as transações ficam a informar.</source>
        <translation>The column “%1” is blank: the transactions are still to be given.</translation>
    </message>
    <message>
        <source>«%1» da coluna «%2» não é um número de %3 a %4: as transações ficam a informar.</source>
        <translation>“%1” in the column “%2” is not a number from %3 to %4: the transactions are still to be given.</translation>
    </message>
    <message>
        <source>as aspas abertas nesta linha não se fecham em %1 bytes.</source>
        <translation>the quotes opened on this line do not close within %1 bytes.</translation>
    </message>
    <message>
        <source>a coluna %1 não se lê: aspas fora do lugar.</source>
        <translation>column %1 cannot be read: a quote out of place.</translation>
    </message>
    <message>
        <source>as aspas abertas nesta linha não se fecham.</source>
        <translation>the quotes opened on this line never close.</translation>
    </message>
    <message>
        <source>o arquivo está vazio: falta o cabeçalho.</source>
        <translation>the file is empty: the header is missing.</translation>
    </message>
    <message>
        <source>nenhuma linha dá um ator ou um caso de uso.</source>
        <translation>no row gives an actor or a use case.</translation>
    </message>
    <message>
        <source>%1: há mais de um caso de uso chamado «%2».</source>
        <translation>%1: more than one use case is called “%2”.</translation>
    </message>
    <message>
        <source>%1: %2 linhas sem nome, não importadas.</source>
        <translation>%1: %2 rows without a name, not imported.</translation>
    </message>
    <message>
        <source>%1: linhas de outros tipos, não importadas: %2.</source>
        <translation>%1: rows of other kinds, not imported: %2.</translation>
    </message>
    <message>
        <source>«%1» não é uma chave do mapeamento; as chaves são %2.</source>
        <translation>“%1” is not a key of the mapping; the keys are %2.</translation>
    </message>
    <message>
        <source>a chave «%1» não tem valor: escreva %1=COLUNA.</source>
        <translation>the key “%1” has no value: write %1=COLUMN.</translation>
    </message>
    <message>
        <source>a chave «%1» aparece duas vezes.</source>
        <translation>the key “%1” is given twice.</translation>
    </message>
    <message>
        <source>o valor de «%1» deve ser o nome de uma coluna (só actor e use-case aceitam vários, com |).</source>
        <translation>the value of “%1” must be a column&apos;s name (only actor and use-case take several, with |).</translation>
    </message>
    <message>
        <source>falta a chave «name»: qual coluna é o nome.</source>
        <translation>the key “name” is missing: which column is the name.</translation>
    </message>
    <message>
        <source>«actor» e «use-case» dizem valores da coluna «kind», que não foi dada.</source>
        <translation>“actor” and “use-case” give values of the “kind” column, which is not given.</translation>
    </message>
    <message>
        <source>Transações de um caso de uso: os passos numerados do fluxo principal mais os de cada fluxo alternativo ou de exceção; um número sob o qual outros se aninham (A1 antes de A1.1) dá título a um fluxo e não conta, nem uma linha sem número.</source>
        <translation>A use case&apos;s transactions: the numbered steps of its main flow plus those of each alternative or exception flow; a number others nest under (A1 before A1.1) titles a flow and does not count, nor does a line without a number.</translation>
    </message>
    <message>
        <source>o identificador «%1» já foi dado ao caso de uso da linha %2.</source>
        <translation>the id “%1” is already the use case&apos;s on line %2.</translation>
    </message>
    <message>
        <source>Caso de uso da linha %1</source>
        <translation>Use case on line %1</translation>
    </message>
    <message>
        <source>O título não dá nome ao caso de uso: o nome é o do título.</source>
        <translation>The heading gives the use case no name: its name is the heading&apos;s.</translation>
    </message>
    <message>
        <source>Fluxo principal</source>
        <translation>Main flow</translation>
    </message>
    <message>
        <source>Fluxo alternativo</source>
        <translation>Alternative flow</translation>
    </message>
    <message>
        <source>Fluxo de exceção</source>
        <translation>Exception flow</translation>
    </message>
    <message>
        <source>%1: 1 passo, linha %2.</source>
        <translation>%1: 1 step, line %2.</translation>
    </message>
    <message>
        <source>%1 (linha %2): nenhum passo numerado.</source>
        <translation>%1 (line %2): no numbered step.</translation>
    </message>
    <message>
        <source>%1: %2 passos, linhas %3.</source>
        <translation>%1: %2 steps, lines %3.</translation>
    </message>
    <message>
        <source>Títulos de fluxo, não contados: linhas %1.</source>
        <translation>Flow titles, not counted: lines %1.</translation>
    </message>
    <message>
        <source>Itens sem número, não contados: linhas %1.</source>
        <translation>Items without a number, not counted: lines %1.</translation>
    </message>
    <message>
        <source>Suposição: os passos numerados sem título de fluxo foram tomados como o fluxo principal.</source>
        <translation>Guessed: the numbered steps under no flow&apos;s heading were taken as the main flow.</translation>
    </message>
    <message>
        <source>Sem fluxo principal: as transações ficam a informar.</source>
        <translation>No main flow: the transactions are still to be given.</translation>
    </message>
    <message>
        <source>Nenhum passo numerado: as transações ficam a informar.</source>
        <translation>No numbered step: the transactions are still to be given.</translation>
    </message>
    <message>
        <source>1 transação: o passo da linha %1.</source>
        <translation>1 transaction: the step on line %1.</translation>
    </message>
    <message>
        <source>%1 transações: os passos das linhas %2.</source>
        <translation>%1 transactions: the steps on lines %2.</translation>
    </message>
    <message>
        <source>o documento passa de %1 casos de uso.</source>
        <translation>the document holds more than %1 use cases.</translation>
    </message>
    <message>
        <source>o documento passa de %1 MiB: não é um documento de casos de uso.</source>
        <translation>the document is larger than %1 MiB: it is not a use case document.</translation>
    </message>
    <message>
        <source>o documento não tem nenhum caso de uso: cada um começa por um título como «Caso de uso 3 - Emitir nota», «UC-01: Fazer pedido» ou «Use case: Place order».</source>
        <translation>the document holds no use case: each begins at a heading such as “Use case: Place order”, “UC-01: Place order” or “Caso de uso 3 - Emitir nota”.</translation>
    </message>
    <message>
        <source>Suposição: interface «%1»; o documento não a diz (escreva-a entre parênteses, como «Cliente (web)»).</source>
        <translation>Guessed: interface “%1”; the document does not say (write it in brackets, as in “Customer (web)”).</translation>
    </message>
    <message>
        <source>Não participa de nenhum caso de uso do documento.</source>
        <translation>Takes part in none of the document&apos;s use cases.</translation>
    </message>
    <message>
        <source>P50 (h)</source>
        <translation>P50 (h)</translation>
    </message>
    <message>
        <source>P80 (h)</source>
        <translation>P80 (h)</translation>
    </message>
    <message>
        <source>Cenário %1 (%2)</source>
        <translation>Scenario %1 (%2)</translation>
    </message>
    <message>
        <source>%1 não está em nenhum formato que o programa lê (%2): não tem título de caso de uso (&quot;Caso de uso 1 - ...&quot;, &quot;UC-01: ...&quot;) nem cabeçalho de colunas.</source>
        <translation>%1 is in no format the program reads (%2): it has no use case heading (&quot;Use case 1 - ...&quot;, &quot;UC-01: ...&quot;) and no header of columns.</translation>
    </message>
</context>
<context>
    <name>estimatefile</name>
    <message>
        <source>falta a chave %1</source>
        <translation>the key %1 is missing</translation>
    </message>
    <message>
        <source>falta a chave %1 em %2</source>
        <translation>the key %1 is missing in %2</translation>
    </message>
    <message>
        <source>a chave %1 não é um texto</source>
        <translation>the key %1 is not a text</translation>
    </message>
    <message>
        <source>a chave %1 não é um objeto</source>
        <translation>the key %1 is not an object</translation>
    </message>
    <message>
        <source>a chave %1 não é uma lista de 3 números</source>
        <translation>the key %1 is not a list of 3 numbers</translation>
    </message>
    <message>
        <source>a chave %1 em %2 não é uma lista</source>
        <translation>the key %1 in %2 is not a list</translation>
    </message>
    <message>
        <source>o número de projetos da calibração não é inteiro</source>
        <translation>the calibration&apos;s number of projects is not whole</translation>
    </message>
    <message>
        <source>a calibração guarda %1 projetos para o gráfico, e o máximo é %2</source>
        <translation>the calibration keeps %1 projects for the plot, and the most is %2</translation>
    </message>
    <message>
        <source>as contagens de %1 %2 não batem com a lista, que dá %3</source>
        <translation>the counts of %1 %2 do not match the list, which gives %3</translation>
    </message>
    <message>
        <source>o arquivo não é uma estimativa deste programa (o formato é %1)</source>
        <translation>the file is not an estimate from this program (its format is %1)</translation>
    </message>
    <message>
        <source>a chave %1 não é um número</source>
        <translation>the key %1 is not a number</translation>
    </message>
    <message>
        <source>o arquivo é da versão %1 do formato, mais nova que a %2, que este programa lê</source>
        <translation>the file is in version %1 of the format, newer than %2, which this program reads</translation>
    </message>
    <message>
        <source>a versão %1 do formato não existe</source>
        <translation>version %1 of the format does not exist</translation>
    </message>
    <message>
        <source>o método é %1, e só há %2 e %3</source>
        <translation>the method is %1, and there are only %2 and %3</translation>
    </message>
    <message>
        <source>atores</source>
        <translation>actors</translation>
    </message>
    <message>
        <source>casos de uso</source>
        <translation>use cases</translation>
    </message>
    <message>
        <source>o arquivo não é JSON (erro no byte %1)</source>
        <translation>the file is not JSON (error at byte %1)</translation>
    </message>
    <message>
        <source>o arquivo não é uma estimativa (o JSON não é um objeto)</source>
        <translation>the file is not an estimate (the JSON is not an object)</translation>
    </message>
    <message>
        <source>o arquivo não existe</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>é uma pasta, não um arquivo</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser aberto (%1)</source>
        <translation>the file could not be opened (%1)</translation>
    </message>
    <message>
        <source>não há permissão para ler o arquivo</source>
        <translation>there is no permission to read the file</translation>
    </message>
    <message>
        <source>houve um erro ao ler o arquivo</source>
        <translation>an error occurred while reading the file</translation>
    </message>
    <message>
        <source>o arquivo está vazio</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>a pasta não existe</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>a pasta não pôde ser lida</source>
        <translation>the folder could not be read</translation>
    </message>
    <message>
        <source>sem o esforço real do projeto concluído</source>
        <translation>no actual effort for the finished project</translation>
    </message>
    <message>
        <source>PTUC zero: as entradas da estimativa não dão pontos</source>
        <translation>UCP is zero: the estimate&apos;s inputs give no points</translation>
    </message>
    <message>
        <source>o arquivo tem %1 MiB, mais que os %2 MiB que um arquivo de estimativa pode ter; se veio de uma versão anterior deste programa, que gravava listas longas com recuo, grave-o sem os espaços (por exemplo, com jq -c) e abra-o de novo; senão, divida a lista de atores e casos de uso em estimativas menores</source>
        <translation>the file is %1 MiB, more than the %2 MiB an estimate file may hold; if it came from an earlier version of this program, which wrote long lists indented, save it without the spaces (with jq -c, for example) and open it again; otherwise, split the list of actors and use cases into smaller estimates</translation>
    </message>
    <message>
        <source>a estimativa daria um arquivo de %1 MiB, mais que os %2 MiB que um arquivo de estimativa pode ter: nada foi gravado, e o arquivo que havia ficou como estava; divida a lista de atores e casos de uso em estimativas menores</source>
        <translation>the estimate would make a file of %1 MiB, more than the %2 MiB an estimate file may hold: nothing was saved, and the file that was there is as it was; split the list of actors and use cases into smaller estimates</translation>
    </message>
    <message>
        <source>o método dos projetos da calibração é %1, e só há %2, %3 e %4</source>
        <translation>the method of the calibration&apos;s projects is %1, and there are only %2, %3 and %4</translation>
    </message>
    <message>
        <source>a chave %1 não é uma lista</source>
        <translation>the key %1 is not a list</translation>
    </message>
    <message>
        <source>o estágio do projeto é %1, e só há %2</source>
        <translation>the project&apos;s stage is %1, and there are only %2</translation>
    </message>
    <message>
        <source>em %1, %2</source>
        <translation>in %1, %2</translation>
    </message>
    <message>
        <source>%1 em %2 não é null nem uma lista de 2 números</source>
        <translation>%1 in %2 is neither null nor a list of 2 numbers</translation>
    </message>
    <message>
        <source>a chave %1 em %2 não é uma lista de 3 valores</source>
        <translation>the key %1 in %2 is not a list of 3 values</translation>
    </message>
    <message>
        <source>na lista, %1</source>
        <translation>in the list, %1</translation>
    </message>
    <message>
        <source>a contagem de %1 não é um número</source>
        <translation>the count of %1 is not a number</translation>
    </message>
    <message>
        <source>a contagem de %1 é %2, não um número inteiro</source>
        <translation>the count of %1 is %2, not a whole number</translation>
    </message>
    <message>
        <source>a contagem de %1 é %2, fora de %3 a %4</source>
        <translation>the count of %1 is %2, outside %3 to %4</translation>
    </message>
    <message>
        <source>a nota de %1 não é um número</source>
        <translation>the rating of %1 is not a number</translation>
    </message>
    <message>
        <source>a nota de %1 é %2, não um número inteiro</source>
        <translation>the rating of %1 is %2, not a whole number</translation>
    </message>
    <message>
        <source>a nota de %1 é %2, fora de %3 a %4</source>
        <translation>the rating of %1 is %2, outside %3 to %4</translation>
    </message>
    <message>
        <source>o número de transações do caso de uso %1 da lista não é um número</source>
        <translation>the number of transactions of use case %1 in the list is not a number</translation>
    </message>
    <message>
        <source>o número de transações do caso de uso %1 da lista é %2, não um número inteiro</source>
        <translation>the number of transactions of use case %1 in the list is %2, not a whole number</translation>
    </message>
    <message>
        <source>o número de transações do caso de uso %1 da lista é %2, fora de %3 a %4</source>
        <translation>the number of transactions of use case %1 in the list is %2, outside %3 to %4</translation>
    </message>
    <message>
        <source>&quot;leastTransactions&quot; do caso de uso %1 da lista não é um número</source>
        <translation>&quot;leastTransactions&quot; of use case %1 in the list is not a number</translation>
    </message>
    <message>
        <source>&quot;leastTransactions&quot; do caso de uso %1 da lista é %2, não um número inteiro</source>
        <translation>&quot;leastTransactions&quot; of use case %1 in the list is %2, not a whole number</translation>
    </message>
    <message>
        <source>&quot;leastTransactions&quot; do caso de uso %1 da lista é %2, fora de %3 a %4</source>
        <translation>&quot;leastTransactions&quot; of use case %1 in the list is %2, outside %3 to %4</translation>
    </message>
    <message>
        <source>&quot;mostTransactions&quot; do caso de uso %1 da lista não é um número</source>
        <translation>&quot;mostTransactions&quot; of use case %1 in the list is not a number</translation>
    </message>
    <message>
        <source>&quot;mostTransactions&quot; do caso de uso %1 da lista é %2, não um número inteiro</source>
        <translation>&quot;mostTransactions&quot; of use case %1 in the list is %2, not a whole number</translation>
    </message>
    <message>
        <source>&quot;mostTransactions&quot; do caso de uso %1 da lista é %2, fora de %3 a %4</source>
        <translation>&quot;mostTransactions&quot; of use case %1 in the list is %2, outside %3 to %4</translation>
    </message>
    <message>
        <source>o resultado %1 (%2) não é um texto nem null</source>
        <translation>the result %1 (%2) is neither a text nor null</translation>
    </message>
    <message>
        <source>o resultado %1 (%2) é %3, que não é um número inteiro</source>
        <translation>the result %1 (%2) is %3, which is not a whole number</translation>
    </message>
    <message>
        <source>o resultado %1 (%2) é %3, que não é um número</source>
        <translation>the result %1 (%2) is %3, which is not a number</translation>
    </message>
    <message>
        <source>o ator %1 da lista não é um objeto</source>
        <translation>actor %1 in the list is not an object</translation>
    </message>
    <message>
        <source>o nome do ator %1 da lista não é um texto</source>
        <translation>the name of actor %1 in the list is not a text</translation>
    </message>
    <message>
        <source>a observação do ator %1 da lista não é um texto</source>
        <translation>the note of actor %1 in the list is not a text</translation>
    </message>
    <message>
        <source>a classe do ator %1 da lista não é um texto</source>
        <translation>the class of actor %1 in the list is not a text</translation>
    </message>
    <message>
        <source>a classe do ator %1 da lista é %2, e só há &quot;simple&quot;, &quot;average&quot; e &quot;complex&quot;</source>
        <translation>the class of actor %1 in the list is %2, and there are only &quot;simple&quot;, &quot;average&quot; and &quot;complex&quot;</translation>
    </message>
    <message>
        <source>falta a chave %1 em &quot;o ator %2 da lista&quot;</source>
        <translation>actor %2 in the list has no key %1</translation>
    </message>
    <message>
        <source>o caso de uso %1 da lista não é um objeto</source>
        <translation>use case %1 in the list is not an object</translation>
    </message>
    <message>
        <source>o nome do caso de uso %1 da lista não é um texto</source>
        <translation>the name of use case %1 in the list is not a text</translation>
    </message>
    <message>
        <source>a observação do caso de uso %1 da lista não é um texto</source>
        <translation>the note of use case %1 in the list is not a text</translation>
    </message>
    <message>
        <source>a classe do caso de uso %1 da lista não é um texto</source>
        <translation>the class of use case %1 in the list is not a text</translation>
    </message>
    <message>
        <source>a classe do caso de uso %1 da lista é %2, e só há &quot;simple&quot;, &quot;average&quot; e &quot;complex&quot;</source>
        <translation>the class of use case %1 in the list is %2, and there are only &quot;simple&quot;, &quot;average&quot; and &quot;complex&quot;</translation>
    </message>
    <message>
        <source>falta a chave %1 em &quot;o caso de uso %2 da lista&quot;</source>
        <translation>use case %2 in the list has no key %1</translation>
    </message>
    <message>
        <source>a interface do ator %1 da lista não é &quot;api&quot;, &quot;protocol&quot; nem &quot;gui&quot;</source>
        <translation>the interface of actor %1 in the list is not &quot;api&quot;, &quot;protocol&quot; or &quot;gui&quot;</translation>
    </message>
    <message>
        <source>a chave %1 em &quot;properties&quot; não é um texto</source>
        <translation>the key %1 in &quot;properties&quot; is not a text</translation>
    </message>
    <message>
        <source>o motivo da nota de %1 não é um texto</source>
        <translation>the reason for the rating of %1 is not a text</translation>
    </message>
    <message>
        <source>%1 em &quot;effort&quot; não é um número</source>
        <translation>%1 in &quot;effort&quot; is not a number</translation>
    </message>
    <message>
        <source>%1 em &quot;effort&quot; é %2, e deve ser maior que zero</source>
        <translation>%1 in &quot;effort&quot; is %2, and must be greater than zero</translation>
    </message>
    <message>
        <source>%1 em &quot;effort&quot; é %2, e não pode ser negativo</source>
        <translation>%1 in &quot;effort&quot; is %2, and cannot be negative</translation>
    </message>
    <message>
        <source>%1 da calibração não é um número</source>
        <translation>%1 of the calibration is not a number</translation>
    </message>
    <message>
        <source>%1 da calibração é %2, e deve ser maior que zero</source>
        <translation>%1 of the calibration is %2, and must be greater than zero</translation>
    </message>
    <message>
        <source>%1 da calibração é %2, e não pode ser negativo</source>
        <translation>%1 of the calibration is %2, and cannot be negative</translation>
    </message>
    <message>
        <source>%1 do projeto %3 do gráfico da calibração não é um número</source>
        <translation>%1 of project %3 of the calibration&apos;s plot is not a number</translation>
    </message>
    <message>
        <source>%1 do projeto %3 do gráfico da calibração é %2, e deve ser maior que zero</source>
        <translation>%1 of project %3 of the calibration&apos;s plot is %2, and must be greater than zero</translation>
    </message>
    <message>
        <source>%1 do projeto %3 do gráfico da calibração é %2, e não pode ser negativo</source>
        <translation>%1 of project %3 of the calibration&apos;s plot is %2, and cannot be negative</translation>
    </message>
    <message>
        <source>a razão %3 de %1 da calibração não é um número</source>
        <translation>ratio %3 of %1 in the calibration is not a number</translation>
    </message>
    <message>
        <source>a razão %3 de %1 da calibração é %2, e deve ser maior que zero</source>
        <translation>ratio %3 of %1 in the calibration is %2, and must be greater than zero</translation>
    </message>
    <message>
        <source>a razão %3 de %1 da calibração é %2, e não pode ser negativa</source>
        <translation>ratio %3 of %1 in the calibration is %2, and cannot be negative</translation>
    </message>
    <message>
        <source>o modelo calibrado não é um objeto</source>
        <translation>the calibrated model is not an object</translation>
    </message>
    <message>
        <source>%1 do modelo calibrado não é um número</source>
        <translation>%1 of the calibrated model is not a number</translation>
    </message>
    <message>
        <source>%1 do modelo calibrado é %2, e deve ser maior que zero</source>
        <translation>%1 of the calibrated model is %2, and must be greater than zero</translation>
    </message>
    <message>
        <source>%1 do modelo calibrado é %2, e não pode ser negativo</source>
        <translation>%1 of the calibrated model is %2, and cannot be negative</translation>
    </message>
    <message>
        <source>%1 do modelo calibrado não é um número inteiro</source>
        <translation>%1 of the calibrated model is not a whole number</translation>
    </message>
    <message>
        <source>as 20 horas por ponto não são um objeto</source>
        <translation>the 20 hours per point are not an object</translation>
    </message>
    <message>
        <source>%1 das 20 horas por ponto não é um número</source>
        <translation>%1 of the 20 hours per point is not a number</translation>
    </message>
    <message>
        <source>%1 das 20 horas por ponto é %2, e deve ser maior que zero</source>
        <translation>%1 of the 20 hours per point is %2, and must be greater than zero</translation>
    </message>
    <message>
        <source>%1 das 20 horas por ponto é %2, e não pode ser negativo</source>
        <translation>%1 of the 20 hours per point is %2, and cannot be negative</translation>
    </message>
    <message>
        <source>%1 das 20 horas por ponto não é um número inteiro</source>
        <translation>%1 of the 20 hours per point is not a whole number</translation>
    </message>
    <message>
        <source>a sugestão de Schneider e Winters não é um objeto</source>
        <translation>Schneider and Winters&apos; suggestion is not an object</translation>
    </message>
    <message>
        <source>%1 da sugestão de Schneider e Winters não é um número</source>
        <translation>%1 of Schneider and Winters&apos; suggestion is not a number</translation>
    </message>
    <message>
        <source>%1 da sugestão de Schneider e Winters é %2, e deve ser maior que zero</source>
        <translation>%1 of Schneider and Winters&apos; suggestion is %2, and must be greater than zero</translation>
    </message>
    <message>
        <source>%1 da sugestão de Schneider e Winters é %2, e não pode ser negativo</source>
        <translation>%1 of Schneider and Winters&apos; suggestion is %2, and cannot be negative</translation>
    </message>
    <message>
        <source>%1 da sugestão de Schneider e Winters não é um número inteiro</source>
        <translation>%1 of Schneider and Winters&apos; suggestion is not a whole number</translation>
    </message>
    <message>
        <source>a calibração de %1 projetos guarda %2 razões de validação cruzada (%3), e deve guardar uma por projeto, até %4</source>
        <translation>the calibration of %1 projects keeps %2 leave-one-out ratios (%3), and must keep one a project, up to %4</translation>
    </message>
    <message>
        <source>a razão %1 de %2 da calibração é menor que a anterior, e elas vão em ordem crescente</source>
        <translation>ratio %1 of %2 in the calibration is smaller than the one before it; they go in ascending order</translation>
    </message>
    <message>
        <source>%1 em &quot;effort&quot; não é &quot;window&quot;, &quot;schneider-winters&quot;, &quot;calibrated&quot; nem &quot;typed&quot;</source>
        <translation>%1 in &quot;effort&quot; is not &quot;window&quot;, &quot;schneider-winters&quot;, &quot;calibrated&quot; or &quot;typed&quot;</translation>
    </message>
    <message>
        <source>falta %1 em &quot;effort&quot;, as horas por ponto informadas</source>
        <translation>%1 in &quot;effort&quot;, the typed hours per point, is missing</translation>
    </message>
    <message>
        <source>%1 em &quot;effort&quot; não é um texto</source>
        <translation>%1 in &quot;effort&quot; is not a text</translation>
    </message>
    <message>
        <source>%1 da calibração não é um texto</source>
        <translation>%1 of the calibration is not a text</translation>
    </message>
    <message>
        <source>o projeto %1 do gráfico da calibração não é um objeto</source>
        <translation>project %1 of the calibration&apos;s plot is not an object</translation>
    </message>
    <message>
        <source>%1 do projeto %2 do gráfico da calibração não é um texto</source>
        <translation>%1 of project %2 of the calibration&apos;s plot is not a text</translation>
    </message>
    <message>
        <source>a origem da calibração não é um texto</source>
        <translation>the calibration&apos;s source is not a text</translation>
    </message>
    <message>
        <source>a taxa é a calibrada, mas falta %1 em &quot;effort&quot;</source>
        <translation>the rate is the calibrated one, but %1 in &quot;effort&quot; is missing</translation>
    </message>
    <message>
        <source>o cenário %1 não é um objeto</source>
        <translation>scenario %1 is not an object</translation>
    </message>
    <message>
        <source>o cenário %1: %2</source>
        <translation>scenario %1: %2</translation>
    </message>
    <message>
        <source>o cenário %1 (%2): %3</source>
        <translation>scenario %1 (%2): %3</translation>
    </message>
    <message>
        <source>%1 em &quot;threePoint&quot; não é um número</source>
        <translation>%1 in &quot;threePoint&quot; is not a number</translation>
    </message>
    <message>
        <source>%1 em &quot;threePoint&quot; é %2, não um número inteiro</source>
        <translation>%1 in &quot;threePoint&quot; is %2, not a whole number</translation>
    </message>
    <message>
        <source>%1 em &quot;threePoint&quot; é %2, fora de %3 a %4</source>
        <translation>%1 in &quot;threePoint&quot; is %2, outside %3 to %4</translation>
    </message>
    <message>
        <source>o pacote (chave &quot;package&quot;) do ator %1 da lista não é um texto</source>
        <translation>the package (key &quot;package&quot;) of actor %1 in the list is not a text</translation>
    </message>
    <message>
        <source>o pacote (chave &quot;package&quot;) do caso de uso %1 da lista não é um texto</source>
        <translation>the package (key &quot;package&quot;) of use case %1 in the list is not a text</translation>
    </message>
</context>
<context>
    <name>imports</name>
    <message>
        <source>%1, linha %2: não é um modelo UML em XMI: o documento é um &lt;%3&gt;.</source>
        <translation>%1, line %2: not a UML model in XMI: the document is a &lt;%3&gt;.</translation>
    </message>
    <message>
        <source>%1, linha %2: o modelo tem mais de %3 atores e casos de uso; não é lido.</source>
        <translation>%1, line %2: the model has more than %3 actors and use cases; it is not read.</translation>
    </message>
    <message>
        <source>%1, linha %2: os elementos se aninham em mais de %3 níveis.</source>
        <translation>%1, line %2: the elements are nested more than %3 levels deep.</translation>
    </message>
    <message>
        <source>%1, linha %2: o identificador xmi:id repete o da linha %3; num modelo cada elemento tem o seu.</source>
        <translation>%1, line %2: the xmi:id repeats the one on line %3; in a model each element has its own.</translation>
    </message>
    <message>
        <source>classe pela marcação %1 = %2</source>
        <translation>class from the tag %1 = %2</translation>
    </message>
    <message>
        <source>marcação %1 = %2 posta de lado: não é simples, médio nem complexo</source>
        <translation>tag %1 = %2 set aside: it is not simple, average or complex</translation>
    </message>
    <message>
        <source>%1 transações: os passos do cenário «%2»</source>
        <translation>%1 transactions: the steps of the scenario “%2”</translation>
    </message>
    <message>
        <source>%1 transações: as mensagens de «%2»</source>
        <translation>%1 transactions: the messages of “%2”</translation>
    </message>
    <message>
        <source>%1 transações: as ações de «%2»</source>
        <translation>%1 transactions: the actions of “%2”</translation>
    </message>
    <message>
        <source>%1: o arquivo não pôde ser lido.</source>
        <translation>%1: the file could not be read.</translation>
    </message>
    <message>
        <source>%1, linha %2: a leitura parou: %3.</source>
        <translation>%1, line %2: reading stopped: %3.</translation>
    </message>
    <message>
        <source>%1: o arquivo está vazio.</source>
        <translation>%1: the file is empty.</translation>
    </message>
    <message>
        <source>%1, linha %2: o arquivo acaba no meio do modelo; está incompleto?</source>
        <translation>%1, line %2: the file ends in the middle of the model; is it incomplete?</translation>
    </message>
    <message>
        <source>%1, linha %2: um só elemento ou texto passa de %3 MiB.</source>
        <translation>%1, line %2: a single element or text runs past %3 MiB.</translation>
    </message>
    <message>
        <source>%1, linha %2: não é um modelo UML em XMI, nem XML (%3).</source>
        <translation>%1, line %2: not a UML model in XMI, nor XML (%3).</translation>
    </message>
    <message>
        <source>%1, linha %2, coluna %3: o XML está malformado (%4).</source>
        <translation>%1, line %2, column %3: the XML is malformed (%4).</translation>
    </message>
    <message>
        <source>%1, linha %2: o documento declara entidades, que um modelo UML não usa; por segurança, não é lido.</source>
        <translation>%1, line %2: the document declares entities, which a UML model never uses; for safety, it is not read.</translation>
    </message>
    <message>
        <source>%1, linha %2: o modelo não tem nenhum caso de uso (atores: %3).</source>
        <translation>%1, line %2: the model has no use case (actors: %3).</translation>
    </message>
    <message>
        <source>Passados %1 identificadores, os repetidos não foram procurados.</source>
        <translation>Past %1 ids, repeated ones were not looked for.</translation>
    </message>
    <message>
        <source>nome cortado em %1 caracteres; no modelo tem %2</source>
        <translation>name cut at %1 characters; in the model it has %2</translation>
    </message>
    <message>
        <source>o modelo não lhe dá nome</source>
        <translation>the model gives it no name</translation>
    </message>
    <message>
        <source>sem nome</source>
        <translation>unnamed</translation>
    </message>
    <message>
        <source>interface pela marcação %1 = %2</source>
        <translation>interface from the tag %1 = %2</translation>
    </message>
    <message>
        <source>interface pelo estereótipo «%1»</source>
        <translation>interface from the stereotype «%1»</translation>
    </message>
    <message>
        <source>interface pela palavra «%1» do nome</source>
        <translation>interface from the word “%1” in the name</translation>
    </message>
    <message>
        <source>interface gráfica por suposição: nem estereótipo, nem marcação, nem o nome a dizem</source>
        <translation>graphical interface, guessed: no stereotype, tag or word of the name says which</translation>
    </message>
    <message>
        <source>transações pela marcação %1 = %2</source>
        <translation>transactions from the tag %1 = %2</translation>
    </message>
    <message>
        <source>marcação %1 = %2 posta de lado: %3</source>
        <translation>tag %1 = %2 set aside: %3</translation>
    </message>
    <message>
        <source>transações a informar: nem marcação, nem cenário, nem comportamento as dão</source>
        <translation>transactions to be given: no tag, scenario or behaviour gives them</translation>
    </message>
    <message>
        <source>não está ligado a nenhum caso de uso</source>
        <translation>connected to no use case</translation>
    </message>
    <message>
        <source>abstrato</source>
        <translation>abstract</translation>
    </message>
    <message>
        <source>só estende «%1»</source>
        <translation>only extends “%1”</translation>
    </message>
    <message>
        <source>%1, linha %2: mais de %3 marcações, estereótipos, associações e cenários sobre os atores e casos de uso; o modelo não é lido.</source>
        <translation>%1, line %2: more than %3 tags, stereotypes, associations and scenarios about the actors and use cases; the model is not read.</translation>
    </message>
    <message>
        <source>«%1» tem %2 passos, mais do que um caso de uso tem transações</source>
        <translation>“%1” has %2 steps, more than a use case has transactions</translation>
    </message>
    <message>
        <source>só incluído por «%1»</source>
        <translation>only included, by “%1”</translation>
    </message>
    <message>
        <source>%1, linha %2: há mais que comentários depois do fim do modelo.</source>
        <translation>%1, line %2: there is more than comments after the end of the model.</translation>
    </message>
    <message>
        <source>%1, linha %2: as marcações e estereótipos sobre os atores e casos de uso passam de %3 MiB; o modelo não é lido.</source>
        <translation>%1, line %2: the tags and stereotypes about the actors and use cases run past %3 MiB; the model is not read.</translation>
    </message>
</context>
<context>
    <name>range</name>
    <message>
        <source>%1: o mínimo %2 passa do máximo %3; o mínimo não pode passar do máximo.</source>
        <translation>%1: the least, %2, is above the most, %3; the least may not be above the most.</translation>
    </message>
    <message>
        <source>%1: a faixa de %2 a %3 sai de %4 a %5, os valores que cabem aí.</source>
        <translation>%1: the range %2 to %3 goes outside %4 to %5, the values it may take.</translation>
    </message>
    <message>
        <source>%1: o valor provável %2 fica fora da faixa de %3 a %4; deve ficar nela.</source>
        <translation>%1: the likely value, %2, is outside the range %3 to %4; it must lie within it.</translation>
    </message>
    <message>
        <source>transações do caso de uso &quot;%1&quot;</source>
        <translation>the transactions of use case &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não vale como número de sorteios: informe um número inteiro de 1 a %2.</source>
        <translation>&quot;%1&quot; is not a number of draws: give a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>a nota de %1</source>
        <translation>the rating of %1</translation>
    </message>
    <message>
        <source>a contagem de atores simples</source>
        <translation>the count of simple actors</translation>
    </message>
    <message>
        <source>a contagem de atores médios</source>
        <translation>the count of average actors</translation>
    </message>
    <message>
        <source>a contagem de atores complexos</source>
        <translation>the count of complex actors</translation>
    </message>
    <message>
        <source>a contagem de casos de uso simples</source>
        <translation>the count of simple use cases</translation>
    </message>
    <message>
        <source>a contagem de casos de uso médios</source>
        <translation>the count of average use cases</translation>
    </message>
    <message>
        <source>a contagem de casos de uso complexos</source>
        <translation>the count of complex use cases</translation>
    </message>
    <message>
        <source>&quot;%1&quot; não vale como semente: informe um número inteiro de 0 a %2.</source>
        <translation>&quot;%1&quot; is not a seed: give a whole number from 0 to %2.</translation>
    </message>
    <message>
        <source>histórico de %1 projetos da equipe</source>
        <translation>the team&apos;s history of %1 projects</translation>
    </message>
    <message>
        <source>cone de incerteza da literatura, no estágio %1</source>
        <translation>the literature&apos;s cone of uncertainty, at the stage %1</translation>
    </message>
    <message>
        <source>entradas de três pontos, %1 sorteios</source>
        <translation>three-point inputs, %1 draws</translation>
    </message>
    <message>
        <source>Os percentis extremos se apoiam em só %1 projetos.</source>
        <translation>The outer percentiles rest on only %1 projects.</translation>
    </message>
    <message>
        <source>P50 %1 h · P80 %2 h</source>
        <translation>P50 %1 h · P80 %2 h</translation>
    </message>
    <message>
        <source>Faixa de esforço: %1</source>
        <translation>Effort range: %1</translation>
    </message>
    <message>
        <source>  %1: %2 h, %3 pessoas-dia</source>
        <translation>  %1: %2 h, %3 person-days</translation>
    </message>
    <message>
        <source>Faixa de esforço: nenhuma (sem histórico com as razões de cada projeto nem estágio do projeto)</source>
        <translation>Effort range: none (no history with each project&apos;s ratio, and no project stage)</translation>
    </message>
</context>
<context>
    <name>savefile</name>
    <message>
        <source>a pasta «%1» não existe</source>
        <translation>the folder “%1” does not exist</translation>
    </message>
    <message>
        <source>«%1» não é uma pasta</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>já há uma pasta com esse nome</source>
        <translation>there is already a folder with that name</translation>
    </message>
    <message>
        <source>o disco da pasta «%1» só permite leitura</source>
        <translation>the disk of the folder “%1” is read-only</translation>
    </message>
    <message>
        <source>não há permissão para gravar no arquivo «%1»</source>
        <translation>there is no permission to write to the file “%1”</translation>
    </message>
    <message>
        <source>não há permissão para gravar na pasta «%1»</source>
        <translation>there is no permission to write in the folder “%1”</translation>
    </message>
    <message>
        <source>o disco está cheio</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>o arquivo não pôde ser criado (%1)</source>
        <translation>the file could not be created (%1)</translation>
    </message>
    <message>
        <source>a gravação parou antes do fim</source>
        <translation>writing stopped before the end</translation>
    </message>
    <message>
        <source>o arquivo novo não pôde tomar o lugar do antigo (%1)</source>
        <translation>the new file could not replace the old one (%1)</translation>
    </message>
    <message>
        <source>«%1» não é um arquivo comum (é um FIFO, um dispositivo ou um socket): nada foi gravado</source>
        <translation>“%1” is not a regular file (it is a FIFO, a device or a socket): nothing was written</translation>
    </message>
</context>
</TS>
