<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BoundedCounts</name>
    <message>
        <source>Cannot write the counts kept on disk past --memory-limit to &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة العدّات المحفوظة على القرص بعد --memory-limit في «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read the counts kept on disk past --memory-limit from &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة العدّات المحفوظة على القرص بعد --memory-limit من «%1»: %2</translation>
    </message>
    <message>
        <source>The counts kept on disk in &quot;%1&quot; end early</source>
        <translation>العدّات المحفوظة على القرص في «%1» تنتهي قبل أوانها</translation>
    </message>
    <message>
        <source>Cannot make a folder in &quot;%1&quot; for the counts past --memory-limit: %2</source>
        <translation>تعذّر إنشاء مجلد في «%1» للعدّات التي تتجاوز --memory-limit: %2</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>Unknown code page &quot;%1&quot;</source>
        <translation>صفحة الترميز «%1» غير معروفة</translation>
    </message>
</context>
<context>
    <name>CorpusFiles</name>
    <message>
        <source>Skipped folder &quot;%1&quot;: it was read already, a link leads back to it</source>
        <translation>تُخطّي المجلد «%1»: قُرئ من قبل، ورابطٌ يعود إليه</translation>
    </message>
    <message>
        <source>Cannot read folder &quot;%1&quot;. %2</source>
        <translation>تعذّرت قراءة المجلد «%1». %2</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it is a link that leads nowhere</source>
        <translation>تُخطّي «%1»: إنه رابط لا يؤدي إلى شيء</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2</source>
        <translation>تُخطّي «%1»: %2</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot;: no file matched &quot;%2&quot;</source>
        <translation>المجلد «%1»: لا يطابق أيُّ ملف «%2»</translation>
    </message>
</context>
<context>
    <name>DocumentReader</name>
    <message>
        <source>It is larger than the %1 MiB a document may be</source>
        <translation>حجمه أكبر من %1 ميبيبايت، وهو أقصى حجم للمستند</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>تعذّرت قراءة الملف «%1». %2</translation>
    </message>
</context>
<context>
    <name>DocxText</name>
    <message>
        <source>It is not a Word document: its zip archive has no &quot;%1&quot;</source>
        <translation>ليس مستند Word: أرشيف zip الخاص به لا يحوي «%1»</translation>
    </message>
</context>
<context>
    <name>EpubText</name>
    <message>
        <source>It is not an EPUB book: its zip archive has no &quot;%1&quot;</source>
        <translation>ليس كتاب EPUB: أرشيف zip الخاص به لا يحوي «%1»</translation>
    </message>
    <message>
        <source>It is not an EPUB book: &quot;%1&quot; names no package document</source>
        <translation>ليس كتاب EPUB: «%1» لا يسمّي مستند حزمة</translation>
    </message>
    <message>
        <source>It is not an EPUB book: &quot;%1&quot; has no spine</source>
        <translation>ليس كتاب EPUB: «%1» بلا عمود فقري (spine)</translation>
    </message>
    <message>
        <source>Its package &quot;%1&quot; lists &quot;%2&quot; in the spine but not in the manifest</source>
        <translation>حزمته «%1» تذكر «%2» في العمود الفقري (spine) لا في البيان (manifest)</translation>
    </message>
    <message>
        <source>Its chapter &quot;%1&quot; is encrypted (a book under DRM cannot be read)</source>
        <translation>فصله «%1» مشفّر (لا يمكن قراءة كتاب محميّ بإدارة الحقوق الرقمية DRM)</translation>
    </message>
</context>
<context>
    <name>FailureHandler</name>
    <message>
        <source>Unknown failure</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>FileEncoding</name>
    <message>
        <source>File &quot;%1&quot;: it mixes %2 and %3 text, read as %2</source>
        <translation>الملف «%1»: يخلط نصًّا بترميز %2 وآخر بترميز %3، وقد قُرئ بترميز %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;: its last byte, half a UTF-16 character, is left out</source>
        <translation>الملف «%1»: أُسقط بايته الأخير، وهو نصف حرف UTF-16</translation>
    </message>
</context>
<context>
    <name>HtmlText</name>
    <message>
        <source>It is too large for the HTML parser</source>
        <translation>إنه أكبر مما يحتمله محلّل HTML</translation>
    </message>
    <message>
        <source>It cannot be parsed as HTML: out of memory</source>
        <translation>تعذّر تحليله بوصفه HTML: نفدت الذاكرة</translation>
    </message>
    <message>
        <source>It cannot be parsed as HTML to its end (%1)</source>
        <translation>تعذّر تحليله بوصفه HTML حتى نهايته (%1)</translation>
    </message>
    <message>
        <source>no document</source>
        <translation>لا مستند</translation>
    </message>
