#include "store/BoundedCounts.h"

#include "text/CodePointOrder.h"
#include "text/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <queue>
#include <string>

namespace lexo {

namespace {

// Partition files per spill: each phrase goes to one by its hash, so that a
// partition, counted whole at the end, is this fraction of the vocabulary.
constexpr int partitionCount = 64;
constexpr qsizetype bufferBytes = qsizetype(64) * 1024;
// The share of the budget the shared table may fill; the counting threads'
// own stores and their reading have the rest between them.
constexpr std::size_t totalShareOf(std::size_t limit)
{
    return limit / 2;
}
// The least a thread's own store is given, however small the budget.
constexpr std::size_t leastPartBytes = std::size_t(256) << 10;

// The spill folder's name in the temporary folder; QTemporaryDir puts six
// letters or digits for the Xs.
const char folderPrefix[] = "lexomander-counts-";
const char folderTemplateEnd[] = "XXXXXX";
// The lock a run holds in its folder while the folder is in use.
const char lockName[] = "owner.lock";

bool isSpillFolderName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(QLatin1StringView(folderPrefix))));
    return pattern.match(name).hasMatch();
}

// The files this class writes into its folder (partition and ranked runs).
bool isSpillFileName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(spill-[0-9]+-[0-9]+|ranked-[0-9]+)$"));
    return pattern.match(name).hasMatch();
}

// A lock that only its owner's end makes stale, never its age: a run may
// spill for hours.
std::unique_ptr<QLockFile> folderLock(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(folder + u'/' + QLatin1StringView(lockName));
    lock->setStaleLockTime(0);
    return lock;
}

// Between a phrase and one of its spellings in a spelling's key.
constexpr char16_t spellingMark = u'\x01';

// A spelling's key goes where its phrase goes.
int partitionOf(QStringView key)
{
    const qsizetype mark = key.indexOf(QChar(spellingMark));
    return int(qHash(mark < 0 ? key : key.first(mark), 0x5bd1e995u) % partitionCount);
}

QString writeFailure(const QFile &file)
{
    return QCoreApplication::translate(
        "BoundedCounts", "Cannot write the counts kept on disk past --memory-limit to \"%1\": %2")
        .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
}

// Records of (count, length, UTF-16 units) written through a buffer.
class RecordWriter
{
public:
    explicit RecordWriter(const QString &path)
        : m_file(path)
    {
    }
    ~RecordWriter() = default;

    void put(QStringView phrase, quint32 count)
    {
        if (!m_file.isOpen() && !m_file.open(QIODevice::WriteOnly))
            throw Failure(writeFailure(m_file));
        const auto length = quint32(phrase.size());
        const qsizetype bytes = qsizetype(2 * sizeof(quint32)) + phrase.size() * qsizetype(sizeof(char16_t));
        if (m_buffer.size() + bytes > bufferBytes)
            flush();
        const qsizetype at = m_buffer.size();
        m_buffer.resize(at + bytes);
        char *out = m_buffer.data() + at;
        std::memcpy(out, &count, sizeof count);
        std::memcpy(out + sizeof count, &length, sizeof length);
        if (length)
            std::memcpy(out + 2 * sizeof(quint32), phrase.utf16(), length * sizeof(char16_t));
    }
    // A bare number, as the count of the records that follow.
    void putNumber(quint32 number)
    {
        if (!m_file.isOpen() && !m_file.open(QIODevice::WriteOnly))
            throw Failure(writeFailure(m_file));
        if (m_buffer.size() + qsizetype(sizeof number) > bufferBytes)
            flush();
        m_buffer.append(reinterpret_cast<const char *>(&number), qsizetype(sizeof number));
    }
    void close()
    {
        if (!m_file.isOpen())
            return;
        flush();
        m_file.close();
        if (m_file.error() != QFileDevice::NoError)
            throw Failure(writeFailure(m_file));
    }

private:
    void flush()
    {
        if (!m_buffer.isEmpty() && m_file.write(m_buffer) != m_buffer.size())
            throw Failure(writeFailure(m_file));
        m_buffer.resize(0);
    }
    QFile m_file;
    QByteArray m_buffer;
};

