<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>qlmr::TAplicacao</name>
    <message>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>qlmr::TAvisoPaginaGrande</name>
    <message>
        <source>Abrir no editor do sistema</source>
        <translation>Open in the system editor</translation>
    </message>
    <message>
        <source>Página grande (%1 MB): só o início é mostrado, sem edição.</source>
        <translation>Large page (%1 MB): only the beginning is shown, without editing.</translation>
    </message>
</context>
<context>
    <name>qlmr::TBarraAviso</name>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>qlmr::TBotaoCor</name>
    <message>
        <source>&amp;Cores...</source>
        <translation>&amp;Colours...</translation>
    </message>
</context>
<context>
    <name>qlmr::TBotaoCorOpcao</name>
    <message>
        <source>&amp;Cores</source>
        <translation>&amp;Colours</translation>
    </message>
</context>
<context>
    <name>qlmr::TComandosEstilo</name>
    <message>
        <source>Quilmaro Estilos (*.qlr)</source>
        <translation>Quilmaro Styles (*.qlr)</translation>
    </message>
    <message>
        <source>d &apos;de&apos; MMMM &apos;de&apos; yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Nome do Arquivo: %1  -  Tamanho: %2 bytes  -  Data de Criação: %3</source>
        <translation>File Name: %1  -  Size: %2 bytes  -  Created: %3</translation>
    </message>
    <message>
        <source>O arquivo não existe. Ele pode ter sido excluido ou movido para outro diretório. Por precaução ele será excluído desta lista</source>
        <translation>The file does not exist. It may have been deleted or moved to another folder. As a precaution it will be removed from this list</translation>
    </message>
</context>
<context>
    <name>qlmr::TComandosOpcoes</name>
    <message>
        <source>Valores ilegíveis em %1 voltaram ao padrão: %2.</source>
        <translation>Unreadable values in %1 went back to their defaults: %2.</translation>
    </message>
    <message>
        <source>As configurações não podem ser gravadas em %1 (%2). O programa continua com os valores padrão e não guardará as alterações.</source>
        <translation>The settings cannot be written to %1 (%2). The program goes on with the default values and will not keep any changes.</translation>
    </message>
</context>
<context>
    <name>qlmr::TFormErro</name>
    <message>
        <source>Ocorreu o Seguinte Erro: - %1 , no endereço: %2</source>
        <translation>The Following Error Occurred: - %1 , at address: %2</translation>
    </message>
    <message>
        <source>Erro de Programa !</source>
        <translation>Program Error !</translation>
    </message>
    <message>
        <source>Ocorreu um erro neste programa ! Se o problema persistir contate o autor, informando a mensagem de erro abaixo:</source>
        <translation>An error occurred in this program ! If the problem persists, contact the author with the error message below:</translation>
    </message>
    <message>
        <source>Necessito de uma descrição passo a passo do que você fez para que ocorresse esse erro. Essa informação é importantíssima para a descoberta deste problema.</source>
        <translation>I need a step-by-step description of what you did when this error occurred. This information is very important for finding the problem.</translation>
    </message>