</context>
<context>
    <name>OdtText</name>
    <message>
        <source>It is not an OpenDocument text: its zip archive has no &quot;%1&quot;</source>
        <translation>ليس نص OpenDocument: أرشيف zip الخاص به لا يحوي «%1»</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>It is too large for the PDF reader</source>
        <translation>إنه أكبر مما يحتمله قارئ PDF</translation>
    </message>
    <message>
        <source>It is a damaged PDF: it cannot be loaded</source>
        <translation>ملف PDF تالف: يتعذّر تحميله</translation>
    </message>
    <message>
        <source>It is an encrypted PDF: it needs a password to be read</source>
        <translation>ملف PDF مشفّر: تلزم كلمة مرور لقراءته</translation>
    </message>
    <message>
        <source>It is a damaged PDF: it has no pages</source>
        <translation>ملف PDF تالف: لا صفحات فيه</translation>
    </message>
    <message>
        <source>It is a damaged PDF: page %1 cannot be read</source>
        <translation>ملف PDF تالف: تتعذّر قراءة الصفحة %1</translation>
    </message>
    <message>
        <source>Its page holds no text layer, only images (a scan needs text recognition first)</source>
        <translation>صفحته لا تحوي طبقة نص، بل صورًا فقط (المسح الضوئي يحتاج إلى التعرّف على النص أولًا)</translation>
    </message>
    <message>
        <source>Its %1 pages hold no text layer, only images (a scan needs text recognition first)</source>
        <translation>صفحاته الـ%1 لا تحوي طبقة نص، بل صورًا فقط (المسح الضوئي يحتاج إلى التعرّف على النص أولًا)</translation>
    </message>
</context>
<context>
    <name>PostgresAddress</name>
    <message>
        <source>PostgreSQL: the address cannot be read: </source>
        <translation>PostgreSQL: تتعذّر قراءة العنوان: </translation>
    </message>
</context>
<context>
    <name>PostgresConnection</name>
    <message>
        <source>PostgreSQL: out of memory</source>
        <translation>PostgreSQL: نفدت الذاكرة</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(ليس عددًا)</translation>
    </message>
    <message>
        <source>PostgreSQL on %1 port %2, database %3</source>
        <translation>PostgreSQL على %1 المنفذ %2، قاعدة البيانات %3</translation>
    </message>
    <message>
        <source>a name cannot be quoted: %1</source>
        <translation>يتعذّر وضع اسم بين علامتي اقتباس: %1</translation>
    </message>
    <message>
        <source>a value cannot be quoted</source>
        <translation>يتعذّر وضع قيمة بين علامتي اقتباس</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>لا نتيجة</translation>
    </message>
</context>
<context>
    <name>PostgresCountTable</name>
    <message>
        <source>a phrase holds U+0000, which PostgreSQL cannot store in text</source>
        <translation>عبارة تحوي U+0000، ولا يستطيع PostgreSQL حفظه في نص</translation>
    </message>
    <message>
        <source>a phrase holds an unpaired surrogate, which UTF-8 and so PostgreSQL cannot store</source>
        <translation>عبارة تحوي نصف زوج بديل (surrogate) منفردًا، لا يستطيع UTF-8 ولا PostgreSQL من ثمّ حفظه</translation>
    </message>
</context>
<context>
    <name>PostgresPassTable</name>
    <message>
        <source> (shard %1 on %2; the pass was rolled back)</source>
        <translation> (الجزء %1 على %2؛ أُلغي التحليل كله)</translation>
    </message>
</context>
<context>
    <name>PostgresShards</name>
    <message>
        <source>shard %1: %2</source>
        <translation>الجزء %1: %2</translation>
    </message>
    <message>
        <source>--init-shards needs at least one --shard address</source>
        <translation>يحتاج --init-shards إلى عنوان --shard واحد على الأقل</translation>
    </message>
    <message>
        <source>shard %1 (%2) is the coordinator or another shard: each shard needs a database of its own</source>
        <translation>الجزء %1 (%2) هو المنسّق أو جزء آخر: يحتاج كل جزء إلى قاعدة بيانات خاصة به</translation>
    </message>
</context>
<context>
    <name>SqliteDatabase</name>
    <message>
        <source>it is a folder, not a database file</source>
        <translation>إنه مجلد، لا ملف قاعدة بيانات</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; does not exist</source>
        <translation>مجلده «%1» غير موجود</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <translation>«%1» ليس مجلدًا</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is read-only, and the database keeps its journal there</source>
        <translation>مجلده «%1» للقراءة فقط، وقاعدة البيانات تحفظ سجلّ معاملاتها فيه</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>الملف للقراءة فقط</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>تتعذّر قراءة الملف</translation>
    </message>
    <message>
        <source>Stopped while waiting for %1, which another pass is using</source>
        <translation>توقّف أثناء انتظار %1، الذي يستعمله تحليل آخر</translation>
    </message>
    <message>
        <source>%1: database is in use by another pass</source>
        <translation>%1: قاعدة البيانات يستعملها تحليل آخر</translation>
    </message>
</context>
<context>
    <name>StopWordList</name>
    <message>
        <source>The stop-word file &quot;%1&quot; holds no words</source>
        <translation>ملف كلمات الإيقاف «%1» لا يحوي أي كلمة</translation>
    </message>
