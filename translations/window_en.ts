<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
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
        <translation>A CSV file of finished projects: project, PTUC and hours; the batch mode’s columns with the actual hours; or the public UCP dataset.</translation>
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
</context>
<context>
    <name>CalibrationPlotView</name>
    <message>
        <source>Gráfico do esforço real pelo PTUC</source>
        <translation>Plot of actual effort against PTUC</translation>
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
PTUC: %2
Actual effort: %3 hours</translation>
    </message>
    <message>
        <source>(sem nome)</source>
        <translation>(no name)</translation>
    </message>
</context>
<context>
    <name>CountsFromList</name>
    <message>
        <source>Total da lista de atores (Editar ▸ Atores e casos de uso)</source>
        <translation>Total of the actor list (Edit ▸ Actors and use cases)</translation>
    </message>
    <message>
        <source>Total da lista de casos de uso (Editar ▸ Atores e casos de uso)</source>
        <translation>Total of the use case list (Edit ▸ Actors and use cases)</translation>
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
        <source>R$</source>
        <translation>$</translation>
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
</context>
<context>
    <name>EffortStatus</name>
    <message>
        <source>Esforço</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>Desatualizado: pressione Calcular no painel PTUC ou Calcular tudo (F9)</source>
        <translation>Out of date: press Calculate on the PTUC panel or Calculate all (F9)</translation>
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
        <source> · %1 dias · %2 meses</source>
        <translation> · %1 person-days · %2 person-months</translation>
    </message>
    <message>
        <source> · calibrada: %1</source>
        <translation> · calibrated: %1</translation>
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
    <name>ProjectsModel</name>
    <message>
        <source>Projeto</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>PTUC</source>
        <translation>PTUC</translation>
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
</context>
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
