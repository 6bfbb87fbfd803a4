#pragma once

#include "engine/platform/Letterbox.h"
#include "engine/platform/Texture.h"

#include <optional>
#include <span>

struct SDL_Renderer;
struct SDL_Window;

namespace tolvane {

enum class BlendFactor { zero, one, oneMinusSourceAlpha };

/// What is drawn becomes source × `source` + what was there × `destination`.
struct Blend {
    BlendFactor source = BlendFactor::one;
    BlendFactor destination = BlendFactor::oneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

struct Vertex {
    /// In design units.
    Vec2 position;
    /// In pixels from the texture's top left corner.
    Vec2 texel;
};

/// Draws into a window. The design area keeps its proportions: it fills the largest rectangle of them that fits, and
/// what is left beside or above it stays dark. Drawn into a texture, it fills the whole texture.
class Renderer {
public:
    /// Throws if there is no renderer that can blend as the game needs.
    Renderer(SDL_Window* window, bool waitForDisplay);

    void beginFrame();
    void present();

    /// Fills a convex polygon from the texture, or with plain colour if that is null.
    void fill(std::span<const Vertex> polygon, Texture* texture, Color color, Blend blend = {});

    /// Nothing is drawn outside this part of the screen, nor ever outside the design area.
    void setClip(const std::optional<Rect>& clip);
    [[nodiscard]] const std::optional<Rect>& clip() const { return clip_; }
    [[nodiscard]] Rect visibleArea() const { return clip_.value_or(Rect{0, 0, kScreenSize.width, kScreenSize.height}); }

    /// Clears a texture of `pixels` size to `background`, and sends into it what `draw` draws on the screen.
    void drawInto(Texture& target, Size pixels, Color background, const std::function<void()>& draw);

    /// Decodes these textures side by side now, rather than one by one when they are first drawn.
    void prepare(std::span<const std::shared_ptr<Texture>> textures);

    /// What has been drawn in the design area since `beginFrame`, or only the given square of pixels at its top left
    /// corner. The bars aren't part of it.
    [[nodiscard]] Pixels readBack(std::optional<int> side = std::nullopt);

private:
    void create(Texture& texture, Size size, int access);
    void upload(Texture& texture, const Pixels& pixels);
    void clear(Color color);

    std::shared_ptr<SDL_Renderer> renderer_;
    /// In pixels of the window, or of the texture that is drawn into.
    Letterbox picture_;
    std::optional<Rect> clip_;
};

} // namespace tolvane
