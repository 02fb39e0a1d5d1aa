// Fails, naming them, when fontconfig offers any colour font: the check that the window tests
// run without the system's emoji font (tests/window/CMakeLists.txt) really have none to find.
#include <fontconfig/fontconfig.h>

#include <cstdio>

int main() {
    FcPattern* colour = FcPatternBuild(nullptr, FC_COLOR, FcTypeBool, FcTrue, nullptr);
    FcObjectSet* file = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, colour, file);
    const int found = fonts == nullptr ? 0 : fonts->nfont;
    for (int i = 0; i < found; ++i) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) == FcResultMatch) {
            std::printf("colour font offered: %s\n", reinterpret_cast<const char*>(path));
        }
    }
    if (fonts != nullptr) {
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(file);
    FcPatternDestroy(colour);
    // The configuration FcFontList loaded, freed so that the leak check sees nothing left.
    FcFini();
    return found == 0 ? 0 : 1;
}
