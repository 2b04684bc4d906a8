/*
 * Fills numbered places in a message with its arguments in one pass, copying every other byte as
 * it stands.
 */
#include "core/text_format.h"

#include <vector>

namespace zelmor {

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> args(arguments);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const size_t place = static_cast<size_t>(next - '1');
        // With two arguments, "%3" gives place 2, which has no argument, so both bytes are copied
        // as they stand.
        if (text[i] == '%' && next >= '1' && next <= '9' && place < args.size()) {
            out += args[place];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace zelmor
