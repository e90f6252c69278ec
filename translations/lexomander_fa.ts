<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>TForm1</name>
    <message>
        <source>Split Number : %1</source>
        <translation>تعداد واژه‌های هر عبارت : %1</translation>
    </message>
    <message>
        <source>Length : %1</source>
        <translation>کمترین طول : %1</translation>
    </message>
    <message>
        <source>Open your file : Quorvel</source>
        <translation>باز کردن پرونده : Quorvel</translation>
    </message>
    <message>
        <source>Text file (*.txt);;ALL Text file (*)</source>
        <translation>پرونده متنی (*.txt);;همه پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>Open File.</source>
        <translation>پرونده باز شد.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(هیچ)</translation>
    </message>
    <message>
        <source>Exit ?</source>
        <translation>خارج می‌شوید؟</translation>
    </message>
    <message>
        <source>Error : %1</source>
        <translation>خطا : %1</translation>
    </message>
    <message>
        <source>Start Processing...</source>
        <translation>پردازش آغاز شد...</translation>
    </message>
    <message>
        <source>Stop ?</source>
        <translation>متوقف شود؟</translation>
    </message>
    <message>
        <source>Process Cancel By User.!</source>
        <translation>پردازش به دست کاربر لغو شد.</translation>
    </message>
    <message>
        <source>Clear Data.</source>
        <translation>داده‌ها پاک شد.</translation>
    </message>
    <message>
        <source>Direction Change By Use : LeftToRight.</source>
        <translation>جهت متن تغییر کرد : چپ به راست.</translation>
    </message>
    <message>
        <source>Direction Change By Use : RightToLeft.</source>
        <translation>جهت متن تغییر کرد : راست به چپ.</translation>
    </message>
    <message>
        <source>Explore Result.</source>
        <translation>کاوش نتیجه.</translation>
    </message>
    <message>
        <source>Edit Remove List.</source>
        <translation>ویرایش فهرست حذف.</translation>
    </message>
    <message>
        <source>Edit Ignore List.</source>
        <translation>ویرایش فهرست نادیده‌گیری.</translation>
    </message>
    <message>
        <source>My Blog : %1</source>
        <translation>وبلاگ من : %1</translation>
    </message>
    <message>
        <source>Process Failed.Result : %1</source>
        <translation>پردازش ناموفق بود. نتیجه : %1</translation>
    </message>
    <message>
        <source>Process Complete Successfully.Result : %1</source>
        <translation>پردازش با موفقیت پایان یافت. نتیجه : %1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>صفحه‌ها</translation>
    </message>
    <message>
        <source>Word Frequency : </source>
        <translation>بسامد واژه‌ها : </translation>
    </message>
    <message>
        <source>Events :</source>
        <translation>رویدادها :</translation>
    </message>
    <message>
        <source>Settings :</source>
        <translation>تنظیمات :</translation>
    </message>
    <message>
        <source>SplitNumber =  </source>
        <translation>واژه در عبارت =  </translation>
    </message>
    <message>
        <source>Split number</source>
        <translation>تعداد واژه‌های هر عبارت</translation>
    </message>
    <message>
        <source>Length       &gt;=</source>
        <translation>طول       &gt;=</translation>
    </message>
    <message>
        <source>Minimum length</source>
        <translation>کمترین طول</translation>
    </message>
    <message>
        <source>Result        &gt;=</source>
        <translation>بسامد        &gt;=</translation>
    </message>
    <message>
        <source>Minimum frequency</source>
        <translation>کمترین بسامد</translation>
    </message>
    <message>
        <source>Remove List</source>
        <translation>فهرست حذف</translation>
    </message>
    <message>
        <source>Ignore List</source>
        <translation>فهرست نادیده‌گیری</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>نتیجه</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>گزارش رویدادها</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>File</source>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>باز کردن پرونده</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>پرونده‌های اخیر</translation>
    </message>
    <message>
        <source>Export Result</source>
        <translation>برون‌بری نتیجه</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ابزارها</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>آغاز</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>RTL / LTR</source>
        <translation>راست به چپ / چپ به راست</translation>
    </message>
    <message>
        <source>Edit Remove List</source>
        <translation>ویرایش فهرست حذف</translation>
    </message>
    <message>
        <source>Edit Ignore List</source>
        <translation>ویرایش فهرست نادیده‌گیری</translation>
    </message>
    <message>
        <source>Explore Result</source>
        <translation>کاوش نتیجه</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>گزینه‌ها...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>My Blog</source>
        <translation>وبلاگ من</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Remove List</source>
        <translation>فهرست حذف</translation>
    </message>
    <message>
        <source>Remove list</source>
        <translation>فهرست حذف</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Ignore List</source>
        <translation>فهرست نادیده‌گیری</translation>
    </message>
    <message>
        <source>Ignore list</source>
        <translation>فهرست نادیده‌گیری</translation>
    </message>
