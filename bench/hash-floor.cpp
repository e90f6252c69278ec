// The in-memory floor: read a UTF-8 text, split it at bytes up to U+0020,
// count the words in a hash map, rank them like the ranked query (count
// descending, then word descending in code point order, which is UTF-8 byte
// order) and write "word<TAB>count" lines. What the memory store may at best
// approach; no UTF-16, no filters, no copies of the words.
//
//   lexo-bench-hash-floor TEXT > ranked.tsv

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::perror(argv[1]);
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::unordered_map<std::string_view, unsigned> counts;
    counts.reserve(1 << 16);
    const char *p = text.data();
    const char *const end = p + text.size();
    for (;;) {
        while (p != end && static_cast<unsigned char>(*p) <= ' ')
            ++p;
        if (p == end)
            break;
        const char *const start = p;
        while (p != end && static_cast<unsigned char>(*p) > ' ')
            ++p;
        ++counts[std::string_view(start, std::size_t(p - start))];
    }

    std::vector<std::pair<std::string_view, unsigned>> ranked(counts.begin(), counts.end());
    std::sort(ranked.begin(), ranked.end(),
        [](const auto &a, const auto &b) { return a.second != b.second ? a.second > b.second : a.first > b.first; });
    std::string out;
    out.reserve(ranked.size() * 16);
    for (const auto &[word, count] : ranked) {
        out.append(word);
        out.push_back('\t');
        out.append(std::to_string(count));
        out.push_back('\n');
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