// The records of one file, one at a time.
class RecordReader
{
public:
    explicit RecordReader(const QString &path)
        : m_file(path)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            throw Failure(QCoreApplication::translate(
                "BoundedCounts", "Cannot read the counts kept on disk past --memory-limit from \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), m_file.errorString()));
    }

    // The next record into text and count; false at the end.
    bool next(std::u16string &text, quint32 &count)
    {
        quint32 head[2];
        if (!take(reinterpret_cast<char *>(head), sizeof head))
            return false;
        count = head[0];
        text.resize(head[1]);
        if (head[1] && !take(reinterpret_cast<char *>(text.data()), head[1] * sizeof(char16_t)))
            throw Failure(QCoreApplication::translate("BoundedCounts", "The counts kept on disk in \"%1\" end early")
                              .arg(QDir::toNativeSeparators(m_file.fileName())));
        return true;
    }

    // A number putNumber wrote.
    quint32 nextNumber()
    {
        quint32 number = 0;
        if (!take(reinterpret_cast<char *>(&number), sizeof number))
            throw Failure(QStringLiteral("The counts kept on disk in \"%1\" end early")
                              .arg(QDir::toNativeSeparators(m_file.fileName())));
        return number;
    }

private:
    bool take(char *out, std::size_t bytes)
    {
        while (bytes > 0) {
            if (m_at == m_buffer.size()) {
                m_buffer = m_file.read(bufferBytes);
                m_at = 0;
                if (m_buffer.isEmpty())
                    return false;
            }
            const std::size_t n = std::min(bytes, std::size_t(m_buffer.size() - m_at));
            std::memcpy(out, m_buffer.constData() + m_at, n);
            m_at += qsizetype(n);
            out += n;
            bytes -= n;
        }
        return true;
    }
    QFile m_file;
    QByteArray m_buffer;
    qsizetype m_at = 0;
};

} // namespace

BoundedCounts::BoundedCounts(std::size_t memoryLimit, QString spillParent)
    : m_memoryLimit(memoryLimit)
    , m_spillParent(std::move(spillParent))
{
    removeLeftFolders(m_spillParent);
}

BoundedCounts::~BoundedCounts() = default;

int BoundedCounts::removeLeftFolders(const QString &parent)
{
    const QDir dir(parent);
    const QStringList names
        = dir.entryList({ QLatin1StringView(folderPrefix) + u'*' }, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    int removed = 0;
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        const QFileInfo lockFile(path + u'/' + QLatin1StringView(lockName));
        // Without a lock the folder is being made right now, or is not ours.
        if (!isSpillFolderName(name) || QFileInfo(path).isSymLink() || !lockFile.isFile() || lockFile.isSymLink())
            continue;
        // Anything in it but the files written here: not ours to remove.
        const QDir folder(path);
        const QStringList entries
            = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        const bool onlyOurs = std::all_of(entries.cbegin(), entries.cend(), [&folder](const QString &entry) {
            return entry == QLatin1StringView(lockName)
                || (isSpillFileName(entry) && QFileInfo(folder.filePath(entry)).isFile()
                    && !QFileInfo(folder.filePath(entry)).isSymLink());
        });
        if (!onlyOurs)
            continue;
        // Taken only when its owner no longer runs (QLockFile knows the
        // owner's process and host); a live run keeps it.
        const std::unique_ptr<QLockFile> lock = folderLock(path);
        if (!lock->tryLock(0))
            continue;
        for (const QString &entry : entries)
            if (entry != QLatin1StringView(lockName))
                QFile::remove(folder.filePath(entry));
        lock->unlock();
        if (dir.rmdir(name))
            ++removed;
    }
    return removed;
}

std::size_t BoundedCounts::partLimit(int threads, std::size_t readingBytes) const
{
    const auto count = std::size_t(std::max(1, threads));
    const std::size_t rest = m_memoryLimit - totalShareOf(m_memoryLimit);
    const std::size_t reading = count * readingBytes;
    return std::max(leastPartBytes, rest > reading ? (rest - reading) / count : 0);
}

void BoundedCounts::mergeFrom(MemoryWordStore &part)
{
    std::lock_guard lock(m_lock);
    mergeLocked(part);
}

void BoundedCounts::mergeLocked(MemoryWordStore &part)
{
    m_total.mergeFrom(part);
    if (m_total.memoryBound() > totalShareOf(m_memoryLimit)) {
        // Written out whole, under the lock: the other threads wait rather
        // than grow the table past the budget meanwhile.
        m_committed.push_back(writeOut(m_total));
        m_total.clear();
    }
}

BoundedCounts::SpillId BoundedCounts::spill(MemoryWordStore &part)
{
    const SpillId id = writeOut(part);
    part.clear();
    return id;
}

void BoundedCounts::commit(SpillId id)
{
    std::lock_guard lock(m_lock);
    m_committed.push_back(id);
}

