<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>CliText</name>
    <message>
        <source>Usage: lexomander-cli [OPTION]... FILE...
Counts the words or phrases of FILE (- for standard input) with the same
analysis and word store as Lexomander&apos;s Tools &gt; Start, writes the ranked
rows to standard output and &quot;Result : N&quot; to standard error.
</source>
        <translation>کاربرد: lexomander-cli [گزینه]... پرونده...
واژه‌ها یا عبارت‌های پرونده (- برای ورودی استاندارد) را با همان تحلیل و
همان انبار واژه‌ای می‌شمارد که «ابزارها &gt; آغاز» در Lexomander به کار می‌برد،
سطرهای رتبه‌بندی‌شده را در خروجی استاندارد و «Result : N» را در خطای
استاندارد می‌نویسد.
</translation>
    </message>
    <message>
        <source>  --lang en|fa|ar       language of --help and of the messages on standard
                        error (default en, whatever the system&apos;s locale);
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
        <translation>گزینه‌ها:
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
  --min-count TEXT      least count shown, read like the window&apos;s field:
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
                        فیلد پنجره می‌خواند: حداکثر ۸ نویسه، دهدهی یا $hex؛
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
      --version         show the program&apos;s version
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
    <message>
        <source>warning: the password in the %1 address shows in the process list (ps) to every user of this machine while the run lasts; PGPASSFILE or PGPASSWORD keep it out of sight</source>
        <translation>هشدار: گذرواژهٔ درون نشانی %1 تا پایان اجرا در فهرست فرایندها (ps) برای همهٔ کاربران این رایانه پیداست؛ PGPASSFILE یا PGPASSWORD آن را پنهان نگه می‌دارند</translation>
    </message>
    <message>
        <source>--window takes L,R: two whole numbers from 0 to 20, not both 0, not &quot;%1&quot;</source>
        <translation>--window به شکل L,R است: دو عدد صحیح از 0 تا 20 که هر دو 0 نباشند، نه «%1»</translation>
    </message>
    <message>
        <source>--lang takes %1, not &quot;%2&quot;</source>
        <translation>--lang یکی از %1 را می‌پذیرد، نه «%2»</translation>
    </message>
    <message>
        <source>--min-count takes at most %1 characters, like the window&apos;s field, not %2</source>
        <translation>--min-count مانند فیلد پنجره حداکثر %L1 نویسه می‌پذیرد، نه %L2 نویسه</translation>
    </message>
    <message>
        <source>--glob &quot;%1&quot; is not a valid file name pattern (an unclosed [ ?)</source>
        <translation>«%1» الگوی درستی برای نام پرونده در --glob نیست (شاید یک [ بسته نشده است)</translation>
    </message>
    <message>
        <source>--format lines has no room for --variants: use tsv, csv or json</source>
        <translation>--format lines جایی برای --variants ندارد: از tsv، csv یا json استفاده کنید</translation>
    </message>
    <message>
        <source>--variants goes with the ranked rows, not with corpus statistics</source>
        <translation>--variants همراه سطرهای رتبه‌بندی‌شده به کار می‌رود، نه با آمار پیکره</translation>
    </message>
    <message>
        <source>--variants counts in memory, file by file, which reads files in the system&apos;s code page: --encoding cannot go with it</source>
        <translation>--variants در حافظه و پرونده به پرونده می‌شمارد و پرونده‌ها را با کدگذاری سیستم می‌خواند: --encoding را نمی‌توان همراه آن به کار برد</translation>
    </message>
    <message>
        <source>--table counts writes a database table; it does not go with --store memory</source>
        <translation>--table counts جدولی در پایگاه داده می‌نویسد؛ با --store memory به کار نمی‌رود</translation>
    </message>
    <message>
        <source>--variants lists the spellings of the ranked rows, not of --table counts</source>
        <translation>--variants املاهای سطرهای رتبه‌بندی‌شده را فهرست می‌کند، نه املاهای --table counts را</translation>
    </message>
    <message>
        <source>--table counts ranks the phrases; it does not go with the statistics options</source>
        <translation>--table counts عبارت‌ها را رتبه‌بندی می‌کند؛ با گزینه‌های آمار به کار نمی‌رود</translation>
    </message>
    <message>
        <source>--init-shards prepares a PostgreSQL coordinator: give it as --db postgresql://...</source>
        <translation>--init-shards یک پایگاه هماهنگ‌کنندهٔ PostgreSQL را آماده می‌کند: آن را با --db postgresql://... بدهید</translation>
    </message>
    <message>
        <source>--init-shards needs at least one --shard postgresql://...</source>
        <translation>--init-shards دست‌کم یک --shard postgresql://... لازم دارد</translation>
    </message>
    <message>
        <source>FILE is read like File &gt; Open File reads it: a UTF-8 or UTF-16 byte-order
mark decides the encoding, otherwise the system&apos;s code page (or the
encoding --encoding names).
</source>
        <translation>هر پروندهٔ ورودی همان‌گونه خوانده می‌شود که «پرونده &gt; باز کردن پرونده» می‌خواند:
نشانهٔ ترتیب بایت UTF-8 یا UTF-16 کدگذاری را تعیین می‌کند، وگرنه کدگذاری سیستم
به کار می‌رود (یا کدگذاری‌ای که --encoding نام می‌برد).
</translation>
    </message>
    <message>
        <source>Documents are read for their body text, one line a paragraph: a .docx,
.odt or .epub holding a zip archive, a .pdf beginning with %PDF-, and any
.html, .htm or .xhtml; standard error names the format read (&quot;Open File :
book.pdf (PDF, 12 pages)&quot;). An encrypted, damaged or image-only PDF and a
damaged zip are errors. Every other file is read as text.
</source>
        <translation>از سندها متن اصلی‌شان خوانده می‌شود، هر بند در یک سطر. سند یعنی پرونده‌ای با
پسوند .docx، .odt یا .epub که بایگانی zip باشد، پرونده‌ای با پسوند .pdf که
با %PDF- آغاز شود، و هر پرونده‌ای با پسوند .html، .htm یا .xhtml. خطای
استاندارد قالبِ خوانده‌شده را نام می‌برد،
مانند «Open File : book.pdf (PDF, 12 pages)». پروندهٔ PDF رمزگذاری‌شده،
آسیب‌دیده یا تنها تصویری و بایگانی zip آسیب‌دیده خطا به شمار می‌آیند. هر پروندهٔ
دیگری متن خوانده می‌شود.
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
        <translation>پیکره: هر شمار پرونده و پوشه‌ای را می‌توان داد. یک پوشه به جای همهٔ پرونده‌های
درون آن است، در هر ژرفایی، که نامشان با --glob بخواند (پیش‌فرض *.txt)، به
ترتیب مسیر. پیوندهای پوشه‌ها دنبال می‌شوند و هر پوشه یک بار؛ نام‌ها همان‌گونه
گرفته می‌شوند که سامانهٔ پرونده نگه می‌دارد، با هر کدگذاری. آنچه کنار گذاشته
می‌شود (لوله، دستگاه، سوکت، پیوند شکسته، پوشه‌ای که دوباره دیده شود، پوشه‌ای بی
پروندهٔ هم‌خوان) در خطای استاندارد نام برده می‌شود؛ اگر هیچ پرونده‌ای برای شمردن
نماند، وضعیت خروج 1 است.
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
        <translation>هر پرونده جداگانه خوانده می‌شود (با نشانهٔ ترتیب بایت خودش) و واژه‌هایش جداگانه
در عبارت‌ها گروه می‌شوند: هیچ عبارتی از دو پرونده نمی‌گذرد، و پرونده‌ای که
واژه‌هایش از اندازهٔ عبارت بیشتر نباشد عبارتی نمی‌افزاید، همان‌گونه که به تنهایی
نمی‌افزود. شمارهای همهٔ پرونده‌ها با هم جمع می‌شوند، پس یک پوشه همان را می‌شمارد
که پرونده‌هایش یکی‌یکی می‌شمارند. گزینه‌های متن بر هر پرونده و بر هر دو فهرست
اعمال می‌شوند؛ --encoding تنها برای یک پروندهٔ ورودی است.
پرونده‌ای که خوانده نشود با مسیرش در خطای استاندارد گزارش می‌شود و اجرا ادامه
می‌یابد (وضعیت خروج 1)؛ پرونده‌ای که قاعدهٔ خواندن تهی‌اش می‌کند (بایتی نادرست پس
از نشانهٔ UTF-8) چیزی نمی‌افزاید، گزارش می‌شود و به همان‌گونه شکست می‌خورد.
</translation>
    </message>
    <message>
        <source>Only regular files are read: a named pipe, a device or a socket is
refused at once (standard input, -, is read whatever it is).
</source>
        <translation>تنها پرونده‌های معمولی خوانده می‌شوند: لولهٔ نام‌دار، دستگاه یا سوکت همان دم
پذیرفته نمی‌شود (ورودی استاندارد، -، هر چه باشد خوانده می‌شود).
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
        <translation>پرونده‌های متنی با هر انباری تکه‌تکه خوانده می‌شوند (ورودی استاندارد، کدگذاری
نام‌برده با --encoding و سندها نخست یکجا خوانده می‌شوند)، و با --store memory
روی همهٔ هسته‌ها هم‌زمان شمرده می‌شوند: حافظه با شمار عبارت‌های متمایز بزرگ
می‌شود، نه با اندازهٔ متن؛ نتیجه همان است که با پرونده‌ها یکی پس از دیگری. یک
واژه به همان درازایی است که متن می‌سازد: یک &quot; بسته‌نشده تا پایان پرونده‌اش
می‌رود.
</translation>
    </message>
    <message>
        <source>While a corpus is counted, a progress line on standard error shows files,
bytes, phrases per second and the time left, when standard error is a
terminal.
</source>
        <translation>هنگام شمردن پیکره، اگر خطای استاندارد یک پایانه باشد، سطر پیشرفتی در آن
پرونده‌ها، بایت‌ها، عبارت‌ها در ثانیه و زمان باقی‌مانده را نشان می‌دهد.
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
        <translation>  --db PATH             پروندهٔ پایگاه داده (پیش‌فرض Lexomander.mdb در
                        پوشهٔ جاری؛ اگر نباشد ساخته می‌شود؛ جدول words
                        آن خالی و دوباره پر می‌شود)
  --db postgresql://USER@HOST/DB
                        شمارش به جای آن روی یک کارساز PostgreSQL (همچنین
                        postgres://؛ هر URI از libpq): جدول words اگر
                        نباشد ساخته می‌شود و اجرا آن را در یک تراکنش
                        نگه می‌دارد؛ پایگاه داده باید UTF8 باشد و متنی
                        با نیمهٔ جانشینِ بی‌جفت پذیرفته نمی‌شود.
                        گذرواژه از پرونده‌ای که PGPASSFILE نام می‌برد
                        (پیش‌فرض ~/.pgpass)، از PGPASSWORD یا از خود
                        نشانی می‌آید (USER:PASSWORD@HOST، با
                        / @ : ? # % به رمزگذاری درصدی) که هر کاربر
                        رایانه در فهرست فرایندها می‌بیند: هشداری این را
                        می‌گوید. هیچ پیامی گذرواژه را نشان نمی‌دهد
</translation>
    </message>
    <message>
        <source>  --memory-limit MIB    what the in-memory counts (--store memory,
                        --table counts) may take, default 512: past it
                        they go to a private folder in the temporary
                        folder (TMPDIR), removed at the end, and are
                        merged back, with the same result
</source>
        <translation>  --memory-limit MIB    حافظه‌ای که شمارش در حافظه (--store memory،
                        --table counts) می‌تواند بگیرد، پیش‌فرض 512: بیش
                        از آن، شمارها به پوشه‌ای خصوصی در پوشهٔ موقت
                        (TMPDIR) می‌روند که در پایان پاک می‌شود و دوباره
                        با هم ادغام می‌شوند، با همان نتیجه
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
        <translation>  --table words|counts  جدولی که اجرا پر می‌کند: words (پیش‌فرض)، یک سطر
                        برای هر رخداد (wf_id، wf_word)، برای برنامه‌هایی
                        که رخدادها را می‌خوانند؛ یا counts: پیکره مانند
                        --store memory در حافظه و روی همهٔ هسته‌ها شمرده
                        می‌شود و برای هر عبارت متمایز یک سطر (wf_word،
                        wf_count) به جدول word_counts می‌رود و رتبه‌بندی
                        wf_count را جمع می‌زند: همان سطرهای رتبه‌بندی‌شده،
                        با سطرهای بسیار کمتری برای فرستادن و نگه‌داشتن
                        (جدول words دست‌نخورده می‌ماند)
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
                        با --db postgresql://COORDINATOR/DB و بی ورودی:
                        پایگاه هماهنگ‌کننده را با postgres_fdw آماده
                        می‌کند (برای هر پاره یک کارساز بیرونی و یک
                        نگاشت کاربر، جدول‌های words و word_counts بخش‌بندی
                        با درهم‌سازی wf_word، یک بخش برای هر پاره)؛
                        سپس اجراها روی هماهنگ‌کننده در همهٔ پاره‌ها
                        می‌شمارند، با همان خروجی. اگر دوباره اجرا شود
                        چیزی را تغییر نمی‌دهد و این را می‌گوید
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
                        lines (پیش‌فرض): درست همان سطرهایی که «پرونده &gt;
                          برون‌بری نتیجه» می‌نویسد، «- 1 - _ عبارت,شمار»،
                          با CR LF، در کدگذاری سیستم
                        tsv: عبارت TAB شمار LF در UTF-8، که \، TAB، CR
                          و LF درون عبارت به شکل \\ \t \r \n نوشته می‌شوند
                        json: آرایه‌ای در UTF-8 از {&quot;phrase&quot;: ..., &quot;count&quot;: N}
                        csv: برای صفحه‌گسترده‌ها، RFC 4180 در UTF-8، با
                          CR LF: یک سطر سرستون، سپس رتبه، عبارت، شمار و
                          سهم از نشانه‌ها (درصدی از سطرهای ذخیره‌شده، با
                          دو رقم اعشار)؛ در پایان تحلیل نوشته می‌شود.
                          عبارتی که با = + - @، تب یا CR آغاز شود یک &apos;
                          در آغازش می‌گیرد تا صفحه‌گسترده آن را متن نشان
                          دهد و همچون فرمول اجرا نکند؛ عددها هرگز تغییر
                          نمی‌کنند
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
        <translation>  --variants            با tsv، csv یا json: هر سطر املاهایی را هم که در آن
                        شمرده شده‌اند، همان‌گونه که در متن آمده‌اند (هر
                        جداکننده یک فاصله)، هر یک با شمارش و پربسامدترین
                        نخست، فهرست می‌کند: ستونی پایانی به شکل
                        املا:شمار|املا:شمار (سرستون csv «spellings»)، یا
                        آرایهٔ json «spellings» از {&quot;spelling&quot;, &quot;count&quot;}؛
                        جمع شمارهایشان برابر شمار سطر است. هر چه
                        --store بگوید، در حافظه شمرده می‌شود. همراه
                        گزینه‌های متن و --stem سودمند است
</translation>
    </message>
    <message>
        <source>Corpus statistics (one at a time; each writes a table in tsv, the
default here, csv or json; --format lines is refused; the tokens are
the phrases the analysis stores, after the lists, --min-length and the
text options, before --min-count; every file is counted on its own by
the analysis, text options included, in memory: no database is used):
</source>
        <translation>آمار پیکره (یکی در هر اجرا؛ هر یک جدولی می‌نویسد به tsv، که این‌جا پیش‌فرض است،
یا csv یا json؛ --format lines پذیرفته نمی‌شود؛ نشانه‌ها عبارت‌هایی‌اند که تحلیل
ذخیره می‌کند، پس از فهرست‌ها، --min-length و گزینه‌های متن و پیش
از --min-count؛ تحلیل هر پرونده را جداگانه، با گزینه‌های متن، در حافظه
می‌شمارد: هیچ پایگاه داده‌ای به کار نمی‌رود):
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
        <translation>  --reference PATH      کلیدواژه‌ها: پرونده‌های ورودی و پیکرهٔ مرجع PATH
                        (برای پرونده‌ها و پوشه‌های بیشتر تکرارش کنید) را
                        با همان تنظیمات می‌شمارد؛ یک سطر برای هر عبارتی
                        که دست‌کم --min-count بار در ورودی شمرده شود (با
                        0، عبارت‌هایی هم که تنها در مرجع‌اند): phrase،
                        count، reference_count، keyness (لگاریتم درست‌نمایی
                        علامت‌دار)، log_ratio (log2، شمار صفر 0.5 گرفته
                        می‌شود)، pct_diff (inf وقتی مرجع آن را ندارد) و p
                        (خی‌دو، با یک درجهٔ آزادی)، به ترتیب نزولی keyness
</translation>
    </message>
    <message>
        <source>Text options (at their defaults the text is counted exactly as it is;
any other setting is named on standard error before the count):
</source>
        <translation>گزینه‌های متن (با مقدارهای پیش‌فرض، متن درست همان‌گونه که هست شمرده می‌شود؛ هر
تنظیم دیگری پیش از شمارش در خطای استاندارد نام برده می‌شود):
</translation>
    </message>
    <message>
        <source>Ctrl+C stops the analysis early, also between two pieces of a file: the
phrases counted so far are shown, and the exit status is 130. With
--store memory a corpus shows the files read whole by then (and the
file being read, unless it has a UTF-8 mark, whose end alone tells
whether it counts).
</source>
        <translation>کلیدهای Ctrl+C تحلیل را زودتر، حتی میان دو تکهٔ یک پرونده، متوقف می‌کنند:
عبارت‌هایی که تا آن دم شمرده شده‌اند نشان داده می‌شوند و وضعیت خروج 130 است.
با --store memory، پیکره پرونده‌هایی را نشان می‌دهد که تا آن دم کامل خوانده
شده‌اند (و پرونده‌ای را که در حال خواندن است، مگر آنکه نشانهٔ UTF-8 داشته باشد،
که تنها پایانش می‌گوید شمرده می‌شود یا نه).
</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;</source>
        <translation>پروندهٔ «%1»</translation>
    </message>
    <message>
        <source>The %1 is read as empty: the bytes after its UTF-8 mark are not valid UTF-8</source>
        <translation>%1 تهی خوانده می‌شود: بایت‌های پس از نشانهٔ UTF-8 آن، UTF-8 درستی نیستند</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>هشدار: %1</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 گیگابایت</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 مگابایت</translation>
    </message>
    <message>
        <source>files %1/%2</source>
        <translation>پرونده‌ها %1/%2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 از %2</translation>
    </message>
    <message>
        <source>%1 phrases/s</source>
        <translation>%1 عبارت در ثانیه</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 مانده</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of the progress line</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>the counts outgrew --memory-limit %1 MiB and are merged from disk</source>
        <translation>شمارها از حد --memory-limit %1 MiB فراتر رفتند و از روی دیسک ادغام می‌شوند</translation>
    </message>
    <message>
        <source>Cannot write the result to standard output</source>
        <translation>نتیجه را نمی‌توان در خروجی استاندارد نوشت</translation>
    </message>
    <message>
        <source>Cannot keep standard input in folder &quot;%1&quot;. %2</source>
        <translation>ورودی استاندارد را نمی‌توان در پوشهٔ «%1» نگه داشت. %2</translation>
    </message>
    <message>
        <source>Cannot keep standard input in folder &quot;%1&quot;</source>
        <translation>ورودی استاندارد را نمی‌توان در پوشهٔ «%1» نگه داشت</translation>
    </message>
    <message>
        <source>Cannot read standard input. %1</source>
        <translation>ورودی استاندارد را نمی‌توان خواند. %1</translation>
    </message>
    <message>
        <source>Cannot keep standard input in file &quot;%1&quot;. %2</source>
        <translation>ورودی استاندارد را نمی‌توان در پروندهٔ «%1» نگه داشت. %2</translation>
    </message>
    <message>
        <source>The target &quot;%1&quot; holds no tokens: nothing in it is counted with these settings</source>
        <translation>ورودی «%1» هیچ نشانه‌ای ندارد: با این تنظیمات چیزی از آن شمرده نمی‌شود</translation>
    </message>
    <message>
        <source>The reference &quot;%1&quot; holds no tokens: nothing in it is counted with these settings</source>
        <translation>مرجع «%1» هیچ نشانه‌ای ندارد: با این تنظیمات چیزی از آن شمرده نمی‌شود</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 part with tokens; dispersion needs at least 2</source>
        <translation>«%1» تنها %L2 بخش نشانه‌دار می‌دهد؛ پراکندگی دست‌کم ۲ بخش لازم دارد</translation>
    </message>
    <message>
        <source>--collocates takes one word, not &quot;%1&quot;</source>
        <translation>--collocates یک واژه می‌پذیرد، نه «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is never counted: the lists, the punctuation strip or --min-length drop it</source>
        <translation>«%1» هرگز شمرده نمی‌شود: فهرست‌ها، زدودن نشانه‌های سجاوندی یا --min-length آن را کنار می‌گذارند</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not occur in &quot;%2&quot;</source>
        <translation>«%1» در «%2» نیامده است</translation>
    </message>
    <message>
        <source>--collocates counts single words: --split %1 is ignored</source>
        <translation>--collocates تک‌واژه‌ها را می‌شمارد: --split %1 نادیده گرفته می‌شود</translation>
    </message>
    <message>
        <source>with several inputs each file is one part: --parts is ignored</source>
        <translation>با چند ورودی هر پرونده یک بخش است: --parts نادیده گرفته می‌شود</translation>
    </message>
    <message>
        <source>letter maps before counting, on the text and both lists: persian makes Arabic yeh and kaf Persian and digits Persian; arabic makes alef variants bare alef and digits Arabic-Indic; both map presentation forms to letters and remove tatweel (default none: the text as it is)</source>
        <translation>یکسان‌سازی حرف‌ها پیش از شمارش، روی متن و هر دو فهرست: persian یای و کاف عربی را فارسی و رقم‌ها را فارسی می‌کند؛ arabic گونه‌های الف را الف ساده و رقم‌ها را عربی-هندی می‌کند؛ هر دو شکل‌های نمایشی را به حرف برمی‌گردانند و کشیده را حذف می‌کنند (پیش‌فرض none: متن همان‌گونه که هست)</translation>
    </message>
    <message>
        <source>with --normalize arabic: alef maksura as yeh (default yeh)</source>
        <translation>با --normalize arabic: الف مقصوره همچون یا (پیش‌فرض yeh)</translation>
    </message>
    <message>
        <source>with --normalize arabic: teh marbuta as heh (default heh)</source>
        <translation>با --normalize arabic: تای گرد همچون ها (پیش‌فرض heh)</translation>
    </message>
    <message>
        <source>remove the Arabic harakat and Quranic marks (default keep)</source>
        <translation>حذف حرکت‌های عربی و نشانه‌های قرآنی (پیش‌فرض keep)</translation>
    </message>
    <message>
        <source>the zero-width non-joiner: kept, made a space (which splits the word) or removed (default keep)</source>
        <translation>نیم‌فاصله: نگه داشته می‌شود، فاصله می‌شود (که واژه را دو پاره می‌کند) یا حذف می‌شود (پیش‌فرض keep)</translation>
    </message>
    <message>
        <source>cut punctuation off both ends of every word; a word of punctuation only is dropped</source>
        <translation>زدودن نشانه‌های سجاوندی از دو سر هر واژه؛ واژه‌ای که تنها نشانهٔ سجاوندی باشد کنار گذاشته می‌شود</translation>
    </message>
    <message>
        <source>full Unicode case folding (ß counts as ss)</source>
        <translation>یکسان‌سازی کامل بزرگی و کوچکی حروف در یونیکد (ß همچون ss شمرده می‌شود)</translation>
    </message>
    <message>
        <source>phrases of --split words: groups that do not overlap (default) or sliding, every run of that many words</source>
        <translation>عبارت‌های --split واژه‌ای: groups گروه‌هایی که روی هم نمی‌افتند (پیش‌فرض) یا sliding، هر رشتهٔ پیاپی از همان شمار واژه</translation>
    </message>
    <message>
        <source>drop stop words: a shipped list (Persian, Arabic, English, from stopwords-iso) or a file, one word a line, compared like the ignore list after the text options; a phrase of several words is dropped when every word in it is a stop word (default none)</source>
        <translation>کنار گذاشتن ایست‌واژه‌ها: فهرستی همراه برنامه (فارسی، عربی، انگلیسی، از stopwords-iso) یا یک پرونده، هر سطر یک واژه، که پس از گزینه‌های متن مانند فهرست نادیده‌گیری مقایسه می‌شود؛ عبارت چندواژه‌ای وقتی کنار گذاشته می‌شود که همهٔ واژه‌هایش ایست‌واژه باشند (پیش‌فرض none)</translation>
    </message>
    <message>
        <source>count stems: every word replaced by its Snowball stem after the text options, before phrases are made. Stemmers: %1. There is no Persian stemmer in libstemmer</source>
        <translation>شمردن ریشه‌ها: هر واژه پس از گزینه‌های متن و پیش از ساختن عبارت‌ها با ریشهٔ Snowball خود جایگزین می‌شود. ریشه‌یاب‌ها: %1. در libstemmer ریشه‌یابی برای فارسی نیست</translation>
    </message>
    <message>
        <source>encoding of FILE when it has no byte-order mark: system (default), auto (detect and say what was chosen, and how sure; below %1% sure, the system&apos;s code page), UTF-8, windows-1256, ISO-8859-6, CP864, CP720, UTF-16LE, UTF-16BE or another name the converter knows; replaced bytes are warned about</source>
        <translation>کدگذاری پروندهٔ ورودی وقتی نشانهٔ ترتیب بایت ندارد: system (پیش‌فرض)، auto (تشخیص می‌دهد و می‌گوید چه برگزید و با چه اطمینانی؛ با اطمینان کمتر از %L1٪، کدگذاری سیستم)، UTF-8، windows-1256، ISO-8859-6، CP864، CP720، UTF-16LE، UTF-16BE یا نام دیگری که مبدل می‌شناسد؛ دربارهٔ بایت‌های جایگزین‌شده هشدار داده می‌شود</translation>
    </message>
    <message>
        <source>--stem: there is no Persian stemmer in libstemmer (Snowball)</source>
        <translation>--stem: در libstemmer (Snowball) ریشه‌یابی برای فارسی نیست</translation>
    </message>
    <message>
        <source>%1 takes one of %2, not &quot;%3&quot;</source>
        <translation>%1 یکی از %2 را می‌پذیرد، نه «%3»</translation>
    </message>
    <message>
        <source>--encoding: no converter for &quot;%1&quot;</source>
        <translation>--encoding: مبدلی برای «%1» نیست</translation>
    </message>
    <message>
        <source>%1M</source>
        <comment>millions</comment>
        <translation>%1 میلیون</translation>
    </message>
    <message>
        <source>%1k</source>
        <comment>thousands</comment>
        <translation>%1 هزار</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the items of a list</comment>
        <translation>، </translation>
    </message>
</context>
</TS>