</context>
<context>
    <name>TListEditor</name>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>خوانده نشد</translation>
    </message>
    <message>
        <source>it could not be shown (%1)</source>
        <translation>نمایش داده نشد (%1)</translation>
    </message>
    <message>
        <source>the bytes after its UTF-8 mark are not valid UTF-8</source>
        <translation>بایت‌های پس از نشانه UTF-8 آن، UTF-8 معتبر نیستند</translation>
    </message>
    <message>
        <source>%1 of its bytes could not be decoded and show as �</source>
        <translation>%1 بایت از آن رمزگشایی نشد و به شکل � نمایش داده می‌شود</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; did not load whole: %2. Replace it with this list ?</source>
        <translation>پرونده «%1» کامل بار نشد: %2. این فهرست جایگزین آن شود؟</translation>
    </message>
</context>
<context>
    <name>lexo::CollocatesTab</name>
    <message>
        <source>Words &amp;before:</source>
        <translation>واژه‌های &amp;پیش:</translation>
    </message>
    <message>
        <source>&amp;after:</source>
        <translation>پ&amp;س:</translation>
    </message>
    <message>
        <source>&amp;Sort by:</source>
        <translation>&amp;مرتب‌سازی بر پایه:</translation>
    </message>
    <message>
        <source>Double-click a collocate to see the lines where both occur.</source>
        <translation>برای دیدن سطرهایی که هر دو در آن‌ها آمده‌اند، روی هم‌آیند دوبار کلیک کنید.</translation>
    </message>
    <message>
        <source>Collocate lines</source>
        <translation>سطرهای هم‌آیند</translation>
    </message>
    <message>
        <source>Collocates are single words: run the analysis with SplitNumber 0 or 1.</source>
        <translation>هم‌آیندها تک‌واژه‌اند: تحلیل را با «واژه در عبارت» ۰ یا ۱ اجرا کنید.</translation>
    </message>
    <message>
        <source>Select a word to see its collocates.</source>
        <translation>واژه‌ای را برگزینید تا هم‌آیندهایش را ببینید.</translation>
    </message>
    <message>
        <source>Counting the stored words…</source>
        <translation>در حال شمردن واژه‌های ذخیره‌شده…</translation>
    </message>
    <message>
        <source>The window holds no word: give it words before or after.</source>
        <translation>بازه هیچ واژه‌ای ندارد: برای آن واژه‌هایی پیش یا پس بدهید.</translation>
    </message>
    <message numerus="yes">
        <source>%n collocates of %1</source>
        <translation>
            <numerusform>هم‌آیندهای %1: %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines with %1 near %2</source>
        <translation>
            <numerusform>سطرهایی که %1 نزدیک %2 است: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Collocates</source>
        <translation>هم‌آیندها</translation>
    </message>
</context>
<context>
    <name>lexo::ConcordanceModel</name>
    <message>
        <source>Right context</source>
        <translation>بافت راست</translation>
    </message>
    <message>
        <source>Left context</source>
        <translation>بافت چپ</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>عبارت</translation>
    </message>
</context>
<context>
    <name>lexo::DispersionPlot</name>
    <message>
        <source>Dispersion plot</source>
        <translation>نمودار پراکندگی</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences among %1 tokens</source>
        <translation>
            <numerusform>%Ln بار در میان %1 نشانه</numerusform>
        </translation>
    </message>
    <message>
        <source>start</source>
        <translation>آغاز</translation>
    </message>
    <message>
        <source>end</source>
        <translation>پایان</translation>
    </message>