</context>
<context>
    <name>qlmr::TPainelCores</name>
    <message>
        <source>Estilo das Cores</source>
        <translation>Colour Style</translation>
    </message>
    <message>
        <source>Defina as cores digitando os códigos HTML do tipo (#XXXXXX), ou escolhendo pela palheta de cores</source>
        <translation>Set the colours by typing HTML codes of the form (#XXXXXX), or by picking them from the colour palette</translation>
    </message>
    <message>
        <source>Visualização Prévia</source>
        <translation>Live Preview</translation>
    </message>
    <message>
        <source>Traz a visualização de cada mudança de estilos</source>
        <translation>Shows the preview of every style change</translation>
    </message>
    <message>
        <source>Ocorreu um erro neste programa !</source>
        <translation>An error occurred in this program !</translation>
    </message>
    <message>
        <source>Erro Desconhecido</source>
        <translation>Unknown Error</translation>
    </message>
</context>
<context>
    <name>qlmr::TSeletorPagina</name>
    <message>
        <source>Defina um arquivo HTML</source>
        <translation>Choose an HTML file</translation>
    </message>
</context>
<context>
    <name>qlmr::Tform_config</name>
    <message>
        <source>Cor do Plano de Fundo do Editor do Código Fonte</source>
        <translation>Source Code Editor Background Colour</translation>
    </message>
    <message>
        <source>Cor da Linha Ativa do Editor do Código Fonte</source>
        <translation>Source Code Editor Active Line Colour</translation>
    </message>
    <message>
        <source>Atributos</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Comentários</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Atributos Conhecidos</source>
        <translation>Known Attributes</translation>
    </message>
    <message>
        <source>Palavras Chaves</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Palavras Desconhecidas</source>
        <translation>Unknown Words</translation>
    </message>
    <message>
        <source>Atributos de Valores</source>
        <translation>Attribute Values</translation>
    </message>
    <message>
        <source>Atributos CSS</source>
        <translation>CSS Attributes</translation>
    </message>
    <message>
        <source>Atributos Valores CSS</source>
        <translation>CSS Attribute Values</translation>
    </message>
    <message>
        <source>Opções do Editor do Código Fonte</source>
        <translation>Source Code Editor Options</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Estilos de Cores</source>
        <translation>Colour Styles</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Aparecer Número Nas Linhas</source>
        <translation>Show Line Numbers</translation>
    </message>
    <message>
        <source>Iniciar Com &quot;Zero&quot;</source>
        <translation>Start At &quot;Zero&quot;</translation>
    </message>
    <message>
        <source>Editor Código Fonte</source>
        <translation>Source Code Editor</translation>
    </message>
    <message>
        <source>Cor Plano de Fundo</source>
        <translation>Background Colour</translation>
    </message>
    <message>
        <source>Cor da Linha Ativa</source>
        <translation>Active Line Colour</translation>
    </message>
    <message>
        <source>Linha Com Números</source>
        <translation>Numbered Lines</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Colours</translation>
    </message>
</context>
<context>
    <name>qlmr::Tform_paginashtml</name>
    <message>
        <source>Inserir / Restaurar Múltiplas Páginas</source>
        <translation>Insert / Restore Multiple Pages</translation>
    </message>
    <message>
        <source>&amp;Selecionar Tudo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Seleciona - se todos os arquivos encontrados</source>
        <translation>Selects all the files found</translation>
    </message>
    <message>
        <source>Incluir Subdiretórios</source>
        <translation>Include Subfolders</translation>
    </message>
    <message>
        <source>Inclui os subdiretórios na busca dos arquivos</source>
        <translation>Includes the subfolders in the file search</translation>
    </message>
    <message>
        <source>0: Arquivo(s) Selecionado(s)</source>
        <translation>0: File(s) Selected</translation>
    </message>
    <message>
        <source>Insira ou Restaura o Quilmaro Profissional em múltiplas Páginas HTML. Selecione apenas os arquivos que farão parte desta operação.</source>
        <translation>Insert or restore Quilmaro Profissional in multiple HTML pages. Select only the files that take part in this operation.</translation>
    </message>
    <message>
        <source>Pesquisar No Diretório</source>
        <translation>Search In Folder</translation>
    </message>
    <message>
        <source>Defina um diretório para a busca de arquivos</source>
        <translation>Choose a folder to search for files</translation>
    </message>
    <message>
        <source>Tipo de Operação</source>
        <translation>Operation Type</translation>
    </message>
    <message>
        <source>Inserir Estilos de Cores</source>
        <translation>Insert Colour Styles</translation>
    </message>
    <message>
        <source>Restaurar Páginas</source>
        <translation>Restore Pages</translation>
    </message>
    <message>
        <source>&amp;Iniciar Busca</source>
        <translation>&amp;Start Search</translation>
    </message>
    <message>
        <source>Inicia - se a busca no diretório especificado</source>
        <translation>Starts the search in the given folder</translation>
    </message>
    <message>
        <source>&amp;Cancelar Busca</source>
        <translation>&amp;Cancel Search</translation>
    </message>
    <message>
        <source>Cancela a busca</source>
        <translation>Cancels the search</translation>
    </message>
    <message>
        <source>&amp;Iniciar Operação</source>
        <translation>Start &amp;Operation</translation>
    </message>
    <message>
        <source>Inicia - se a operação especificada na categoria &quot;Tipo de Operação&quot;</source>
        <translation>Starts the operation chosen under &quot;Operation Type&quot;</translation>
    </message>
    <message>
        <source>%1: Arquivo(s) Selecionado(s)</source>
        <translation>%1: File(s) Selected</translation>
    </message>
    <message>
        <source>%1: Arquivo(s) Selecionados(s)</source>
        <translation>%1: File(s) Selected</translation>
    </message>
    <message>
        <source>%1 Arquivo(s) Encontrado(s)</source>
        <translation>%1 File(s) Found</translation>
    </message>
    <message>
        <source>Pesquisada Cancelada !</source>
        <translation>Search Cancelled !</translation>
    </message>
    <message>
        <source>Pesquisa Concluída com Sucesso !!!</source>
        <translation>Search Completed Successfully !!!</translation>
    </message>
    <message>
        <source>Segundo a pesquisa, %1 arquivo(s) não puderam ser adicionados por estarem com o atributo de &quot;Somente Leitura&quot;</source>
        <translation>According to the search, %1 file(s) could not be added because they are &quot;Read Only&quot;</translation>
    </message>
    <message>
        <source>Pesquisando ... Aguarde !</source>
        <translation>Searching ... Please Wait !</translation>
    </message>
    <message>
        <source>Operação Concluída com Sucesso!</source>
        <translation>Operation Completed Successfully!</translation>
    </message>
    <message>
        <source>%1 página(s) começam com DOCTYPE: a linha de marca do formato clássico o esconde e os navegadores passam ao modo quirks. O Formato Moderno não esconde o DOCTYPE.</source>
        <translation>%1 page(s) open with a DOCTYPE: the classic format&apos;s marker line hides it and browsers switch to quirks mode. The Modern Format does not hide the DOCTYPE.</translation>
    </message>
</context>
<context>
    <name>qlmr::Tform_principal</name>
    <message>
        <source>Arquivo HTML</source>
        <translation>HTML File</translation>
    </message>
    <message>
        <source>Visualização HTML</source>
        <translation>HTML View</translation>
    </message>
    <message>
        <source>Editor Código Fonte</source>
        <translation>Source Code Editor</translation>
    </message>
    <message>
        <source>&amp;Restaurar Página</source>
        <translation>&amp;Restore Page</translation>
    </message>
    <message>
        <source>Restaurar Página</source>
        <translation>Restore Page</translation>
    </message>
    <message>
        <source>&amp;Inserir Estilos de Cores</source>
        <translation>&amp;Insert Colour Styles</translation>
    </message>
    <message>
        <source>Inserir Estilo de Cores</source>
        <translation>Insert Colour Style</translation>
    </message>
    <message>
        <source>&amp;Limpar Campos</source>
        <translation>&amp;Clear Fields</translation>
    </message>
    <message>
        <source>Limpar Campos</source>
        <translation>Clear Fields</translation>
    </message>
    <message>
        <source>&amp;Salvar Estilos Como</source>
        <translation>Save Styles &amp;As</translation>
    </message>
    <message>
        <source>&amp;Abrir Estilos</source>
        <translation>&amp;Open Styles</translation>
    </message>
    <message>
        <source>Abrir Estilos</source>
        <translation>Open Styles</translation>
    </message>
    <message>
        <source>&amp;Salvar Estilos</source>
        <translation>&amp;Save Styles</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>&amp;Limpar Lista</source>
        <translation>&amp;Clear List</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Recortar</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Colar</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Selecionar Tudo</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Salvar Como ...</source>
        <translation>Save &amp;As ...</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Inserir / Restaurar Múltiplas Páginas</source>
        <translation>&amp;Insert / Restore Multiple Pages</translation>
    </message>
    <message>
        <source>Inserir / Restaurar Múltiplas Páginas</source>
        <translation>Insert / Restore Multiple Pages</translation>
    </message>
    <message>
        <source>&amp;Opções do Editor do Código Fonte</source>
        <translation>Source Code &amp;Editor Options</translation>
    </message>
    <message>
        <source>Copiar CSS Moderno</source>
        <translation>Copy Modern CSS</translation>
    </message>
    <message>
        <source>Salvar Estilos</source>
        <translation>Save Styles</translation>
    </message>
    <message>
        <source>Visualizar Internet Explorer</source>
        <translation>View In Internet Explorer</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Visualização Internet Explorer</source>
        <translation>Internet Explorer View</translation>
    </message>
    <message>
        <source>&amp;Web Site</source>
        <translation>&amp;Web Site</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Reabrir Estilos</source>
        <translation>Reopen Styles</translation>
    </message>
    <message>
        <source>&amp;Funções</source>
        <translation>F&amp;unctions</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Arquivos HTML&apos;S (*.htm *.html)</source>
        <translation>HTML Files (*.htm *.html)</translation>
    </message>
    <message>
        <source>O código fonte foi alterado. Deseja salvar as alterações?</source>
        <translation>The source code has changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Arquivo HTML (*.html)</source>
        <translation>HTML File (*.html)</translation>
    </message>
    <message>
        <source>Formato &amp;Moderno</source>
        <translation>&amp;Modern Format</translation>
    </message>
    <message>
        <source>Grava as cores num bloco que os navegadores de hoje pintam, no cabeçalho da página, sem esconder o DOCTYPE</source>
        <translation>Writes the colours in a block that today&apos;s browsers paint, in the page&apos;s head, without hiding the DOCTYPE</translation>
    </message>
    <message>
        <source>Passa a gravar as páginas no formato moderno</source>
        <translation>Writes pages in the modern format from now on</translation>
    </message>
    <message>
        <source>Formato Moderno</source>
        <translation>Modern Format</translation>
    </message>
    <message>
        <source>%1: a linha de marca do formato clássico esconde o DOCTYPE e os navegadores passam ao modo quirks</source>
        <translation>%1: the classic format&apos;s marker line hides the DOCTYPE and browsers switch to quirks mode</translation>
    </message>
    <message>
        <source>Prévia como nos navegadores antigos: os visitantes de hoje não veem estas cores</source>
        <translation>Preview as in old browsers: today&apos;s visitors do not see these colours</translation>
    </message>
    <message>
        <source>Gravando a página…</source>
        <translation>Writing the page…</translation>
    </message>
</context>
<context>
    <name>qlmr::Tform_sobre</name>
    <message>
        <source>Quilmaro Profissional
Versão %1
Data: 28/03/2005
Criado por: %2

Crie com praticidade barras de rolagens coloridas para suas páginas da Web</source>
        <translation>Quilmaro Profissional
Version %1
Date: 2005-03-28
Created by: %2

Create coloured scroll bars for your Web pages with ease</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>qlmr::dialogos</name>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
