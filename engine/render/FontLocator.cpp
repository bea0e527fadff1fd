/*
 * Turns a list of fontconfig patterns into the path of one font file. FindFontFile tries them in
 * order through Match, which runs a full fontconfig lookup and, except for the last pattern,
 * rejects a substitute from another family. DefaultFontFamilies supplies such a list, ending in
 * the generic sans-serif.
 */
#include "engine/render/FontLocator.h"

#include "engine/core/Log.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char matters: tolower is undefined for negative values, which bytes above
    // 127 can be in a plain char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The matched file when its family is the one asked for (or when anything will do).
std::optional<std::string> Match(FcConfig* config, const std::string& pattern, bool acceptAny) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (wanted == nullptr) return std::nullopt;
    // Both substitutions must come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, wanted, &result);
    std::optional<std::string> file;
    FcChar8* wantedFamily = nullptr;
    FcChar8* foundFamily = nullptr;
    FcChar8* path = nullptr;
    // FcFontMatch offers the nearest font even when the family is not installed, so a match alone
    // proves nothing; the family names are compared without regard to case.
    if (found != nullptr && FcPatternGetString(found, FC_FILE, 0, &path) == FcResultMatch) {
        const bool sameFamily =
            FcPatternGetString(wanted, FC_FAMILY, 0, &wantedFamily) == FcResultMatch &&
            FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
            Lower(reinterpret_cast<char*>(wantedFamily)) == Lower(reinterpret_cast<char*>(foundFamily));
        // The path belongs to `found`, so it is copied into the string before the pattern is
        // destroyed.
        if (sameFamily || acceptAny) file = reinterpret_cast<char*>(path);
    }
    if (found != nullptr) FcPatternDestroy(found);
    FcPatternDestroy(wanted);
    return file;
}

}  // namespace

std::vector<std::string> DefaultFontFamilies(bool bold) {
    const std::string style = bold ? ":bold" : "";
    return {"Comfortaa" + style, "Quicksand" + style, "DejaVu Sans" + style, "sans-serif" + style};
}

std::optional<std::string> FindFontFile(const std::vector<std::string>& patterns) {
    if (FcInit() == FcFalse) {
        Log::Error("fontconfig does not start; no font");
        return std::nullopt;
    }
    FcConfig* config = FcConfigGetCurrent();
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        // With four patterns only index 3 accepts any family. An empty list skips the loop and
        // ends in the error below.
        if (auto file = Match(config, patterns[i], i + 1 == patterns.size())) return file;
    }
    Log::Error("No installed font matches any of {} patterns", patterns.size());
    return std::nullopt;
}

}  // namespace engine