</context>
<context>
    <name>SystemText</name>
    <message>
        <source>Unknown error %1</source>
        <translation>خطأ غير معروف %1</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>خطأ في النظام %1</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>It is a named pipe, not a regular file</source>
        <translation>إنه أنبوب مسمّى، لا ملف عادي</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>إنه جهاز، لا ملف عادي</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>إنه مقبس، لا ملف عادي</translation>
    </message>
    <message>
        <source>It is a folder, not a regular file</source>
        <translation>إنه مجلد، لا ملف عادي</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was read: its text may be part old, part new</source>
        <translation>تغيّر الملف «%1» أثناء قراءته: قد يكون بعض نصه قديمًا وبعضه جديدًا</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>الدخل القياسي</translation>
    </message>
    <message>
        <source>Cannot decode file &quot;%1&quot;. The bytes after its UTF-8 mark are not valid UTF-8, so it reads as empty</source>
        <translation>تتعذّر قراءة ترميز الملف «%1». البايتات التي تلي علامة UTF-8 فيه ليست UTF-8 صالحًا، فيُقرأ فارغًا</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;: %2 byte replaced by U+FFFD, not valid in %3</source>
        <translation>الملف «%1»: استُبدل بـU+FFFD %2 بايت غير صالح في %3</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;: %2 bytes replaced by U+FFFD, not valid in %3</source>
        <translation>الملف «%1»: استُبدل بـU+FFFD عدد %2 من البايتات غير الصالحة في %3</translation>
    </message>
    <message>
        <source>the system code page (%1)</source>
        <translation>صفحة ترميز النظام (%1)</translation>
    </message>
</context>
<context>
    <name>TextFileStream</name>
    <message>
        <source>Cannot read standard input. %1</source>
        <translation>تتعذّر قراءة الدخل القياسي. %1</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>The text is too long to be split into words: %1 characters, at most %2.</source>
        <translation>النص أطول من أن يُقسَّم إلى كلمات: %1 حرفًا، والحدّ الأقصى %2.</translation>
    </message>
</context>
<context>
    <name>WordLists</name>
    <message>
        <source>Its text is longer than a list can take (%1 characters)</source>
        <translation>نصه أطول مما تتسع له القائمة (%1 حرفًا)</translation>
    </message>
</context>
<context>
    <name>WordStemmer</name>
    <message>
        <source>There is no stemmer &quot;%1&quot;. Stemmers: %2</source>
        <translation>لا يوجد مجذِّر باسم «%1». المجذِّرات: %2</translation>
    </message>
    <message>
        <source>The stemmer &quot;%1&quot; ran out of memory</source>
        <translation>نفدت ذاكرة المجذِّر «%1»</translation>
    </message>
</context>
<context>
    <name>WordStore</name>
    <message>
        <source>The word store is not open</source>
        <translation>مخزن الكلمات غير مفتوح</translation>
    </message>
</context>
<context>
    <name>XmlText</name>
    <message>
        <source>Its member &quot;%1&quot; is not well-formed XML (line %2: %3)</source>
        <translation>عضوه «%1» ليس XML سليم البنية (السطر %2: %3)</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>Its zip archive cannot be read (%1)</source>
        <translation>تتعذّر قراءة أرشيف zip الخاص به (%1)</translation>
    </message>
    <message>
        <source>It is not a valid zip archive: it is damaged or cut short (%1)</source>
        <translation>ليس أرشيف zip صالحًا: إنه تالف أو مبتور (%1)</translation>
    </message>
    <message>
        <source>Its zip archive has no member &quot;%1&quot;</source>
        <translation>أرشيف zip الخاص به لا يحوي العضو «%1»</translation>
    </message>
    <message>
        <source>Its zip member &quot;%1&quot; cannot be read (%2)</source>
        <translation>تتعذّر قراءة عضو zip «%1» (%2)</translation>
    </message>
    <message>
        <source>Its zip member &quot;%1&quot; declares %2 uncompressed, more than the %3 allowed</source>
        <translation>عضو zip «%1» يعلن حجمًا غير مضغوط قدره %2، وهو أكثر من %3 المسموح به</translation>
    </message>
    <message>
        <source>Its zip member &quot;%1&quot; declares %2 uncompressed from %3 compressed bytes, more than %4 times its compressed size (a zip bomb)</source>
        <translation>عضو zip «%1» يعلن %2 غير مضغوطة من %3 بايت مضغوطة، أي أكثر من %4 ضعفًا من حجمه المضغوط (قنبلة zip)</translation>
    </message>
    <message>
        <source>Its zip members add up to more than the %1 allowed uncompressed</source>
        <translation>مجموع أعضاء zip فيه يتجاوز %1 المسموح به غير مضغوط</translation>
    </message>
    <message>
        <source>Its zip member &quot;%1&quot; is damaged: it inflates past the %2 bytes it declares</source>
        <translation>عضو zip «%1» تالف: يتجاوز عند فكّه البايتات الـ%2 التي يعلنها</translation>
    </message>
    <message>
        <source>Its zip member &quot;%1&quot; is damaged: it does not inflate to the %2 bytes it declares (%3)</source>
        <translation>عضو zip «%1» تالف: لا يبلغ عند فكّه البايتات الـ%2 التي يعلنها (%3)</translation>
    </message>
</context>
</TS>
