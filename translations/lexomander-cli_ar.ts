<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CliText</name>
    <message>
        <source>Usage: lexomander-cli [OPTION]... FILE...
Counts the words or phrases of FILE (- for standard input) with the same
analysis and word store as Lexomander&apos;s Tools &gt; Start, writes the ranked
rows to standard output and &quot;Result : N&quot; to standard error.
</source>
        <translation>الاستخدام: lexomander-cli [خيار]... ملف...
يعدّ كلمات الملف أو عباراته (- للدخل القياسي) بالتحليل نفسه ومخزن الكلمات
نفسه اللذين تستعملهما «أدوات &gt; بدء» في Lexomander، ويكتب الصفوف المرتّبة
إلى الخرج القياسي و«Result : N» إلى الخطأ القياسي.
</translation>
    </message>
    <message>
        <source>  --lang en|fa|ar       language of --help and of the messages on standard
                        error (default en, whatever the system&apos;s locale);
                        the rows, the formats and &quot;Result : N&quot; stay as
                        they are, in English with ASCII digits
</source>
        <translation>  --lang en|fa|ar       لغة --help ورسائل الخطأ القياسي (الافتراضية en،
                        أيًّا كانت لغة النظام)؛ تبقى الصفوف والصيغ
                        و«Result : N» كما هي: بالإنجليزية وبالأرقام ASCII
</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>الخيارات:
</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>يقبل %1 عددًا صحيحًا من %2 إلى %3، لا «%4»</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3, not &quot;%4&quot;</source>
        <translation>يقبل %1 القيمة %2 أو %3، لا «%4»</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>خيار غير معروف «%1»</translation>
    </message>
    <message>
        <source>no input file (use - for standard input)</source>
        <translation>لم يُعطَ ملف للدخل (استعمل - للدخل القياسي)</translation>
    </message>
    <message>
        <source>--reference, --dispersion and --collocates go one at a time</source>
        <translation>تُستعمل --reference و--dispersion و--collocates واحدًا في كل مرة</translation>
    </message>
    <message>
        <source>--reference takes a file or folder</source>
        <translation>يقبل --reference ملفًا أو مجلدًا</translation>
    </message>
    <message>
        <source>--collocates takes a word</source>
        <translation>يقبل --collocates كلمة</translation>
    </message>
    <message>
        <source>--parts goes with --dispersion</source>
        <translation>يُستعمل --parts مع --dispersion</translation>
    </message>
    <message>
        <source>--window goes with --collocates</source>
        <translation>يُستعمل --window مع --collocates</translation>
    </message>
    <message>
        <source>--format lines has no room for statistics: use tsv, csv or json</source>
        <translation>لا مكان للإحصاءات في --format lines: استعمل tsv أو csv أو json</translation>
    </message>
    <message>
        <source>--glob takes a file name pattern such as *.txt</source>
        <translation>يقبل --glob نمط اسم ملف مثل *.txt</translation>
    </message>
    <message>
        <source>--bom goes with --format csv</source>
        <translation>يُستعمل --bom مع --format csv</translation>
    </message>
    <message>
        <source>--no-spreadsheet-safe goes with --format csv</source>
        <translation>يُستعمل --no-spreadsheet-safe مع --format csv</translation>
    </message>
    <message>
        <source>--shard takes a postgresql:// address</source>
        <translation>يقبل --shard عنوانًا من نوع postgresql://</translation>
    </message>
    <message>
        <source>--shard goes with --init-shards</source>
        <translation>يُستعمل --shard مع --init-shards</translation>
    </message>
    <message>
        <source>--init-shards takes no input file</source>
        <translation>لا يقبل --init-shards ملف دخل</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>لا يُقرأ الدخل القياسي (-) إلا مرة واحدة</translation>
    </message>
    <message>
        <source>--encoding applies to one input file, not to a folder or several inputs</source>
        <translation>يسري --encoding على ملف دخل واحد، لا على مجلد أو عدة مدخلات</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>  --split N             phrase size: words per phrase, 0 to 20 (default 1;
                        0 and 1 both count single words)
  --min-length N        shortest phrase kept, in UTF-16 code units,
                        1 to 30 (default 1)
  --min-count TEXT      least count shown, read like the window&apos;s field:
                        at most 8 characters, decimal or $hex; other
                        text means 1; longer text is a usage error
                        (default 1)
  --remove FILE         cut every line of FILE out of every phrase,
                        ignoring case (the remove list)
  --ignore FILE         drop phrases equal to a line of FILE, ignoring
                        ASCII case and outer spaces (the ignore list)
