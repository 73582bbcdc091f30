<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CBorderDlg</name>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Corner R</source>
        <translation>Raggio angolo</translation>
    </message>
    <message>
        <source>W</source>
        <translation>L</translation>
    </message>
    <message>
        <source>H</source>
        <translation>A</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Glf:</source>
        <translation>Glf:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>JPEG:</source>
        <translation>JPEG:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source> Print item code on
 Impression Label.</source>
        <translation> Stampa il codice
 sull&apos;etichetta.</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>Carattere predefinito</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>N. porta:</translation>
    </message>
    <message>
        <source>Thermal Head Resistance</source>
        <translation>Resistenza della testina termica</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>%1 has changed on disk since it was opened or last saved here. Save over it?</source>
        <translation>%1 è cambiato sul disco da quando è stato aperto o salvato qui l&apos;ultima volta. Salvare sopra?</translation>
    </message>
</context>
<context>
    <name>CGlyphoryDoc</name>
    <message>
        <source>No stamp model fits %1 (%2 x %3 pixels).</source>
        <translation>Nessun modello di timbro corrisponde a %1 (%2 x %3 pixel).</translation>
    </message>
</context>
<context>
    <name>CGlyphoryView</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>CImageImportDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Importa immagine</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Black and White
(Logo)</source>
        <translation>Bianco e nero
(logo)</translation>
    </message>
    <message>
        <source>Halftone
(Picture)</source>
        <translation>Mezzitoni
(foto)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Più scuro</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Più chiaro</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>CInputPhotoNoDlg</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Numero di ricevuta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Create a new document</source>
        <translation>Crea un nuovo documento</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Apri un documento esistente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Chiudi il documento attivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Salva il documento attivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Salva il documento attivo con un nuovo nome</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Stampa una prova del documento attivo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apri questo documento</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annulla l&apos;ultima operazione</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Ripristina l&apos;operazione annullata</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Disponi le finestre sovrapposte</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Finestre sovrapposte</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Disponi le finestre affiancate</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Finestre affiancate</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostra le informazioni sul programma, la versione e il copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Chiude il programma; chiede di salvare i documenti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Stock Title</source>
        <translation>Titolo predefinito</translation>
    </message>
    <message>
        <source>Thermal Print</source>
        <translation>Stampa termica</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Setup Network Printer</source>
        <translation>Configura stampate di rete</translation>
    </message>
    <message>
        <source>Export to JPEG</source>
        <translation>Esporta in JPEG</translation>
    </message>
    <message>
        <source>Fit To Design Area</source>
        <translation>Adatta all&apos;area di disegno</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Dimensione automatica</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Laeding</source>
        <translation>Interlinea</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Interlinea</translation>
    </message>
    <message>
        <source>Character Gap</source>
        <translation>Spaziatura caratteri</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Scala orizzontale</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Scala verticale</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Giustifica</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Da destra a sinistra</translation>
    </message>
    <message>
        <source>Ligature</source>
        <translation>Legatura</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Spessore linea</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Fill with Dots</source>
        <translation>Riempimento a punti</translation>
    </message>
    <message>
        <source>Fix Aspect Ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Reversal</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Porta sullo sfondo</translation>
    </message>
    <message>
        <source>Selection Tool</source>
        <translation>Strumento selezione</translation>
    </message>
    <message>
        <source>Type Tool</source>
        <translation>Strumento testo</translation>
    </message>
    <message>
        <source>Type Tool (curve)</source>
        <translation>Strumento testo (curvo)</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Strumento linea</translation>
    </message>
    <message>
        <source>Rectangle Tool</source>
        <translation>Strumento rettangolo</translation>
    </message>
    <message>
        <source>Ellipse Tool</source>
        <translation>Strumento ellisse</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importa immagine</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostra griglia</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala delle misure</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Stock Image</source>
        <translation>Immagine predefinita</translation>
    </message>
    <message>
        <source>Horizontal Align Left</source>
        <translation>Allinea orizzontalmente a sinistra</translation>
    </message>
    <message>
        <source>Horizontal Align Center</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message>
        <source>Horizontal Align Right</source>
        <translation>Allinea orizzontalmente a destra</translation>
    </message>
    <message>
        <source>Vertical Align Top</source>
        <translation>Allinea verticalmente in alto</translation>
    </message>
    <message>
        <source>Vertical Align Center</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message>
        <source>Vertical Align Bottom</source>
        <translation>Allinea verticalmente in basso</translation>
    </message>
    <message>
        <source>Placed in the Center</source>
        <translation>Posiziona al centro</translation>
    </message>
    <message>
        <source>Placed in the Horizontal Center</source>
        <translation>Posiziona al centro in orizzontale</translation>
    </message>
    <message>
        <source>Placed in the Vertical Center</source>
        <translation>Posiziona al centro in verticale</translation>
    </message>
    <message>
        <source>Vertical Distribute Space</source>
        <translation>Distribuisci lo spazio in verticale</translation>
    </message>
    <message>
        <source>Horizontal Distribute Space</source>
        <translation>Distribuisci lo spazio in orizzontale</translation>
    </message>
    <message>
        <source>&amp;Version Info</source>
        <translation>Info versione</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>Nuovo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open	Ctrl+O</source>
        <translation>Apri	Ctrl+O</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Apri	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salva	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con &amp;nome...</translation>
    </message>
    <message>
        <source>Export to JPEG	Ctrl+J</source>
        <translation>Esporta in JPEG	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>S&amp;tampa...	Ctrl+P</translation>
    </message>
    <message>
        <source>Thermal Print	Ctrl+T</source>
        <translation>Stampa termica	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Affianca</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Attiva questa finestra</translation>
    </message>
