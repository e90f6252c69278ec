<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>BoundedCounts</name>
    <message>
        <source>Cannot write the counts kept on disk past --memory-limit to &quot;%1&quot;: %2</source>
        <translation>شمارش‌هایی که فراتر از --memory-limit روی دیسک نگه داشته می‌شوند در «%1» نوشته نمی‌شوند: %2</translation>
    </message>
    <message>
        <source>Cannot read the counts kept on disk past --memory-limit from &quot;%1&quot;: %2</source>
        <translation>شمارش‌هایی که فراتر از --memory-limit روی دیسک نگه داشته شده‌اند از «%1» خوانده نمی‌شوند: %2</translation>
    </message>
    <message>
        <source>The counts kept on disk in &quot;%1&quot; end early</source>
        <translation>شمارش‌هایی که روی دیسک در «%1» نگه داشته شده‌اند زودتر از موعد تمام می‌شوند</translation>
    </message>
    <message>
        <source>Cannot make a folder in &quot;%1&quot; for the counts past --memory-limit: %2</source>
        <translation>پوشه‌ای برای شمارش‌های فراتر از --memory-limit در «%1» ساخته نمی‌شود: %2</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>Unknown code page &quot;%1&quot;</source>
        <translation>کدگذاری «%1» شناخته نیست</translation>
    </message>
</context>
<context>
    <name>CorpusFiles</name>
    <message>
        <source>Skipped folder &quot;%1&quot;: it was read already, a link leads back to it</source>
        <translation>پوشه «%1» کنار گذاشته شد: پیش‌تر خوانده شده بود و پیوندی دوباره به آن برمی‌گردد</translation>
    </message>
    <message>
        <source>Cannot read folder &quot;%1&quot;. %2</source>
        <translation>پوشه «%1» خوانده نمی‌شود. %2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it is a link that leads nowhere</source>
        <translation>«%1» کنار گذاشته شد: پیوندی است که به جایی نمی‌رسد</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2</source>
        <translation>«%1» کنار گذاشته شد: %2</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot;: no file matched &quot;%2&quot;</source>
        <translation>پوشه «%1»: هیچ پرونده‌ای با «%2» مطابقت نداشت</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>It is larger than the %1 MiB a document may be</source>
        <translation>از %L1 مبی‌بایتی که یک سند می‌تواند باشد بزرگ‌تر است</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>پرونده «%1» خوانده نمی‌شود. %2</translation>
    </message>
</context>
<context>
    <name>DocxText</name>
    <message>
        <source>It is not a Word document: its zip archive has no &quot;%1&quot;</source>
        <translation>سند Word نیست: بایگانی zip آن «%1» ندارد</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>It is not an EPUB book: its zip archive has no &quot;%1&quot;</source>
        <translation>کتاب EPUB نیست: بایگانی zip آن «%1» ندارد</translation>
    </message>
    <message>
        <source>It is not an EPUB book: &quot;%1&quot; names no package document</source>
        <translation>کتاب EPUB نیست: «%1» نام هیچ سند بسته‌ای را نمی‌آورد</translation>
    </message>
    <message>
        <source>It is not an EPUB book: &quot;%1&quot; has no spine</source>
        <translation>کتاب EPUB نیست: «%1» ستون فقرات (spine) ندارد</translation>
    </message>
    <message>
        <source>Its package &quot;%1&quot; lists &quot;%2&quot; in the spine but not in the manifest</source>
        <translation>بسته آن، «%1»، «%2» را در ستون فقرات (spine) آورده است اما در فهرست محتوا (manifest) نه</translation>
    </message>
    <message>
        <source>Its chapter &quot;%1&quot; is encrypted (a book under DRM cannot be read)</source>
        <translation>فصل «%1» آن رمزگذاری شده است (کتابی که زیر DRM است خوانده نمی‌شود)</translation>
    </message>
</context>
<context>
    <name>FailureHandler</name>
    <message>
        <source>Unknown failure</source>
        <translation>خطای ناشناخته</translation>
    </message>