void BoundedCounts::discard(SpillId id)
{
    QString folder;
    {
        std::lock_guard lock(m_lock);
        folder = m_folder->path();
    }
    for (int p = 0; p < partitionCount; ++p)
        QFile::remove(QStringLiteral("%1/spill-%2-%3").arg(folder).arg(id).arg(p));
}

bool BoundedCounts::hasSpilled() const
{
    return m_folder != nullptr;
}

BoundedCounts::SpillId BoundedCounts::writeOut(MemoryWordStore &part)
{
    SpillId id = 0;
    QString folder;
    {
        // The lock is held already when the shared table spills; a thread's
        // own store takes it only for its number and the folder.
        std::unique_lock lock(m_lock, std::defer_lock);
        if (&part != &m_total)
            lock.lock();
        if (!m_folder) {
            QDir().mkpath(m_spillParent);
            auto folder = std::make_unique<QTemporaryDir>(
                m_spillParent + u'/' + QLatin1StringView(folderPrefix) + QLatin1StringView(folderTemplateEnd));
            if (!folder->isValid())
                throw Failure(QCoreApplication::translate(
                    "BoundedCounts", "Cannot make a folder in \"%1\" for the counts past --memory-limit: %2")
                                  .arg(QDir::toNativeSeparators(m_spillParent), folder->errorString()));
            // Held while the run lives, so that a later run can tell this
            // folder from one a killed run left (removeLeftFolders).
            auto lock = folderLock(folder->path());
            if (!lock->tryLock(0))
                throw Failure(
                    QStringLiteral("Cannot make a folder in \"%1\" for the counts past --memory-limit: "
                                   "cannot lock \"%2\"")
                        .arg(QDir::toNativeSeparators(m_spillParent), QDir::toNativeSeparators(lock->fileName())));
            m_folder = std::move(folder);
            m_folderLock = std::move(lock);
        }
        id = m_nextSpill++;
        folder = m_folder->path();
    }
    std::vector<std::unique_ptr<RecordWriter>> writers;
    writers.reserve(partitionCount);
    for (int p = 0; p < partitionCount; ++p)
        writers.push_back(std::make_unique<RecordWriter>(QStringLiteral("%1/spill-%2-%3").arg(folder).arg(id).arg(p)));
    part.forEachPhrase([&](QStringView phrase, quint32 count) { writers[partitionOf(phrase)]->put(phrase, count); });
    for (const auto &writer : writers)
        writer->close();
    return id;
}

QString BoundedCounts::spellingKey(QStringView phrase, QStringView spelling)
{
    QString key;
    key.reserve(phrase.size() + 1 + spelling.size());
    key.append(phrase);
    key.append(QChar(spellingMark));
    key.append(spelling);
    return key;
}

void BoundedCounts::forEachRankedRow(
    qint32 threshold, const std::function<void(QStringView phrase, quint32 count)> &row)
{
    std::lock_guard lock(m_lock);
    if (!m_folder) {
        m_total.forEachRankedRow(threshold, row);
        return;
    }
    // What is still in memory joins the partitions, so each is counted whole
    // from its files alone, one at a time.
    if (m_total.distinctPhrases() > 0)
        m_committed.push_back(writeOut(m_total));
    m_total.close();
    mergeRankedRuns(rankPartitions(threshold, false), false,
        [&row](QStringView phrase, quint32 count, const std::vector<Spelling> &) { row(phrase, count); });
}

void BoundedCounts::forEachRankedRowWithSpellings(qint32 threshold, const SpelledRow &row)
{
    std::lock_guard lock(m_lock);
    if (!m_folder) {
        // The shared table fills at most half the budget, and the counting
        // threads' half is free now: room for the spellings' copy.
        forEachRowWithSpellings(m_total, threshold, row);
        return;
    }
    if (m_total.distinctPhrases() > 0)
        m_committed.push_back(writeOut(m_total));
    m_total.close();
    mergeRankedRuns(rankPartitions(threshold, true), true, row);
}

