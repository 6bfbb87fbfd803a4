/*
 * Draws textured and plain polygons, given in design coordinates, through an SDL renderer.
 * `beginFrame` works out the letterbox in `picture_`, which `fill` and `setClip` then use to turn
 * design points into pixels, and `present` shows the result. Textures reach the graphics card
 * through `upload`, either ahead of time from `prepare` or at their first `fill`. `drawInto` swaps
 * `picture_`, the clip and the render target for the length of a callback, so the same calls can
 * draw into a texture. Colours are premultiplied throughout, in line with Pixels.
 */
#include "engine/platform/Renderer.h"

#include "engine/platform/Error.h"
#include "engine/platform/InBackground.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace tolvane {
namespace {

// Sizes both kFan and the corner array in `fill`: 8 corners make 6 triangles, or 18 indices. A
// polygon of 4 uses just the first 6 indices.
constexpr std::size_t kMostCorners = 8;
/// Triangles that fan out from a polygon's first corner.
constexpr std::array<int, 3 * (kMostCorners - 2)> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};

SDL_BlendMode toSdl(Blend blend) {
    // Indexed by the enumerators of the blend's factors, so the order here has to follow theirs.
    constexpr std::array kFactors{SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA};
    const auto source = kFactors[static_cast<int>(blend.source)];
    const auto destination = kFactors[static_cast<int>(blend.destination)];
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

} // namespace

Renderer::Renderer(SDL_Window* window, bool waitForDisplay) {
    // Decoded pictures are large, short-lived and made on several threads. Left to itself the allocator would keep
    // their memory in per-thread pools after they are uploaded, and the game would hold hundreds of megabytes that it
    // no longer uses. Above a megabyte, memory goes back to the system when it is freed.
    constexpr int kMostPooledBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kMostPooledBytes);
    // Has to be set before the renderer is created to have an effect on it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer != nullptr) {
        renderer_.reset(renderer, SDL_DestroyRenderer);
    }
    // Setting the default blend also tests whether the driver accepts custom blend modes, which
    // `fill` depends on.
    if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer, toSdl({})) != 0) {
        throw Error{std::string{"OpenGL is needed, and there is none: "} + SDL_GetError()};
    }
}

void Renderer::beginFrame() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    picture_ = Letterbox::fitting({static_cast<double>(width), static_cast<double>(height)});
    // `setClip` converts with `picture_`, so the new letterbox has to be in place. The clear below
    // ignores the clip and blackens the bars as well.
    setClip(std::nullopt);
    clear(kBlack);
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
}

void Renderer::clear(Color color) {
    const auto [r, g, b, a] = color.premultiplied();
    SDL_SetRenderDrawColor(renderer_.get(), r, g, b, a);
    SDL_RenderClear(renderer_.get());
}