</context>
<context>
    <name>lexo::DispersionTab</name>
    <message>
        <source>Dispersion measures</source>
        <translation>سنجه‌های پراکندگی</translation>
    </message>
    <message>
        <source>Select a phrase to see where it occurs.</source>
        <translation>عبارتی را برگزینید تا ببینید کجا آمده است.</translation>
    </message>
    <message>
        <source>Counting the stored phrases…</source>
        <translation>در حال شمردن عبارت‌های ذخیره‌شده…</translation>
    </message>
    <message>
        <source>%1 is not among the stored phrases.</source>
        <translation>%1 در میان عبارت‌های ذخیره‌شده نیست.</translation>
    </message>
    <message numerus="yes">
        <source>Too few stored phrases for parts: %n occurrences of %1</source>
        <translation>
            <numerusform>عبارت‌های ذخیره‌شده برای بخش‌بندی کم است: %1 %Ln بار</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences of %1 over %2 parts of the stored phrases</source>
        <translation>
            <numerusform>%1 %Ln بار در %2 بخش از عبارت‌های ذخیره‌شده</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::ExplorerStatistics</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 و %Ln مورد دیگر</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Dispersion</source>
        <translation>&amp;پراکندگی</translation>
    </message>
    <message>
        <source>Co&amp;llocates</source>
        <translation>&amp;هم‌آیندها</translation>
    </message>
    <message>
        <source>Counting the reference corpus…</source>
        <translation>در حال شمردن پیکره مرجع…</translation>
    </message>
    <message>
        <source>The run holds no tokens to compare</source>
        <translation>این اجرا نشانه‌ای برای مقایسه ندارد</translation>
    </message>
    <message>
        <source>The reference &quot;%1&quot; holds no tokens: nothing in it is counted with the run&apos;s settings</source>
        <translation>مرجع «%1» نشانه‌ای ندارد: با تنظیمات این اجرا چیزی از آن شمرده نمی‌شود</translation>
    </message>
    <message>
        <source>&amp;Keywords</source>
        <translation>&amp;کلیدواژه‌ها</translation>
    </message>
    <message numerus="yes">
        <source>%n keyword rows against %1</source>
        <translation>
            <numerusform>%Ln سطر کلیدواژه در برابر %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::ExplorerTableModel</name>
    <message>
        <source>Rank</source>
        <translation>رتبه</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>عبارت</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>شمار</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>طول</translation>
    </message>
