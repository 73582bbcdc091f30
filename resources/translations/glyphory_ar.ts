<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CBorderDlg</name>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>سمك الخط</translation>
    </message>
    <message>
        <source>Corner R</source>
        <translation>نصف قطر الزاوية</translation>
    </message>
    <message>
        <source>W</source>
        <translation>ع</translation>
    </message>
    <message>
        <source>H</source>
        <translation>ط</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CConfigDlg</name>
    <message>
        <source>Configuration</source>
        <translation>تكوين</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>Glf:</source>
        <translation>Glf:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>صورة:</translation>
    </message>
    <message>
        <source>JPEG:</source>
        <translation>JPEG:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>الوحدات</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source> Print item code on
 Impression Label.</source>
        <translation> طباعة رمز الختم
 على التسمية.</translation>
    </message>
    <message>
        <source>Default Font</source>
        <translation>الخط الافتراضي</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>إيثرنت</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>عنوان IP:</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>رقم المنفذ:</translation>
    </message>
    <message>
        <source>Thermal Head Resistance</source>
        <translation>مقاومة رأس الطباعة الحرارية</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>قراءة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>%1 has changed on disk since it was opened or last saved here. Save over it?</source>
        <translation>تغيّر %1 على القرص منذ أن فُتح أو حُفظ هنا آخر مرة. هل تريد الحفظ فوقه؟</translation>
    </message>
</context>
<context>
    <name>CGlyphoryDoc</name>
    <message>
        <source>No stamp model fits %1 (%2 x %3 pixels).</source>
        <translation>لا يناسب أي طراز ختم %1 (%2 x %3 بكسل).</translation>
    </message>
</context>
<context>
    <name>CGlyphoryView</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>CImageImportDlg</name>
    <message>
        <source>Import Image</source>
        <translation>استيراد صورة</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Black and White
(Logo)</source>
        <translation>أبيض وأسود
(شعار)</translation>
    </message>
    <message>
        <source>Halftone
(Picture)</source>
        <translation>تدرج نصفي
