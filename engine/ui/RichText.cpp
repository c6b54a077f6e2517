/*
 * Rebuilds text from runs, which must be in line order because the line counter never goes back.
 */
#include "engine/ui/RichText.h"

namespace engine {

std::string RichText::PlainText() const {
    std::string plain;
    int line = 0;
    for (const TextRun& run : runs) {
        for (; line < run.line; ++line) {
            plain += '\n';
        }
        plain += run.text;
    }
    // Keeps trailing empty lines.
    for (; line + 1 < lineCount; ++line) {
        plain += '\n';
    }
    return plain;
}

}  // namespace engine
