<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CBorderDlg</name>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Corner R</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>W</source>
        <translation>B</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Glf:</source>
        <translation>Glf:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>JPEG:</source>
        <translation>JPEG:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source> Print item code on
 Impression Label.</source>
        <translation> Modellcode auf
 Etikette drucken.</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>Standardschrift</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>Port-Nr.:</translation>
    </message>
    <message>
        <source>Thermal Head Resistance</source>
        <translation>Widerstand des Thermokopfs</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>%1 has changed on disk since it was opened or last saved here. Save over it?</source>
        <translation>%1 wurde seit dem Öffnen oder letzten Speichern hier auf dem Datenträger geändert. Überschreiben?</translation>
    </message>
</context>
<context>
    <name>CGlyphoryDoc</name>
    <message>
        <source>No stamp model fits %1 (%2 x %3 pixels).</source>
        <translation>Kein Stempelmodell passt zu %1 (%2 x %3 Pixel).</translation>
    </message>
</context>
<context>
    <name>CGlyphoryView</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>CImageImportDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Black and White
(Logo)</source>
        <translation>Schwarzweiß
(Logo)</translation>
    </message>
    <message>
        <source>Halftone
(Picture)</source>
        <translation>Halbton
(Foto)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>CInputPhotoNoDlg</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Belegnummer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Create a new document</source>
        <translation>Neues Dokument erstellen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Aktives Dokument schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Aktives Dokument speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Aktives Dokument unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Probedruck des aktiven Dokuments</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rückgängig gemachte Aktion wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Fenster überlappend anordnen</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Fenster überlappend</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Fenster nebeneinander anordnen</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Fenster nebeneinander</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Programminfo, Versionsnummer und Copyright anzeigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Programm beenden; fragt nach dem Speichern der Dokumente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stock Title</source>
        <translation>Vorlagentitel</translation>
    </message>
    <message>
        <source>Thermal Print</source>
        <translation>Thermodruck</translation>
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
        <translation>Als JPEG exportieren</translation>
    </message>
    <message>
        <source>Fit To Design Area</source>
        <translation>An Gestaltungsbereich anpassen</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Automatische Größe</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Laeding</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Character Gap</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Horizontale Skalierung</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Vertikale Skalierung</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>Ligature</source>
        <translation>Ligatur</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Fill with Dots</source>
        <translation>Mit Punkten füllen</translation>
    </message>
    <message>
        <source>Fix Aspect Ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Reversal</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Selection Tool</source>
        <translation>Auswahlwerkzeug</translation>
    </message>
    <message>
        <source>Type Tool</source>
        <translation>Textwerkzeug</translation>
    </message>
    <message>
        <source>Type Tool (curve)</source>
        <translation>Textwerkzeug (Bogen)</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Linienwerkzeug</translation>
    </message>
    <message>
        <source>Rectangle Tool</source>
        <translation>Rechteckwerkzeug</translation>
    </message>
    <message>
        <source>Ellipse Tool</source>
        <translation>Ellipsenwerkzeug</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Stock Image</source>
        <translation>Vorlagenbild</translation>
    </message>
    <message>
        <source>Horizontal Align Left</source>
        <translation>Horizontal links ausrichten</translation>
    </message>
    <message>
        <source>Horizontal Align Center</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Horizontal Align Right</source>
        <translation>Horizontal rechts ausrichten</translation>
    </message>
    <message>
        <source>Vertical Align Top</source>
        <translation>Vertikal oben ausrichten</translation>
    </message>
    <message>
        <source>Vertical Align Center</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Vertical Align Bottom</source>
        <translation>Vertikal unten ausrichten</translation>
    </message>
    <message>
        <source>Placed in the Center</source>
        <translation>In die Mitte setzen</translation>
    </message>
    <message>
        <source>Placed in the Horizontal Center</source>
        <translation>Horizontal in die Mitte setzen</translation>
    </message>
    <message>
        <source>Placed in the Vertical Center</source>
        <translation>Vertikal in die Mitte setzen</translation>
    </message>
    <message>
        <source>Vertical Distribute Space</source>
        <translation>Vertikal gleichmäßig verteilen</translation>
    </message>
    <message>
        <source>Horizontal Distribute Space</source>
        <translation>Horizontal gleichmäßig verteilen</translation>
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
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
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
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Export to JPEG	Ctrl+J</source>
        <translation>Als JPEG exportieren	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Thermal Print	Ctrl+T</source>
        <translation>Thermodruck	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Dieses Fenster aktivieren</translation>
    </message>
</context>
<context>
    <name>CPrinterInformationDlg</name>
    <message>
        <source>The counter could not be read from the machine.</source>
        <translation>Der Zähler konnte nicht aus dem Gerät gelesen werden.</translation>
    </message>
</context>
<context>
    <name>CScanSettingsDlg</name>
    <message>
        <source>Scanner Settings</source>
        <translation>Scannereinstellungen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source>Scan Area</source>
        <translation>Scanbereich</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>CScanUtilityDlg</name>
    <message>
        <source>No scanner was found.</source>
        <translation>Es wurde kein Scanner gefunden.</translation>
    </message>
    <message>
        <source>The scanner did not answer.</source>
        <translation>Der Scanner hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The scanner delivered no picture.</source>
        <translation>Der Scanner hat kein Bild geliefert.</translation>
    </message>
</context>
<context>
    <name>CSelectItemDlg</name>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CSelectPrintModeDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikette</translation>
    </message>
</context>
<context>
    <name>CSetupNetworkPrinter</name>
    <message>
        <source>Setup Network Printer</source>
        <translation>Netzwerkdrucker konfigurieren</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Standardgateway:</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>Port-Nr.:</translation>
    </message>
    <message>
        <source>Get Current Setting</source>
        <translation>Einstellung lesen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>CStartPrintPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Vorlagenbild</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>  No.</source>
        <translation>  Nr.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>CStockTitleDlg</name>
    <message>
        <source>Stock Title</source>
        <translation>Vorlagentitel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <message>
        <source>The link to the machine was lost.</source>
        <translation>Die Verbindung zur Maschine ist abgebrochen.</translation>
    </message>
    <message>
        <source>The machine did not answer in time.</source>
        <translation>Die Maschine hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The machine refused a command.</source>
        <translation>Die Maschine hat einen Befehl abgelehnt.</translation>
    </message>
    <message>
        <source>The machine&apos;s reply could not be read.</source>
        <translation>Die Antwort der Maschine konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The label was not made.</source>
        <translation>Die Etikette wurde nicht hergestellt.</translation>
    </message>
    <message>
        <source>The die was not made.</source>
        <translation>Die Stempelplatte wurde nicht hergestellt.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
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
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>CenterX</source>
        <translation>MitteX</translation>
    </message>
    <message>
        <source>CenterY</source>
        <translation>MitteY</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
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
        <translation>F</translation>
    </message>
    <message>
        <source>I</source>
        <comment>letter of the Italic picture</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>U</source>
        <comment>letter of the Underline picture</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>fi</source>
        <comment>joined letters of the Ligature picture</comment>
        <translation>fi</translation>
    </message>
</context>
</TS>