(صورة)</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>العتبة</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>أغمق</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>أفتح</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
</context>
<context>
    <name>CInputPhotoNoDlg</name>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>رقم الإيصال</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Create a new document</source>
        <translation>إنشاء مستند جديد</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>فتح مستند موجود</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Close the active document</source>
        <translation>إغلاق المستند النشط</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>حفظ المستند النشط</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>حفظ المستند النشط باسم جديد</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>طباعة نسخة تجريبية من المستند النشط</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>فتح هذا المستند</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>التراجع عن آخر إجراء</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>إعادة الإجراء الذي تم التراجع عنه</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Arrange windows so they overlap</source>
        <translation>ترتيب النوافذ بحيث تتداخل</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>تتالي النوافذ</translation>
    </message>
    <message>
        <source>Arrange windows as non-overlapping tiles</source>
        <translation>ترتيب النوافذ متجانبة دون تداخل</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>تجانب النوافذ</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>عرض معلومات البرنامج ورقم الإصدار وحقوق النشر</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>إنهاء البرنامج؛ مع المطالبة بحفظ المستندات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Stock Title</source>
        <translation>عنوان جاهز</translation>
    </message>
    <message>
        <source>Thermal Print</source>
        <translation>طباعة حرارية</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>تكوين</translation>
    </message>
    <message>
        <source>Setup Network Printer</source>
        <translation>إعداد طابعة الشبكة</translation>
    </message>
    <message>
        <source>Export to JPEG</source>
        <translation>تصدير إلى JPEG</translation>
    </message>
    <message>
        <source>Fit To Design Area</source>
        <translation>ملاءمة لمنطقة التصميم</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>حجم تلقائي</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Laeding</source>
        <translation>تباعد الأسطر</translation>
    </message>
    <message>
        <source>Leading</source>
        <translation>تباعد الأسطر</translation>
    </message>
    <message>
        <source>Character Gap</source>
        <translation>تباعد الأحرف</translation>
    </message>
    <message>
        <source>Horizontal Scale</source>
        <translation>مقياس أفقي</translation>
    </message>
    <message>
        <source>Vertical Scale</source>
        <translation>مقياس عمودي</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>غامق</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>محاذاة لليسار</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>توسيط</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>محاذاة لليمين</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>من اليمين إلى اليسار</translation>
    </message>
    <message>
        <source>Ligature</source>
        <translation>ربط الحروف</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>سمك الخط</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>تعبئة</translation>
    </message>
    <message>
        <source>Fill with Dots</source>
        <translation>تعبئة بالنقاط</translation>
    </message>
    <message>
        <source>Fix Aspect Ratio</source>
        <translation>تثبيت نسبة الأبعاد</translation>
    </message>
    <message>
        <source>Reversal</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>إحضار إلى الأمام</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>إرسال إلى الخلف</translation>
    </message>
    <message>
        <source>Selection Tool</source>
        <translation>أداة التحديد</translation>
    </message>
    <message>
        <source>Type Tool</source>
        <translation>أداة الكتابة</translation>
    </message>
    <message>
        <source>Type Tool (curve)</source>
        <translation>أداة الكتابة (منحنى)</translation>
    </message>
    <message>
        <source>Line Tool</source>
        <translation>أداة الخط</translation>
    </message>
    <message>
        <source>Rectangle Tool</source>
        <translation>أداة المستطيل</translation>
    </message>
    <message>
        <source>Ellipse Tool</source>
        <translation>أداة القطع الناقص</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>استيراد صورة</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>إظهار الشبكة</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>تدريج المقاسات</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>إطار</translation>
    </message>
    <message>
        <source>Stock Image</source>
        <translation>صورة جاهزة</translation>
    </message>
    <message>
        <source>Horizontal Align Left</source>
        <translation>محاذاة أفقية لليسار</translation>
    </message>
    <message>
        <source>Horizontal Align Center</source>
        <translation>توسيط أفقي</translation>
    </message>
    <message>
        <source>Horizontal Align Right</source>
        <translation>محاذاة أفقية لليمين</translation>
    </message>
    <message>
        <source>Vertical Align Top</source>
        <translation>محاذاة عمودية للأعلى</translation>
    </message>
    <message>
        <source>Vertical Align Center</source>
        <translation>توسيط عمودي</translation>
    </message>
    <message>
        <source>Vertical Align Bottom</source>
        <translation>محاذاة عمودية للأسفل</translation>
    </message>
    <message>
        <source>Placed in the Center</source>
        <translation>وضع في المنتصف</translation>
    </message>
    <message>
        <source>Placed in the Horizontal Center</source>
        <translation>وضع في المنتصف أفقيًا</translation>
    </message>
    <message>
        <source>Placed in the Vertical Center</source>
        <translation>وضع في المنتصف عموديًا</translation>
    </message>
    <message>
        <source>Vertical Distribute Space</source>
        <translation>توزيع المسافات عموديًا</translation>
    </message>
    <message>
        <source>Horizontal Distribute Space</source>
        <translation>توزيع المسافات أفقيًا</translation>
    </message>
    <message>
        <source>&amp;Version Info</source>
        <translation>معلومات الإصدار</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>جديد	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open	Ctrl+O</source>
        <translation>فتح	Ctrl+O</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>ملف حديث</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>فتح	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;إغلاق</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;حفظ	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <source>Export to JPEG	Ctrl+J</source>
        <translation>تصدير إلى JPEG	Ctrl+J</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;طباعة...	Ctrl+P</translation>
    </message>
    <message>
        <source>Thermal Print	Ctrl+T</source>
        <translation>طباعة حرارية	Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>نافذة</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;تتالي</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>ت&amp;جانب</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Activate this window</source>
        <translation>تنشيط هذه النافذة</translation>
    </message>
</context>
<context>
    <name>CPrinterInformationDlg</name>
    <message>
        <source>The counter could not be read from the machine.</source>
        <translation>تعذّرت قراءة العداد من الجهاز.</translation>
    </message>
