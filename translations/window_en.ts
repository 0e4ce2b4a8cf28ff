<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Application</name>
    <message>
        <source>Não há memória para concluir esta operação; nada mais foi feito.</source>
        <translation>There is not enough memory to finish this operation; nothing more was done.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>o arquivo não pôde ser aberto</source>
        <translation>the file could not be opened</translation>
    </message>
    <message>
        <source>Calibrar com projetos concluídos</source>
        <translation>Calibrate from finished projects</translation>
    </message>
    <message>
        <source>Arquivo &amp;CSV...</source>
        <translation>&amp;CSV file...</translation>
    </message>
    <message>
        <source>Um arquivo CSV com os projetos concluídos: projeto, PTUC e horas; as colunas do modo em lote com as horas reais; ou a base pública de UCP.</source>
        <translation>A CSV file of finished projects: project, UCP and hours; the batch mode’s columns with the actual hours; or the public UCP dataset.</translation>
    </message>
    <message>
        <source>&amp;Pasta de estimativas...</source>
        <translation>&amp;Folder of estimates...</translation>
    </message>
    <message>
        <source>Uma pasta de estimativas (.ucp) cujas propriedades trazem o esforço real.</source>
        <translation>A folder of estimates (.ucp) whose properties give the actual effort.</translation>
    </message>
    <message>
        <source>Situação do histórico</source>
        <translation>History status</translation>
    </message>
    <message>
        <source>Projetos usados</source>
        <translation>Projects used</translation>
    </message>
    <message>
        <source>Deixados de fora</source>
        <translation>Left out</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Horas por ponto da equipe</source>
        <translation>Team’s hours per point</translation>
    </message>
    <message>
        <source>Precisão de cada modelo</source>
        <translation>Accuracy of each model</translation>
    </message>
    <message>
        <source>O que os números dizem</source>
        <translation>What the figures say</translation>
    </message>
    <message>
        <source>&amp;Usar esta calibração</source>
        <translation>&amp;Use this calibration</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Projetos usados:</source>
        <translation>Projects used:</translation>
    </message>
    <message>
        <source>Deixados de fora:</source>
        <translation>Left out:</translation>
    </message>
    <message>
        <source>Histórico de projetos concluídos</source>
        <translation>History of finished projects</translation>
    </message>
    <message>
        <source>Arquivos CSV (*.csv *.txt);;Todos os arquivos (*)</source>
        <translation>CSV files (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Pasta de estimativas concluídas</source>
        <translation>Folder of finished estimates</translation>
    </message>
    <message>
        <source>Escolha um arquivo CSV ou uma pasta de estimativas com o esforço real dos projetos concluídos.</source>
        <translation>Choose a CSV file or a folder of estimates with the actual effort of finished projects.</translation>
    </message>
    <message>
        <source>Lendo o histórico...</source>
        <translation>Reading the history...</translation>
    </message>
    <message>
        <source>o histórico não pôde ser lido (%1)</source>
        <translation>the history could not be read (%1)</translation>
    </message>
    <message>
        <source>Pasta: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>Arquivo: %1 (%2)</source>
        <translation>File: %1 (%2)</translation>
    </message>
    <message>
        <source>Arquivo: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>O histórico não pôde ser usado: %1</source>
        <translation>The history could not be used: %1</translation>
    </message>
    <message>
        <source>%1 deixados de fora; os primeiros %2 estão listados.</source>
        <translation>%1 left out; the first %2 are listed.</translation>
    </message>
    <message>
        <source>São precisos ao menos %1 projetos concluídos utilizáveis; este histórico tem %2. Sem eles não há taxa nem precisão a mostrar.</source>
        <translation>At least %1 usable finished projects are needed; this history has %2. Without them there is no rate or accuracy to show.</translation>
    </message>
    <message>
        <source>escolha da calibração</source>
        <translation>choose calibration</translation>
    </message>
    <message>
        <source>Métodos de contagem</source>
        <translation>Counting methods</translation>
    </message>
    <message>
        <source>Aviso sobre o método</source>
        <translation>Method warning</translation>
    </message>
    <message>
        <source>Método dos projetos: %1. Desta estimativa: %2.</source>
        <translation>Projects&apos; method: %1. This estimate&apos;s: %2.</translation>
    </message>
    <message>
        <source>Projetos distantes dos outros</source>
        <translation>Projects far from the others</translation>
    </message>
</context>
<context>
    <name>CalibrationPlotView</name>
    <message>
        <source>Gráfico do esforço real pelo PTUC</source>
        <translation>Plot of actual effort against UCP</translation>
    </message>
    <message>
        <source>Cada ponto é um projeto concluído. Taxa calibrada: %1. As linhas são a taxa fixa de 20 horas por ponto e a calibrada; a faixa, onde ficou metade dos projetos.</source>
        <translation>Each point is a finished project. Calibrated rate: %1. The lines are the fixed rate of 20 hours per point and the calibrated rate; the band is where half of the projects fell.</translation>
    </message>
    <message>
        <source>%1
PTUC: %2
Esforço real: %3 horas</source>
        <translation>%1
UCP: %2
Actual effort: %3 hours</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(no name)</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>Comparar com</source>
        <translation>Compare with</translation>
    </message>
    <message>
        <source>Estimativas (*.ucp)</source>
        <translation>Estimates (*.ucp)</translation>
    </message>
    <message>
        <source>Não foi possível comparar com «%1»: %2</source>
        <translation>Could not compare with “%1”: %2</translation>
    </message>
    <message>
        <source>Comparar estimativas</source>
        <translation>Compare estimates</translation>
    </message>
    <message>
        <source>Esta estimativa (A)</source>
        <translation>This estimate (A)</translation>
    </message>
    <message>
        <source>O arquivo (B)</source>
        <translation>The file (B)</translation>
    </message>
    <message>
        <source>Diferença (B - A)</source>
        <translation>Difference (B - A)</translation>
    </message>
    <message>
        <source>Diferenças entre as duas estimativas</source>
        <translation>Differences between the two estimates</translation>
    </message>
    <message>
        <source>&amp;Exportar PDF...</source>
        <translation>Export P&amp;DF...</translation>
    </message>
    <message>
        <source>esta estimativa, sem arquivo</source>
        <translation>this estimate, not saved to a file</translation>
    </message>
    <message>
        <source>A: %1
B: %2</source>
        <translation>A: %1
B: %2</translation>
    </message>
    <message>
        <source>Nenhuma diferença: as mesmas entradas, lista, propriedades e justificativas, e os mesmos resultados.</source>
        <translation>No differences: the same inputs, list, properties and reasons, and the same results.</translation>
    </message>
    <message>
        <source>%1 entradas, %2 itens da lista, %3 propriedades e %4 justificativas diferem.</source>
        <translation>Differing: %1 inputs, %2 list items, %3 properties and %4 reasons.</translation>
    </message>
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
        <source>mudado: %1</source>
        <translation>changed: %1</translation>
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
        <source>Exportar a comparação</source>
        <translation>Export the comparison</translation>
    </message>
    <message>
        <source>comparacao</source>
        <translation>comparison</translation>
    </message>
</context>
<context>
    <name>CountsFromList</name>
    <message>
        <source>Total da lista de atores (Editar ▸ Atores e casos de uso): enquanto a lista tem itens, a contagem vem dela; para digitá-la, esvazie a lista.</source>
        <translation>Total of the actor list (Edit ▸ Actors and use cases): while the list holds items, the count comes from it; to type it, empty the list.</translation>
    </message>
    <message>
        <source>Total da lista de casos de uso (Editar ▸ Atores e casos de uso): enquanto a lista tem itens, a contagem vem dela; para digitá-la, esvazie a lista.</source>
        <translation>Total of the use case list (Edit ▸ Actors and use cases): while the list holds items, the count comes from it; to type it, empty the list.</translation>
    </message>
</context>
<context>
    <name>DetailsEditing</name>
    <message>
        <source>alteração do motivo da nota de %1</source>
        <translation>edit reason for %1 rating</translation>
    </message>
    <message>
        <source>alteração das propriedades</source>
        <translation>edit properties</translation>
    </message>
    <message>
        <source>alteração do esforço e custo</source>
        <translation>edit effort and cost</translation>
    </message>
    <message>
        <source>&amp;Motivo da nota...</source>
        <translation>&amp;Reason for rating...</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <source>alteração de %1</source>
        <translation>change to %1</translation>
    </message>
    <message>
        <source>alteração da nota de %1</source>
        <translation>change to the rating of %1</translation>
    </message>
    <message>
        <source>escolha do método %1</source>
        <translation>choice of the %1 method</translation>
    </message>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>&amp;Redo</translation>
    </message>
</context>
<context>
    <name>EffortDialog</name>
    <message>
        <source>Esforço e custo</source>
        <translation>Effort and cost</translation>
    </message>
    <message>
        <source>Horas por ponto de caso de uso</source>
        <translation>Hours per use case point</translation>
    </message>
    <message>
        <source>&amp;20 horas por ponto (padrão)</source>
        <translation>&amp;20 hours per point (default)</translation>
    </message>
    <message>
        <source>&amp;Sugestão de Schneider e Winters: %1 horas por ponto</source>
        <translation>&amp;Schneider and Winters’ suggestion: %1 hours per point</translation>
    </message>
    <message>
        <source>&amp;Sugestão de Schneider e Winters</source>
        <translation>&amp;Schneider and Winters’ suggestion</translation>
    </message>
    <message>
        <source>&amp;Calibrada com projetos concluídos: %1</source>
        <translation>&amp;Calibrated from finished projects: %1</translation>
    </message>
    <message>
        <source>&amp;Calibrada com projetos concluídos</source>
        <translation>&amp;Calibrated from finished projects</translation>
    </message>
    <message>
        <source>Escolha antes uma calibração em Calcular ▸ Calibrar com projetos concluídos.</source>
        <translation>First choose a calibration in Calculate ▸ Calibrate from finished projects.</translation>
    </message>
    <message>
        <source>&amp;Informada:</source>
        <translation>C&amp;ustom:</translation>
    </message>
    <message>
        <source>Horas por ponto informadas</source>
        <translation>Custom hours per point</translation>
    </message>
    <message>
        <source>horas por ponto</source>
        <translation>hours per point</translation>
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
        <source>opcional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Horas por &amp;dia:</source>
        <translation>Hours per &amp;day:</translation>
    </message>
    <message>
        <source>Horas por &amp;mês:</source>
        <translation>Hours per &amp;month:</translation>
    </message>
    <message>
        <source>Custo por &amp;hora:</source>
        <translation>Cost per &amp;hour:</translation>
    </message>
    <message>
        <source>M&amp;oeda:</source>
        <translation>Curr&amp;ency:</translation>
    </message>
    <message>
        <source>As horas por ponto informadas devem ser um número maior que zero.</source>
        <translation>The custom hours per point must be a number greater than zero.</translation>
    </message>
    <message>
        <source>nenhuma</source>
        <translation>none</translation>
    </message>
    <message>
        <source>A moeda escrita antes do custo; vazia, o custo sai sem moeda.</source>
        <translation>The currency written before the cost; left empty, the cost is shown without one.</translation>
    </message>
    <message>
        <source>A moeda escrita antes do custo; vazia, vale a do sistema (%1), e o arquivo não a guarda, para valer a de quem o abrir.</source>
        <translation>The currency written before the cost; left empty, the system&apos;s (%1) is used and the file does not store it, so whoever opens the file sees their own.</translation>
    </message>
    <message>
        <source>Dias por mês</source>
        <translation>Days per month</translation>
    </message>
    <message>
        <source>Os dias de trabalho de um mês: as horas por mês são estes dias vezes as horas por dia, até que sejam digitadas.</source>
        <translation>The working days in a month: hours per month are these days times the hours per day, until you type them in yourself.</translation>
    </message>
    <message>
        <source>Digitadas, deixam de seguir as horas por dia; mudar os dias por mês as faz seguir de novo.</source>
        <translation>Once typed in, they no longer follow the hours per day; changing the days per month makes them follow again.</translation>
    </message>
    <message>
        <source>Di&amp;as por mês:</source>
        <translation>D&amp;ays per month:</translation>
    </message>
</context>
<context>
    <name>EffortStatus</name>
    <message>
        <source>Esforço</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>Desatualizado: pressione Calcular no painel PTUC ou Calcular tudo (F9)</source>
        <translation>Out of date: press Calculate on the UCP panel or Calculate all (F9)</translation>
    </message>
    <message>
        <source>Esforço (%1): sem horas por ponto para este projeto</source>
        <translation>Effort (%1): no hours per point for this project</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Esforço (%1 h/ponto): %2</source>
        <translation>Effort (%1 h/point): %2</translation>
    </message>
    <message>
        <source>Esforço (%1, %2 h/ponto): %3</source>
        <translation>Effort (%1, %2 h/point): %3</translation>
    </message>
    <message>
        <source>%1 h (de %2 a %3 h)</source>
        <translation>%1 h (%2 to %3 h)</translation>
    </message>
    <message>
        <source>Atenção: calibração com os dois métodos</source>
        <translation>Warning: calibration under both methods</translation>
    </message>
    <message>
        <source>Atenção: calibração com %1</source>
        <translation>Warning: calibration under %1</translation>
    </message>
    <message>
        <source>Esforço: sem horas por ponto</source>
        <translation>Effort: no hours per point</translation>
    </message>
    <message>
        <source>%1 h (%2–%3)</source>
        <translation>%1 h (%2–%3)</translation>
    </message>
    <message>
        <source>%1 dias</source>
        <translation>%1 person-days</translation>
    </message>
    <message>
        <source>%1 meses</source>
        <translation>%1 person-months</translation>
    </message>
    <message>
        <source>Esforço: %1</source>
        <translation>Effort: %1</translation>
    </message>
    <message>
        <source>calibrada: %1</source>
        <translation>calibrated: %1</translation>
    </message>
    <message>
        <source>P50 %1 h</source>
        <translation>P50 %1 h</translation>
    </message>
    <message>
        <source>P80 %1 h</source>
        <translation>P80 %1 h</translation>
    </message>
    <message>
        <source>faixa (%1): P10 %2 h, P50 %3 h, P80 %4 h, P90 %5 h</source>
        <translation>range (%1): P10 %2 h, P50 %3 h, P80 %4 h, P90 %5 h</translation>
    </message>
</context>
<context>
    <name>EstimateDocument</name>
    <message>
        <source>Use Case Point - Pós Graduação - OBX - MQ - 417</source>
        <translation>Use Case Point - Postgraduate - OBX - MQ - 417</translation>
    </message>
    <message>
        <source>Abrir estimativa</source>
        <translation>Open estimate</translation>
    </message>
    <message>
        <source>Salvar estimativa como</source>
        <translation>Save estimate as</translation>
    </message>
    <message>
        <source>Estimativas (*.ucp)</source>
        <translation>Estimates (*.ucp)</translation>
    </message>
    <message>
        <source>Não foi possível abrir «%1»: %2</source>
        <translation>Could not open “%1”: %2</translation>
    </message>
    <message>
        <source>estimativa</source>
        <translation>estimate</translation>
    </message>
    <message>
        <source>Não foi possível salvar «%1»: %2</source>
        <translation>Could not save “%1”: %2</translation>
    </message>
    <message>
        <source>Salvar as alterações da estimativa sem nome?</source>
        <translation>Save the changes to the untitled estimate?</translation>
    </message>
    <message>
        <source>Salvar as alterações de «%1»?</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Descartar</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>«%1» foi gravado por outra janela ou outro programa depois que esta janela o abriu ou salvou. Substituí-lo pelo que esta janela mostra perde o que foi gravado lá.</source>
        <translation>“%1” was saved by another window or program after this window opened or saved it. Replacing it with what this window shows loses what was saved there.</translation>
    </message>
    <message>
        <source>S&amp;ubstituir</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Salvar c&amp;omo...</source>
        <translation>Save &amp;As...</translation>
    </message>
</context>
<context>
    <name>FactorResultPanel</name>
    <message>
        <source>%1 = %2 de %3 + … + %2 de %4</source>
        <translation>%1 = %2 %3 + … + %2 %4</translation>
    </message>
    <message>
        <source>Calcula o %1 de cada fator, o %2 e o %3.</source>
        <translation>Calculates each factor&apos;s weighted rating (%1), the %2 and the %3.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Desatualizado: pressione Calcular tudo (F9)
</source>
        <translation>Out of date: press Calculate all (F9)
</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ajuda: %1</source>
        <translation>Help: %1</translation>
    </message>
</context>
<context>
    <name>Illustrations</name>
    <message>
        <source>Sobre...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Desenvolvido por:</source>
        <translation>Developed by:</translation>
    </message>
    <message>
        <source>Aluno: Tervolin</source>
        <translation>Student: Tervolin</translation>
    </message>
    <message>
        <source>Disciplina MQ-417</source>
        <translation>Course MQ-417</translation>
    </message>
    <message>
        <source>2o. Semestre - 2005</source>
        <translation>2nd semester - 2005</translation>
    </message>
    <message>
        <source>Engenharia de Software - Métrica </source>
        <translation>Software Engineering - Metrics </translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>simples %1, médio %2, complexo %3</source>
        <translation>simple %1, average %2, complex %3</translation>
    </message>
    <message>
        <source>Importar «%1»</source>
        <translation>Import “%1”</translation>
    </message>
    <message>
        <source>Lido como %1. Nada muda na lista até Importar.</source>
        <translation>Read as %1. Nothing in the list changes until Import.</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Interface ou transações</source>
        <translation>Interface or transactions</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>O que foi lido ou suposto</source>
        <translation>What was read or guessed</translation>
    </message>
    <message>
        <source>ator</source>
        <translation>actor</translation>
    </message>
    <message>
        <source>%1 (suposição)</source>
        <translation>%1 (guessed)</translation>
    </message>
    <message>
        <source>a informar (conta 1)</source>
        <translation>to be given (counts as 1)</translation>
    </message>
    <message>
        <source>caso de uso</source>
        <translation>use case</translation>
    </message>
    <message>
        <source>Atores (%1): %2.
Casos de uso (%3): %4.
Suposições: %5; transações a informar: %6.</source>
        <translation>Actors (%1): %2.
Use cases (%3): %4.
Guesses: %5; transactions to be given: %6.</translation>
    </message>
    <message>
        <source>&amp;Substituir a lista atual (itens nela: %1)</source>
        <translation>&amp;Replace the current list (items in it: %1)</translation>
    </message>
    <message>
        <source>&amp;Mesclar por nome, atualizando transações e notas: %1 atualizados, %2 acrescentados</source>
        <translation>&amp;Merge by name, updating transactions and notes: %1 updated, %2 added</translation>
    </message>
    <message>
        <source>&amp;Importar</source>
        <translation>&amp;Import</translation>
    </message>
</context>
<context>
    <name>InventoryFiles</name>
    <message>
        <source>Importar lista de atores e casos de uso</source>
        <translation>Import list of actors and use cases</translation>
    </message>
    <message>
        <source>Exportar lista de atores e casos de uso</source>
        <translation>Export list of actors and use cases</translation>
    </message>
    <message>
        <source>Listas CSV (*.csv);;Todos os arquivos (*)</source>
        <translation>CSV lists (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>lista.csv</source>
        <translation>list.csv</translation>
    </message>
    <message>
        <source>Não foi possível importar «%1»: %2</source>
        <translation>Could not import “%1”: %2</translation>
    </message>
    <message>
        <source>o arquivo passa de 64 MiB, grande demais para uma lista</source>
        <translation>the file is over 64 MiB, too large for a list</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>nada foi importado.</source>
        <translation>nothing was imported.</translation>
    </message>
    <message>
        <source>importação da lista (1 item)</source>
        <translation>import list (1 item)</translation>
    </message>
    <message>
        <source>importação da lista (%1 itens)</source>
        <translation>import list (%1 items)</translation>
    </message>
    <message>
        <source>Não foi possível exportar «%1»: %2</source>
        <translation>Could not export “%1”: %2</translation>
    </message>
    <message>
        <source>1 ator</source>
        <translation>1 actor</translation>
    </message>
    <message>
        <source>%1 atores</source>
        <translation>%1 actors</translation>
    </message>
    <message>
        <source>1 caso de uso</source>
        <translation>1 use case</translation>
    </message>
    <message>
        <source>%1 casos de uso</source>
        <translation>%1 use cases</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Importar «%1» substitui a lista atual, de %2, pela do arquivo, de %3.

Ctrl+Z (Editar ▸ Desfazer) traz a lista atual de volta.</source>
        <translation>Importing “%1” replaces the current list, of %2, with the file’s, of %3.

Ctrl+Z (Edit ▸ Undo) brings the current list back.</translation>
    </message>
    <message>
        <source>&amp;Substituir</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Listas, documentos de casos de uso e exportações de rastreadores (*.csv *.md *.markdown *.txt *.xmi *.uml *.xml);;Todos os arquivos (*)</source>
        <translation>Lists, use case documents and tracker exports (*.csv *.md *.markdown *.txt *.xmi *.uml *.xml);;All files (*)</translation>
    </message>
    <message>
        <source>importação de «%1» (1 item)</source>
        <translation>import of “%1” (1 item)</translation>
    </message>
    <message>
        <source>importação de «%1» (%2 itens)</source>
        <translation>import of “%1” (%2 items)</translation>
    </message>
</context>
<context>
    <name>InventoryModel</name>
    <message>
        <source>ator</source>
        <translation>actor</translation>
    </message>
    <message>
        <source>atores</source>
        <translation>actors</translation>
    </message>
    <message>
        <source>Escolha a interface na lista.</source>
        <translation>Choose the interface from the list.</translation>
    </message>
    <message>
        <source>caso de uso</source>
        <translation>use case</translation>
    </message>
    <message>
        <source>casos de uso</source>
        <translation>use cases</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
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
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Escolha a classe na lista.</source>
        <translation>Choose the class from the list.</translation>
    </message>
    <message>
        <source>Classe definida à mão: diga por quê na observação.</source>
        <translation>Class set by hand: say why in the note.</translation>
    </message>
    <message>
        <source>edição de %1</source>
        <translation>edit %1</translation>
    </message>
    <message>
        <source>inclusão de %1</source>
        <translation>add %1</translation>
    </message>
    <message>
        <source>exclusão de %1</source>
        <translation>delete %1</translation>
    </message>
    <message>
        <source>duplicação de %1</source>
        <translation>duplicate %1</translation>
    </message>
    <message>
        <source>movimentação de %1</source>
        <translation>move %1</translation>
    </message>
    <message>
        <source>1 linha</source>
        <translation>1 line</translation>
    </message>
    <message>
        <source>%1 linhas</source>
        <translation>%1 lines</translation>
    </message>
    <message>
        <source>colagem de %1</source>
        <translation>paste %1</translation>
    </message>
    <message>
        <source>%1 (definido à mão)</source>
        <translation>%1 (set by hand)</translation>
    </message>
    <message>
        <source>Definida à mão; pela regra seria %1.</source>
        <translation>Set by hand; by the rule it would be %1.</translation>
    </message>
    <message>
        <source> Falta dizer por quê na observação.</source>
        <translation> The note does not say why yet.</translation>
    </message>
    <message>
        <source>Por quê: %1</source>
        <translation>Why: %1</translation>
    </message>
    <message>
        <source>Pela regra.</source>
        <translation>By the rule.</translation>
    </message>
    <message>
        <source>A interface «%1» não é nenhuma das aceitas: %2.</source>
        <translation>The interface “%1” is none of those accepted: %2.</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Least</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Most</translation>
    </message>
    <message>
        <source>Se houver dúvida, o menor número de transações que o caso de uso pode ter; vazio, o provável, em «Transações».</source>
        <translation>When unsure, the fewest transactions the use case may take; empty, the likely number in “Transactions”.</translation>
    </message>
    <message>
        <source>Se houver dúvida, o maior número de transações que o caso de uso pode ter; vazio, o provável, em «Transações».</source>
        <translation>When unsure, the most transactions the use case may take; empty, the likely number in “Transactions”.</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
</context>
<context>
    <name>InventorySection</name>
    <message>
        <source>Simples</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Médios</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Complexos</source>
        <translation>Complex</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>pela regra</source>
        <translation>by the rule</translation>
    </message>
    <message>
        <source>&amp;Incluir</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Duplicar</source>
        <translation>Dup&amp;licate</translation>
    </message>
    <message>
        <source>&amp;Subir</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>D&amp;escer</source>
        <translation>Move do&amp;wn</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Co&amp;lar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>O filtro foi limpo para mostrar a linha incluída.</source>
        <translation>The filter was cleared to show the new row.</translation>
    </message>
    <message>
        <source>Nada a colar: a área de transferência não tem linhas.</source>
        <translation>Nothing to paste: the clipboard has no lines.</translation>
    </message>
    <message>
        <source>1 linha colada; </source>
        <translation>1 line pasted; </translation>
    </message>
    <message>
        <source>%1 linhas coladas; </source>
        <translation>%1 lines pasted; </translation>
    </message>
    <message>
        <source>1 recusada, corrija-a e cole de novo:</source>
        <translation>1 refused; fix it and paste it again:</translation>
    </message>
    <message>
        <source>%1 recusadas, corrija-as e cole de novo:</source>
        <translation>%1 refused; fix them and paste them again:</translation>
    </message>
    <message>
        <source>… e mais %1.</source>
        <translation>… and %1 more.</translation>
    </message>
    <message>
        <source>Nomes repetidos: %1</source>
        <translation>Repeated names: %1</translation>
    </message>
    <message>
        <source>… e mais %1</source>
        <translation>… and %1 more</translation>
    </message>
</context>
<context>
    <name>InventoryWindow</name>
    <message>
        <source>Atores e casos de uso</source>
        <translation>Actors and use cases</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>nome, classe, observação...</source>
        <translation>name, class, note...</translation>
    </message>
    <message>
        <source>&amp;Filtrar:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>&amp;Atores</source>
        <translation>&amp;Actors</translation>
    </message>
    <message>
        <source>&amp;Casos de uso</source>
        <translation>U&amp;se cases</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Última correção: %1</source>
        <translation>Last correction: %1</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fecha a calculadora, depois de perguntar.</source>
        <translation>Closes the calculator, after asking.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Limpar lista</source>
        <translation>&amp;Clear list</translation>
    </message>
    <message>
        <source>1. Atores: conte os atores do sistema por complexidade e pressione &quot;Calcular&quot; no painel.
2. Casos de uso: conte os casos de uso por complexidade, escolha o método (Karner ou Adaptado) e pressione &quot;Calcular&quot;. O painel PTNA soma os dois pesos. %1
3. Fatores ambientais: dê de 0 a 5 a cada fator e pressione &quot;Calcular&quot; no painel FCA.
4. Fatores técnicos: dê de 0 a 5 a cada fator e pressione &quot;Calcular&quot; no painel FCT.
5. Pressione &quot;Calcular&quot; no painel PTUC: aparecem os pontos de caso de uso e o esforço em horas.

Um resultado só muda quando o &quot;Calcular&quot; do seu painel é pressionado. &quot;Calcular tudo&quot; (F9) pressiona todos, nesta ordem. F1 mostra a ajuda do campo com o foco.</source>
        <translation>1. Actors: count the system&apos;s actors by complexity and press &quot;Calculate&quot; in their panel.
2. Use cases: count the use cases by complexity, choose the method (Karner or Adapted) and press &quot;Calculate&quot;. The UUCP panel (unadjusted use case points) adds the two weights up. %1
3. Environmental factors: rate each factor from 0 to 5 and press &quot;Calculate&quot; in the ECF (environmental complexity factor) panel.
4. Technical factors: rate each factor from 0 to 5 and press &quot;Calculate&quot; in the TCF (technical complexity factor) panel.
5. Press &quot;Calculate&quot; in the UCP panel: the use case points and the effort in hours appear.

A result changes only when its panel&apos;s &quot;Calculate&quot; is pressed. &quot;Calculate all&quot; (F9) presses them all, in this order. F1 shows the help of the field that has the focus.</translation>
    </message>
    <message>
        <source>Use Case Point %1
Estimativa de tamanho e esforço de software por pontos de caso de uso.

Desenvolvido por:
Aluno: Tervolin
Disciplina MQ-417
2o. Semestre - 2005

Licença: GNU GPL, versão 3 ou posterior (GPL-3.0-or-later). Este programa é software livre e vem sem nenhuma garantia.</source>
        <translation>Use Case Point %1
Software size and effort estimation with use case points.

Developed by:
Student: Tervolin
Course MQ-417
2nd semester - 2005

License: GNU GPL, version 3 or later (GPL-3.0-or-later). This program is free software and comes with no warranty.</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Abrir...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Abrir &amp;recente</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvar &amp;como...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Propriedades...</source>
        <translation>&amp;Properties...</translation>
    </message>
    <message>
        <source>Importar &amp;lista...</source>
        <translation>&amp;Import list...</translation>
    </message>
    <message>
        <source>Exportar lis&amp;ta...</source>
        <translation>E&amp;xport list...</translation>
    </message>
    <message>
        <source>&amp;Visualizar impressão...</source>
        <translation>Print pre&amp;view...</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>Prin&amp;t...</translation>
    </message>
    <message>
        <source>&amp;Exportar PDF...</source>
        <translation>Export P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Copiar resumo</source>
        <translation>&amp;Copy summary</translation>
    </message>
    <message>
        <source>&amp;Atores e casos de uso...</source>
        <translation>&amp;Actors and use cases...</translation>
    </message>
    <message>
        <source>Sai&amp;r</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>&amp;Atores</source>
        <translation>&amp;Actors</translation>
    </message>
    <message>
        <source>&amp;Casos de uso</source>
        <translation>&amp;Use cases</translation>
    </message>
    <message>
        <source>Fator &amp;ambiental (FCA)</source>
        <translation>&amp;Environmental factor (ECF)</translation>
    </message>
    <message>
        <source>Fator &amp;técnico (FCT)</source>
        <translation>&amp;Technical factor (TCF)</translation>
    </message>
    <message>
        <source>&amp;PTUC e esforço</source>
        <translation>&amp;UCP and effort</translation>
    </message>
    <message>
        <source>Calcular &amp;tudo</source>
        <translation>Calculate a&amp;ll</translation>
    </message>
    <message>
        <source>&amp;Esforço e custo...</source>
        <translation>Effort and &amp;cost...</translation>
    </message>
    <message>
        <source>Ca&amp;librar com projetos concluídos...</source>
        <translation>Cali&amp;brate from finished projects...</translation>
    </message>
    <message>
        <source>Aj&amp;uda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Como estimar</source>
        <translation>&amp;How to estimate</translation>
    </message>
    <message>
        <source>Como estimar</source>
        <translation>How to estimate</translation>
    </message>
    <message>
        <source>Calibração e &amp;acerto</source>
        <translation>Calibration and &amp;accuracy</translation>
    </message>
    <message>
        <source>Calibração e acerto</source>
        <translation>Calibration and accuracy</translation>
    </message>
    <message>
        <source>Ajuda do &amp;campo</source>
        <translation>&amp;Field help</translation>
    </message>
    <message>
        <source>&amp;Sobre</source>
        <translation>A&amp;bout</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&amp;Método padrão para novas estimativas</source>
        <translation>Default &amp;method for new estimates</translation>
    </message>
    <message>
        <source>Vale para cada estimativa nova (Arquivo ▸ Novo, e a janela ao abrir o programa); a estimativa aberta e os arquivos abertos mantêm o seu método.</source>
        <translation>Applies to every new estimate (File ▸ New, and the window when the program starts); the open estimate and any file opened keep their own method.</translation>
    </message>
    <message>
        <source>Ce&amp;nários...</source>
        <translation>Sce&amp;narios...</translation>
    </message>
    <message>
        <source>&amp;Faixa de esforço...</source>
        <translation>Effort &amp;range...</translation>
    </message>
    <message>
        <source>E&amp;ntradas de três pontos...</source>
        <translation>Three-&amp;point inputs...</translation>
    </message>
    <message>
        <source>Co&amp;mparar com...</source>
        <translation>Co&amp;mpare with...</translation>
    </message>
    <message>
        <source>&amp;O que mais move o esforço...</source>
        <translation>What m&amp;oves the effort most...</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Deseja realmente sair?</source>
        <translation>Do you really want to quit?</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Quantifique os atores de acordo com sua complexidade:</source>
        <translation>Count the actors by complexity:</translation>
    </message>
    <message>
        <source>Quantidade de Atores</source>
        <translation>Number of actors</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Atores</source>
        <translation>actors</translation>
    </message>
    <message>
        <source>Calcula o resultado de cada linha, o TPNAA e o PTNA.</source>
        <translation>Calculates each row&apos;s result, the UAW (unadjusted actor weight) and the UUCP.</translation>
    </message>
    <message>
        <source>Atribuir valores para os fatores de Complexidade Ambiental (FCA)</source>
        <translation>Rate the environmental factors (ECF)</translation>
    </message>
    <message>
        <source>Atribuir valores para os fatores de Complexidade Técnica (FCT)</source>
        <translation>Rate the technical complexity factors (TCF)</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>TPNAA no PTNA</source>
        <translation>UAW in UUCP</translation>
    </message>
    <message>
        <source>TPNAUC no PTNA</source>
        <translation>UUCW in UUCP</translation>
    </message>
    <message>
        <source>Esforço (h)</source>
        <translation>Effort (h)</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Calcular %1</source>
        <translation>Calculate %1</translation>
    </message>
    <message>
        <source>%1 de peso %2</source>
        <translation>%1 of weight %2</translation>
    </message>
    <message>
        <source>Quantidade de %1</source>
        <translation>Number of %1</translation>
    </message>
    <message>
        <source>%1
Peso %2%3.</source>
        <translation>%1
Weight %2%3.</translation>
    </message>
    <message>
        <source>Resultado de %1</source>
        <translation>Result for %1</translation>
    </message>
    <message>
        <source>Resultado = Quantidade × %1%2</source>
        <translation>Result = Number × %1%2</translation>
    </message>
    <message>
        <source>Quantidade × %1</source>
        <translation>Number × %1</translation>
    </message>
    <message>
        <source>.
Peso %1.</source>
        <translation>.
Weight %1.</translation>
    </message>
    <message>
        <source>%1, Valor</source>
        <translation>%1, Rating</translation>
    </message>
    <message>
        <source>
Motivo: %1</source>
        <translation>
Reason: %1</translation>
    </message>
    <message>
        <source>%1 de %2 = %3 × Valor</source>
        <translation>%1 %2 = %3 × Rating</translation>
    </message>
    <message>
        <source>Quantifique os Casos de Uso de acordo com sua complexidade:</source>
        <translation>Count the use cases by complexity:</translation>
    </message>
    <message>
        <source>Quantidade de Casos</source>
        <translation>Number of use cases</translation>
    </message>
    <message>
        <source>Casos de Uso</source>
        <translation>use cases</translation>
    </message>
    <message>
        <source>Aplica os pesos do método escolhido e calcula o resultado de cada linha, o TPNAUC e o PTNA.</source>
        <translation>Applies the chosen method&apos;s weights and calculates each row&apos;s result, the UUCW (unadjusted use case weight) and the UUCP.</translation>
    </message>
    <message>
        <source>TPNAA</source>
        <translation>UAW</translation>
    </message>
    <message>
        <source>TPNAA =</source>
        <translation>UAW =</translation>
    </message>
    <message>
        <source>EFator</source>
        <translation>Weighted</translation>
    </message>
    <message>
        <source>TFator</source>
        <translation>Weighted</translation>
    </message>
    <message>
        <source>PTNA</source>
        <translation>UUCP</translation>
    </message>
    <message>
        <source>TPNAA   =</source>
        <translation>UAW    =</translation>
    </message>
    <message>
        <source>TPNAUC  =</source>
        <translation>UUCW   =</translation>
    </message>
    <message>
        <source>TPNAA + TPNAUC = PTNA</source>
        <translation>UAW + UUCW = UUCP</translation>
    </message>
    <message>
        <source>PTUC</source>
        <translation>UCP</translation>
    </message>
    <message>
        <source>TPNAUC</source>
        <translation>UUCW</translation>
    </message>
    <message>
        <source>TPNAUC =</source>
        <translation>UUCW =</translation>
    </message>
</context>
<context>
    <name>ProjectsModel</name>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>PTUC</source>
        <translation>UCP</translation>
    </message>
    <message>
        <source>Esforço real (h)</source>
        <translation>Actual effort (h)</translation>
    </message>
    <message>
        <source>Horas por ponto</source>
        <translation>Hours per point</translation>
    </message>
</context>
<context>
    <name>PropertiesDialog</name>
    <message>
        <source>Propriedades da estimativa</source>
        <translation>Estimate properties</translation>
    </message>
    <message>
        <source>Esforço real em horas</source>
        <translation>Actual effort in hours</translation>
    </message>
    <message>
        <source>As horas que o projeto concluído levou de fato; vazio enquanto não terminou. Projetos concluídos calibram as estimativas seguintes.</source>
        <translation>The hours the finished project actually took; empty until it is finished. Finished projects calibrate later estimates.</translation>
    </message>
    <message>
        <source>&amp;Projeto:</source>
        <translation>&amp;Project:</translation>
    </message>
    <message>
        <source>&amp;Responsável:</source>
        <translation>E&amp;stimator:</translation>
    </message>
    <message>
        <source>&amp;Data:</source>
        <translation>&amp;Date:</translation>
    </message>
    <message>
        <source>&amp;Notas:</source>
        <translation>&amp;Notes:</translation>
    </message>
    <message>
        <source>&amp;Esforço real (h):</source>
        <translation>&amp;Actual effort (h):</translation>
    </message>
    <message>
        <source>O esforço real deve ser maior que zero, ou vazio enquanto o projeto não terminou.</source>
        <translation>The actual effort must be greater than zero, or empty until the project is finished.</translation>
    </message>
    <message>
        <source>O esforço real deve ser um número de horas, como %1, ou vazio enquanto o projeto não terminou.</source>
        <translation>The actual effort must be a number of hours, such as %1, or empty until the project is finished.</translation>
    </message>
    <message>
        <source>sem data</source>
        <translation>no date</translation>
    </message>
    <message>
        <source>Data da estimativa</source>
        <translation>Date of the estimate</translation>
    </message>
    <message>
        <source>Deixa a estimativa sem data.</source>
        <translation>Leaves the estimate without a date.</translation>
    </message>
    <message>
        <source>Data como foi escrita</source>
        <translation>Date as it was written</translation>
    </message>
    <message>
        <source>A data como foi escrita antes do calendário. Fica assim enquanto nenhuma data for escolhida acima; escolhida uma, vale a escolhida.</source>
        <translation>The date as it was written before the calendar. It stays as it is while no date is picked above; once one is picked, the picked date is kept instead.</translation>
    </message>
    <message>
        <source>Data es&amp;crita:</source>
        <translation>Date as &amp;written:</translation>
    </message>
    <message>
        <source>Se&amp;m data</source>
        <translation>No dat&amp;e</translation>
    </message>
    <message>
        <source>não informado</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Até onde o projeto chegou quando foi estimado. Sem histórico da equipe, a faixa de esforço vem do cone de incerteza da literatura neste estágio.</source>
        <translation>How far the project had come when it was estimated. Without the team&apos;s history, the effort range comes from the literature&apos;s cone of uncertainty at this stage.</translation>
    </message>
    <message>
        <source>Es&amp;tágio:</source>
        <translation>S&amp;tage:</translation>
    </message>
</context>
<context>
    <name>PtnaPanel</name>
    <message>
        <source>TPNAA, copiado do painel dos atores quando ele é calculado</source>
        <translation>UAW (unadjusted actor weight), copied from the actors&apos; panel when it is calculated</translation>
    </message>
    <message>
        <source>TPNAUC, copiado do painel dos casos de uso quando ele é calculado</source>
        <translation>UUCW (unadjusted use case weight), copied from the use cases&apos; panel when it is calculated</translation>
    </message>
    <message>
        <source>PTNA = TPNAA + TPNAUC</source>
        <translation>UUCP (unadjusted use case points) = UAW + UUCW</translation>
    </message>
</context>
<context>
    <name>PtucPanel</name>
    <message>
        <source>PTUC = PTNA × FCA × FCT</source>
        <translation>UCP (use case points) = UUCP × ECF × TCF</translation>
    </message>
    <message>
        <source>Esforço (h) = PTUC × %1</source>
        <translation>Effort (h) = UCP × %1</translation>
    </message>
    <message>
        <source>Calcula o PTUC e o esforço em horas a partir do PTNA, do FCA e do FCT mostrados.</source>
        <translation>Calculates the UCP and the effort in hours from the UUCP, ECF and TCF shown.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Step up</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Step &amp;down</translation>
    </message>
</context>
<context>
    <name>RangeDialog</name>
    <message>
        <source>Faixa de esforço</source>
        <translation>Effort range</translation>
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
        <source>Percentis do esforço</source>
        <translation>Effort percentiles</translation>
    </message>
    <message>
        <source>Orçamento em horas</source>
        <translation>Budget in hours</translation>
    </message>
    <message>
        <source>Orçamento em dinheiro</source>
        <translation>Budget in money</translation>
    </message>
    <message>
        <source>Com um custo por hora (Calcular ▸ Esforço e custo).</source>
        <translation>With a cost per hour (Calculate ▸ Effort and cost).</translation>
    </message>
    <message>
        <source>Chance em por cento</source>
        <translation>Chance in per cent</translation>
    </message>
    <message>
        <source>Orçamento em &amp;horas:</source>
        <translation>Budget in &amp;hours:</translation>
    </message>
    <message>
        <source>ou em &amp;dinheiro:</source>
        <translation>or in &amp;money:</translation>
    </message>
    <message>
        <source>Chance de caber:</source>
        <translation>Chance of keeping to it:</translation>
    </message>
    <message>
        <source>&amp;Chance desejada (%):</source>
        <translation>&amp;Chance wanted (%):</translation>
    </message>
    <message>
        <source>Orçamento para ela:</source>
        <translation>Budget for it:</translation>
    </message>
    <message>
        <source>Origem: %1.</source>
        <translation>Source: %1.</translation>
    </message>
    <message>
        <source>São números da literatura, não da equipe.</source>
        <translation>These are the literature&apos;s figures, not the team&apos;s.</translation>
    </message>
    <message>
        <source>Digite uma quantia maior que zero, como %1.</source>
        <translation>Type an amount above zero, such as %1.</translation>
    </message>
    <message>
        <source>Digite um número de horas maior que zero, como %1.</source>
        <translation>Type a number of hours above zero, such as %1.</translation>
    </message>
    <message>
        <source>%1 de chance de terminar em até %2 h</source>
        <translation>%1 chance of finishing within %2 h</translation>
    </message>
    <message>
        <source>Digite uma chance entre 0 e 100, como %1.</source>
        <translation>Type a chance between 0 and 100, such as %1.</translation>
    </message>
    <message>
        <source>%1 h, %2 pessoas-dia</source>
        <translation>%1 h, %2 person-days</translation>
    </message>
    <message>
        <source>Sem faixa: escolha uma calibração com projetos concluídos (Calcular ▸ Calibrar com projetos concluídos), entradas de três pontos (Calcular ▸ Entradas de três pontos) ou o estágio do projeto (Arquivo ▸ Propriedades), e calcule o PTUC.</source>
        <translation>No range: choose a calibration from finished projects (Calculate ▸ Calibrate from finished projects), three-point inputs (Calculate ▸ Three-point inputs) or the project&apos;s stage (File ▸ Properties), and calculate the UCP.</translation>
    </message>
</context>
<context>
    <name>RangePlotView</name>
    <message>
        <source>Curva da chance de terminar em até X horas</source>
        <translation>Curve of the chance of finishing within X hours</translation>
    </message>
    <message>
        <source>Em até %1 h: %2 % de chance</source>
        <translation>Within %1 h: %2 % chance</translation>
    </message>
</context>
<context>
    <name>ReasonDialog</name>
    <message>
        <source>Motivo da nota</source>
        <translation>Reason for rating</translation>
    </message>
    <message>
        <source>%1
Nota %2</source>
        <translation>%1
Rating %2</translation>
    </message>
    <message>
        <source>&amp;Motivo:</source>
        <translation>&amp;Reason:</translation>
    </message>
    <message>
        <source>por exemplo: equipe nova em Qt</source>
        <translation>for example: team new to Qt</translation>
    </message>
</context>
<context>
    <name>ReportMenu</name>
    <message>
        <source>Há resultados desatualizados ou não calculados: não correspondem às entradas atuais.</source>
        <translation>Some results are out of date or not calculated: they do not match the current inputs.</translation>
    </message>
    <message>
        <source>Calcular tudo e continuar</source>
        <translation>Calculate all and continue</translation>
    </message>
    <message>
        <source>Continuar assim</source>
        <translation>Continue as is</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>estimativa</source>
        <translation>estimate</translation>
    </message>
    <message>
        <source>Visualizar impressão</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Não foi possível imprimir «%1»: a impressora não aceitou a página.</source>
        <translation>Could not print “%1”: the printer did not accept the page.</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Copiar resumo</source>
        <translation>Copy summary</translation>
    </message>
</context>
<context>
    <name>ResultField</name>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
</context>
<context>
    <name>ScenariosWindow</name>
    <message>
        <source>Cenários</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <source>Base e cenários lado a lado</source>
        <translation>The base and the scenarios side by side</translation>
    </message>
    <message>
        <source>nome do cenário</source>
        <translation>scenario name</translation>
    </message>
    <message>
        <source>&amp;Nova cópia da base</source>
        <translation>&amp;New copy of the base</translation>
    </message>
    <message>
        <source>Um cenário com o nome dado, cópia da base.</source>
        <translation>A scenario under the name given, a copy of the base.</translation>
    </message>
    <message>
        <source>&amp;Duplicar</source>
        <translation>&amp;Duplicate</translation>
    </message>
    <message>
        <source>Um cenário com o nome dado, cópia do escolhido.</source>
        <translation>A scenario under the name given, a copy of the chosen one.</translation>
    </message>
    <message>
        <source>Dá ao cenário escolhido o nome dado.</source>
        <translation>Gives the chosen scenario the name given.</translation>
    </message>
    <message>
        <source>Re&amp;mover</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <source>Remove o cenário escolhido (Ctrl+Z o traz de volta).</source>
        <translation>Removes the chosen scenario (Ctrl+Z brings it back).</translation>
    </message>
    <message>
        <source>Tornar &amp;base</source>
        <translation>Make it the &amp;base</translation>
    </message>
    <message>
        <source>O cenário escolhido passa a ser a estimativa, e a base, um cenário com o nome dado (ou &quot;base anterior&quot;).</source>
        <translation>The chosen scenario becomes the estimate, and the base a scenario under the name given (or “former base”).</translation>
    </message>
    <message>
        <source>&amp;Cenário:</source>
        <translation>&amp;Scenario:</translation>
    </message>
    <message>
        <source>N&amp;ome:</source>
        <translation>N&amp;ame:</translation>
    </message>
    <message>
        <source>Desfazer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Refazer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>renomeação do cenário «%1»</source>
        <translation>renaming of scenario “%1”</translation>
    </message>
    <message>
        <source>remoção do cenário «%1»</source>
        <translation>removal of scenario “%1”</translation>
    </message>
    <message>
        <source>Método:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>alteração do cenário «%1»</source>
        <translation>change to scenario “%1”</translation>
    </message>
    <message>
        <source>inclusão do cenário «%1»</source>
        <translation>addition of scenario “%1”</translation>
    </message>
    <message>
        <source>base anterior</source>
        <translation>former base</translation>
    </message>
    <message>
        <source>«%1» como base</source>
        <translation>“%1” as the base</translation>
    </message>
    <message>
        <source>Horas por ponto:</source>
        <translation>Hours per point:</translation>
    </message>
    <message>
        <source>Horas por ponto informadas</source>
        <translation>Hours per point given</translation>
    </message>
    <message>
        <source>As horas por ponto devem ser um número maior que zero, como %1.</source>
        <translation>The hours per point must be a number greater than zero, such as %1.</translation>
    </message>
    <message>
        <source>&amp;Lista...</source>
        <translation>&amp;List...</translation>
    </message>
    <message>
        <source>Os atores e casos de uso do cenário escolhido, numa janela de lista só dele.</source>
        <translation>The chosen scenario&apos;s actors and use cases, in a list window of its own.</translation>
    </message>
    <message>
        <source>Atores e casos de uso do cenário «%1»</source>
        <translation>Actors and use cases of scenario “%1”</translation>
    </message>
    <message>
        <source>alteração da lista do cenário «%1»</source>
        <translation>change to the list of scenario “%1”</translation>
    </message>
    <message>
        <source>&amp;Renomear</source>
        <translation>&amp;Rename</translation>
    </message>
</context>
<context>
    <name>SensitivityDialog</name>
    <message>
        <source>O que mais move o esforço</source>
        <translation>What moves the effort most</translation>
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
    <message>
        <source>Alavancas, a maior primeiro</source>
        <translation>Levers, largest first</translation>
    </message>
    <message>
        <source>&amp;Visualizar impressão...</source>
        <translation>Print pre&amp;view...</translation>
    </message>
    <message>
        <source>&amp;Exportar PDF...</source>
        <translation>Export P&amp;DF...</translation>
    </message>
    <message>
        <source>PTUC %1; esforço de %2 h a %3 h por ponto (%4). Cada alavanca muda uma entrada e calcula de novo.</source>
        <translation>UCP %1; effort %2 h at %3 h per point (%4). Each lever changes one input and calculates again.</translation>
    </message>
    <message>
        <source>PTUC %1; sem horas por ponto para este projeto (%2). As alavancas vêm pelo PTUC.</source>
        <translation>UCP %1; no hours per point for this project (%2). The levers are ordered by UCP.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 não é um arquivo comum: as configurações não são lidas nem gravadas, e valem as de fábrica</source>
        <translation>%1 is not a regular file: the settings are neither read nor saved, and the defaults apply</translation>
    </message>
    <message>
        <source>%1 tem %2 bytes, mais do que configurações ocupam: não são lidas nem gravadas, e valem as de fábrica</source>
        <translation>%1 holds %2 bytes, more than settings take: they are neither read nor saved, and the defaults apply</translation>
    </message>
</context>
<context>
    <name>SpinEdit</name>
    <message>
        <source>não é um número inteiro de %1 a %2</source>
        <translation>is not a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>fica abaixo do mínimo %1</source>
        <translation>is below the minimum of %1</translation>
    </message>
    <message>
        <source>passa do máximo %1</source>
        <translation>is above the maximum of %1</translation>
    </message>
    <message>
        <source>Campo vazio: ficou %1</source>
        <translation>Empty field: set to %1</translation>
    </message>
    <message>
        <source>«%1» %2: ficou %3</source>
        <translation>“%1” %2: set to %3</translation>
    </message>
</context>
<context>
    <name>StaleMarks</name>
    <message>
        <source>1 resultado desatualizado: F9 calcula tudo</source>
        <translation>1 result out of date: F9 calculates all</translation>
    </message>
    <message>
        <source>%1 resultados desatualizados: F9 calcula tudo</source>
        <translation>%1 results out of date: F9 calculates all</translation>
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
        <translation>Usage: usecasepoint [FILE.ucp]
Estimates the size and effort of software with the Use Case Points method.
With FILE.ucp, opens that estimate at start.

  -h, --help     show this help and exit
      --version  show the version and exit

Without the window, in a terminal: usecasepoint-cli --help
</translation>
    </message>
    <message>
        <source>Use &apos;%1 --help&apos; para ver as opções.</source>
        <translation>Run &apos;%1 --help&apos; to see the options.</translation>
    </message>
</context>
<context>
    <name>ThreePointDialog</name>
    <message>
        <source>Entradas de três pontos</source>
        <translation>Three-point inputs</translation>
    </message>
    <message>
        <source>Onde houver dúvida, dê o mínimo e o máximo em torno do valor provável, o que está na janela; vazio, o próprio provável. As transações de cada caso de uso vão na lista de atores e casos de uso.</source>
        <translation>Where you are unsure, give the least and the most around the likely value, the one in the window; left empty, the likely value itself. Each use case&apos;s transactions go in the list of actors and use cases.</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Provável</source>
        <translation>Likely</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Least</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Most</translation>
    </message>
    <message>
        <source>&amp;Sorteios:</source>
        <translation>&amp;Draws:</translation>
    </message>
    <message>
        <source>S&amp;emente:</source>
        <translation>S&amp;eed:</translation>
    </message>
    <message>
        <source>S&amp;imular</source>
        <translation>S&amp;imulate</translation>
    </message>
    <message>
        <source>%1: «%2» não é um número inteiro.</source>
        <translation>%1: “%2” is not a whole number.</translation>
    </message>
    <message>
        <source>alteração das entradas de três pontos</source>
        <translation>edit three-point inputs</translation>
    </message>
    <message>
        <source>Simulando...</source>
        <translation>Simulating...</translation>
    </message>
    <message>
        <source>P%1 %2</source>
        <translation>P%1 %2</translation>
    </message>
    <message>
        <source>PTUC:</source>
        <translation>UCP:</translation>
    </message>
    <message>
        <source>Esforço (h):</source>
        <translation>Effort (h):</translation>
    </message>
    <message>
        <source>%1 sorteios, semente %2.</source>
        <translation>%1 draws, seed %2.</translation>
    </message>
</context>
<context>
    <name>TornadoView</name>
    <message>
        <source>As dez alavancas que mais movem o esforço</source>
        <translation>The ten levers that move the effort most</translation>
    </message>
</context>
<context>
    <name>TrackerMappingDialog</name>
    <message>
        <source>Colunas do rastreador</source>
        <translation>Tracker columns</translation>
    </message>
    <message>
        <source>(nenhuma)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>(nenhuma: toda linha é um caso de uso)</source>
        <translation>(none: every row is a use case)</translation>
    </message>
    <message>
        <source>vazio: toda linha que não é de ator</source>
        <translation>blank: every row that is not an actor&apos;s</translation>
    </message>
    <message>
        <source>(nenhuma: a informar)</source>
        <translation>(none: to be given)</translation>
    </message>
    <message>
        <source>&amp;Nome:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Tipo ou etiqueta:</source>
        <translation>&amp;Type or label:</translation>
    </message>
    <message>
        <source>Valores de &amp;ator (separados por |):</source>
        <translation>&amp;Actor values (separated by |):</translation>
    </message>
    <message>
        <source>Valores de &amp;caso de uso (separados por |):</source>
        <translation>&amp;Use case values (separated by |):</translation>
    </message>
    <message>
        <source>T&amp;ransações ou tamanho:</source>
        <translation>T&amp;ransactions or size:</translation>
    </message>
    <message>
        <source>&amp;Pacote:</source>
        <translation>&amp;Package:</translation>
    </message>
    <message>
        <source>N&amp;otas:</source>
        <translation>N&amp;otes:</translation>
    </message>
    <message>
        <source>Os valores de ator e de caso de uso pedem a coluna do tipo.</source>
        <translation>Actor and use case values need the type column.</translation>
    </message>
</context>
<context>
    <name>UseCasesPanel</name>
    <message>
        <source>método %1</source>
        <translation>%1 method</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Método %1: casos de uso simples pesam %2, médios %3 e complexos %4, %5.
%6</source>
        <translation>%1 method: simple use cases weigh %2, average ones %3 and complex ones %4, %5.
%6</translation>
    </message>
</context>
</TS>
