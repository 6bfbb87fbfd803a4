// Usage: gallery FOLDER [FILTER [WIDTH]]
// Plays the game without a display, and writes a picture of every screen and state whose series' name holds FILTER.

#include "Gallery.h"

#include <fmt/core.h>

int main(int argc, char** argv) {
    using namespace tolvane;
    if (argc < 2) {
        fmt::print(stderr, "usage: gallery FOLDER [FILTER [WIDTH]]\n");
        return 2;
    }
    const double width = argc > 3 ? std::stoi(argv[3]) : HeadlessPlayer::kPhonePixels.width;
    Gallery gallery{argv[1], argc > 2 ? argv[2] : "", {width, width * kScreenSize.height / kScreenSize.width}};
    campsiteShots(gallery);
    commonShots(gallery);
    combatShots(gallery);
    monsterShots(gallery);
    mapShots(gallery);
    inventoryShots(gallery);
    craftingShots(gallery);
    return gallery.failures() == 0 ? 0 : 1;
}