</context>
<context>
    <name>lexo::ExplorerWindow</name>
    <message>
        <source>Result Explorer</source>
        <translation>کاوشگر نتیجه</translation>
    </message>
    <message>
        <source>F&amp;ilter:</source>
        <translation>&amp;پالایه:</translation>
    </message>
    <message>
        <source>Part of a phrase, ignoring case</source>
        <translation>بخشی از عبارت، بی‌توجه به بزرگی و کوچکی حروف</translation>
    </message>
    <message>
        <source>Re&amp;gular expression</source>
        <translation>&amp;عبارت باقاعده</translation>
    </message>
    <message>
        <source>A newer run has finished: this is the result of an earlier one.</source>
        <translation>اجرای تازه‌تری پایان یافته است: این نتیجه اجرای پیشین است.</translation>
    </message>
    <message>
        <source>Refres&amp;h</source>
        <translation>&amp;تازه‌سازی</translation>
    </message>
    <message>
        <source>Show the newest result, as Explore Result does (F5)</source>
        <translation>تازه‌ترین نتیجه را نشان بده، همانند «کاوش نتیجه» (F5)</translation>
    </message>
    <message>
        <source>Ranked phrases</source>
        <translation>عبارت‌های رتبه‌بندی‌شده</translation>
    </message>
    <message>
        <source>Context &amp;width:</source>
        <translation>&amp;پهنای بافت:</translation>
    </message>
    <message>
        <source> characters</source>
        <translation> نویسه</translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation>هم‌نمایه</translation>
    </message>
    <message>
        <source>&amp;Concordance</source>
        <translation>&amp;هم‌نمایه</translation>
    </message>
    <message>
        <source>Rank-Fre&amp;quency</source>
        <translation>&amp;رتبه-بسامد</translation>
    </message>
    <message>
        <source>&amp;Phrases shown:</source>
        <translation>&amp;عبارت‌های نمایش‌داده‌شده:</translation>
    </message>
    <message>
        <source>&amp;Top Phrases</source>
        <translation>عبارت‌های &amp;برتر</translation>
    </message>
    <message>
        <source>Spelli&amp;ngs</source>
        <translation>&amp;املاها</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>Export Rows as &amp;CSV...</source>
        <translation>برون‌بری سطرها به &amp;CSV...</translation>
    </message>
    <message>
        <source>Export Rows as &amp;TSV...</source>
        <translation>برون‌بری سطرها به &amp;TSV...</translation>
    </message>
    <message>
        <source>Export Co&amp;ncordance...</source>
        <translation>برون‌بری &amp;هم‌نمایه...</translation>
    </message>
    <message>
        <source>Save C&amp;hart...</source>
        <translation>ذخیره &amp;نمودار...</translation>
    </message>
    <message>
        <source>Compare with &amp;Reference...</source>
        <translation>مقایسه با &amp;مرجع...</translation>
    </message>
    <message>
        <source>Compare with Reference Fol&amp;der...</source>
        <translation>مقایسه با &amp;پوشه مرجع...</translation>
    </message>
    <message>
        <source>Export &amp;All Rows, Not Only Those Shown</source>
        <translation>برون‌بری &amp;همه سطرها، نه فقط سطرهای نمایش‌داده‌شده</translation>
    </message>
    <message>
        <source>&amp;Byte-Order Mark in Files</source>
        <translation>&amp;نشانه ترتیب بایت (BOM) در پرونده‌ها</translation>
    </message>
    <message>
        <source>&amp;Spreadsheet-Safe Phrases in CSV, TSV and Copy</source>
        <translation>عبارت‌های &amp;ایمن برای صفحه‌گسترده در CSV، TSV و رونوشت</translation>
    </message>
    <message>
        <source>A phrase that begins with = + - @, a tab or a CR is exported and copied with a leading &apos; so that a spreadsheet shows it as text instead of running it as a formula; numbers are never changed. Turn off for programs that read the file.</source>
        <translation>عبارتی که با = + - @، نویسه جدول‌بندی یا CR آغاز شود، با یک &apos; در آغاز برون‌بری و رونوشت می‌شود تا صفحه‌گسترده آن را متن نشان دهد و چون فرمول اجرا نکند؛ عددها هرگز تغییر نمی‌کنند. برای برنامه‌هایی که پرونده را می‌خوانند، خاموشش کنید.</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;بستن</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ویرایش</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;رونوشت</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>گزینش &amp;همه</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;جست‌وجو</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;نما</translation>
    </message>
    <message>
        <source>Sort by &amp;Rank</source>
        <translation>مرتب‌سازی بر پایه &amp;رتبه</translation>
    </message>
    <message>
        <source>Sort by &amp;Phrase</source>
        <translation>مرتب‌سازی بر پایه &amp;عبارت</translation>
    </message>
    <message>
        <source>Sort by &amp;Count</source>
        <translation>مرتب‌سازی بر پایه &amp;شمار</translation>
    </message>
    <message>
        <source>Sort by &amp;Length</source>
        <translation>مرتب‌سازی بر پایه &amp;طول</translation>
    </message>
    <message>
        <source>Sorts by this column; again, in the other order</source>
        <translation>بر پایه این ستون مرتب می‌کند؛ بار دیگر، به ترتیب وارونه</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>نمایش %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <source>Not a valid regular expression: %1</source>
        <translation>عبارت باقاعده معتبر نیست: %1</translation>
    </message>
    <message>
        <source>Phrases in code point order</source>
        <translation>عبارت‌ها به ترتیب نقطه‌کد</translation>
    </message>
    <message>
        <source>Phrases in %1 alphabetical order</source>
        <translation>عبارت‌ها به ترتیب الفبای %1</translation>
    </message>
    <message>
        <source>Tokens: %1    Distinct phrases: %2    Hapax legomena: %3    Type/token ratio: %4    Rows shown: %5 of %6</source>
        <translation>نشانه‌ها: %1    عبارت‌های متمایز: %2    یک‌بارآمده‌ها: %3    نسبت گونه به نشانه: %4    سطرهای نمایش‌داده‌شده: %5 از %6</translation>
    </message>
    <message>
        <source>    (the pass was stopped: only what it stored before the stop)</source>
        <translation>    (اجرا متوقف شد: تنها آنچه پیش از توقف ذخیره شد)</translation>
    </message>
    <message>
        <source>Select a phrase to see it in context.</source>
        <translation>عبارتی را برگزینید تا آن را در بافت ببینید.</translation>
    </message>
    <message>
        <source>Finding the occurrences…</source>
        <translation>در حال یافتن رخدادها…</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences of %1</source>
        <translation>
            <numerusform>%1 %Ln بار</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Rows as CSV</source>
        <translation>برون‌بری سطرها به CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>پرونده CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Rows as TSV</source>
        <translation>برون‌بری سطرها به TSV</translation>
    </message>
    <message>
        <source>TSV file (*.tsv)</source>
        <translation>پرونده TSV (*.tsv)</translation>
    </message>
    <message numerus="yes">
        <source>%n rows written to %1</source>
        <translation>
            <numerusform>%Ln سطر در %1 نوشته شد</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Concordance</source>
        <translation>برون‌بری هم‌نمایه</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>پرونده متنی (*.txt)</translation>
    </message>
    <message numerus="yes">
        <source>%n lines written to %1</source>
        <translation>
            <numerusform>%Ln سطر در %1 نوشته شد</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>ذخیره نمودار</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>تصویر PNG (*.png);;تصویر SVG (*.svg)</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>نمودار در %1 ذخیره شد</translation>
    </message>
    <message>
        <source>Compare with Reference</source>
        <translation>مقایسه با مرجع</translation>
    </message>
    <message>
        <source>Text file (*.txt);;All files (*)</source>
        <translation>پرونده متنی (*.txt);;همه پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>Export Table as CSV</source>
        <translation>برون‌بری جدول به CSV</translation>
    </message>
    <message>
        <source>Export Table as TSV</source>
        <translation>برون‌بری جدول به TSV</translation>
    </message>
