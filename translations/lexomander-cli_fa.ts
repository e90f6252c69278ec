<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>lexomander-cli</name>
    <message>
        <source>Usage: lexomander-cli [OPTION]... FILE...
Counts the words or phrases of FILE (- for standard input) with the same
analysis and word store as Lexomander's Tools &gt; Start, writes the ranked
rows to standard output and &quot;Result : N&quot; to standard error.
</source>
        <translation>کاربرد: lexomander-cli [گزینه]... پرونده...
واژه‌ها یا عبارت‌های پرونده (- برای ورودی استاندارد) را با همان تحلیل و
همان انبار واژه‌ای می‌شمارد که «ابزارها &gt; شروع» در Lexomander به کار می‌برد،
سطرهای رتبه‌بندی‌شده را در خروجی استاندارد و «Result : N» را در خطای
استاندارد می‌نویسد. توضیح گزینه‌ها در ادامه فعلاً به انگلیسی است.
</translation>
    </message>
    <message>
        <source>  --lang en|fa|ar       language of --help and of the messages on standard
                        error (default en, whatever the system's locale);
                        the rows, the formats and &quot;Result : N&quot; stay as
                        they are, in English with ASCII digits
</source>
        <translation>  --lang en|fa|ar       زبان راهنمای --help و پیام‌های خطای استاندارد
                        (پیش‌فرض en، هر زبانی که سیستم داشته باشد)؛
                        سطرها، قالب‌ها و «Result : N» همان‌گونه که هستند
                        می‌مانند: به انگلیسی و با رقم‌های ASCII
</translation>
    </message>
    <message>
        <source>Options:
</source>
        <translation>گزینه‌ها (Options):
</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;</source>
        <translation>%1 یک عدد صحیح از %2 تا %3 می‌پذیرد، نه «%4»</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3, not &quot;%4&quot;</source>
        <translation>%1 یکی از %2 یا %3 را می‌پذیرد، نه «%4»</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>گزینهٔ ناشناخته «%1»</translation>
    </message>
    <message>
        <source>no input file (use - for standard input)</source>
        <translation>پرونده‌ای برای ورودی داده نشده است (برای ورودی استاندارد از - استفاده کنید)</translation>
    </message>
    <message>
        <source>--reference, --dispersion and --collocates go one at a time</source>
        <translation>--reference، --dispersion و --collocates را یکی‌یکی به کار ببرید</translation>
    </message>
    <message>
        <source>--reference takes a file or folder</source>
        <translation>--reference یک پرونده یا پوشه می‌پذیرد</translation>
    </message>
    <message>
        <source>--collocates takes a word</source>
        <translation>--collocates یک واژه می‌پذیرد</translation>
    </message>
    <message>
        <source>--parts goes with --dispersion</source>
        <translation>--parts همراه --dispersion به کار می‌رود</translation>
    </message>
    <message>
        <source>--window goes with --collocates</source>
        <translation>--window همراه --collocates به کار می‌رود</translation>
    </message>
    <message>
        <source>--format lines has no room for statistics: use tsv, csv or json</source>
        <translation>--format lines جایی برای آمار ندارد: از tsv، csv یا json استفاده کنید</translation>
    </message>
    <message>
        <source>--glob takes a file name pattern such as *.txt</source>
        <translation>--glob الگوی نام پرونده‌ای مانند *.txt می‌پذیرد</translation>
    </message>
    <message>
        <source>--bom goes with --format csv</source>
        <translation>--bom همراه --format csv به کار می‌رود</translation>
    </message>
    <message>
        <source>--no-spreadsheet-safe goes with --format csv</source>
        <translation>--no-spreadsheet-safe همراه --format csv به کار می‌رود</translation>
    </message>
    <message>
        <source>--shard takes a postgresql:// address</source>
        <translation>--shard یک نشانی postgresql:// می‌پذیرد</translation>
    </message>
    <message>
        <source>--shard goes with --init-shards</source>
        <translation>--shard همراه --init-shards به کار می‌رود</translation>
    </message>
    <message>
        <source>--init-shards takes no input file</source>
        <translation>--init-shards پرونده ورودی نمی‌پذیرد</translation>
    </message>
    <message>
        <source>standard input (-) can be read only once</source>
        <translation>ورودی استاندارد (-) را تنها یک بار می‌توان خواند</translation>
    </message>
    <message>
        <source>--encoding applies to one input file, not to a folder or several inputs</source>
        <translation>--encoding تنها برای یک پرونده ورودی است، نه برای یک پوشه یا چند ورودی</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>حافظه کافی نیست</translation>
    </message>
</context>
</TS>