void Renderer::fill(std::span<const Vertex> polygon, Texture* texture, Color color, Blend blend) {
    if (polygon.size() < 3 || polygon.size() > kMostCorners || color.a == 0) {
        return;
    }
    // A texture that `prepare` didn't bring in is decoded here, which holds up the drawing.
    if (texture != nullptr && !texture->uploaded_) {
        upload(*texture, texture->source_());
    }

    // Not blending at all is much faster where the processor does the drawing.
    const bool hidesAll = blend == Blend{} && color.a == 255 && (texture == nullptr || texture->isOpaque_);
    const SDL_BlendMode mode = hidesAll ? SDL_BLENDMODE_NONE : toSdl(blend);
    SDL_Texture* uploaded = texture != nullptr ? texture->uploaded_.get() : nullptr;
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
    if (texture != nullptr) {
        texture->age_ = 0;
        SDL_SetTextureBlendMode(uploaded, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
    }

    const Size texels = texture != nullptr ? texture->size_ : Size{1, 1};
    const auto [r, g, b, a] = color.premultiplied();
    std::array<SDL_Vertex, kMostCorners> corners;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto& [position, texel] = polygon[i];
        const Vec2 pixel = picture_.toOutput(position);
        // SDL wants texture coordinates as fractions: texel 32 of 64 becomes 0.5. The clamp holds
        // them to the picture's edges.
        corners[i] = {{static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
                      {r, g, b, a},
                      {std::clamp(static_cast<float>(texel.x / texels.width), 0.0F, 1.0F),
                       std::clamp(static_cast<float>(texel.y / texels.height), 0.0F, 1.0F)}};
    }
    const int count = static_cast<int>(polygon.size());
    SDL_RenderGeometry(renderer_.get(), uploaded, corners.data(), count, kFan.data(), 3 * (count - 2));
}

void Renderer::setClip(const std::optional<Rect>& clip) {
    // Kept in design coordinates, so that `drawInto` can put it back afterwards.
    clip_ = clip;
    const Rect area = visibleArea();
    const auto corner = [&](double x, double y) {
        const Vec2 pixel = picture_.toOutput({x, y});
        return SDL_Point{static_cast<int>(std::lround(pixel.x)), static_cast<int>(std::lround(pixel.y))};
    };
    // Design heights grow upwards and pixel rows downwards, so `top()` gives the smaller row.
    // Rounding the corners rather than the size lets neighbouring clips meet without a gap: an
    // edge at 10.4 becomes 10 for both.
    const SDL_Point topLeft = corner(area.x, area.top());
    const SDL_Point bottomRight = corner(area.right(), area.y);
    const SDL_Rect wanted{topLeft.x, topLeft.y, std::max(bottomRight.x - topLeft.x, 1),
                          std::max(bottomRight.y - topLeft.y, 1)};
    // Whatever reaches past the design area, such as the edge of a map, stays off the bars.
    const SDL_Rect picture{static_cast<int>(picture_.left), static_cast<int>(picture_.top),
                           static_cast<int>(picture_.width), static_cast<int>(picture_.height)};
    SDL_Rect pixels{};
    if (SDL_IntersectRect(&wanted, &picture, &pixels) == SDL_FALSE) {
        // An empty rectangle would turn clipping off, so the one that shows nothing lies outside the output.
        pixels = {-1, -1, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

void Renderer::drawInto(Texture& target, Size pixels, Color background, const std::function<void()>& draw) {
    // A target that already has its texture keeps it, and is only cleared and drawn again.
    if (!target.uploaded_) {
        create(target, pixels, SDL_TEXTUREACCESS_TARGET);
    }
    SDL_Texture* outerTarget = SDL_GetRenderTarget(renderer_.get());
    // The design area now covers the whole target, without bars. What it replaces is held in
    // locals, so `draw` may itself call `drawInto`.
    const Letterbox outerPicture = std::exchange(picture_, {0, 0, pixels.width, pixels.height});
    const auto outerClip = std::exchange(clip_, std::nullopt);
    SDL_SetRenderTarget(renderer_.get(), target.uploaded_.get());
    clear(background);
    draw();
    // The order matters: SDL applies a clip to the current target, and `setClip` needs the outer
    // `picture_` to work it out.
    SDL_SetRenderTarget(renderer_.get(), outerTarget);
    picture_ = outerPicture;
    setClip(outerClip);
}

void Renderer::create(Texture& texture, Size size, int access) {
    SDL_Texture* created = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access,
                                             static_cast<int>(size.width), static_cast<int>(size.height));
    if (created == nullptr) {
        throw Error{SDL_GetError()};
    }
    SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
    texture.uploaded_.reset(created, SDL_DestroyTexture);
    texture.size_ = size;
}

void Renderer::upload(Texture& texture, const Pixels& pixels) {
    create(texture, {static_cast<double>(pixels.width), static_cast<double>(pixels.height)}, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(texture.uploaded_.get(), nullptr, pixels.colors.data(),
                      pixels.width * static_cast<int>(sizeof(Color)));
    texture.isOpaque_ = pixels.isOpaque();
}

void Renderer::prepare(std::span<const std::shared_ptr<Texture>> textures) {
    // Decoding runs on a thread per texture, but the uploads stay on the caller's, as an SDL
    // renderer isn't made for several. Keying by texture means that one listed twice is decoded
    // once. An exception from a source comes out of `get` below, and textures uploaded before it
    // stay uploaded.
    std::map<Texture*, std::future<Pixels>> decoding;
    for (const auto& texture : textures) {
        texture->age_ = 0;
        if (!texture->uploaded_ && !decoding.contains(texture.get())) {
            decoding[texture.get()] = inBackground(texture->source_);
        }
    }
    for (auto& [texture, pixels] : decoding) {
        upload(*texture, pixels.get());
    }
}

// Gives the picture without its bars, or a square of `side` pixels from its top left corner. To be
// called before `present`, after which SDL doesn't promise that the drawn content is still there.
Pixels Renderer::readBack(std::optional<int> side) {
    const SDL_Rect area{static_cast<int>(picture_.left), static_cast<int>(picture_.top),
                        side.value_or(static_cast<int>(picture_.width)),
                        side.value_or(static_cast<int>(picture_.height))};
    Pixels pixels{area.w, area.h};
    if (SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, pixels.colors.data(),
                             area.w * static_cast<int>(sizeof(Color))) != 0) {
        throw Error{SDL_GetError()};
    }
    for (Color& color : pixels.colors) {
        // Makes the result opaque, whatever blending has left in the target's alpha.
        color.a = 255;
    }
    return pixels;
}

} // namespace tolvane
