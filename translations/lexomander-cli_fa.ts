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
        <translation>  --split N             اندازهٔ عبارت: شمار واژه‌های هر عبارت، 0 تا 20
                        (پیش‌فرض 1؛ 0 و 1 هر دو تک‌واژه‌ها را می‌شمارند)
  --min-length N        کوتاه‌ترین عبارتی که نگه داشته می‌شود، به واحد
                        UTF-16، از 1 تا 30 (پیش‌فرض 1)
  --min-count TEXT      کمترین شماری که نشان داده می‌شود، همان‌گونه که
                        فیلد پنجره می‌خواند: حداکثر 8 نویسه، دهدهی یا $hex؛
                        متن دیگر یعنی 1؛ متن بلندتر خطای کاربرد است
                        (پیش‌فرض 1)
  --remove FILE         هر سطر FILE را، بی‌توجه به بزرگی و کوچکی حروف،
                        از هر عبارت حذف می‌کند (فهرست حذف)
  --ignore FILE         عبارت‌های برابر با یک سطر FILE را کنار می‌گذارد،
                        بی‌توجه به بزرگی و کوچکی حروف ASCII و فاصله‌های
                        دو سر (فهرست نادیده‌گیری)
</translation>
    </message>
    <message>
        <source>  --store sqlite|memory count in the database (default) or in memory,
                        with the same result and no database
</source>
        <translation>  --store sqlite|memory شمارش در پایگاه داده (پیش‌فرض) یا در حافظه، با
                        همان نتیجه و بدون پایگاه داده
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
        <translation>  --bom                 با --format csv: آغاز با نشانهٔ ترتیب بایت UTF-8،
                        که برخی صفحه‌گسترده‌ها برای خواندن درست فارسی یا
                        عربی لازم دارند (پیش‌فرض: بدون آن)
  --no-spreadsheet-safe با --format csv: هر عبارت را همان‌گونه که هست
                        می‌نویسد، برای برنامه‌هایی که پرونده را می‌خوانند
                        (tsv و json همیشه همان‌گونه‌اند که هستند)
</translation>
    </message>
    <message>
        <source>  --glob PATTERN        names of the files read from folders, with * ? [..]
                        wildcards, case-sensitive (default *.txt)
  -q, --quiet           no progress line and no &quot;Open File :&quot; lines
</source>
        <translation>  --glob PATTERN        نام پرونده‌هایی که از پوشه‌ها خوانده می‌شوند، با
                        نویسه‌های جانشین * ? [..]، حساس به بزرگی و کوچکی
                        حروف (پیش‌فرض *.txt)
  -q, --quiet           بدون سطر پیشرفت و بدون سطرهای «Open File :»
</translation>
    </message>
    <message>
        <source>  -h, --help            show this text
      --version         show the program's version
</source>
        <translation>  -h, --help            نمایش همین راهنما
      --version         نمایش نسخهٔ برنامه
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
        <translation>  --dispersion          سطرهای رتبه‌بندی‌شده با range، juilland_d و dp در
                        بخش‌ها: با چند پرونده هر پرونده یک بخش است، با یک
                        پرونده --parts N بخش برابر از عبارت‌های ذخیره‌شده
  --parts N             با --dispersion: از 2 تا 100 (پیش‌فرض 10)
  --collocates WORD     واژه‌های نزدیک WORD (آن‌گونه که تحلیل تک‌واژه‌ای
                        ذخیره‌اش می‌کند) در یک پرونده: collocate، O، left،
                        right، f، expected، MI، t و logDice، برای هر واژه‌ای
                        که دست‌کم --min-count بار دیده شود، به ترتیب نزولی O؛
                        همیشه تک‌واژه‌ها (--split نادیده گرفته می‌شود و
                        یادداشتی این را می‌گوید)
  --window L,R          با --collocates: واژه‌های پیش و پس از WORD، هر یک
                        از 0 تا 20، نه هر دو 0 (پیش‌فرض 5,5)
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failure (one line on standard error) or a file
that could not be read, 2 usage error, 130 stopped by Ctrl+C.
</source>
        <translation>وضعیت خروج: 0 انجام شد، 1 شکست (یک سطر در خطای استاندارد) یا پرونده‌ای
که خوانده نشد، 2 خطای کاربرد، 130 توقف با Ctrl+C.
</translation>
    </message>
    <message>
        <source>Examples:
</source>
        <translation>نمونه‌ها:
</translation>
    </message>
</context>
</TS>