</source>
        <translation>  --split N             حجم العبارة: عدد كلمات كل عبارة، من 0 إلى 20
                        (الافتراضي 1؛ 0 و1 كلاهما يعدّ الكلمات المفردة)
  --min-length N        أقصر عبارة تُبقى، بوحدات UTF-16، من 1 إلى 30
                        (الافتراضي 1)
  --min-count TEXT      أقل عدد يُعرض، يُقرأ كما يقرؤه حقل النافذة:
                        8 محارف على الأكثر، عشري أو $hex؛ وأي نص آخر
                        يعني 1؛ والنص الأطول خطأ في الاستخدام
                        (الافتراضي 1)
  --remove FILE         يقتطع كل سطر من FILE من كل عبارة، دون تمييز
                        لحالة الأحرف (قائمة الحذف)
  --ignore FILE         يُسقط العبارات المساوية لسطر من FILE، دون تمييز
                        لحالة أحرف ASCII ولا للمسافات في الطرفين
                        (قائمة التجاهل)
</translation>
    </message>
    <message>
        <source>  --store sqlite|memory count in the database (default) or in memory,
                        with the same result and no database
</source>
        <translation>  --store sqlite|memory العدّ في قاعدة البيانات (الافتراضي) أو في الذاكرة،
                        بالنتيجة نفسها ودون قاعدة بيانات
</translation>
    </message>
    <message>
        <source>  --bom                 with --format csv: begin with a UTF-8 byte-order
                        mark, which some spreadsheets need to read
                        Persian or Arabic correctly (none by default)
  --no-spreadsheet-safe with --format csv: write every phrase as it is,
                        for programs that read the file (tsv and json
                        are always as they are)
</source>
        <translation>  --bom                 مع --format csv: البدء بعلامة ترتيب البايتات UTF-8،
                        التي تحتاجها بعض جداول البيانات لقراءة الفارسية أو
                        العربية قراءة صحيحة (دونها افتراضيًا)
  --no-spreadsheet-safe مع --format csv: كتابة كل عبارة كما هي، للبرامج
                        التي تقرأ الملف (tsv وjson كما هي دائمًا)
</translation>
    </message>
    <message>
        <source>  --glob PATTERN        names of the files read from folders, with * ? [..]
                        wildcards, case-sensitive (default *.txt)
  -q, --quiet           no progress line and no &quot;Open File :&quot; lines
</source>
        <translation>  --glob PATTERN        أسماء الملفات المقروءة من المجلدات، بمحارف البدل
                        * ? [..]، مع تمييز حالة الأحرف (الافتراضي *.txt)
  -q, --quiet           دون سطر التقدّم ودون سطور «Open File :»
</translation>
    </message>
    <message>
        <source>  -h, --help            show this text
      --version         show the program&apos;s version
</source>
        <translation>  -h, --help            عرض هذا النص
      --version         عرض إصدار البرنامج
</translation>
    </message>
    <message>
        <source>  --dispersion          the ranked rows with range, juilland_d and dp
                        over the parts: each file with several files,
                        --parts N equal parts of the stored phrases of
                        one file
  --parts N             with --dispersion: 2 to 100 (default 10)
  --collocates WORD     the words near WORD (as the single-word analysis
                        stores it), within one file: collocate, O, left,
                        right, f, expected, MI, t and logDice, for every
                        word found at least --min-count times, by O
                        descending; single words always (--split is
                        ignored, and a note says so)
  --window L,R          with --collocates: words before and after WORD,
                        each 0 to 20, not both 0 (default 5,5)
</source>
        <translation>  --dispersion          الصفوف المرتّبة مع range وjuilland_d وdp عبر
                        الأجزاء: كل ملف جزء عند تعدد الملفات، ومع ملف واحد
                        --parts N أجزاء متساوية من العبارات المخزّنة
  --parts N             مع --dispersion: من 2 إلى 100 (الافتراضي 10)
  --collocates WORD     الكلمات القريبة من WORD (كما يخزّنها تحليل الكلمات
                        المفردة) داخل ملف واحد: collocate وO وleft وright
                        وf وexpected وMI وt وlogDice، لكل كلمة وردت
                        --min-count مرة على الأقل، تنازليًا بحسب O؛ بالكلمات
                        المفردة دائمًا (يُتجاهل --split وتقول ملاحظة ذلك)
  --window L,R          مع --collocates: الكلمات قبل WORD وبعدها، كل منهما
                        من 0 إلى 20، لا كلاهما 0 (الافتراضي 5,5)
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failure (one line on standard error) or a file
that could not be read, 2 usage error, 130 stopped by Ctrl+C.
</source>
        <translation>حالة الخروج: 0 تمّ، 1 إخفاق (سطر واحد في الخطأ القياسي) أو ملف تعذّرت
قراءته، 2 خطأ في الاستخدام، 130 أُوقف بـ Ctrl+C.
</translation>
    </message>
    <message>
        <source>Examples:
</source>
        <translation>أمثلة:
