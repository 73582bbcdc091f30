<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CBorderDlg</name>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Corner R</source>
        <translation>Radio esquina</translation>
    </message>
    <message>
        <source>W</source>
        <translation>An</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Glf:</source>
        <translation>Glf:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>JPEG:</source>
        <translation>JPEG:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source> Print item code on
 Impression Label.</source>
        <translation> Imprimir el código
 en la etiqueta.</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>Fuente predeterminada</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>N.º de puerto:</translation>
    </message>
    <message>
        <source>Thermal Head Resistance</source>
        <translation>Resistencia del cabezal térmico</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>%1 has changed on disk since it was opened or last saved here. Save over it?</source>
        <translation>%1 ha cambiado en el disco desde que se abrió o se guardó aquí por última vez. ¿Guardar encima?</translation>
    </message>
</context>
<context>
    <name>CGlyphoryDoc</name>
    <message>
        <source>No stamp model fits %1 (%2 x %3 pixels).</source>
        <translation>Ningún modelo de sello corresponde a %1 (%2 x %3 píxeles).</translation>
    </message>
</context>
<context>
    <name>CGlyphoryView</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>CImageImportDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Black and White
(Logo)</source>
        <translation>Blanco y negro
(logotipo)</translation>
    </message>
    <message>
        <source>Halftone
(Picture)</source>
        <translation>Medios tonos
(foto)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Más oscuro</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Más claro</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>CInputPhotoNoDlg</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Número de recibo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Create a new document</source>
        <translation>Crear un documento nuevo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Abrir un documento existente</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Cerrar el documento activo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Guardar el documento activo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Guardar el documento activo con otro nombre</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimir una prueba del documento activo</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Deshacer la última acción</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rehacer la acción deshecha</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Organizar las ventanas superpuestas</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Ventanas en cascada</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Organizar las ventanas en mosaico</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Ventanas en mosaico</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar la información del programa, la versión y el copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Salir del programa; pregunta si guardar los documentos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Stock Title</source>
        <translation>Título predefinido</translation>
    </message>
    <message>
        <source>Thermal Print</source>
        <translation>Impresión térmica</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Setup Network Printer</source>
        <translation>Configurar impresora de red</translation>
    </message>
    <message>
        <source>Export to JPEG</source>
        <translation>Exportar a JPEG</translation>
    </message>
    <message>
        <source>Fit To Design Area</source>
        <translation>Ajustar al área de diseño</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Tamaño automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Tamaño manual</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Laeding</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>Character Gap</source>
        <translation>Espacio entre caracteres</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Escala horizontal</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Escala vertical</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>Ligature</source>
        <translation>Ligadura</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Fill with Dots</source>
        <translation>Relleno de puntos</translation>
    </message>
    <message>
        <source>Fix Aspect Ratio</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Reversal</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Selection Tool</source>
        <translation>Herramienta de selección</translation>
    </message>
    <message>
        <source>Type Tool</source>
        <translation>Herramienta de texto</translation>
    </message>
    <message>
        <source>Type Tool (curve)</source>
        <translation>Herramienta de texto (curvo)</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Herramienta de línea</translation>
    </message>
    <message>
        <source>Rectangle Tool</source>
        <translation>Herramienta de rectángulo</translation>
    </message>
    <message>
        <source>Ellipse Tool</source>
        <translation>Herramienta de elipse</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala de medidas</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Stock Image</source>
        <translation>Imagen predefinida</translation>
    </message>
    <message>
        <source>Horizontal Align Left</source>
        <translation>Alinear horizontalmente a la izquierda</translation>
    </message>
    <message>
        <source>Horizontal Align Center</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Horizontal Align Right</source>
        <translation>Alinear horizontalmente a la derecha</translation>
    </message>
    <message>
        <source>Vertical Align Top</source>
        <translation>Alinear verticalmente arriba</translation>
    </message>
    <message>
        <source>Vertical Align Center</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Vertical Align Bottom</source>
        <translation>Alinear verticalmente abajo</translation>
    </message>
    <message>
        <source>Placed in the Center</source>
        <translation>Colocar en el centro</translation>
    </message>
    <message>
        <source>Placed in the Horizontal Center</source>
        <translation>Colocar en el centro horizontal</translation>
    </message>
    <message>
        <source>Placed in the Vertical Center</source>
        <translation>Colocar en el centro vertical</translation>
    </message>
    <message>
        <source>Vertical Distribute Space</source>
        <translation>Distribuir el espacio verticalmente</translation>
    </message>
    <message>
        <source>Horizontal Distribute Space</source>
        <translation>Distribuir el espacio horizontalmente</translation>
    </message>
    <message>
        <source>&amp;Version Info</source>
        <translation>Información de la versión</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open	Ctrl+O</source>
        <translation>Abrir	Ctrl+O</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Abrir	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>Export to JPEG	Ctrl+J</source>
        <translation>Exportar a JPEG	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Thermal Print	Ctrl+T</source>
        <translation>Impresión térmica	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Activar esta ventana</translation>
    </message>
</context>
<context>
    <name>CPrinterInformationDlg</name>
    <message>
        <source>The counter could not be read from the machine.</source>
        <translation>No se pudo leer el contador de la máquina.</translation>
    </message>
</context>
<context>
    <name>CScanSettingsDlg</name>
    <message>
        <source>Scanner Settings</source>
        <translation>Configuración del escáner</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>Scan Area</source>
        <translation>Área de escaneo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>CScanUtilityDlg</name>
    <message>
        <source>No scanner was found.</source>
        <translation>No se encontró ningún escáner.</translation>
    </message>
    <message>
        <source>The scanner did not answer.</source>
        <translation>El escáner no respondió.</translation>
    </message>
    <message>
        <source>The scanner delivered no picture.</source>
        <translation>El escáner no entregó ninguna imagen.</translation>
    </message>
</context>
<context>
    <name>CSelectItemDlg</name>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CSelectPrintModeDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>CSetupNetworkPrinter</name>
    <message>
        <source>Setup Network Printer</source>
        <translation>Configurar impresora de red</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Máscara de subred:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Puerta de enlace:</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>N.º de puerto:</translation>
    </message>
    <message>
        <source>Get Current Setting</source>
        <translation>Leer configuración</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>CStartPrintPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Imagen predefinida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>  No.</source>
        <translation>  N.º</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>CStockTitleDlg</name>
    <message>
        <source>Stock Title</source>
        <translation>Título predefinido</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CThermalPrint</name>
    <message>
        <source>Printer not found.</source>
        <translation>Impresora no encontrada.</translation>
    </message>
    <message>
        <source>Wrong Media-adapter.</source>
        <translation>Adaptador de medios incorrecto.</translation>
    </message>
    <message>
        <source>Media not present.</source>
        <translation>Medios no presentes.</translation>
    </message>
    <message>
        <source>The link to the machine was lost.</source>
        <translation>Se perdió la conexión con la máquina.</translation>
    </message>
    <message>
        <source>The machine did not answer in time.</source>
        <translation>La máquina no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The machine refused a command.</source>
        <translation>La máquina rechazó una orden.</translation>
    </message>
    <message>
        <source>The machine&apos;s reply could not be read.</source>
        <translation>No se pudo leer la respuesta de la máquina.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message>
        <source>The label was not made.</source>
        <translation>No se hizo la etiqueta.</translation>
    </message>
    <message>
        <source>The die was not made.</source>
        <translation>No se hizo el molde de impresión.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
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
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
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
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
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
        <translation>N</translation>
    </message>
    <message>
        <source>I</source>
        <comment>letter of the Italic picture</comment>
        <translation>K</translation>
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
