// swirly_font_floor: the least any start-up of the program pays for its
// fonts, as a process of its own: fontconfig loads its configuration and
// font set, adds the folder of the Tahoma-compatible faces and matches
// "Tahoma" once, as `fc-match Tahoma` does. It prints the matched file.
#include <fontconfig/fontconfig.h>

#include <cstdio>

#include "host/text/fonts.h"

int main() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return 1;
  FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(host::text::kWineFontFolder));
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Tahoma"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* file = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    std::printf("%s\n", reinterpret_cast<const char*>(file));
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return 0;
}