</context>
<context>
    <name>FileEncoding</name>
    <message>
        <source>File &quot;%1&quot;: it mixes %2 and %3 text, read as %2</source>
        <translation>پرونده «%1»: متن %2 و %3 در آن آمیخته است و به‌صورت %2 خوانده شد</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;: its last byte, half a UTF-16 character, is left out</source>
        <translation>پرونده «%1»: بایت پایانی آن، که نیمی از یک نویسه UTF-16 است، کنار گذاشته شد</translation>
    </message>
</context>
<context>
    <name>HtmlText</name>
    <message>
        <source>It is too large for the HTML parser</source>
        <translation>برای تجزیه‌گر HTML بیش از اندازه بزرگ است</translation>
    </message>
    <message>
        <source>It cannot be parsed as HTML: out of memory</source>
        <translation>به‌عنوان HTML تجزیه نمی‌شود: حافظه کم آمد</translation>
    </message>
    <message>
        <source>It cannot be parsed as HTML to its end (%1)</source>
        <translation>به‌عنوان HTML تا پایانش تجزیه نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>no document</source>
        <translation>سندی ساخته نشد</translation>
    </message>
</context>
<context>
    <name>OdtText</name>
    <message>
        <source>It is not an OpenDocument text: its zip archive has no &quot;%1&quot;</source>
        <translation>متن OpenDocument نیست: بایگانی zip آن «%1» ندارد</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>It is too large for the PDF reader</source>
        <translation>برای خواننده PDF بیش از اندازه بزرگ است</translation>
    </message>
    <message>
        <source>It is a damaged PDF: it cannot be loaded</source>
        <translation>PDF آسیب‌دیده‌ای است: بارگذاری نمی‌شود</translation>
    </message>
    <message>
        <source>It is an encrypted PDF: it needs a password to be read</source>
        <translation>PDF رمزگذاری‌شده‌ای است: برای خواندنش گذرواژه لازم است</translation>
    </message>
    <message>
        <source>It is a damaged PDF: it has no pages</source>
        <translation>PDF آسیب‌دیده‌ای است: هیچ صفحه‌ای ندارد</translation>
    </message>
    <message>
        <source>It is a damaged PDF: page %1 cannot be read</source>
        <translation>PDF آسیب‌دیده‌ای است: صفحه %L1 خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>Its page holds no text layer, only images (a scan needs text recognition first)</source>
        <translation>صفحه آن لایه متنی ندارد و فقط تصویر است (پرونده اسکن‌شده نخست باید متن‌خوانی شود)</translation>
    </message>
    <message>
        <source>Its %1 pages hold no text layer, only images (a scan needs text recognition first)</source>
        <translation>%L1 صفحه آن لایه متنی ندارند و فقط تصویرند (پرونده اسکن‌شده نخست باید متن‌خوانی شود)</translation>
    </message>
</context>
<context>
    <name>PostgresAddress</name>
    <message>
        <source>PostgreSQL: the address cannot be read: </source>
        <translation>PostgreSQL: نشانی خوانده نمی‌شود: </translation>
    </message>
</context>
<context>
    <name>PostgresConnection</name>
    <message>
        <source>PostgreSQL: out of memory</source>
        <translation>PostgreSQL: حافظه کم آمد</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(عدد نیست)</translation>
    </message>
    <message>
        <source>PostgreSQL on %1 port %2, database %3</source>
        <translation>PostgreSQL روی %1 درگاه %2، پایگاه داده %3</translation>
    </message>
    <message>
        <source>a name cannot be quoted: %1</source>
        <translation>نامی را نمی‌توان در نقل‌قول گذاشت: %1</translation>
    </message>
    <message>
        <source>a value cannot be quoted</source>
        <translation>مقداری را نمی‌توان در نقل‌قول گذاشت</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>نتیجه‌ای نیامد</translation>
    </message>
