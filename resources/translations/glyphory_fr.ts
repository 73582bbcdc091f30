<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CBorderDlg</name>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Corner R</source>
        <translation>Rayon d&apos;angle</translation>
    </message>
    <message>
        <source>W</source>
        <translation>L</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Glf:</source>
        <translation>Glf :</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>JPEG:</source>
        <translation>JPEG :</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source> Print item code on
 Impression Label.</source>
        <translation> Imprimer le code
 sur l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>N° de port :</translation>
    </message>
    <message>
        <source>Thermal Head Resistance</source>
        <translation>Résistance de la tête thermique</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>%1 has changed on disk since it was opened or last saved here. Save over it?</source>
        <translation>%1 a changé sur le disque depuis son ouverture ou son dernier enregistrement ici. L&apos;écraser&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CGlyphoryDoc</name>
    <message>
        <source>No stamp model fits %1 (%2 x %3 pixels).</source>
        <translation>Aucun modèle de tampon ne correspond à %1 (%2 x %3 pixels).</translation>
    </message>
</context>
<context>
    <name>CGlyphoryView</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CImageImportDlg</name>
    <message>
        <source>Import Image</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Black and White
(Logo)</source>
        <translation>Noir et blanc
(logo)</translation>
    </message>
    <message>
        <source>Halftone
(Picture)</source>
        <translation>Demi-teintes
(photo)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Plus sombre</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Plus clair</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>CInputPhotoNoDlg</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Numéro de reçu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Create a new document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Ouvrir un document existant</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>Fermer le document actif</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Enregistrer le document actif</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Enregistrer le document actif sous un nouveau nom</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Imprimer une épreuve du document actif</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Rétablir l&apos;action annulée</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>Disposer les fenêtres en cascade</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>Fenêtres en cascade</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>Disposer les fenêtres en mosaïque</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>Fenêtres en mosaïque</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Afficher les informations du programme, la version et le copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitter le programme ; propose d&apos;enregistrer les documents</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stock Title</source>
        <translation>Titre prédéfini</translation>
    </message>
    <message>
        <source>Thermal Print</source>
        <translation>Impression thermique</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Setup Network Printer</source>
        <translation>Configurer l&apos;imprimante réseau</translation>
    </message>
    <message>
        <source>Export to JPEG</source>
        <translation>Exporter en JPEG</translation>
    </message>
    <message>
        <source>Fit To Design Area</source>
        <translation>Ajuster à la zone de dessin</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Taille automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Laeding</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>Character Gap</source>
        <translation>Espacement des caractères</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>Échelle horizontale</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>Échelle verticale</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>Ligature</source>
        <translation>Ligature</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Fill with Dots</source>
        <translation>Remplissage en points</translation>
    </message>
    <message>
        <source>Fix Aspect Ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Reversal</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Selection Tool</source>
        <translation>Outil de sélection</translation>
    </message>
    <message>
        <source>Type Tool</source>
        <translation>Outil texte</translation>
    </message>
    <message>
        <source>Type Tool (curve)</source>
        <translation>Outil texte (courbe)</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>Outil trait</translation>
    </message>
    <message>
        <source>Rectangle Tool</source>
        <translation>Outil rectangle</translation>
    </message>
    <message>
        <source>Ellipse Tool</source>
        <translation>Outil ellipse</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Graduations</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Stock Image</source>
        <translation>Image prédéfinie</translation>
    </message>
    <message>
        <source>Horizontal Align Left</source>
        <translation>Aligner horizontalement à gauche</translation>
    </message>
    <message>
        <source>Horizontal Align Center</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Horizontal Align Right</source>
        <translation>Aligner horizontalement à droite</translation>
    </message>
    <message>
        <source>Vertical Align Top</source>
        <translation>Aligner verticalement en haut</translation>
    </message>
    <message>
        <source>Vertical Align Center</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message>
        <source>Vertical Align Bottom</source>
        <translation>Aligner verticalement en bas</translation>
    </message>
    <message>
        <source>Placed in the Center</source>
        <translation>Placer au centre</translation>
    </message>
    <message>
        <source>Placed in the Horizontal Center</source>
        <translation>Placer au centre horizontalement</translation>
    </message>
    <message>
        <source>Placed in the Vertical Center</source>
        <translation>Placer au centre verticalement</translation>
    </message>
    <message>
        <source>Vertical Distribute Space</source>
        <translation>Répartir l&apos;espace verticalement</translation>
    </message>
    <message>
        <source>Horizontal Distribute Space</source>
        <translation>Répartir l&apos;espace horizontalement</translation>
    </message>
    <message>
        <source>&amp;Version Info</source>
        <translation>Informations de version</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>Nouveau	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open	Ctrl+O</source>
        <translation>Ouvrir	Ctrl+O</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ouvrir	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Export to JPEG	Ctrl+J</source>
        <translation>Exporter en JPEG	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Thermal Print	Ctrl+T</source>
        <translation>Impression thermique	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>Activer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>CPrinterInformationDlg</name>
    <message>
        <source>The counter could not be read from the machine.</source>
        <translation>Le compteur n&apos;a pas pu être lu sur la machine.</translation>
    </message>
</context>
<context>
    <name>CScanSettingsDlg</name>
    <message>
        <source>Scanner Settings</source>
        <translation>Paramètres du scanner</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Numériser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Source :</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>Scan Area</source>
        <translation>Zone de numérisation</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>CScanUtilityDlg</name>
    <message>
        <source>No scanner was found.</source>
        <translation>Aucun scanner n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>The scanner did not answer.</source>
        <translation>Le scanner n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The scanner delivered no picture.</source>
        <translation>Le scanner n&apos;a fourni aucune image.</translation>
    </message>
</context>
<context>
    <name>CSelectItemDlg</name>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CSelectPrintModeDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
</context>
<context>
    <name>CSetupNetworkPrinter</name>
    <message>
        <source>Setup Network Printer</source>
        <translation>Configurer l&apos;imprimante réseau</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Sous-réseau :</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Passerelle :</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>N° de port :</translation>
    </message>
    <message>
        <source>Get Current Setting</source>
        <translation>Lire les réglages</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>CStartPrintPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Image prédéfinie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>  No.</source>
        <translation>  N°</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>CStockTitleDlg</name>
    <message>
        <source>Stock Title</source>
        <translation>Titre prédéfini</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CThermalPrint</name>
    <message>
        <source>Printer not found.</source>
        <translation>Imprimante introuvable.</translation>
    </message>
    <message>
        <source>Wrong Media-adapter.</source>
        <translation>Adaptateur de support incorrect.</translation>
    </message>
    <message>
        <source>Media not present.</source>
        <translation>Support introuvable.</translation>
    </message>
    <message>
        <source>The link to the machine was lost.</source>
        <translation>La liaison avec la machine a été perdue.</translation>
    </message>
    <message>
        <source>The machine did not answer in time.</source>
        <translation>La machine n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The machine refused a command.</source>
        <translation>La machine a refusé une commande.</translation>
    </message>
    <message>
        <source>The machine&apos;s reply could not be read.</source>
        <translation>La réponse de la machine est illisible.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message>
        <source>The label was not made.</source>
        <translation>L&apos;étiquette n&apos;a pas été réalisée.</translation>
    </message>
    <message>
        <source>The die was not made.</source>
        <translation>La matrice d&apos;impression n&apos;a pas été réalisée.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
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
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>CenterX</source>
        <translation>CentreX</translation>
    </message>
    <message>
        <source>CenterY</source>
        <translation>CentreY</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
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
        <translation>I</translation>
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
