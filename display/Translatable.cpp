#include "Translatable.h"

#include <utility>

namespace tikora {

Phrase Literal(std::string text) {
    return Phrase{.text = {}, .parts = {}, .english = std::move(text)};
}

// %1 to %9, each replaced in one pass, as QString::arg with several
// arguments does: a part's own text is never read for placeholders.
Phrase Composed(const char* context, const char* source, std::vector<Phrase> parts) {
    std::string english;
    for (const char* at = source; *at != '\0'; ++at) {
        const std::size_t index = at[0] == '%' && at[1] >= '1' && at[1] <= '9'
                                      ? static_cast<std::size_t>(at[1] - '1')
                                      : parts.size();
        if (index < parts.size()) {
            english += parts[index].english;
            ++at;
        } else {
            english += *at;
        }
    }
    return Phrase{
        .text = {context, source}, .parts = std::move(parts), .english = std::move(english)};
}

Phrase Counted(const char* context, const char* source, int count, std::string english) {
    return Phrase{.text = {context, source, count}, .parts = {}, .english = std::move(english)};
}

} // namespace tikora
