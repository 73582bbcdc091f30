<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>CBorderDlg</name>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>ความหนาเส้น</translation>
    </message>
    <message>
        <source>Corner R</source>
        <translation>รัศมีมุม</translation>
    </message>
    <message>
        <source>W</source>
        <translation>ก</translation>
    </message>
    <message>
        <source>H</source>
        <translation>ส</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Configuration</source>
        <translation>องค์ประกอบ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>Glf:</source>
        <translation>Glf:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>รูปภาพ:</translation>
    </message>
    <message>
        <source>JPEG:</source>
        <translation>JPEG:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>หน่วย</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>มม.</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>นิ้ว</translation>
    </message>
    <message>
        <source> Print item code on
 Impression Label.</source>
        <translation> พิมพ์รหัสตรายาง
 บนฉลาก</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>แบบอักษรเริ่มต้น</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>อีเทอร์เน็ต</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>หมายเลขพอร์ต:</translation>
    </message>
    <message>
        <source>Thermal Head Resistance</source>
        <translation>ความต้านทานหัวพิมพ์ความร้อน</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>อ่านค่า</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>รูปภาพ</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>%1 has changed on disk since it was opened or last saved here. Save over it?</source>
        <translation>%1 ถูกเปลี่ยนบนดิสก์ตั้งแต่เปิดหรือบันทึกครั้งล่าสุดที่นี่ บันทึกทับหรือไม่?</translation>
    </message>
</context>
<context>
    <name>CGlyphoryDoc</name>
    <message>
        <source>No stamp model fits %1 (%2 x %3 pixels).</source>
        <translation>ไม่มีรุ่นตรายางที่ตรงกับ %1 (%2 x %3 พิกเซล)</translation>
    </message>
</context>
<context>
    <name>CGlyphoryView</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 มีอยู่แล้ว
ต้องการแทนที่หรือไม่?</translation>
    </message>
</context>
<context>
    <name>CImageImportDlg</name>
    <message>
        <source>Import Image</source>
        <translation>นำเข้ารูปภาพ</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>ต้นฉบับ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>Black and White
(Logo)</source>
        <translation>ขาวดำ
(โลโก้)</translation>
    </message>
    <message>
        <source>Halftone
(Picture)</source>
        <translation>ฮาล์ฟโทน
(รูปถ่าย)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>ค่าขีดแบ่ง</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>ความสว่าง</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>เข้มขึ้น</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>สว่างขึ้น</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>รูปภาพ</translation>
    </message>
