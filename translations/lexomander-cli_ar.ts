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
</context>
</TS>
