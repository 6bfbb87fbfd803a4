/*
 * Turns SVG sources into the game's images: loose pictures, one sheet per folder, and one atlas
 * per skeleton file. Sources are read into frames, rendered through the cache, and either written
 * out directly or grouped by the sheet they belong to and packed. Rendering and packing run in
 * parallel, and the cache lets a repeated bake skip both when the inputs are unchanged.
 */
#include "Art.h"

#include "Image.h"
#include "Parallel.h"
#include "Sheet.h"

#include <fmt/core.h>

#include <map>
#include <optional>

namespace tolvane::bake {
namespace {

std::vector<Frame> readFrames(const Path& folder) {
    const auto sources = sourcesIn(folder, {".svg"});
    std::vector<std::vector<Drawing>> drawings(sources.size());
    // Each job fills only its own slot, so no lock is needed and the frames keep the order of the
    // sources.
    inParallel(sources.size(), [&](std::size_t i) { drawings[i] = readDrawings(sources[i]); });
    std::vector<Frame> frames;
    for (auto& ofSource : drawings) {
        for (auto& drawing : ofSource) {
            // The path of the rendered PNG stays empty until `bakeSheets` fills it in.
            frames.push_back({std::move(drawing), {}});
        }
    }
    return frames;
}

Path render(const Drawing& drawing, double density, bool asJpeg, const Cache& cache) {
    // The key holds the finished SVG text, with includes and templates merged in, so a change to
    // one of those that alters the drawing renders it anew. The name is left out: equal drawings
    // share one file.
    return cache.fetch(fmt::format("{} {} {}", density, asJpeg, drawing.svg), [&] {
        const auto image = Image::render(drawing, density);
        return asJpeg ? image.toJpeg() : image.toPng();
    });
}

void bakePictures(const Path& folder, Output& output, const Cache& cache) {
    const auto frames = readFrames(folder);
    inParallel(frames.size(), [&](std::size_t i) {
        const Drawing& drawing = frames[i].drawing;
        // The source's folder is kept, but its file name gives way to the drawing's:
        // `ui/icons.svg` with a picture `gold` becomes `ui/gold.png`.
        const Path name = drawing.source.lexically_relative(folder).parent_path() / drawing.name;
        const bool asJpeg = name.extension() == ".jpg";
        output.write(name, readFile(render(drawing, 1, asJpeg, cache)));
        if (drawing.density != 1) {
            output.write(Path{name}.replace_extension().concat("@hd").concat(name.extension().string()),
                         readFile(render(drawing, drawing.density, asJpeg, cache)));
        }
    });
}

void writeSheet(const Path& plistName, const std::vector<const Frame*>& frames, Output& output, const Cache& cache) {
    std::string inputs;
    for (const Frame* frame : frames) {
        const Box& view = frame->drawing.viewBox;
        // The PNG's file name is a digest of what it was rendered from, so it stands in the key
        // for the pixels. The order of the frames counts too.
        inputs += fmt::format("{} {} {} {} {} {}\n", frame->drawing.name, frame->png.filename().string(), view.x,
                              view.y, view.width, view.height);
    }
    std::optional<Sheet> packed;
    // Packs on the first call only. If the property list and all pages are cached, nothing is
    // packed; if just one is missing, the sheet is packed once for all that need it.
    const auto sheet = [&]() -> const Sheet& { return packed ? *packed : packed.emplace(packSheet(frames)); };
    try {
        const std::string plist = readFile(cache.fetch("paged plist " + inputs, [&] { return sheet().plist; }));
        output.write(plistName, plist);
        // The page count is read from the property list, so that it is known without packing.
        for (int page = 0; page < pagesIn(plist); ++page) {
            // The first page has no number: `hero.png`, then `hero-1.png`.
            const Path png = Path{plistName}.replace_extension().concat(page == 0 ? "" : fmt::format("-{}", page));
            output.write(Path{png}.concat(".png"), readFile(cache.fetch(fmt::format("png {} {}", page, inputs), [&] {
                             return sheet().pages.at(static_cast<std::size_t>(page));
                         })));
        }
    } catch (const std::exception& error) {
        throw std::runtime_error{fmt::format("{}: {}", plistName.string(), error.what())};
    }
}

/// `sheetOf` names the property list that a source, given relative to the frames' folder, belongs to.
void bakeSheets(std::vector<Frame>& frames, const Path& folder, Path (*sheetOf)(const Path&), Output& output,
                const Cache& cache) {
    // Has to be done before `writeSheet`, which builds its cache key from these paths.
    inParallel(frames.size(), [&](std::size_t i) {
        frames[i].png = render(frames[i].drawing, frames[i].drawing.density, false, cache);
    });
    std::map<Path, std::vector<const Frame*>> sheets;
    // The sheets point into `frames`, which must not grow or move from here on.
    for (const Frame& frame : frames) {
        sheets[sheetOf(frame.drawing.source.lexically_relative(folder))].push_back(&frame);
    }
    inParallel(sheets.size(), [&](std::size_t i) {
        // A map has no access by index, so each job walks to its entry. The map itself is only
        // read by now.
        const auto& [name, members] = *std::next(sheets.begin(), static_cast<std::ptrdiff_t>(i));
        writeSheet(name, members, output, cache);
    });
}

// Throws if two frames share a name, even in different sheets. `emplace` leaves the first entry in
// place, so the message can give both sources.
void requireDistinctNames(const std::vector<Frame>& frames) {
    std::map<std::string, Path> sources;
    for (const auto& [drawing, png] : frames) {
        if (const auto [first, isNew] = sources.emplace(drawing.name, drawing.source); !isNew) {
            throw std::runtime_error{fmt::format("the frame {} is in both {} and {}", drawing.name,
                                                 first->second.string(), drawing.source.string())};
        }
    }
}

} // namespace

void bakeArt(const Path& art, Output& output, const Cache& cache) {
    bakePictures(art / "pictures", output, cache);

    auto frames = readFrames(art / "sheets");
    requireDistinctNames(frames);
    // `ui/icons/gold.svg` goes to `ui/icons.plist`, together with the rest of its folder.
    const auto sheetOfFolder = [](const Path& source) { return source.parent_path().concat(".plist"); };
    bakeSheets(frames, art / "sheets", sheetOfFolder, output, cache);

    // Pieces of different skeletons may share a name, so these aren't checked as the sheets'
    // frames are.
    auto pieces = readFrames(art / "atlases");
    // Here a file is a sheet of its own: all the drawings in `hero.svg` go to `hero.atlas`.
    const auto atlasOfFile = [](const Path& source) { return Path{source}.replace_extension(".atlas"); };
    bakeSheets(pieces, art / "atlases", atlasOfFile, output, cache);
}

} // namespace tolvane::bake