</context>
<context>
    <name>CInputPhotoNoDlg</name>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>หมายเลขใบเสร็จ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Create a new document</source>
        <translation>สร้างเอกสารใหม่</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>เปิดเอกสารที่มีอยู่</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>ปิดเอกสารที่ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>บันทึกเอกสารที่ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>บันทึกเอกสารที่ใช้งานอยู่ด้วยชื่อใหม่</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>พิมพ์ตัวอย่างของเอกสารที่ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>พิมพ์</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>เปิดเอกสารนี้</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>เลิกทำการกระทำล่าสุด</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>ทำซ้ำการกระทำที่เลิกทำไป</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ทำซ้ำ</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>จัดหน้าต่างให้ซ้อนกัน</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>หน้าต่างซ้อนกัน</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>จัดหน้าต่างเรียงต่อกันโดยไม่ซ้อนกัน</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>หน้าต่างเรียงต่อกัน</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>แสดงข้อมูลโปรแกรม หมายเลขเวอร์ชัน และลิขสิทธิ์</translation>
    </message>
    <message>
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>ออกจากโปรแกรม โดยถามให้บันทึกเอกสาร</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Stock Title</source>
        <translation>ข้อความสำเร็จรูป</translation>
    </message>
    <message>
        <source>Thermal Print</source>
        <translation>พิมพ์ด้วยความร้อน</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>องค์ประกอบ</translation>
    </message>
    <message>
        <source>Setup Network Printer</source>
        <translation>ตั้งค่าเครือข่ายของเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Export to JPEG</source>
        <translation>ส่งออกเป็น JPEG</translation>
    </message>
    <message>
        <source>Fit To Design Area</source>
        <translation>ปรับให้พอดีกับพื้นที่ออกแบบ</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>ขนาดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>ขนาดตัวอักษร</translation>
    </message>
    <message>
        <source>Laeding</source>
        <translation>ระยะห่างบรรทัด</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>ระยะห่างบรรทัด</translation>
    </message>
    <message>
        <source>Character Gap</source>
        <translation>ระยะห่างตัวอักษร</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>มาตราส่วนแนวนอน</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>มาตราส่วนแนวตั้ง</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>ตัวหนา</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>ตัวเอียง</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>ขีดเส้นใต้</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>จัดชิดซ้าย</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>จัดกึ่งกลาง</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>จัดชิดขวา</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>จัดเต็มแนว</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>ขวาไปซ้าย</translation>
    </message>
    <message>
        <source>Ligature</source>
        <translation>อักษรควบ</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>ความหนาเส้น</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>เติมสี</translation>
    </message>
    <message>
        <source>Fill with Dots</source>
        <translation>เติมด้วยจุด</translation>
    </message>
    <message>
        <source>Fix Aspect Ratio</source>
        <translation>คงอัตราส่วน</translation>
    </message>
    <message>
        <source>Reversal</source>
        <translation>กลับสี</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>นำมาไว้ด้านหน้า</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>ส่งไปด้านหลัง</translation>
    </message>
    <message>
        <source>Selection Tool</source>
        <translation>เครื่องมือเลือก</translation>
    </message>
    <message>
        <source>Type Tool</source>
        <translation>เครื่องมือข้อความ</translation>
    </message>
    <message>
        <source>Type Tool (curve)</source>
        <translation>เครื่องมือข้อความ (โค้ง)</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>เครื่องมือเส้น</translation>
    </message>
    <message>
        <source>Rectangle Tool</source>
        <translation>เครื่องมือสี่เหลี่ยม</translation>
    </message>
    <message>
        <source>Ellipse Tool</source>
        <translation>เครื่องมือวงรี</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>นำเข้ารูปภาพ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>แสดงเส้นตาราง</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>มาตราวัด</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>กรอบ</translation>
    </message>
    <message>
        <source>Stock Image</source>
        <translation>รูปภาพสำเร็จรูป</translation>
    </message>
    <message>
        <source>Horizontal Align Left</source>
        <translation>จัดแนวนอนชิดซ้าย</translation>
    </message>
    <message>
        <source>Horizontal Align Center</source>
        <translation>จัดแนวนอนกึ่งกลาง</translation>
    </message>
    <message>
        <source>Horizontal Align Right</source>
        <translation>จัดแนวนอนชิดขวา</translation>
    </message>
    <message>
        <source>Vertical Align Top</source>
        <translation>จัดแนวตั้งชิดบน</translation>
    </message>
    <message>
        <source>Vertical Align Center</source>
        <translation>จัดแนวตั้งกึ่งกลาง</translation>
    </message>
    <message>
        <source>Vertical Align Bottom</source>
        <translation>จัดแนวตั้งชิดล่าง</translation>
    </message>
    <message>
        <source>Placed in the Center</source>
        <translation>วางไว้ตรงกลาง</translation>
    </message>
    <message>
        <source>Placed in the Horizontal Center</source>
        <translation>วางไว้กึ่งกลางแนวนอน</translation>
    </message>
    <message>
        <source>Placed in the Vertical Center</source>
        <translation>วางไว้กึ่งกลางแนวตั้ง</translation>
    </message>
    <message>
        <source>Vertical Distribute Space</source>
        <translation>กระจายระยะห่างแนวตั้ง</translation>
    </message>
    <message>
        <source>Horizontal Distribute Space</source>
        <translation>กระจายระยะห่างแนวนอน</translation>
    </message>
    <message>
        <source>&amp;Version Info</source>
        <translation>ข้อมูลเวอร์ชัน</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>แฟ้ม</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>ใหม่	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open	Ctrl+O</source>
        <translation>เปิด	Ctrl+O</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>แฟ้มล่าสุด</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;ออก</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>เปิด	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;ปิด</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;บันทึก	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>บันทึก&amp;เป็น...</translation>
    </message>
    <message>
        <source>Export to JPEG	Ctrl+J</source>
        <translation>ส่งออกเป็น JPEG	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;พิมพ์...	Ctrl+P</translation>
    </message>
    <message>
        <source>Thermal Print	Ctrl+T</source>
        <translation>พิมพ์ด้วยความร้อน	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>หน้าต่าง</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;ซ้อนกัน</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;เรียงต่อกัน</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>พร้อม</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>เปิดใช้งานหน้าต่างนี้</translation>
    </message>
