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
// two byte searches instead of being looked at one by one.
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes)
        : bytes_(bytes)
        , first_(bytes.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0)
        , next_(first_) {}

    std::optional<Line> Next() {
        const qsizetype mark = NextMark();
        if (mark < 0) {
            next_ = bytes_.size();
            return std::nullopt;
        }
        const qsizetype begin = std::max(bytes_.lastIndexOf('\n', mark) + 1, first_);
        next_ = begin;
        return Take();
    }

    // The last line of the text, as reading every line would end on it.
    std::optional<Line> Last() {
        const qsizetype end = bytes_.size();
        if (end <= first_) {
            return std::nullopt;
        }
        const qsizetype before = end - 1;
        next_ =
            std::max(before > first_ ? bytes_.lastIndexOf('\n', before - 1) + 1 : first_, first_);
        return Take();
    }

    QByteArrayView Content(const Line& line) const {
        return QByteArrayView(bytes_).sliced(line.begin, line.end - line.begin);
    }

private:
    qsizetype NextMark() {
        if (bracket_ != NotFound && bracket_ < next_) {
            bracket_ = bytes_.indexOf('[', next_);
        }
        if (equals_ != NotFound && equals_ < next_) {
            equals_ = bytes_.indexOf('=', next_);
        }
        if (bracket_ < 0 || equals_ < 0) {
            return std::max(bracket_, equals_);
        }
        return std::min(bracket_, equals_);
    }

    Line Take() {
        const qsizetype newline = bytes_.indexOf('\n', next_);
        Line line{next_, newline < 0 ? bytes_.size() : newline, 0};
        line.next = newline < 0 ? bytes_.size() : newline + 1;
        if (line.end > line.begin && bytes_[line.end - 1] == '\r') {
            --line.end;
        }
        next_ = line.next;
        return line;
    }

    static constexpr qsizetype NotFound = -1;
    const QByteArray& bytes_;
    qsizetype first_;
    qsizetype next_;
    qsizetype bracket_ = -2; // -2: not searched yet
    qsizetype equals_ = -2;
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

QByteArray LineBreakOf(const QByteArray& bytes, const QByteArray& otherwise) {
    const qsizetype newline = bytes.indexOf('\n');
    if (newline < 0) {
        return otherwise;
    }
    return newline > 0 && bytes[newline - 1] == '\r' ? QByteArray("\r\n") : QByteArray("\n");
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
    } else if (after->next > after->end && bytes_[after->next - 1] == '\n') {
        bytes_.insert(after->next, lines);
    } else {
        // The last line has no "\n". Its content stops before one trailing
        // "\r", if any, so a "\n" added after all its bytes keeps what it
        // reads as (the "\r" becomes part of a CRLF); a break put before that
        // "\r" would not ("[Default\r\r" would turn into the section
        // "Default"). The new last line then ends as the old one did.
        const QByteArray ending = bytes_.sliced(after->end);
        lines.chop(lineBreak.size());
        bytes_.append((ending.isEmpty() ? lineBreak : QByteArray("\n")) + lines + ending);
    }
    return true;
}

} // namespace tikora
