<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glf:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Print item code on
 Impression Label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Head Resistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Create a new document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Setup Network Printer</source>
        <translation>Netzwerkdrucker konfigurieren</translation>
    </message>
    <message>
        <source>Export to JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit To Design Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Gap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill with Dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Tool (curve)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Align Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Align Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Align Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Align Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placed in the Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placed in the Horizontal Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placed in the Vertical Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Distribute Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Distribute Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Version Info</source>
        <translation>Versionsinfo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open	Ctrl+O</source>
        <translation>Öffnen	Ctrl+O</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Öffnen	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to JPEG	Ctrl+J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal Print	Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CenterX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CenterY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectItemDlg</name>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectPrintModeDlg</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSetupNetworkPrinter</name>
    <message>
        <source>Setup Network Printer</source>
        <translation type="unfinished">Netzwerkdrucker konfigurieren</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Current Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStartPrintPrompt</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CThermalPrint</name>
    <message>
        <source>Printer not found.</source>
        <translation>Drucker nicht gefunden.</translation>
    </message>
    <message>
        <source>Wrong Media-adapter.</source>
        <translation>Falscher Medienadapter.</translation>
    </message>
    <message>
        <source>Media not present.</source>
        <translation>Keine Medien vorhanden.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