</context>
<context>
    <name>CPrinterInformationDlg</name>
    <message>
        <source>The counter could not be read from the machine.</source>
        <translation>Impossibile leggere il contatore dalla macchina.</translation>
    </message>
</context>
<context>
    <name>CScanSettingsDlg</name>
    <message>
        <source>Scanner Settings</source>
        <translation>Impostazioni dello scanner</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scansiona</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Sinistra:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Destra:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Basso:</translation>
    </message>
    <message>
        <source>Scan Area</source>
        <translation>Area di scansione</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>CScanUtilityDlg</name>
    <message>
        <source>No scanner was found.</source>
        <translation>Nessuno scanner trovato.</translation>
    </message>
    <message>
        <source>The scanner did not answer.</source>
        <translation>Lo scanner non ha risposto.</translation>
    </message>
    <message>
        <source>The scanner delivered no picture.</source>
        <translation>Lo scanner non ha fornito alcuna immagine.</translation>
    </message>
</context>
<context>
    <name>CSelectItemDlg</name>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CSelectPrintModeDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Timbro</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>CSetupNetworkPrinter</name>
    <message>
        <source>Setup Network Printer</source>
        <translation>Configura stampate di rete</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Gateway predefinito:</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>N. porta:</translation>
    </message>
    <message>
        <source>Get Current Setting</source>
        <translation>Leggi impostazioni</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>CStartPrintPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CStockImageDlg</name>
    <message>
        <source>Stock Image</source>
        <translation>Immagine predefinita</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>  No.</source>
        <translation>  N.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
</context>
<context>
    <name>CStockTitleDlg</name>
    <message>
        <source>Stock Title</source>
        <translation>Titolo predefinito</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CThermalPrint</name>
    <message>
        <source>Printer not found.</source>
        <translation>Stampante non trovata.</translation>
    </message>
    <message>
        <source>Wrong Media-adapter.</source>
        <translation>Adattatore supporto errato.</translation>
    </message>
    <message>
        <source>Media not present.</source>
        <translation>Supporto non presente.</translation>
    </message>
    <message>
        <source>The link to the machine was lost.</source>
        <translation>Il collegamento con la macchina si è interrotto.</translation>
    </message>
    <message>
        <source>The machine did not answer in time.</source>
        <translation>La macchina non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The machine refused a command.</source>
        <translation>La macchina ha rifiutato un comando.</translation>
    </message>
    <message>
        <source>The machine&apos;s reply could not be read.</source>
        <translation>Impossibile leggere la risposta della macchina.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message>
        <source>The label was not made.</source>
        <translation>L&apos;etichetta non è stata realizzata.</translation>
    </message>
    <message>
        <source>The die was not made.</source>
        <translation>La matrice di stampa non è stata realizzata.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossibile scrivere %1.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>A</source>
        <comment>sample letter of the text pictures</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>CenterX</source>
        <translation>CentroX</translation>
    </message>
    <message>
        <source>CenterY</source>
        <translation>CentroY</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largh.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Abc</source>
        <comment>sample word of the Stock Title picture</comment>
        <translation>Abc</translation>
    </message>
    <message>
        <source>Tt</source>
        <comment>big and small letter of the Font Size picture</comment>
        <translation>Tt</translation>
    </message>
    <message>
        <source>B</source>
        <comment>letter of the Bold picture</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>I</source>
        <comment>letter of the Italic picture</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>U</source>
        <comment>letter of the Underline picture</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>fi</source>
        <comment>joined letters of the Ligature picture</comment>
        <translation>fi</translation>
    </message>
</context>
</TS>