</translation>
    </message>
    <message>
        <source>warning: the password in the %1 address shows in the process list (ps) to every user of this machine while the run lasts; PGPASSFILE or PGPASSWORD keep it out of sight</source>
        <translation>تحذير: كلمة المرور في عنوان %1 تظهر في قائمة العمليات (ps) لكل مستخدم لهذا الجهاز ما دام التشغيل قائمًا؛ يبقيها PGPASSFILE أو PGPASSWORD بعيدة عن الأنظار</translation>
    </message>
    <message>
        <source>--window takes L,R: two whole numbers from 0 to 20, not both 0, not &quot;%1&quot;</source>
        <translation>يقبل --window الصيغة L,R: عددين صحيحين من 0 إلى 20، لا يكونان كلاهما 0، لا «%1»</translation>
    </message>
    <message>
        <source>--lang takes %1, not &quot;%2&quot;</source>
        <translation>يقبل --lang إحدى القيم %1، لا «%2»</translation>
    </message>
    <message>
        <source>--min-count takes at most %1 characters, like the window&apos;s field, not %2</source>
        <translation>يقبل --min-count مثل حقل النافذة %1 محارف على الأكثر، لا %2</translation>
    </message>
    <message>
        <source>--glob &quot;%1&quot; is not a valid file name pattern (an unclosed [ ?)</source>
        <translation>النمط «%1» في --glob ليس نمطًا صالحًا لأسماء الملفات (أهناك [ غير مغلق؟)</translation>
    </message>
    <message>
        <source>--format lines has no room for --variants: use tsv, csv or json</source>
        <translation>لا مكان في --format lines لـ --variants: استعمل tsv أو csv أو json</translation>
    </message>
    <message>
        <source>--variants goes with the ranked rows, not with corpus statistics</source>
        <translation>يُستعمل --variants مع الصفوف المرتّبة، لا مع إحصاءات المدونة</translation>
    </message>
    <message>
        <source>--variants counts in memory, file by file, which reads files in the system&apos;s code page: --encoding cannot go with it</source>
        <translation>يعدّ --variants في الذاكرة ملفًا ملفًا، ويقرأ الملفات بترميز النظام: لا يمكن استعمال --encoding معه</translation>
    </message>
    <message>
        <source>--table counts writes a database table; it does not go with --store memory</source>
        <translation>يكتب --table counts جدولًا في قاعدة البيانات؛ فلا يُستعمل مع --store memory</translation>
    </message>
    <message>
        <source>--variants lists the spellings of the ranked rows, not of --table counts</source>
        <translation>يسرد --variants إملاءات الصفوف المرتّبة، لا إملاءات --table counts</translation>
    </message>
    <message>
        <source>--table counts ranks the phrases; it does not go with the statistics options</source>
        <translation>يرتّب --table counts العبارات؛ فلا يُستعمل مع خيارات الإحصاءات</translation>
    </message>
    <message>
        <source>--init-shards prepares a PostgreSQL coordinator: give it as --db postgresql://...</source>
        <translation>يهيّئ --init-shards قاعدة PostgreSQL منسِّقة: أعطها بالصيغة --db postgresql://...</translation>
    </message>
    <message>
        <source>--init-shards needs at least one --shard postgresql://...</source>
        <translation>يحتاج --init-shards إلى --shard postgresql://... واحد على الأقل</translation>
    </message>
    <message>
        <source>FILE is read like File &gt; Open File reads it: a UTF-8 or UTF-16 byte-order
mark decides the encoding, otherwise the system&apos;s code page (or the
encoding --encoding names).
</source>
        <translation>يُقرأ كل ملف دخل كما يقرؤه «ملف &gt; فتح ملف»: علامة ترتيب البايتات UTF-8
أو UTF-16 تحدّد الترميز، وإلا فترميز النظام (أو الترميز الذي
يسمّيه --encoding).
</translation>
    </message>
    <message>
        <source>Documents are read for their body text, one line a paragraph: a .docx,
.odt or .epub holding a zip archive, a .pdf beginning with %PDF-, and any
.html, .htm or .xhtml; standard error names the format read (&quot;Open File :
book.pdf (PDF, 12 pages)&quot;). An encrypted, damaged or image-only PDF and a
damaged zip are errors. Every other file is read as text.
</source>
        <translation>تُقرأ من المستندات نصوصها الأساسية، كل فقرة في سطر. والمستند ملف
امتداده .docx أو .odt أو .epub ويحوي أرشيف zip، أو ملف امتداده .pdf يبدأ
بـ %PDF-، أو أي ملف امتداده .html أو .htm أو .xhtml. ويسمّي الخطأ القياسي
الصيغة المقروءة، مثلًا «Open File : book.pdf (PDF, 12 pages)». وملف PDF
المشفّر أو التالف أو المكوّن من صور فقط وأرشيف zip التالف أخطاء. وكل ملف آخر
يُقرأ نصًّا.
</translation>
    </message>
    <message>
        <source>A corpus: give any number of files and folders. A folder stands for every
file under it, at any depth, whose name matches --glob (default *.txt),
in path order. Links to folders are followed, each folder once; names
are taken as the file system holds them, whatever their encoding. What
is left out (a pipe, a device, a socket, a dangling link, a folder met
again, a folder with no matching file) is named on standard error; with
no file at all to count the exit status is 1.
</source>
        <translation>المدونة: أعطِ أي عدد من الملفات والمجلدات. يقوم المجلد مقام كل ملف تحته، على
أي عمق، يطابق اسمه --glob (الافتراضي *.txt)، بترتيب المسارات. تُتبَع الروابط
إلى المجلدات، وكل مجلد مرة واحدة؛ وتؤخذ الأسماء كما يحفظها نظام الملفات، أيًّا
كان ترميزها. وما يُستبعد (أنبوب، أو جهاز، أو مقبس، أو رابط معلّق، أو مجلد
تكرّر، أو مجلد بلا ملف مطابق) يُذكر في الخطأ القياسي؛ وإن لم يبقَ ملف يُعدّ فحالة
الخروج 1.
</translation>
    </message>
    <message>
        <source>Each file is read on its own (its own byte-order mark) and
its words are grouped into phrases on their own: a phrase never spans two
files, and a file with no more words than the phrase size adds no phrase,
as it would alone. The counts of all files are added together, so a
folder counts what its files count one by one. The text options apply to
every file and to both lists; --encoding applies to one input file only.
A file that cannot be read is reported on standard error with its path
and the run goes on (exit status 1); a file that the reading rule makes
empty (a bad byte after a UTF-8 mark) adds nothing, is reported and
fails the same way.
</source>
        <translation>يُقرأ كل ملف وحده (بعلامة ترتيب البايتات الخاصة به)، وتُجمع كلماته في عبارات
وحدها: لا تمتد عبارة عبر ملفين، والملف الذي لا تزيد كلماته على حجم العبارة
لا يضيف عبارة، كما لو كان وحده. وتُجمع أعداد الملفات كلها، فيعدّ المجلد ما
تعدّه ملفاته واحدًا واحدًا. وتنطبق خيارات النص على كل ملف وعلى القائمتين
كلتيهما؛ أما --encoding فينطبق على ملف دخل واحد فقط.
الملف الذي تتعذّر قراءته يُبلَّغ عنه في الخطأ القياسي بمساره ويستمر التشغيل
(حالة الخروج 1)؛ والملف الذي تجعله قاعدة القراءة فارغًا (بايت غير صالح بعد
علامة UTF-8) لا يضيف شيئًا، ويُبلَّغ عنه ويُخفق على النحو نفسه.
</translation>
    </message>
    <message>
        <source>Only regular files are read: a named pipe, a device or a socket is
refused at once (standard input, -, is read whatever it is).
</source>
        <translation>لا تُقرأ إلا الملفات العادية: يُرفض الأنبوب المسمّى أو الجهاز أو المقبس فورًا
(أما الدخل القياسي، -، فيُقرأ أيًّا كان).
</translation>
    </message>
    <message>
        <source>Text files are read a piece at a time with every store (standard input,
a named --encoding and documents are read whole first), and with --store
memory counted in parallel on all cores: memory grows with the number of
distinct phrases, not with the size of the text; the result is the same
as one file after another. A single word is as long as the text makes
it: an unclosed &quot; runs to the end of its file.
</source>
        <translation>تُقرأ الملفات النصية قطعةً قطعةً مع كل مخزن (أما الدخل القياسي والترميز المسمّى
بـ --encoding والمستندات فتُقرأ كاملة أولًا)، ومع --store memory تُعدّ بالتوازي
على كل الأنوية: تكبر الذاكرة بعدد العبارات المتمايزة لا بحجم النص؛ والنتيجة
هي نفسها كما لو قُرئت الملفات واحدًا بعد آخر. والكلمة المفردة بالطول الذي
يجعلها النص عليه: علامة &quot; غير مغلقة تمتد إلى نهاية ملفها.
</translation>
    </message>
    <message>
        <source>While a corpus is counted, a progress line on standard error shows files,
bytes, phrases per second and the time left, when standard error is a
terminal.
</source>
        <translation>في أثناء عدّ المدونة، إذا كان الخطأ القياسي طرفيةً، يعرض فيه سطر تقدّم الملفات
والبايتات والعبارات في الثانية والوقت المتبقي.
</translation>
    </message>
    <message>
        <source>  --db PATH             database file (default Lexomander.mdb in the
                        current directory; created when missing; its
                        table words is emptied and refilled)
  --db postgresql://USER@HOST/DB
                        count on a PostgreSQL server instead (also
                        postgres://; any libpq URI): table words is
                        created when missing, the pass holds it in one
                        transaction; the database must be UTF8, and a
                        text with an unpaired surrogate is refused.
                        The password comes from the file PGPASSFILE
                        names (default ~/.pgpass), from PGPASSWORD, or
                        from the address (USER:PASSWORD@HOST, with
                        / @ : ? # % percent-encoded), which every user
                        of the machine sees in the process list: a
                        warning says so. No message shows a password
</source>
        <translation>  --db PATH             ملف قاعدة البيانات (الافتراضي Lexomander.mdb في
                        المجلد الحالي؛ يُنشأ إن لم يوجد؛ ويُفرَّغ جدوله
                        words ويُملأ من جديد)
  --db postgresql://USER@HOST/DB
                        العدّ على خادم PostgreSQL بدلًا من ذلك (وكذلك
                        postgres://؛ أي URI لـ libpq): يُنشأ الجدول words
                        إن لم يوجد، ويُبقيه التشغيل في معاملة واحدة؛ ويجب
                        أن تكون قاعدة البيانات UTF8، ويُرفض النص الذي فيه
                        بديل غير مقترن.
                        تأتي كلمة المرور من الملف الذي يسمّيه PGPASSFILE
                        (الافتراضي ~/.pgpass)، أو من PGPASSWORD، أو من
                        العنوان نفسه (USER:PASSWORD@HOST، مع ترميز
                        / @ : ? # % ترميزًا مئويًّا)، وهذا يراه كل مستخدم
                        للجهاز في قائمة العمليات: ويقول تحذير ذلك. ولا
                        تعرض أي رسالة كلمة مرور
</translation>
    </message>
    <message>
        <source>  --memory-limit MIB    what the in-memory counts (--store memory,
                        --table counts) may take, default 512: past it
                        they go to a private folder in the temporary
                        folder (TMPDIR), removed at the end, and are
                        merged back, with the same result
</source>
        <translation>  --memory-limit MIB    ما يجوز أن تأخذه الأعداد في الذاكرة (--store memory،
                        --table counts)، الافتراضي 512: إن تجاوزته انتقلت
                        إلى مجلد خاص في المجلد المؤقت (TMPDIR) يُحذف في
                        النهاية، ثم تُدمج من جديد، بالنتيجة نفسها
</translation>
    </message>
    <message>
        <source>  --table words|counts  the table a pass fills: words (default), one row
                        per occurrence (wf_id, wf_word), for programs
                        that read the occurrences; or counts: the
                        corpus is counted in memory on every core, as
                        --store memory does, and one row per distinct
                        phrase (wf_word, wf_count) goes to table
                        word_counts, the ranking summing wf_count:
                        the same ranked rows, far fewer rows to send
                        and store (words is left as it is)
</source>
        <translation>  --table words|counts  الجدول الذي يملؤه التشغيل: words (الافتراضي)، صف
                        لكل ورود (wf_id، wf_word)، للبرامج التي تقرأ
                        الورودات؛ أو counts: تُعدّ المدونة في الذاكرة على
                        كل الأنوية كما يفعل --store memory، ويذهب صف لكل
                        عبارة متمايزة (wf_word، wf_count) إلى الجدول
                        word_counts، ويجمع الترتيب wf_count: الصفوف
                        المرتّبة نفسها، بصفوف أقل بكثير تُرسَل وتُخزَّن
                        (ويبقى الجدول words كما هو)
</translation>
    </message>
    <message>
        <source>  --init-shards --shard postgresql://SHARD/DB [--shard ...]
                        with --db postgresql://COORDINATOR/DB and no
                        input: prepare the coordinator with
                        postgres_fdw (a foreign server and user mapping
                        per shard, words and word_counts partitioned by
                        hash of wf_word, one partition per shard);
                        passes on the coordinator then count across the
                        shards with the same output. Run again, it
                        changes nothing and says so
</source>
        <translation>  --init-shards --shard postgresql://SHARD/DB [--shard ...]
                        مع --db postgresql://COORDINATOR/DB ودون دخل:
                        يهيّئ القاعدة المنسِّقة بـ postgres_fdw (خادم أجنبي
                        وربط مستخدم لكل جزء، والجدولان words وword_counts
                        مقسّمان بتجزئة wf_word، قسم لكل جزء)؛ ثم تعدّ
                        التشغيلات على القاعدة المنسِّقة عبر الأجزاء كلها
                        بالخرج نفسه. وإن شُغّل مرة أخرى فلا يغيّر شيئًا
                        ويقول ذلك
</translation>
    </message>
    <message>
        <source>  --format lines|tsv|json|csv
                        lines (default): exactly the lines File &gt; Export
                          Result writes, &quot;- 1 - _ phrase,count&quot;, CR LF,
                          in the system&apos;s code page
                        tsv: phrase TAB count LF in UTF-8, with \, TAB,
                          CR and LF in a phrase written as \\ \t \r \n
                        json: a UTF-8 array of {&quot;phrase&quot;: ..., &quot;count&quot;: N}
                        csv: for spreadsheets, RFC 4180 in UTF-8, CR LF:
                          a header row, then rank, phrase, count and
                          share of tokens (percent of the rows stored,
                          two decimals); written when the analysis ends.
                          A phrase that begins with = + - @, a tab or a
                          CR gets a leading &apos; so that a spreadsheet
                          shows it as text rather than running it as a
                          formula; numbers are never changed
</source>
        <translation>  --format lines|tsv|json|csv
                        lines (الافتراضي): الأسطر نفسها تمامًا التي يكتبها
                          «ملف &gt; تصدير النتيجة»، «- 1 - _ عبارة,عدد»،
                          بـ CR LF، بترميز النظام
                        tsv: عبارة TAB عدد LF بـ UTF-8، وتُكتب \ وTAB وCR
                          وLF داخل العبارة على هيئة \\ \t \r \n
                        json: مصفوفة بـ UTF-8 من {&quot;phrase&quot;: ..., &quot;count&quot;: N}
                        csv: لجداول البيانات، RFC 4180 بـ UTF-8، بـ CR LF:
                          صف عناوين، ثم الرتبة والعبارة والعدد ونصيبها من
                          الوحدات (نسبة مئوية من الصفوف المخزّنة، بمنزلتين
                          عشريتين)؛ ويُكتب حين ينتهي التحليل.
                          العبارة التي تبدأ بـ = + - @ أو بمسافة جدولة أو
                          بـ CR تُسبق بـ &apos; كي يعرضها جدول البيانات نصًّا
                          بدلًا من أن ينفّذها صيغةً؛ ولا تُغيَّر الأعداد أبدًا
</translation>
    </message>
    <message>
        <source>  --variants            with tsv, csv or json: every row also lists the
                        spellings counted into it, as they stand in the
                        text (separators shown as one space), each with
                        its count, most frequent first: a last column
                        spelling:count|spelling:count (csv header
                        &quot;spellings&quot;), or a json array &quot;spellings&quot; of
                        {&quot;spelling&quot;, &quot;count&quot;}; their counts add up to
                        the row&apos;s. Counted in memory, whatever --store
                        says. Useful with text options and --stem
</source>
        <translation>  --variants            مع tsv أو csv أو json: يسرد كل صف أيضًا الإملاءات
                        التي عُدّت ضمنه، كما وردت في النص (والفواصل مسافة
                        واحدة)، كلًّا بعدده، الأكثر تكرارًا أولًا: عمود
                        أخير إملاء:عدد|إملاء:عدد (عنوانه في csv
                        «spellings»)، أو مصفوفة json «spellings» من
                        {&quot;spelling&quot;, &quot;count&quot;}؛ ومجموع أعدادها عدد الصف.
                        يُعدّ في الذاكرة أيًّا كان --store. مفيد مع خيارات
                        النص و--stem
</translation>
    </message>
    <message>
        <source>Corpus statistics (one at a time; each writes a table in tsv, the
default here, csv or json; --format lines is refused; the tokens are
the phrases the analysis stores, after the lists, --min-length and the
text options, before --min-count; every file is counted on its own by
the analysis, text options included, in memory: no database is used):
</source>
        <translation>إحصاءات المدونة (واحد في كل مرة؛ يكتب كل منها جدولًا بـ tsv، وهو الافتراضي
هنا، أو csv أو json؛ ويُرفض --format lines؛ والوحدات هي العبارات التي يخزّنها
التحليل، بعد القائمتين و--min-length وخيارات النص، وقبل --min-count؛ ويعدّ
التحليل كل ملف وحده، بخيارات النص، في الذاكرة: لا تُستعمل قاعدة بيانات):
</translation>
    </message>
    <message>
        <source>  --reference PATH      keywords: count FILE... and the reference corpus
                        PATH (repeat it for more files and folders) with
                        the same settings; one row per phrase counted at
                        least --min-count times in FILE... (with 0, also
                        the phrases only the reference holds): phrase,
                        count, reference_count, keyness (signed
                        log-likelihood), log_ratio (log2, a zero count
                        taken as 0.5), pct_diff (inf when the reference
                        lacks it) and p (chi-square, 1 degree of
                        freedom), by keyness descending
</source>
        <translation>  --reference PATH      الكلمات المفتاحية: يعدّ ملفات الدخل والمدونة المرجعية
                        PATH (كرّره لمزيد من الملفات والمجلدات) بالإعدادات
                        نفسها؛ صف لكل عبارة عُدّت --min-count مرة على
                        الأقل في الدخل (ومع 0، العبارات التي لا يضمها إلا
                        المرجع أيضًا): phrase وcount وreference_count
                        وkeyness (لوغاريتم الأرجحية بإشارة) وlog_ratio
                        (log2، ويؤخذ العدد الصفري 0.5) وpct_diff (inf حين
                        يخلو منها المرجع) وp (كاي مربع، بدرجة حرية
                        واحدة)، تنازليًا بحسب keyness
</translation>
    </message>
    <message>
        <source>Text options (at their defaults the text is counted exactly as it is;
any other setting is named on standard error before the count):
</source>
        <translation>خيارات النص (بقيمها الافتراضية يُعدّ النص كما هو تمامًا؛ وأي إعداد آخر يُذكر في
الخطأ القياسي قبل العدّ):
</translation>
    </message>
    <message>
        <source>Ctrl+C stops the analysis early, also between two pieces of a file: the
phrases counted so far are shown, and the exit status is 130. With
--store memory a corpus shows the files read whole by then (and the
file being read, unless it has a UTF-8 mark, whose end alone tells
whether it counts).
</source>
        <translation>يوقف المفتاحان Ctrl+C التحليل مبكرًا، حتى بين قطعتين من ملف: تُعرض العبارات
المعدودة حتى تلك اللحظة، وحالة الخروج 130. ومع --store memory تعرض المدونة
الملفات التي قُرئت كاملة حتى حينه (والملف الذي تجري قراءته، إلا إن كانت له
علامة UTF-8، فنهايته وحدها تقول هل يُعدّ).
</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;</source>
        <translation>الملف «%1»</translation>
    </message>
    <message>
        <source>The %1 is read as empty: the bytes after its UTF-8 mark are not valid UTF-8</source>
        <translation>يُقرأ %1 فارغًا: البايتات بعد علامة UTF-8 فيه ليست UTF-8 صالحًا</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>تحذير: %1</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 غيغابايت</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 ميغابايت</translation>
    </message>
    <message>
        <source>files %1/%2</source>
        <translation>الملفات %1/%2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1 phrases/s</source>
        <translation>%1 عبارة/ث</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>يتبقى %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of the progress line</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>the counts outgrew --memory-limit %1 MiB and are merged from disk</source>
        <translation>تجاوزت الأعداد حدّ --memory-limit البالغ %1 MiB، فتُدمج من القرص</translation>
    </message>
    <message>
        <source>Cannot write the result to standard output</source>
        <translation>تتعذّر كتابة النتيجة إلى الخرج القياسي</translation>
    </message>
    <message>
        <source>Cannot keep standard input in folder &quot;%1&quot;. %2</source>
        <translation>يتعذّر حفظ الدخل القياسي في المجلد «%1». %2</translation>
    </message>
    <message>
        <source>Cannot keep standard input in folder &quot;%1&quot;</source>
        <translation>يتعذّر حفظ الدخل القياسي في المجلد «%1»</translation>
    </message>
    <message>
        <source>Cannot read standard input. %1</source>
        <translation>تتعذّر قراءة الدخل القياسي. %1</translation>
    </message>
    <message>
        <source>Cannot keep standard input in file &quot;%1&quot;. %2</source>
        <translation>يتعذّر حفظ الدخل القياسي في الملف «%1». %2</translation>
    </message>
    <message>
        <source>The target &quot;%1&quot; holds no tokens: nothing in it is counted with these settings</source>
        <translation>لا يضم الدخل «%1» وحدات: لا يُعدّ فيه شيء بهذه الإعدادات</translation>
    </message>
    <message>
        <source>The reference &quot;%1&quot; holds no tokens: nothing in it is counted with these settings</source>
        <translation>لا يضم المرجع «%1» وحدات: لا يُعدّ فيه شيء بهذه الإعدادات</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 part with tokens; dispersion needs at least 2</source>
        <translation>لا يعطي «%1» إلا %2 من الأجزاء ذات الوحدات؛ ويحتاج التشتت إلى جزأين على الأقل</translation>
    </message>
    <message>
        <source>--collocates takes one word, not &quot;%1&quot;</source>
        <translation>يقبل --collocates كلمة واحدة، لا «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is never counted: the lists, the punctuation strip or --min-length drop it</source>
        <translation>لا تُعدّ «%1» أبدًا: تُسقطها القائمتان أو حذف علامات الترقيم أو --min-length</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not occur in &quot;%2&quot;</source>
        <translation>لا ترد «%1» في «%2»</translation>
    </message>
    <message>
        <source>--collocates counts single words: --split %1 is ignored</source>
        <translation>يعدّ --collocates كلمات مفردة: يُتجاهل --split %1</translation>
    </message>
    <message>
        <source>with several inputs each file is one part: --parts is ignored</source>
        <translation>مع عدة مدخلات يكون كل ملف جزءًا: يُتجاهل --parts</translation>
    </message>
    <message>
        <source>letter maps before counting, on the text and both lists: persian makes Arabic yeh and kaf Persian and digits Persian; arabic makes alef variants bare alef and digits Arabic-Indic; both map presentation forms to letters and remove tatweel (default none: the text as it is)</source>
        <translation>توحيد الحروف قبل العدّ، في النص والقائمتين: persian تجعل الياء والكاف العربيتين فارسيتين والأرقام فارسية؛ وarabic تجعل صور الألف ألفًا مجرّدة والأرقام هندية؛ وكلتاهما تردّ أشكال العرض إلى حروفها وتحذف التطويل (الافتراضي none: النص كما هو)</translation>
    </message>
    <message>
        <source>with --normalize arabic: alef maksura as yeh (default yeh)</source>
        <translation>مع --normalize arabic: الألف المقصورة ياءً (الافتراضي yeh)</translation>
    </message>
    <message>
        <source>with --normalize arabic: teh marbuta as heh (default heh)</source>
        <translation>مع --normalize arabic: التاء المربوطة هاءً (الافتراضي heh)</translation>
    </message>
    <message>
        <source>remove the Arabic harakat and Quranic marks (default keep)</source>
        <translation>حذف الحركات العربية وعلامات المصحف (الافتراضي keep)</translation>
    </message>
    <message>
        <source>the zero-width non-joiner: kept, made a space (which splits the word) or removed (default keep)</source>
        <translation>فاصل عدم الوصل: يُبقى، أو يُجعل مسافة (فتنقسم الكلمة)، أو يُحذف (الافتراضي keep)</translation>
    </message>
    <message>
        <source>cut punctuation off both ends of every word; a word of punctuation only is dropped</source>
        <translation>حذف علامات الترقيم من طرفي كل كلمة؛ وتُسقط الكلمة المكوّنة من علامات ترقيم فقط</translation>
    </message>
    <message>
        <source>full Unicode case folding (ß counts as ss)</source>
        <translation>توحيد حالة الأحرف الكامل في يونيكود (تُعدّ ß مثل ss)</translation>
    </message>
    <message>
        <source>phrases of --split words: groups that do not overlap (default) or sliding, every run of that many words</source>
        <translation>عبارات من --split كلمة: groups مجموعات لا تتداخل (الافتراضي)، أو sliding كل تتابع من ذلك العدد من الكلمات</translation>
    </message>
    <message>
        <source>drop stop words: a shipped list (Persian, Arabic, English, from stopwords-iso) or a file, one word a line, compared like the ignore list after the text options; a phrase of several words is dropped when every word in it is a stop word (default none)</source>
        <translation>إسقاط كلمات الإيقاف: قائمة مرفقة (فارسية، عربية، إنجليزية، من stopwords-iso) أو ملف، كلمة في كل سطر، يُقارن مثل قائمة التجاهل بعد خيارات النص؛ وتُسقط العبارة ذات الكلمات المتعددة حين تكون كل كلمة فيها كلمة إيقاف (الافتراضي none)</translation>
    </message>
    <message>
        <source>count stems: every word replaced by its Snowball stem after the text options, before phrases are made. Stemmers: %1. There is no Persian stemmer in libstemmer</source>
        <translation>عدّ الجذور: يحلّ محلّ كل كلمة جذرها في Snowball بعد خيارات النص وقبل تكوين العبارات. المجذِّرات: %1. لا يوجد في libstemmer مجذِّر للفارسية</translation>
    </message>
    <message>
        <source>encoding of FILE when it has no byte-order mark: system (default), auto (detect and say what was chosen, and how sure; below %1% sure, the system&apos;s code page), UTF-8, windows-1256, ISO-8859-6, CP864, CP720, UTF-16LE, UTF-16BE or another name the converter knows; replaced bytes are warned about</source>
        <translation>ترميز ملف الدخل حين لا تكون له علامة ترتيب البايتات: system (الافتراضي)، أو auto (يكتشف ويقول ما اختار وبأي ثقة؛ وتحت %1% من الثقة، ترميز النظام)، أو UTF-8 أو windows-1256 أو ISO-8859-6 أو CP864 أو CP720 أو UTF-16LE أو UTF-16BE أو اسم آخر يعرفه المحوِّل؛ ويُحذَّر من البايتات المستبدلة</translation>
    </message>
    <message>
        <source>--stem: there is no Persian stemmer in libstemmer (Snowball)</source>
        <translation>--stem: لا يوجد في libstemmer (Snowball) مجذِّر للفارسية</translation>
    </message>
    <message>
        <source>%1 takes one of %2, not &quot;%3&quot;</source>
        <translation>يقبل %1 واحدًا من %2، لا «%3»</translation>
    </message>
    <message>
        <source>--encoding: no converter for &quot;%1&quot;</source>
        <translation>--encoding: لا محوِّل لـ «%1»</translation>
    </message>
    <message>
        <source>%1M</source>
        <comment>millions</comment>
        <translation>%1 مليون</translation>
    </message>
    <message>
        <source>%1k</source>
        <comment>thousands</comment>
        <translation>%1 ألف</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>، </translation>
    </message>
</context>
</TS>
