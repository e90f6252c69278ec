// The in-memory floor, written the way the fastest word counters are: the
// text read through one 64 KiB byte buffer, words split at bytes up to U+0020,
// each distinct word copied once into an arena and counted in an open-addressing
// table (FNV-1a hash, linear probing, no string object per word), then the
// distinct words sorted like the ranked query (count descending, then word
// descending in code point order, which is UTF-8 byte order) and formatted
// straight into one output buffer as "word<TAB>count" lines.
//
// What it does not do, and the program must: decode to UTF-16 and measure
// lengths in UTF-16 code units, normalise line breaks, split words at the
// program's separators (punctuation, quotes that join words, U+0000), make
// phrases, apply the remove and ignore lists or any text option, the
// minimum length or count, or report progress and stop. It is a floor: what
// one core can do with the plainest rules, not the same work.
//
//   lexo-bench-hash-floor TEXT > ranked.tsv

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct Slot
{
    std::uint32_t hash = 0;
    std::uint32_t length = 0;
    std::uint64_t offset = 0; // into the arena
    std::uint64_t count = 0; // 0: free
};

class Counter
{
public:
    void add(const unsigned char *word, std::uint32_t length)
    {
        std::uint32_t h = 2166136261u;
        for (std::uint32_t i = 0; i < length; ++i)
            h = (h ^ word[i]) * 16777619u;
        std::size_t i = h & m_mask;
        for (;; i = (i + 1) & m_mask) {
            Slot &s = m_slots[i];
            if (!s.count)
                break;
            if (s.hash == h && s.length == length && std::memcmp(m_arena.data() + s.offset, word, length) == 0) {
                ++s.count;
                return;
            }
        }
        m_slots[i] = Slot { h, length, m_arena.size(), 1 };
        m_arena.insert(m_arena.end(), word, word + length);
        if (++m_used * 2 > m_slots.size())
            grow();
    }

    void writeRanked(std::FILE *out) const
    {
        std::vector<const Slot *> ranked;
        ranked.reserve(m_used);
        for (const Slot &s : m_slots)
            if (s.count)
                ranked.push_back(&s);
        const unsigned char *const arena = m_arena.data();
        std::sort(ranked.begin(), ranked.end(), [arena](const Slot *a, const Slot *b) {
            if (a->count != b->count)
                return a->count > b->count;
            const int c = std::memcmp(arena + a->offset, arena + b->offset, std::min(a->length, b->length));
            return c != 0 ? c > 0 : a->length > b->length;
        });
        std::vector<char> text(1 << 20);
        std::size_t used = 0;
        for (const Slot *s : ranked) {
            if (text.size() - used < s->length + 24) {
                std::fwrite(text.data(), 1, used, out);
                used = 0;
                if (text.size() < s->length + 24)
                    text.resize(s->length + 24);
            }
            std::memcpy(text.data() + used, arena + s->offset, s->length);
            used += s->length;
            text[used++] = '\t';
            char digits[20];
            int n = 0;
            for (std::uint64_t c = s->count; c; c /= 10)
                digits[n++] = char('0' + c % 10);
            while (n)
                text[used++] = digits[--n];
            text[used++] = '\n';
        }
        std::fwrite(text.data(), 1, used, out);
    }

private:
    void grow()
    {
        std::vector<Slot> bigger(m_slots.size() * 2);
        const std::size_t mask = bigger.size() - 1;
        for (const Slot &s : m_slots) {
            if (!s.count)
                continue;
            std::size_t i = s.hash & mask;
            while (bigger[i].count)
                i = (i + 1) & mask;
            bigger[i] = s;
        }
        m_slots.swap(bigger);
        m_mask = mask;
    }

    std::vector<Slot> m_slots = std::vector<Slot>(1 << 16);
    std::size_t m_mask = (1 << 16) - 1;
    std::size_t m_used = 0;
    std::vector<unsigned char> m_arena;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
        return 2;
    }
    std::FILE *in = std::fopen(argv[1], "rb");
    if (!in) {
        std::perror(argv[1]);
        return 1;
    }
    Counter counter;
    constexpr std::size_t bufferSize = 64 * 1024;
    std::vector<unsigned char> buffer(bufferSize);
    std::size_t kept = 0; // a word cut by the buffer's end, moved to its start
    for (;;) {
        if (kept == buffer.size())
            buffer.resize(buffer.size() * 2); // a word longer than the buffer
        const std::size_t got = std::fread(buffer.data() + kept, 1, buffer.size() - kept, in);
        const bool atEnd = got == 0;
        const unsigned char *p = buffer.data();
        const unsigned char *const end = p + kept + got;
        const unsigned char *wordStart = nullptr;
        for (; p != end; ++p) {
            if (*p > ' ') {
                if (!wordStart)
                    wordStart = p;
            } else if (wordStart) {
                counter.add(wordStart, std::uint32_t(p - wordStart));
                wordStart = nullptr;
            }
        }
        if (atEnd) {
            if (wordStart)
                counter.add(wordStart, std::uint32_t(end - wordStart));
            break;
        }
        kept = wordStart ? std::size_t(end - wordStart) : 0;
        if (kept)
            std::memmove(buffer.data(), wordStart, kept);
    }
    if (std::ferror(in)) {
        std::perror(argv[1]);
        return 1;
    }
    std::fclose(in);
    counter.writeRanked(stdout);
    return 0;
}