void BoundedCounts::forEachRowWithSpellings(const MemoryWordStore &counts, qint32 threshold, const SpelledRow &row)
{
    // The spelling keys in key order: a phrase's spellings are the keys
    // that start with the phrase and the mark.
    std::vector<std::pair<QString, quint32>> keys;
    counts.forEachPhrase([&](QStringView key, quint32 n) {
        if (key.contains(QChar(spellingMark)))
            keys.emplace_back(key.toString(), n);
    });
    std::sort(keys.begin(), keys.end(),
        [](const auto &a, const auto &b) { return QStringView(a.first) < QStringView(b.first); });
    QString prefix;
    std::vector<Spelling> spellings;
    counts.forEachRankedRow(threshold, [&](QStringView phrase, quint32 n) {
        if (phrase.contains(QChar(spellingMark)))
            return;
        prefix = phrase.toString();
        prefix.append(QChar(spellingMark));
        auto at = std::lower_bound(keys.cbegin(), keys.cend(), prefix,
            [](const auto &entry, const QString &key) { return QStringView(entry.first) < QStringView(key); });
        spellings.clear();
        for (; at != keys.cend() && QStringView(at->first).startsWith(prefix); ++at)
            spellings.push_back(Spelling { QStringView(at->first).sliced(prefix.size()), at->second });
        row(phrase, n, spellings);
    });
}

std::vector<QString> BoundedCounts::rankPartitions(qint32 threshold, bool withSpellings)
{
    const QString folder = m_folder->path();
    std::vector<QString> ranked;
    ranked.reserve(partitionCount);
    for (int p = 0; p < partitionCount; ++p) {
        MemoryWordStore counts;
        std::u16string text;
        quint32 count = 0;
        for (const SpillId id : m_committed) {
            const QString path = QStringLiteral("%1/spill-%2-%3").arg(folder).arg(id).arg(p);
            if (!QFile::exists(path))
                continue;
            {
                RecordReader reader(path);
                while (reader.next(text, count))
                    counts.add(QStringView(text.data(), qsizetype(text.size())), count);
            }
            QFile::remove(path);
        }
        ranked.push_back(QStringLiteral("%1/ranked-%2").arg(folder).arg(p));
        RecordWriter writer(ranked.back());
        if (!withSpellings) {
            counts.forEachRankedRow(threshold, [&](QStringView phrase, quint32 n) { writer.put(phrase, n); });
            writer.close();
            continue;
        }
        forEachRowWithSpellings(
            counts, threshold, [&](QStringView phrase, quint32 n, const std::vector<Spelling> &spellings) {
                writer.put(phrase, n);
                writer.putNumber(quint32(spellings.size()));
                for (const Spelling &spelling : spellings)
                    writer.put(spelling.text, spelling.count);
            });
        writer.close();
    }
    return ranked;
}

void BoundedCounts::mergeRankedRuns(const std::vector<QString> &ranked, bool withSpellings, const SpelledRow &row)
{
    // The partitions hold disjoint phrases, so merging their ranked runs by
    // the rank order gives every row once, in order.
    struct Head
    {
        std::u16string text;
        quint32 count = 0;
        std::vector<std::pair<std::u16string, quint32>> spellings;
        std::unique_ptr<RecordReader> reader;
    };
    const auto advance = [withSpellings](Head &head) {
        if (!head.reader->next(head.text, head.count))
            return false;
        if (withSpellings) {
            head.spellings.resize(head.reader->nextNumber());
            for (auto &spelling : head.spellings)
                if (!head.reader->next(spelling.first, spelling.second))
                    throw Failure(QStringLiteral("The counts kept on disk past --memory-limit end early"));
        }
        return true;
    };
    std::vector<Head> heads;
    for (const QString &path : ranked) {
        if (!QFile::exists(path))
            continue;
        Head head;
        head.reader = std::make_unique<RecordReader>(path);
        if (advance(head))
            heads.push_back(std::move(head));
    }
    const auto after = [&heads](std::size_t a, std::size_t b) {
        const Head &x = heads[a];
        const Head &y = heads[b];
        if (x.count != y.count)
            return x.count < y.count;
        return compareCodePoints(x.text.data(), x.text.size(), y.text.data(), y.text.size()) < 0;
    };
    std::priority_queue<std::size_t, std::vector<std::size_t>, decltype(after)> queue(after);
    for (std::size_t i = 0; i < heads.size(); ++i)
        queue.push(i);
    std::vector<Spelling> spellings;
    while (!queue.empty()) {
        const std::size_t i = queue.top();
        queue.pop();
        Head &head = heads[i];
        spellings.clear();
        for (const auto &spelling : head.spellings)
            spellings.push_back(
                Spelling { QStringView(spelling.first.data(), qsizetype(spelling.first.size())), spelling.second });
        row(QStringView(head.text.data(), qsizetype(head.text.size())), head.count, spellings);
        if (advance(head))
            queue.push(i);
    }
}

} // namespace lexo
