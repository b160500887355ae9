// Writes the application icon: varnelle_icon OUTPUT.ico
#include "ico_file.h"
#include "picture.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico\n", argv[0]);
        return 2;
    }
    // Small sizes get the cut-out symbol, which reads better through a 1-bit mask.
    std::vector<IconImage> images = {
        {48, 8, DrawCutOutPicture(48)},
        {256, 32, DrawReflectedPicture(256)},
        {128, 32, DrawReflectedPicture(128)},
        {64, 24, DrawCutOutPicture(64)},
    };
    if (!WriteIconFile(argv[1], images)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
