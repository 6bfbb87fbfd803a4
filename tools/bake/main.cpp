// Turns the text sources of assets/ into the files of res/. assets/README.md describes both.

#include "Art.h"
#include "ContactSheet.h"
#include "Layouts.h"
#include "Skeletons.h"

#include <fmt/core.h>

namespace {

using namespace tolvane::bake;

constexpr const char* kUsage = "usage: bake all ASSETS RES CACHE\n"
                               "       bake preview OUT.png [--scale 0.5] [--background '#rrggbb'] FILE_OR_FOLDER...";

void bakeAll(const Path& assets, const Path& res, const Path& cache) {
    Output output{res};
    bakeArt(assets / "art", output, Cache{cache});
    bakeLayouts(assets / "layouts", output);
    bakeSkeletons(assets / "skeletons", output);
    // Maps are copied as they are, into map/ under their bare file names, so two sources with the
    // same name would share one target path.
    for (const auto& source : sourcesIn(assets / "maps", {".tmx", ".tsx"})) {
        output.write("map" / source.filename(), readFile(source));
    }
    for (const auto& source : sourcesIn(assets / "particles", {".plist"})) {
        output.write(source.filename(), readFile(source));
    }
    output.removeLeftovers();
}

void preview(const std::vector<std::string>& arguments) {
    ContactSheet sheet;
    // The first two arguments are the command and the picture to write. With "preview out.png
    // --scale 0.5 a.png" the loop meets --scale at index 2, steps over 0.5 at 3 through the inner
    // increment, and adds a.png at 4.
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        if (arguments[i] == "--scale") {
            // at() throws if the option is the last argument, and stod if its value isn't a
            // number. The handler of main prints either and returns 1.
            sheet.scale = std::stod(arguments.at(++i));
        } else if (arguments[i] == "--background") {
            sheet.background = arguments.at(++i);
        } else {
            sheet.sources.emplace_back(arguments[i]);
        }
    }
    writeFile(arguments[1], sheet.render());
}

} // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments{argv + 1, argv + argc};
    if (arguments.size() == 4 && arguments[0] == "all") {
        bakeAll(arguments[1], arguments[2], arguments[3]);
    } else if (arguments.size() >= 3 && arguments[0] == "preview") {
        preview(arguments);
    } else {
        // Thrown rather than printed, so that a wrong call leaves by the same way as a failed
        // bake: a message on stderr and exit code 1.
        throw std::runtime_error{kUsage};
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
