#include "settings/IniText.h"

#include <algorithm>
#include <utility>

namespace tikora {
namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArrayView TrimBlanks(QByteArrayView text) {
    while (!text.isEmpty() && IsBlank(text.front())) {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && IsBlank(text.back())) {
        text.chop(1);
    }
    return text;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(QByteArrayView a, QByteArrayView b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

QByteArrayView Unquoted(QByteArrayView value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

bool HasLineBreak(QByteArrayView text) {
    return text.contains('\n') || text.contains('\r');
}

bool IsPlainName(QByteArrayView name) {
    return !name.isEmpty() && TrimBlanks(name) == name && !HasLineBreak(name);
}

// One line of the text: [begin, end) is its content without the line break,
// next is where the following line starts.
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

// Where a section and a key stand, and where a missing key would go.
struct Location {
    std::optional<Line> key;
    std::optional<Line> lastOfSection; // the last key line, or the header
    std::optional<Line> lastOfText;
};

// Yields only the lines that could be a section header or a key: those
// holding "[" or "=". The others are never matched, so they are skipped with
// byte searches instead of being looked at one by one. A line ends at "\r\n",
// "\n" or a lone "\r", as old Mac editors end them.
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes)
        : bytes_(bytes)
        , first_(bytes.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0)
        , next_(first_) {}

    std::optional<Line> Next() {
        const qsizetype mark = Earliest(Find(bracket_, '['), Find(equals_, '='));
        if (mark < 0) {
            next_ = bytes_.size();
            return std::nullopt;
        }
        // The line holding the mark starts after the last break before it,
        // and not before the line the reader stands at.
        next_ += LastBreakIn(QByteArrayView(bytes_).sliced(next_, mark - next_)) + 1;
        return Take();
    }

    // The last line of the text, as reading every line would end on it.
    std::optional<Line> Last() {
        const QByteArrayView text = QByteArrayView(bytes_).sliced(first_);
        if (text.isEmpty()) {
            return std::nullopt;
        }
        // Its own break, if any, is not where it starts.
        const qsizetype ownBreak = text.endsWith("\r\n") ? 2 : IsBreak(text.back()) ? 1 : 0;
        next_ = first_ + LastBreakIn(text.chopped(ownBreak)) + 1;
        return Take();
    }

    QByteArrayView Content(const Line& line) const {
        return QByteArrayView(bytes_).sliced(line.begin, line.end - line.begin);
    }

private:
    static bool IsBreak(char c) { return c == '\n' || c == '\r'; }

    static qsizetype LastBreakIn(QByteArrayView text) {
        return std::max(text.lastIndexOf('\n'), text.lastIndexOf('\r'));
    }

    static qsizetype Earliest(qsizetype a, qsizetype b) {
        return a < 0 || b < 0 ? std::max(a, b) : std::min(a, b);
    }

    // The first `c` from where the reader stands, searched for again only
    // once the reader has passed the one found before.
    qsizetype Find(qsizetype& found, char c) const {
        if (found != NotFound && found < next_) {
            found = bytes_.indexOf(c, next_);
        }
        return found;
    }

    Line Take() {
        const qsizetype lineBreak = Earliest(Find(newline_, '\n'), Find(return_, '\r'));
        Line line{next_, lineBreak < 0 ? bytes_.size() : lineBreak, bytes_.size()};
        if (lineBreak >= 0) {
            const bool crLf = bytes_[lineBreak] == '\r' && lineBreak + 1 < bytes_.size() &&
                              bytes_[lineBreak + 1] == '\n';
            line.next = lineBreak + (crLf ? 2 : 1);
        }
        next_ = line.next;
        return line;
    }

    static constexpr qsizetype NotFound = -1;
    const QByteArray& bytes_;
    qsizetype first_;
    qsizetype next_;
    // Where the next of each byte stands; -2: not searched yet.
    qsizetype bracket_ = -2;
    qsizetype equals_ = -2;
    qsizetype newline_ = -2;
    qsizetype return_ = -2;
};

std::optional<QByteArrayView> SectionName(QByteArrayView content) {
    QByteArrayView text = TrimBlanks(content);
    if (!text.startsWith('[')) {
        return std::nullopt;
    }
    text = text.sliced(1);
    const qsizetype close = text.indexOf(']');
    return TrimBlanks(close < 0 ? text : text.first(close));
}

Location Locate(const QByteArray& bytes, QByteArrayView section, QByteArrayView key) {
    Location location;
    LineReader reader(bytes);
    bool inSection = false;
    location.lastOfText = LineReader(bytes).Last();
    while (const std::optional<Line> line = reader.Next()) {
        const QByteArrayView content = reader.Content(*line);
        if (const std::optional<QByteArrayView> name = SectionName(content)) {
            if (location.lastOfSection) {
                break; // only the first matching section counts
            }
            inSection = SameName(*name, section);
            if (inSection) {
                location.lastOfSection = line;
            }
            continue;
        }
        const qsizetype equals = content.indexOf('=');
        if (!inSection || equals < 0) {
            continue;
        }
        if (SameName(TrimBlanks(content.first(equals)), key)) {
            location.key = line;
            return location;
        }
        location.lastOfSection = line;
    }
    return location;
}

// Lines added end as the text's first line does.
QByteArray LineBreakOf(const QByteArray& bytes, const QByteArray& otherwise) {
    const qsizetype newline = bytes.indexOf('\n');
    const qsizetype cr = bytes.indexOf('\r');
    if (cr < 0 || (newline >= 0 && newline < cr)) {
        return newline < 0 ? otherwise : QByteArray("\n");
    }
    return cr + 1 == newline ? QByteArray("\r\n") : QByteArray("\r");
}

} // namespace

IniText::IniText(QByteArray bytes, QByteArrayView newLineBreak)
    : bytes_(std::move(bytes))
    , newLineBreak_(newLineBreak.toByteArray()) {}

std::optional<QByteArray> IniText::Value(QByteArrayView section, QByteArrayView key) const {
    const Location location = Locate(bytes_, section, key);
    if (!location.key) {
        return std::nullopt;
    }
    const QByteArrayView content =
        QByteArrayView(bytes_).sliced(location.key->begin, location.key->end - location.key->begin);
    return Unquoted(TrimBlanks(content.sliced(content.indexOf('=') + 1))).toByteArray();
}

bool IniText::SetValue(QByteArrayView section, QByteArrayView key, QByteArrayView value) {
    if (!IsPlainName(section) || section.contains(']') || !IsPlainName(key) || key.contains('=') ||
        key.startsWith('[') || HasLineBreak(value)) {
        return false;
    }
    const Location location = Locate(bytes_, section, key);
    if (location.key) {
        const qsizetype valueBegin = bytes_.indexOf('=', location.key->begin) + 1;
        bytes_.replace(valueBegin, location.key->end - valueBegin, value);
        return true;
    }
    const QByteArray lineBreak = LineBreakOf(bytes_, newLineBreak_);
    QByteArray lines = key.toByteArray() + '=' + value.toByteArray() + lineBreak;
    if (!location.lastOfSection) {
        lines.prepend('[' + section.toByteArray() + ']' + lineBreak);
    }
    const std::optional<Line> after =
        location.lastOfSection ? location.lastOfSection : location.lastOfText;
    if (!after) {
        bytes_.append(lines);
    } else if (after->next > after->end) {
        // A lone "\r" put before a "\n" would take it for its own break, and
        // the empty line that "\n" ends would be gone.
        if (lineBreak == "\r" && bytes_.sliced(after->next).startsWith('\n')) {
            lines.append('\n');
        }
        bytes_.insert(after->next, lines);
    } else {
        // The last line has no break: it gets one, and the new last line, like
        // the old, has none.
        lines.chop(lineBreak.size());
        bytes_.append(lineBreak + lines);
    }
    return true;
}

} // namespace tikora
