<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>TForm1</name>
    <message>
        <source>Split Number : %1</source>
        <translation>عدد كلمات العبارة : %1</translation>
    </message>
    <message>
        <source>Length : %1</source>
        <translation>أدنى طول : %1</translation>
    </message>
    <message>
        <source>Open your file : Quorvel</source>
        <translation>افتح ملفك : Quorvel</translation>
    </message>
    <message>
        <source>Text file (*.txt);;ALL Text file (*)</source>
        <translation>ملف نصي (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Open File.</source>
        <translation>فُتح الملف.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(لا شيء)</translation>
    </message>
    <message>
        <source>Exit ?</source>
        <translation>هل تريد الخروج؟</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>خطأ : %1</translation>
    </message>
    <message>
        <source>Start Processing...</source>
        <translation>بدأت المعالجة...</translation>
    </message>
    <message>
        <source>Stop ?</source>
        <translation>هل تريد الإيقاف؟</translation>
    </message>
    <message>
        <source>Process Cancel By User.!</source>
        <translation>ألغى المستخدم المعالجة.</translation>
    </message>
    <message>
        <source>Clear Data.</source>
        <translation>مُسحت البيانات.</translation>
    </message>
    <message>
        <source>Direction Change By Use : LeftToRight.</source>
        <translation>تغيّر اتجاه النص : من اليسار إلى اليمين.</translation>
    </message>
    <message>
        <source>Direction Change By Use : RightToLeft.</source>
        <translation>تغيّر اتجاه النص : من اليمين إلى اليسار.</translation>
    </message>
    <message>
        <source>Explore Result.</source>
        <translation>استكشاف النتيجة.</translation>
    </message>
    <message>
        <source>Edit Remove List.</source>
        <translation>تحرير قائمة الحذف.</translation>
    </message>
    <message>
        <source>Edit Ignore List.</source>
        <translation>تحرير قائمة التجاهل.</translation>
    </message>
    <message>
        <source>My Blog : %1</source>
        <translation>مدونتي : %1</translation>
    </message>
    <message>
        <source>Process Failed.Result : %1</source>
        <translation>فشلت المعالجة. النتيجة : %1</translation>
    </message>
    <message>
        <source>Process Complete Successfully.Result : %1</source>
        <translation>اكتملت المعالجة بنجاح. النتيجة : %1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Word Frequency : </source>
        <translation>تكرار الكلمات : </translation>
    </message>
    <message>
        <source>Events :</source>
        <translation>الأحداث :</translation>
    </message>
    <message>
        <source>Settings :</source>
        <translation>الإعدادات :</translation>
    </message>
    <message>
        <source>SplitNumber =  </source>
        <translation>كلمات العبارة =  </translation>
    </message>
    <message>
        <source>Split number</source>
        <translation>عدد كلمات العبارة</translation>
    </message>
    <message>
        <source>Length       &gt;=</source>
        <translation>الطول       &gt;=</translation>
    </message>
    <message>
        <source>Minimum length</source>
        <translation>أدنى طول</translation>
    </message>
    <message>
        <source>Result        &gt;=</source>
        <translation>التكرار        &gt;=</translation>
    </message>
    <message>
        <source>Minimum frequency</source>
        <translation>أدنى تكرار</translation>
    </message>
    <message>
        <source>Remove List</source>
        <translation>قائمة الحذف</translation>
    </message>
    <message>
        <source>Ignore List</source>
        <translation>قائمة التجاهل</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>سجل الأحداث</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>تصدير النتيجة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>RTL / LTR</source>
        <translation>من اليمين / من اليسار</translation>
    </message>
    <message>
        <source>Edit Remove List</source>
        <translation>تحرير قائمة الحذف</translation>
    </message>
    <message>
        <source>Edit Ignore List</source>
        <translation>تحرير قائمة التجاهل</translation>
    </message>
    <message>
        <source>Explore Result</source>
        <translation>استكشاف النتيجة</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>خيارات...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>My Blog</source>
        <translation>مدونتي</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Remove List</source>
        <translation>قائمة الحذف</translation>
    </message>
    <message>
        <source>Remove list</source>
        <translation>قائمة الحذف</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Ignore List</source>
        <translation>قائمة التجاهل</translation>
    </message>
    <message>
        <source>Ignore list</source>
        <translation>قائمة التجاهل</translation>
    </message>
</context>
<context>
    <name>TListEditor</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>تعذّرت قراءته</translation>
    </message>
    <message>
        <source>it could not be shown (%1)</source>
        <translation>تعذّر عرضه (%1)</translation>
    </message>
    <message>
        <source>the bytes after its UTF-8 mark are not valid UTF-8</source>
        <translation>البايتات التي تلي علامة UTF-8 ليست UTF-8 صالحًا</translation>
    </message>
    <message>
        <source>%1 of its bytes could not be decoded and show as �</source>
        <translation>تعذّر فك ترميز %1 من بايتاته فظهرت على شكل �</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; did not load whole: %2. Replace it with this list ?</source>
        <translation>لم يُحمَّل الملف «%1» كاملًا: %2. هل تريد استبداله بهذه القائمة؟</translation>
    </message>
</context>
<context>
    <name>lexo::CollocatesTab</name>
    <message>
        <source>Words &amp;before:</source>
        <translation>الكلمات &amp;قبلها:</translation>
    </message>
    <message>
        <source>&amp;after:</source>
        <translation>&amp;بعدها:</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;الترتيب حسب:</translation>
    </message>
    <message>
        <source>Double-click a collocate to see the lines where both occur.</source>
        <translation>انقر نقرًا مزدوجًا على المتلازمة لترى الأسطر التي تردان فيها معًا.</translation>
    </message>
    <message>
        <source>Collocate lines</source>
        <translation>أسطر المتلازمة</translation>
    </message>
    <message>
        <source>Collocates are single words: run the analysis with SplitNumber 0 or 1.</source>
        <translation>المتلازمات كلمات مفردة: شغّل التحليل بعدد كلمات ٠ أو ١.</translation>
    </message>
    <message>
        <source>Select a word to see its collocates.</source>
        <translation>اختر كلمة لترى متلازماتها.</translation>
    </message>
    <message>
        <source>Counting the stored words…</source>
        <translation>جارٍ عدّ الكلمات المخزنة…</translation>
    </message>
    <message>
        <source>The window holds no word: give it words before or after.</source>
        <translation>النافذة لا تضم أي كلمة: اجعل لها كلمات قبلها أو بعدها.</translation>
    </message>
    <message numerus="yes">
        <source>%n collocates of %1</source>
        <translation>
            <numerusform>متلازمات %1: %n</numerusform>
            <numerusform>متلازمات %1: %n</numerusform>
            <numerusform>متلازمات %1: %n</numerusform>
            <numerusform>متلازمات %1: %n</numerusform>
            <numerusform>متلازمات %1: %n</numerusform>
            <numerusform>متلازمات %1: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines with %1 near %2</source>
        <translation>
            <numerusform>الأسطر التي يرد فيها %1 قرب %2: %n</numerusform>
            <numerusform>الأسطر التي يرد فيها %1 قرب %2: %n</numerusform>
            <numerusform>الأسطر التي يرد فيها %1 قرب %2: %n</numerusform>
            <numerusform>الأسطر التي يرد فيها %1 قرب %2: %n</numerusform>
            <numerusform>الأسطر التي يرد فيها %1 قرب %2: %n</numerusform>
            <numerusform>الأسطر التي يرد فيها %1 قرب %2: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Collocates</source>
        <translation>المتلازمات</translation>
    </message>
</context>
<context>
    <name>lexo::ConcordanceModel</name>
    <message>
        <source>Right context</source>
        <translation>السياق الأيمن</translation>
    </message>
    <message>
        <source>Left context</source>
        <translation>السياق الأيسر</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>العبارة</translation>
    </message>
</context>
<context>
    <name>lexo::DispersionPlot</name>
    <message>
        <source>Dispersion plot</source>
        <translation>مخطط التشتت</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences among %1 tokens</source>
        <translation>
            <numerusform>عدد الورود: %n من بين %1 وحدة</numerusform>
            <numerusform>عدد الورود: %n من بين %1 وحدة</numerusform>
            <numerusform>عدد الورود: %n من بين %1 وحدة</numerusform>
            <numerusform>عدد الورود: %n من بين %1 وحدة</numerusform>
            <numerusform>عدد الورود: %n من بين %1 وحدة</numerusform>
            <numerusform>عدد الورود: %n من بين %1 وحدة</numerusform>
        </translation>
    </message>
    <message>
        <source>start</source>
        <translation>البداية</translation>
    </message>
    <message>
        <source>end</source>
        <translation>النهاية</translation>
    </message>
</context>
<context>
    <name>lexo::DispersionTab</name>
    <message>
        <source>Dispersion measures</source>
        <translation>مقاييس التشتت</translation>
    </message>
    <message>
        <source>Select a phrase to see where it occurs.</source>
        <translation>اختر عبارة لترى أين ترد.</translation>
    </message>
    <message>
        <source>Counting the stored phrases…</source>
        <translation>جارٍ عدّ العبارات المخزنة…</translation>
    </message>
    <message>
        <source>%1 is not among the stored phrases.</source>
        <translation>%1 ليست من العبارات المخزنة.</translation>
    </message>
    <message numerus="yes">
        <source>Too few stored phrases for parts: %n occurrences of %1</source>
        <translation>
            <numerusform>العبارات المخزنة أقل من أن تُقسَّم: عدد ورود %1: %n</numerusform>
            <numerusform>العبارات المخزنة أقل من أن تُقسَّم: عدد ورود %1: %n</numerusform>
            <numerusform>العبارات المخزنة أقل من أن تُقسَّم: عدد ورود %1: %n</numerusform>
            <numerusform>العبارات المخزنة أقل من أن تُقسَّم: عدد ورود %1: %n</numerusform>
            <numerusform>العبارات المخزنة أقل من أن تُقسَّم: عدد ورود %1: %n</numerusform>
            <numerusform>العبارات المخزنة أقل من أن تُقسَّم: عدد ورود %1: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences of %1 over %2 parts of the stored phrases</source>
        <translation>
            <numerusform>عدد ورود %1: %n في %2 من أجزاء العبارات المخزنة</numerusform>
            <numerusform>عدد ورود %1: %n في %2 من أجزاء العبارات المخزنة</numerusform>
            <numerusform>عدد ورود %1: %n في %2 من أجزاء العبارات المخزنة</numerusform>
            <numerusform>عدد ورود %1: %n في %2 من أجزاء العبارات المخزنة</numerusform>
            <numerusform>عدد ورود %1: %n في %2 من أجزاء العبارات المخزنة</numerusform>
            <numerusform>عدد ورود %1: %n في %2 من أجزاء العبارات المخزنة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::ExplorerStatistics</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 وغيرها: %n</numerusform>
            <numerusform>%1 وغيرها: %n</numerusform>
            <numerusform>%1 وغيرها: %n</numerusform>
            <numerusform>%1 وغيرها: %n</numerusform>
            <numerusform>%1 وغيرها: %n</numerusform>
            <numerusform>%1 وغيرها: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Dispersion</source>
        <translation>&amp;التشتت</translation>
    </message>
    <message>
        <source>Co&amp;llocates</source>
        <translation>المت&amp;لازمات</translation>
    </message>
    <message>
        <source>Counting the reference corpus…</source>
        <translation>جارٍ عدّ المدونة المرجعية…</translation>
    </message>
    <message>
        <source>The run holds no tokens to compare</source>
        <translation>لا يضم هذا التشغيل وحدات للمقارنة</translation>
    </message>
    <message>
        <source>The reference &quot;%1&quot; holds no tokens: nothing in it is counted with the run&apos;s settings</source>
        <translation>المرجع «%1» لا يضم وحدات: لا يُعدّ فيه شيء بإعدادات هذا التشغيل</translation>
    </message>
    <message>
        <source>&amp;Keywords</source>
        <translation>&amp;الكلمات المفتاحية</translation>
    </message>
    <message numerus="yes">
        <source>%n keyword rows against %1</source>
        <translation>
            <numerusform>صفوف الكلمات المفتاحية مقابل %1: %n</numerusform>
            <numerusform>صفوف الكلمات المفتاحية مقابل %1: %n</numerusform>
            <numerusform>صفوف الكلمات المفتاحية مقابل %1: %n</numerusform>
            <numerusform>صفوف الكلمات المفتاحية مقابل %1: %n</numerusform>
            <numerusform>صفوف الكلمات المفتاحية مقابل %1: %n</numerusform>
            <numerusform>صفوف الكلمات المفتاحية مقابل %1: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::ExplorerTableModel</name>
    <message>
        <source>Rank</source>
        <translation>الرتبة</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>العبارة</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
</context>
<context>
    <name>lexo::ExplorerWindow</name>
    <message>
        <source>Result Explorer</source>
        <translation>مستكشف النتيجة</translation>
    </message>
    <message>
        <source>F&amp;ilter:</source>
        <translation>&amp;تصفية:</translation>
    </message>
    <message>
        <source>Part of a phrase, ignoring case</source>
        <translation>جزء من عبارة، دون تمييز حالة الأحرف</translation>
    </message>
    <message>
        <source>Re&amp;gular expression</source>
        <translation>&amp;تعبير نمطي</translation>
    </message>
    <message>
        <source>A newer run has finished: this is the result of an earlier one.</source>
        <translation>انتهى تشغيل أحدث: هذه نتيجة تشغيل سابق.</translation>
    </message>
    <message>
        <source>Refres&amp;h</source>
        <translation>ت&amp;حديث</translation>
    </message>
    <message>
        <source>Show the newest result, as Explore Result does (F5)</source>
        <translation>اعرض أحدث نتيجة كما يفعل «استكشاف النتيجة» (F5)</translation>
    </message>
    <message>
        <source>Ranked phrases</source>
        <translation>العبارات المرتبة</translation>
    </message>
    <message>
        <source>Context &amp;width:</source>
        <translation>&amp;عرض السياق:</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> حرفًا</translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation>الكشاف السياقي</translation>
    </message>
    <message>
        <source>&amp;Concordance</source>
        <translation>&amp;الكشاف السياقي</translation>
    </message>
    <message>
        <source>Rank-Fre&amp;quency</source>
        <translation>&amp;الرتبة والتكرار</translation>
    </message>
    <message>
        <source>&amp;Phrases shown:</source>
        <translation>&amp;العبارات المعروضة:</translation>
    </message>
    <message>
        <source>&amp;Top Phrases</source>
        <translation>العبارات ال&amp;أعلى</translation>
    </message>
    <message>
        <source>Spelli&amp;ngs</source>
        <translation>&amp;الإملاءات</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Export Rows as &amp;CSV...</source>
        <translation>تصدير الصفوف بصيغة &amp;CSV...</translation>
    </message>
    <message>
        <source>Export Rows as &amp;TSV...</source>
        <translation>تصدير الصفوف بصيغة &amp;TSV...</translation>
    </message>
    <message>
        <source>Export Co&amp;ncordance...</source>
        <translation>تصدير ال&amp;كشاف السياقي...</translation>
    </message>
    <message>
        <source>Save C&amp;hart...</source>
        <translation>حفظ ال&amp;مخطط...</translation>
    </message>
    <message>
        <source>Compare with &amp;Reference...</source>
        <translation>مقارنة ب&amp;مرجع...</translation>
    </message>
    <message>
        <source>Compare with Reference Fol&amp;der...</source>
        <translation>مقارنة ب&amp;مجلد مرجعي...</translation>
    </message>
    <message>
        <source>Export &amp;All Rows, Not Only Those Shown</source>
        <translation>تصدير &amp;كل الصفوف لا المعروضة فقط</translation>
    </message>
    <message>
        <source>&amp;Byte-Order Mark in Files</source>
        <translation>&amp;علامة ترتيب البايتات (BOM) في الملفات</translation>
    </message>
    <message>
        <source>&amp;Spreadsheet-Safe Phrases in CSV, TSV and Copy</source>
        <translation>عبارات &amp;آمنة لجداول البيانات في CSV وTSV والنسخ</translation>
    </message>
    <message>
        <source>A phrase that begins with = + - @, a tab or a CR is exported and copied with a leading &apos; so that a spreadsheet shows it as text instead of running it as a formula; numbers are never changed. Turn off for programs that read the file.</source>
        <translation>العبارة التي تبدأ بـ = + - @ أو بمسافة جدولة أو CR تُصدَّر وتُنسخ مسبوقة بـ &apos; كي يعرضها برنامج جداول البيانات نصًا بدل أن ينفذها صيغةً؛ ولا تتغير الأرقام أبدًا. أوقفه للبرامج التي تقرأ الملف.</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;إغلاق</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>تحديد ال&amp;كل</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;بحث</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Sort by &amp;Rank</source>
        <translation>الترتيب حسب ال&amp;رتبة</translation>
    </message>
    <message>
        <source>Sort by &amp;Phrase</source>
        <translation>الترتيب حسب ال&amp;عبارة</translation>
    </message>
    <message>
        <source>Sort by &amp;Count</source>
        <translation>الترتيب حسب ال&amp;عدد</translation>
    </message>
    <message>
        <source>Sort by &amp;Length</source>
        <translation>الترتيب حسب ال&amp;طول</translation>
    </message>
    <message>
        <source>Sorts by this column; again, in the other order</source>
        <translation>يرتب حسب هذا العمود؛ ومرة أخرى بالترتيب المعاكس</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>عرض %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>ليس تعبيرًا نمطيًا صالحًا: %1</translation>
    </message>
    <message>
        <source>Phrases in code point order</source>
        <translation>العبارات بترتيب نقاط الترميز</translation>
    </message>
    <message>
        <source>Phrases in %1 alphabetical order</source>
        <translation>العبارات بالترتيب الأبجدي لـ%1</translation>
    </message>
    <message>
        <source>Tokens: %1    Distinct phrases: %2    Hapax legomena: %3    Type/token ratio: %4    Rows shown: %5 of %6</source>
        <translation>الوحدات: %1    العبارات المميزة: %2    الكلمات الفريدة: %3    نسبة الأنماط إلى الوحدات: %4    الصفوف المعروضة: %5 من %6</translation>
    </message>
    <message>
        <source>    (the pass was stopped: only what it stored before the stop)</source>
        <translation>    (أُوقف التشغيل: ما خُزّن قبل الإيقاف فقط)</translation>
    </message>
    <message>
        <source>Select a phrase to see it in context.</source>
        <translation>اختر عبارة لتراها في سياقها.</translation>
    </message>
    <message>
        <source>Finding the occurrences…</source>
        <translation>جارٍ البحث عن مواضع الورود…</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences of %1</source>
        <translation>
            <numerusform>عدد ورود %1: %n</numerusform>
            <numerusform>عدد ورود %1: %n</numerusform>
            <numerusform>عدد ورود %1: %n</numerusform>
            <numerusform>عدد ورود %1: %n</numerusform>
            <numerusform>عدد ورود %1: %n</numerusform>
            <numerusform>عدد ورود %1: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Rows as CSV</source>
        <translation>تصدير الصفوف بصيغة CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>ملف CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Rows as TSV</source>
        <translation>تصدير الصفوف بصيغة TSV</translation>
    </message>
    <message>
        <source>TSV file (*.tsv)</source>
        <translation>ملف TSV (*.tsv)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows written to %1</source>
        <translation>
            <numerusform>الصفوف المكتوبة في %1: %n</numerusform>
            <numerusform>الصفوف المكتوبة في %1: %n</numerusform>
            <numerusform>الصفوف المكتوبة في %1: %n</numerusform>
            <numerusform>الصفوف المكتوبة في %1: %n</numerusform>
            <numerusform>الصفوف المكتوبة في %1: %n</numerusform>
            <numerusform>الصفوف المكتوبة في %1: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Concordance</source>
        <translation>تصدير الكشاف السياقي</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>ملف نصي (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n lines written to %1</source>
        <translation>
            <numerusform>الأسطر المكتوبة في %1: %n</numerusform>
            <numerusform>الأسطر المكتوبة في %1: %n</numerusform>
            <numerusform>الأسطر المكتوبة في %1: %n</numerusform>
            <numerusform>الأسطر المكتوبة في %1: %n</numerusform>
            <numerusform>الأسطر المكتوبة في %1: %n</numerusform>
            <numerusform>الأسطر المكتوبة في %1: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>حفظ المخطط</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>صورة PNG (*.png);;صورة SVG (*.svg)</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>حُفظ المخطط في %1</translation>
    </message>
    <message>
        <source>Compare with Reference</source>
        <translation>مقارنة بمرجع</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*)</source>
        <translation>ملف نصي (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Export Table as CSV</source>
        <translation>تصدير الجدول بصيغة CSV</translation>
    </message>
    <message>
        <source>Export Table as TSV</source>
        <translation>تصدير الجدول بصيغة TSV</translation>
    </message>
</context>
<context>
    <name>lexo::KeywordsChart</name>
    <message>
        <source>Keywords chart</source>
        <translation>مخطط الكلمات المفتاحية</translation>
    </message>
    <message>
        <source>Strongest keywords (keyness)</source>
        <translation>أقوى الكلمات المفتاحية (المفتاحية)</translation>
    </message>
    <message>
        <source>Keyness</source>
        <translation>المفتاحية</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lexo::KeywordsTab</name>
    <message>
        <source>Reference: %1    Tokens: %2</source>
        <translation>المرجع: %1    الوحدات: %2</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>الكلمات المفتاحية</translation>
    </message>
</context>
<context>
    <name>lexo::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>None: compare the text exactly</source>
        <translation>لا شيء: قارن النص كما هو</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>الفارسية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Alef maksura ى as yeh ي</source>
        <translation>الألف المقصورة ى ياءً ي</translation>
    </message>
    <message>
        <source>Teh marbuta ة as heh ه</source>
        <translation>التاء المربوطة ة هاءً ه</translation>
    </message>
    <message>
        <source>Remove diacritics (harakat, Quranic marks)</source>
        <translation>إزالة التشكيل (الحركات وعلامات المصحف)</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>As a space</source>
        <translation>كمسافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Fold letter case</source>
        <translation>توحيد حالة الأحرف</translation>
    </message>
    <message>
        <source>Strip punctuation from both ends of each word</source>
        <translation>حذف علامات الترقيم من طرفي كل كلمة</translation>
    </message>
    <message>
        <source>Groups that do not overlap</source>
        <translation>مجموعات غير متداخلة</translation>
    </message>
    <message>
        <source>Sliding: every run of words</source>
        <translation>منزلقة: كل تتابع من الكلمات</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Persian (stopwords-iso)</source>
        <translation>الفارسية (stopwords-iso)</translation>
    </message>
    <message>
        <source>Arabic (stopwords-iso)</source>
        <translation>العربية (stopwords-iso)</translation>
    </message>
    <message>
        <source>English (stopwords-iso)</source>
        <translation>الإنجليزية (stopwords-iso)</translation>
    </message>
    <message>
        <source>A file of my own, one word a line</source>
        <translation>ملف خاص بي، كلمة في كل سطر</translation>
    </message>
    <message>
        <source>Path of the stop-word file</source>
        <translation>مسار ملف كلمات الإيقاف</translation>
    </message>
    <message>
        <source>Stop-word file</source>
        <translation>ملف كلمات الإيقاف</translation>
    </message>
    <message>
        <source>Off: count words as they are</source>
        <translation>معطَّل: تُعدّ الكلمات كما هي</translation>
    </message>
    <message>
        <source>Snowball stemmers (libstemmer). There is none for Persian.</source>
        <translation>مجذِّرات Snowball (libstemmer). لا يوجد مجذِّر للفارسية.</translation>
    </message>
    <message>
        <source>System code page</source>
        <translation>ترميز النظام</translation>
    </message>
    <message>
        <source>Detect (auto)</source>
        <translation>اكتشاف (تلقائي)</translation>
    </message>
    <message>
        <source>The interface language takes effect at the next start.</source>
        <translation>تسري لغة الواجهة عند التشغيل التالي.</translation>
    </message>
    <message>
        <source>Normalization :</source>
        <translation>التوحيد :</translation>
    </message>
    <message>
        <source>Zero-width non-joiner :</source>
        <translation>فاصل عدم الوصل :</translation>
    </message>
    <message>
        <source>Phrases :</source>
        <translation>العبارات :</translation>
    </message>
    <message>
        <source>Stop words :</source>
        <translation>كلمات الإيقاف :</translation>
    </message>
    <message>
        <source>Count stems :</source>
        <translation>عدّ الجذور :</translation>
    </message>
    <message>
        <source>Open File encoding :</source>
        <translation>ترميز «فتح ملف» :</translation>
    </message>
    <message>
        <source>Interface language :</source>
        <translation>لغة الواجهة :</translation>
    </message>
</context>
<context>
    <name>lexo::RankFrequencyChart</name>
    <message>
        <source>Rank-frequency chart</source>
        <translation>مخطط الرتبة والتكرار</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>العبارات</translation>
    </message>
    <message>
        <source>Least-squares fit, slope %1</source>
        <translation>ملاءمة المربعات الصغرى، الميل %1</translation>
    </message>
    <message>
        <source>Rank-frequency (log-log): Zipf slope %1</source>
        <translation>الرتبة والتكرار (لوغاريتمي مزدوج): ميل زيف %1</translation>
    </message>
    <message>
        <source>Rank-frequency (log-log)</source>
        <translation>الرتبة والتكرار (لوغاريتمي مزدوج)</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>الرتبة</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>rank %1: %2</source>
        <translation>الرتبة %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>; %n more ranks</source>
        <translation>
            <numerusform>؛ رتب أخرى: %n</numerusform>
            <numerusform>؛ رتب أخرى: %n</numerusform>
            <numerusform>؛ رتب أخرى: %n</numerusform>
            <numerusform>؛ رتب أخرى: %n</numerusform>
            <numerusform>؛ رتب أخرى: %n</numerusform>
            <numerusform>؛ رتب أخرى: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::ReportViewCopy</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>نسخ الكل</translation>
    </message>
</context>
<context>
    <name>lexo::ResultExport</name>
    <message>
        <source>Save your Result : Quorvel</source>
        <translation>احفظ نتيجتك : Quorvel</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>ملف نصي (*.txt)</translation>
    </message>
</context>
<context>
    <name>lexo::SpellingsPanel</name>
    <message>
        <source>Spellings</source>
        <translation>الإملاءات</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>الإملاء</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Select a phrase to see the spellings counted into it.</source>
        <translation>اختر عبارة لترى الإملاءات التي عُدّت ضمنها.</translation>
    </message>
    <message>
        <source>No text option or stemmer was on: every phrase is counted as it is spelled.</source>
        <translation>لم يكن أي خيار نصي أو مجذِّر مفعّلًا: تُعدّ كل عبارة كما كُتبت.</translation>
    </message>
    <message numerus="yes">
        <source>%n spelling(s) counted as %1</source>
        <translation>
            <numerusform>الإملاءات المعدودة على أنها %1: %n</numerusform>
            <numerusform>الإملاءات المعدودة على أنها %1: %n</numerusform>
            <numerusform>الإملاءات المعدودة على أنها %1: %n</numerusform>
            <numerusform>الإملاءات المعدودة على أنها %1: %n</numerusform>
            <numerusform>الإملاءات المعدودة على أنها %1: %n</numerusform>
            <numerusform>الإملاءات المعدودة على أنها %1: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::StatisticsTableView</name>
    <message>
        <source>Filte&amp;r:</source>
        <translation>&amp;تصفية:</translation>
    </message>
    <message>
        <source>Part of a phrase, ignoring case</source>
        <translation>جزء من عبارة، دون تمييز حالة الأحرف</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>تصدير CSV...</translation>
    </message>
    <message>
        <source>Export TSV...</source>
        <translation>تصدير TSV...</translation>
    </message>
</context>
<context>
    <name>lexo::TopPhrasesChart</name>
    <message>
        <source>Top phrases chart</source>
        <translation>مخطط العبارات الأعلى</translation>
    </message>
    <message numerus="yes">
        <source>Top %n phrases</source>
        <translation>
            <numerusform>العبارات الأعلى: %n</numerusform>
            <numerusform>العبارات الأعلى: %n</numerusform>
            <numerusform>العبارات الأعلى: %n</numerusform>
            <numerusform>العبارات الأعلى: %n</numerusform>
            <numerusform>العبارات الأعلى: %n</numerusform>
            <numerusform>العبارات الأعلى: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lexo::UserPrompts</name>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
</context>
</TS>
