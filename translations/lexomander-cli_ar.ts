<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>lexomander-cli</name>
    <message>
        <source>Usage: lexomander-cli [OPTION]... FILE...
Counts the words or phrases of FILE (- for standard input) with the same
analysis and word store as Lexomander's Tools &gt; Start, writes the ranked
rows to standard output and &quot;Result : N&quot; to standard error.
</source>
        <translation>الاستخدام: lexomander-cli [خيار]... ملف...
يعدّ كلمات الملف أو عباراته (- للدخل القياسي) بالتحليل نفسه ومخزن الكلمات
نفسه اللذين تستعملهما «أدوات &gt; بدء» في Lexomander، ويكتب الصفوف المرتّبة
إلى الخرج القياسي و«Result : N» إلى الخطأ القياسي. شرح الخيارات فيما يلي
بالإنجليزية حاليًا.
</translation>
    </message>
    <message>
        <source>  --lang en|fa|ar       language of --help and of the messages on standard
                        error (default en, whatever the system's locale);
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
        <translation>الخيارات (Options):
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
  --min-count TEXT      least count shown, read like the window's field:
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
      --version         show the program's version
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
</context>
</TS>