</context>
<context>
    <name>PostgresCountTable</name>
    <message>
        <source>a phrase holds U+0000, which PostgreSQL cannot store in text</source>
        <translation>عبارتی U+0000 دارد که PostgreSQL نمی‌تواند در متن نگه دارد</translation>
    </message>
    <message>
        <source>a phrase holds an unpaired surrogate, which UTF-8 and so PostgreSQL cannot store</source>
        <translation>عبارتی یک نیمه‌جفت (surrogate) بی‌جفت دارد که UTF-8، و از این رو PostgreSQL، نمی‌تواند نگه دارد</translation>
    </message>
</context>
<context>
    <name>PostgresPassTable</name>
    <message>
        <source> (shard %1 on %2; the pass was rolled back)</source>
        <translation> (شارد %1 روی %2؛ تحلیل برگردانده شد)</translation>
    </message>
</context>
<context>
    <name>PostgresShards</name>
    <message>
        <source>shard %1: %2</source>
        <translation>شارد %L1: %2</translation>
    </message>
    <message>
        <source>--init-shards needs at least one --shard address</source>
        <translation>--init-shards دست‌کم به یک نشانی --shard نیاز دارد</translation>
    </message>
    <message>
        <source>shard %1 (%2) is the coordinator or another shard: each shard needs a database of its own</source>
        <translation>شارد %L1 (%2) همان هماهنگ‌کننده یا شاردی دیگر است: هر شارد پایگاه داده‌ای از آن خود می‌خواهد</translation>
    </message>
</context>
<context>
    <name>SqliteDatabase</name>
    <message>
        <source>it is a folder, not a database file</source>
        <translation>پوشه است، نه پرونده پایگاه داده</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; does not exist</source>
        <translation>پوشه آن، «%1»، وجود ندارد</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» پوشه نیست</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is read-only, and the database keeps its journal there</source>
        <translation>پوشه آن، «%1»، فقط‌خواندنی است و پایگاه داده دفتر تراکنش‌هایش را همان‌جا نگه می‌دارد</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>پرونده فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>پرونده خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>Stopped while waiting for %1, which another pass is using</source>
        <translation>در انتظار %1، که تحلیل دیگری از آن استفاده می‌کند، متوقف شد</translation>
    </message>
    <message>
        <source>%1: database is in use by another pass</source>
        <translation>%1: پایگاه داده در دست تحلیل دیگری است</translation>
    </message>
</context>
<context>
    <name>StopWordList</name>
    <message>
        <source>The stop-word file &quot;%1&quot; holds no words</source>
        <translation>پرونده ایست‌واژه‌ها، «%1»، هیچ واژه‌ای ندارد</translation>
    </message>
</context>
<context>
    <name>SystemText</name>
    <message>
        <source>Unknown error %1</source>
        <translation>خطای ناشناخته %1</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>خطای سیستم %1</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>لوله نام‌دار است، نه پرونده معمولی</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>دستگاه است، نه پرونده معمولی</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>سوکت است، نه پرونده معمولی</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>پوشه است، نه پرونده معمولی</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>پرونده معمولی نیست</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was read: its text may be part old, part new</source>
        <translation>پرونده «%1» هنگام خواندن تغییر کرد: ممکن است بخشی از متنش کهنه و بخشی نو باشد</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>ورودی استاندارد</translation>
    </message>
    <message>
        <source>Cannot decode file &quot;%1&quot;. The bytes after its UTF-8 mark are not valid UTF-8, so it reads as empty</source>
        <translation>پرونده «%1» رمزگشایی نمی‌شود. بایت‌های پس از نشانه UTF-8 آن، UTF-8 درست نیستند؛ از این رو خالی خوانده می‌شود</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;: %2 byte replaced by U+FFFD, not valid in %3</source>
        <translation>پرونده «%1»: %L2 بایت که در %3 درست نبود با U+FFFD جایگزین شد</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;: %2 bytes replaced by U+FFFD, not valid in %3</source>
        <translation>پرونده «%1»: %L2 بایت که در %3 درست نبودند با U+FFFD جایگزین شدند</translation>
    </message>
    <message>
        <source>the system code page (%1)</source>
        <translation>کدگذاری سیستم (%1)</translation>
    </message>