</context>
<context>
    <name>CScanSettingsDlg</name>
    <message>
        <source>Scanner Settings</source>
        <translation>إعدادات الماسح الضوئي</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>مسح ضوئي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>نقطة/بوصة</translation>
    </message>
    <message>
        <source>px</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>الدقة:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>اليسار:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>الأعلى:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>اليمين:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>الأسفل:</translation>
    </message>
    <message>
        <source>Scan Area</source>
        <translation>منطقة المسح</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
</context>
<context>
    <name>CScanUtilityDlg</name>
    <message>
        <source>No scanner was found.</source>
        <translation>لم يتم العثور على أي ماسح ضوئي.</translation>
    </message>
    <message>
        <source>The scanner did not answer.</source>
        <translation>لم يستجب الماسح الضوئي.</translation>
    </message>
    <message>
        <source>The scanner delivered no picture.</source>
        <translation>لم يُرسل الماسح الضوئي أي صورة.</translation>
    </message>
</context>
<context>
    <name>CSelectItemDlg</name>
    <message>
        <source>Orientation</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CSelectPrintModeDlg</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>ختم</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>تسمية</translation>
    </message>
</context>
<context>
    <name>CSetupNetworkPrinter</name>
    <message>
        <source>Setup Network Printer</source>
        <translation>إعداد طابعة الشبكة</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>عنوان IP:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>قناع الشبكة الفرعية:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>البوابة الافتراضية:</translation>
    </message>
    <message>
        <source>Port No:</source>
        <translation>رقم المنفذ:</translation>
    </message>
    <message>
        <source>Get Current Setting</source>
        <translation>قراءة الإعداد الحالي</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>CStartPrintPrompt</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>CStockImageDlg</name>
    <message>
        <source>Stock Image</source>
        <translation>صورة جاهزة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>  No.</source>
        <translation>  الرقم</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
</context>
<context>
    <name>CStockTitleDlg</name>
    <message>
        <source>Stock Title</source>
        <translation>عنوان جاهز</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CThermalPrint</name>
    <message>
        <source>Printer not found.</source>
        <translation>لم يتم العثور على الطابعة.</translation>
    </message>
    <message>
        <source>Wrong Media-adapter.</source>
        <translation>مهايئ وسائط خاطئ</translation>
    </message>
    <message>
        <source>Media not present.</source>
        <translation>الوسائط غير موجودة.</translation>
    </message>
    <message>
        <source>The link to the machine was lost.</source>
        <translation>انقطع الاتصال بالآلة.</translation>
    </message>
    <message>
        <source>The machine did not answer in time.</source>
        <translation>لم تستجب الآلة في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The machine refused a command.</source>
        <translation>رفضت الآلة أمرًا.</translation>
    </message>
    <message>
        <source>The machine&apos;s reply could not be read.</source>
        <translation>تعذرت قراءة رد الآلة.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>تعذرت قراءة ⁨%1⁩.</translation>
    </message>
    <message>
        <source>The label was not made.</source>
        <translation>لم يتم صنع التسمية.</translation>
    </message>
    <message>
        <source>The die was not made.</source>
        <translation>لم يتم صنع قالب سكّ الختم.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>تعذرت كتابة ⁨%1⁩.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ToolbarImages</name>
    <message>
        <source>A</source>
        <comment>sample letter of the text pictures</comment>
        <translation>ع</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>CenterX</source>
        <translation>مركز س</translation>
    </message>
    <message>
        <source>CenterY</source>
        <translation>مركز ص</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Abc</source>
        <comment>sample word of the Stock Title picture</comment>
        <translation>أبج</translation>
    </message>
    <message>
        <source>Tt</source>
        <comment>big and small letter of the Font Size picture</comment>
        <translation>عع</translation>
    </message>
    <message>
        <source>B</source>
        <comment>letter of the Bold picture</comment>
        <translation>غ</translation>
    </message>
    <message>
        <source>I</source>
        <comment>letter of the Italic picture</comment>
        <translation>م</translation>
    </message>
    <message>
        <source>U</source>
        <comment>letter of the Underline picture</comment>
        <translation>ت</translation>
    </message>
    <message>
        <source>fi</source>
        <comment>joined letters of the Ligature picture</comment>
        <translation>لا</translation>
    </message>
</context>
</TS>