</context>
<context>
    <name>lexo::KeywordsChart</name>
    <message>
        <source>Keywords chart</source>
        <translation>نمودار کلیدواژه‌ها</translation>
    </message>
    <message>
        <source>Strongest keywords (keyness)</source>
        <translation>نیرومندترین کلیدواژه‌ها (کلیدی‌بودن)</translation>
    </message>
    <message>
        <source>Keyness</source>
        <translation>کلیدی‌بودن</translation>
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
        <translation>مرجع: %1    نشانه‌ها: %2</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>کلیدواژه‌ها</translation>
    </message>
</context>
<context>
    <name>lexo::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>گزینه‌ها</translation>
    </message>
    <message>
        <source>None: compare the text exactly</source>
        <translation>هیچ: متن دقیقاً مقایسه شود</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>Alef maksura ى as yeh ي</source>
        <translation>الف مقصوره ى همچون یای ي</translation>
    </message>
    <message>
        <source>Teh marbuta ة as heh ه</source>
        <translation>تای گرد ة همچون های ه</translation>
    </message>
    <message>
        <source>Remove diacritics (harakat, Quranic marks)</source>
        <translation>حذف اعراب (حرکت‌ها، نشانه‌های قرآنی)</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>نگه داشتن</translation>
    </message>
    <message>
        <source>As a space</source>
        <translation>همچون فاصله</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Fold letter case</source>
        <translation>یکسان‌سازی بزرگی و کوچکی حروف</translation>
    </message>
    <message>
        <source>Strip punctuation from both ends of each word</source>
        <translation>زدودن نشانه‌های سجاوندی از دو سر هر واژه</translation>
    </message>
    <message>
        <source>Groups that do not overlap</source>
        <translation>گروه‌های بی‌هم‌پوشانی</translation>
    </message>
    <message>
        <source>Sliding: every run of words</source>
        <translation>لغزان: هر رشته‌ای از واژه‌ها</translation>
    </message>
    <message>
        <source>None</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>Persian (stopwords-iso)</source>
        <translation>فارسی (stopwords-iso)</translation>
    </message>
    <message>
        <source>Arabic (stopwords-iso)</source>
        <translation>عربی (stopwords-iso)</translation>
    </message>
    <message>
        <source>English (stopwords-iso)</source>
        <translation>انگلیسی (stopwords-iso)</translation>
    </message>
    <message>
        <source>A file of my own, one word a line</source>
        <translation>پرونده‌ای از خودم، هر سطر یک واژه</translation>
    </message>
    <message>
        <source>Path of the stop-word file</source>
        <translation>مسیر پرونده ایست‌واژه‌ها</translation>
    </message>
    <message>
        <source>Stop-word file</source>
        <translation>پرونده ایست‌واژه‌ها</translation>
    </message>
    <message>
        <source>Off: count words as they are</source>
        <translation>خاموش: واژه‌ها همان‌گونه که هستند شمرده شوند</translation>
    </message>
    <message>
        <source>Snowball stemmers (libstemmer). There is none for Persian.</source>
        <translation>ریشه‌یاب‌های Snowball (libstemmer). برای فارسی ریشه‌یابی در کار نیست.</translation>
    </message>
    <message>
        <source>System code page</source>
        <translation>کدگذاری سیستم</translation>
    </message>
    <message>
        <source>Detect (auto)</source>
        <translation>تشخیص (خودکار)</translation>
    </message>
    <message>
        <source>The interface language takes effect at the next start.</source>
        <translation>زبان رابط از اجرای بعدی برنامه به کار می‌رود.</translation>
    </message>
    <message>
        <source>Normalization :</source>
        <translation>یکسان‌سازی :</translation>
    </message>
    <message>
        <source>Zero-width non-joiner :</source>
        <translation>نیم‌فاصله :</translation>
    </message>
    <message>
        <source>Phrases :</source>
        <translation>عبارت‌ها :</translation>
    </message>
    <message>
        <source>Stop words :</source>
        <translation>ایست‌واژه‌ها :</translation>
    </message>
    <message>
        <source>Count stems :</source>
        <translation>شمردن ریشه‌ها :</translation>
    </message>
    <message>
        <source>Open File encoding :</source>
        <translation>کدگذاری «باز کردن پرونده» :</translation>
    </message>
    <message>
        <source>Interface language :</source>
        <translation>زبان رابط :</translation>
    </message>