</context>
<context>
    <name>TextFileStream</name>
    <message>
        <source>Cannot read standard input. %1</source>
        <translation>ورودی استاندارد خوانده نمی‌شود. %1</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>The text is too long to be split into words: %1 characters, at most %2.</source>
        <translation>متن بلندتر از آن است که به واژه‌ها تقسیم شود: %L1 نویسه، حداکثر %L2.</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>Its text is longer than a list can take (%1 characters)</source>
        <translation>متن آن از گنجایش یک فهرست (%L1 نویسه) بلندتر است</translation>
    </message>
</context>
<context>
    <name>WordStemmer</name>
    <message>
        <source>There is no stemmer &quot;%1&quot;. Stemmers: %2</source>
        <translation>ریشه‌یابی به نام «%1» نیست. ریشه‌یاب‌ها: %2</translation>
    </message>
    <message>
        <source>The stemmer &quot;%1&quot; ran out of memory</source>
        <translation>ریشه‌یاب «%1» حافظه کم آورد</translation>
    </message>
</context>
<context>
    <name>WordStore</name>
    <message>
        <source>The word store is not open</source>
        <translation>انبار واژه‌ها باز نیست</translation>
    </message>
</context>
<context>
    <name>XmlText</name>
    <message>
        <source>Its member &quot;%1&quot; is not well-formed XML (line %2: %3)</source>
        <translation>عضو «%1» آن XML خوش‌ساختی نیست (سطر %L2: %3)</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Its zip archive cannot be read (%1)</source>
        <translation>بایگانی zip آن خوانده نمی‌شود (%1)</translation>
    </message>
    <message>
        <source>It is not a valid zip archive: it is damaged or cut short (%1)</source>
        <translation>بایگانی zip درستی نیست: آسیب دیده یا ناقص است (%1)</translation>
    </message>
    <message>
        <source>Its zip archive has no member &quot;%1&quot;</source>
        <translation>بایگانی zip آن عضوی به نام «%1» ندارد</translation>
    </message>
    <message>
        <source>Its zip member &quot;%1&quot; cannot be read (%2)</source>
        <translation>عضو zip «%1» آن خوانده نمی‌شود (%2)</translation>
    </message>
    <message>
        <source>Its zip member &quot;%1&quot; declares %2 uncompressed, more than the %3 allowed</source>
        <translation>عضو zip «%1» آن اندازه بازشده‌اش را %2 اعلام می‌کند، بیش از %3 مجاز</translation>
    </message>
    <message>
        <source>Its zip member &quot;%1&quot; declares %2 uncompressed from %3 compressed bytes, more than %4 times its compressed size (a zip bomb)</source>
        <translation>عضو zip «%1» آن از %L3 بایت فشرده، %2 بازشده اعلام می‌کند، بیش از %L4 برابر اندازه فشرده‌اش (یک بمب zip)</translation>
    </message>
    <message>
        <source>Its zip members add up to more than the %1 allowed uncompressed</source>
        <translation>اعضای zip آن روی هم بیش از %1 مجاز بازشده می‌شوند</translation>
    </message>
    <message>
        <source>Its zip member &quot;%1&quot; is damaged: it inflates past the %2 bytes it declares</source>
        <translation>عضو zip «%1» آن آسیب دیده است: بیش از %L2 بایتی که اعلام می‌کند باز می‌شود</translation>
    </message>
    <message>
        <source>Its zip member &quot;%1&quot; is damaged: it does not inflate to the %2 bytes it declares (%3)</source>
        <translation>عضو zip «%1» آن آسیب دیده است: به %L2 بایتی که اعلام می‌کند باز نمی‌شود (%3)</translation>
    </message>
</context>
</TS>