</context>
<context>
    <name>CPrinterInformationDlg</name>
    <message>
        <source>The counter could not be read from the machine.</source>
        <translation>ไม่สามารถอ่านตัวนับจากเครื่องได้</translation>
    </message>
</context>
<context>
    <name>CScanSettingsDlg</name>
    <message>
        <source>Scanner Settings</source>
        <translation>การตั้งค่าสแกนเนอร์</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>สแกน</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>มม.</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>px</source>
        <translation>พิกเซล</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>แหล่งที่มา:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>โหมด:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>ความละเอียด:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>ซ้าย:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>บน:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>ขวา:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>ล่าง:</translation>
    </message>
    <message>
        <source>Scan Area</source>
        <translation>พื้นที่สแกน</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
</context>
<context>
    <name>CScanUtilityDlg</name>
    <message>
        <source>No scanner was found.</source>
        <translation>ไม่พบสแกนเนอร์</translation>
    </message>
    <message>
        <source>The scanner did not answer.</source>
        <translation>สแกนเนอร์ไม่ตอบสนอง</translation>
    </message>
    <message>
        <source>The scanner delivered no picture.</source>
        <translation>สแกนเนอร์ไม่ได้ส่งภาพใด ๆ มา</translation>
    </message>
</context>
<context>
    <name>CSelectItemDlg</name>
    <message>
        <source>Orientation</source>
        <translation>การวางแนว</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>แนวนอน</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>แนวตั้ง</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CSelectPrintModeDlg</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>ตรายาง</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ฉลาก</translation>
    </message>
</context>
<context>
    <name>CSetupNetworkPrinter</name>
    <message>
        <source>Setup Network Printer</source>
        <translation>ตั้งค่าเครือข่ายของเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>ซับเน็ตมาสก์:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>เกตเวย์เริ่มต้น:</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>หมายเลขพอร์ต:</translation>
    </message>
    <message>
        <source>Get Current Setting</source>
        <translation>อ่านค่าปัจจุบัน</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>CStartPrintPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>CStockImageDlg</name>
    <message>
        <source>Stock Image</source>
        <translation>รูปภาพสำเร็จรูป</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>  No.</source>
        <translation>  เลขที่</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>รูปภาพ</translation>
    </message>
</context>
<context>
    <name>CStockTitleDlg</name>
    <message>
        <source>Stock Title</source>
        <translation>ข้อความสำเร็จรูป</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>เลขที่</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>หัวเรื่อง</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>CThermalPrint</name>
    <message>
        <source>Printer not found.</source>
        <translation>ไม่พบเครื่องพิมพ์</translation>
    </message>
    <message>
        <source>Wrong Media-adapter.</source>
        <translation>อแดปเตอร์สื่อผิดพลาด</translation>
    </message>
    <message>
        <source>Media not present.</source>
        <translation>ไม่มีสื่ออยู่</translation>
    </message>
    <message>
        <source>The link to the machine was lost.</source>
        <translation>การเชื่อมต่อกับเครื่องขาดหาย</translation>
    </message>
    <message>
        <source>The machine did not answer in time.</source>
        <translation>เครื่องไม่ตอบสนองภายในเวลาที่กำหนด</translation>
    </message>
    <message>
        <source>The machine refused a command.</source>
        <translation>เครื่องปฏิเสธคำสั่ง</translation>
    </message>
    <message>
        <source>The machine&apos;s reply could not be read.</source>
        <translation>ไม่สามารถอ่านการตอบกลับของเครื่องได้</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>ไม่สามารถอ่าน %1 ได้</translation>
    </message>
    <message>
        <source>The label was not made.</source>
        <translation>ไม่ได้ทำฉลาก</translation>
    </message>
    <message>
        <source>The die was not made.</source>
        <translation>ไม่ได้ทำแม่พิมพ์</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>ไม่สามารถเขียน %1 ได้</translation>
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
        <translation>ก</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>บน</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>ล่าง</translation>
    </message>
    <message>
        <source>CenterX</source>
        <translation>กลาง X</translation>
    </message>
    <message>
        <source>CenterY</source>
        <translation>กลาง Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>กว้าง</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Abc</source>
        <comment>sample word of the Stock Title picture</comment>
        <translation>กขค</translation>
    </message>
    <message>
        <source>Tt</source>
        <comment>big and small letter of the Font Size picture</comment>
        <translation>กก</translation>
    </message>
    <message>
        <source>B</source>
        <comment>letter of the Bold picture</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>I</source>
        <comment>letter of the Italic picture</comment>
        <translation>I</translation>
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