</context>
<context>
    <name>lexo::RankFrequencyChart</name>
    <message>
        <source>Rank-frequency chart</source>
        <translation>نمودار رتبه-بسامد</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>عبارت‌ها</translation>
    </message>
    <message>
        <source>Least-squares fit, slope %1</source>
        <translation>برازش کمترین مربعات، شیب %1</translation>
    </message>
    <message>
        <source>Rank-frequency (log-log): Zipf slope %1</source>
        <translation>رتبه-بسامد (لگاریتمی-لگاریتمی): شیب زیف %1</translation>
    </message>
    <message>
        <source>Rank-frequency (log-log)</source>
        <translation>رتبه-بسامد (لگاریتمی-لگاریتمی)</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>رتبه</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>شمار</translation>
    </message>
    <message>
        <source>rank %1: %2</source>
        <translation>رتبه %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>; %n more ranks</source>
        <translation>
            <numerusform>؛ %Ln رتبه دیگر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::ReportViewCopy</name>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>رونوشت همه</translation>
    </message>
</context>
<context>
    <name>lexo::ResultExport</name>
    <message>
        <source>Save your Result : Quorvel</source>
        <translation>ذخیره نتیجه : Quorvel</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>پرونده متنی (*.txt)</translation>
    </message>
</context>
<context>
    <name>lexo::SpellingsPanel</name>
    <message>
        <source>Spellings</source>
        <translation>املاها</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>املا</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>شمار</translation>
    </message>
    <message>
        <source>Select a phrase to see the spellings counted into it.</source>
        <translation>عبارتی را برگزینید تا املاهایی را که در آن شمرده شده‌اند ببینید.</translation>
    </message>
    <message>
        <source>No text option or stemmer was on: every phrase is counted as it is spelled.</source>
        <translation>هیچ گزینه متنی یا ریشه‌یابی روشن نبود: هر عبارت همان‌گونه که نوشته شده شمرده می‌شود.</translation>
    </message>
    <message numerus="yes">
        <source>%n spelling(s) counted as %1</source>
        <translation>
            <numerusform>%Ln املا که %1 شمرده شد</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexo::StatisticsTableView</name>
    <message>
        <source>Filte&amp;r:</source>
        <translation>&amp;پالایه:</translation>
    </message>
    <message>
        <source>Part of a phrase, ignoring case</source>
        <translation>بخشی از عبارت، بی‌توجه به بزرگی و کوچکی حروف</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>برون‌بری CSV...</translation>
    </message>
    <message>
        <source>Export TSV...</source>
        <translation>برون‌بری TSV...</translation>
    </message>
</context>
<context>
    <name>lexo::TopPhrasesChart</name>
    <message>
        <source>Top phrases chart</source>
        <translation>نمودار عبارت‌های برتر</translation>
    </message>
    <message numerus="yes">
        <source>Top %n phrases</source>
        <translation>
            <numerusform>%Ln عبارت برتر</numerusform>
        </translation>
    </message>
    <message>
        <source>Count</source>
        <translation>شمار</translation>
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
        <translation>تأیید</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;بله</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;خیر</translation>
    </message>
</context>
</TS>
