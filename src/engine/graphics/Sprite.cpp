/*
 * Fits a frame to the sprite's size and stamps it in rectangles. Each axis is cut into spans on
 * its own, pairing a stretch of the frame with the stretch of the sprite that shows it, and each
 * column is then combined with each row. A plain picture thus takes one stamp, a nine-slice up to
 * nine, and a tiled one as many as its middle needs. The setters only store what the next drawing
 * uses, except that a new frame may also change the size.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Resources.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Brush.h"
#include "engine/scene/Stage.h"

namespace tolvane {
namespace {

struct Interval {
    double from = 0;
    double to = 0;

    [[nodiscard]] double length() const { return to - from; }
    // This is 0 at `from` and 1 at `to`, and isn't clamped: points outside give shares below 0 or
    // above 1, which overflowing art relies on. The interval must not be empty.
    [[nodiscard]] double shareOf(double point) const { return (point - from) / length(); }
};

/// Along one axis: a stretch of the frame, and the stretch of the sprite that shows it.
struct Span {
    Interval source;
    Interval target;
};

/// How one axis of a frame is fitted to a sprite.
struct Fit {
    double frameLength;
    double length;
    double lowBorder;
    double highBorder;
    bool tiled;
    /// The part of the frame that has pixels.
    Interval inked;

    // A frame of 30 with borders of 10, shown at a length of 50, gives 0–10 on 0–10, 10–20 on
    // 10–40 and 20–30 on 40–50.
    [[nodiscard]] std::vector<Span> spans() const {
        const double borders = lowBorder + highBorder;
        // Borders that don't fit shrink in proportion. Two borders of 10 in a length of 10 become
        // 5 each, and the middle gets no room.
        const double squeeze = borders > length ? length / borders : 1;
        const Interval middle{lowBorder, frameLength - highBorder};
        const Interval room{lowBorder * squeeze, length - highBorder * squeeze};

        std::vector<Span> all;
        if (lowBorder > 0) {
            all.push_back({{0, middle.from}, {0, room.from}});
        }
        if (tiled && middle.length() > 0) {
            // A middle of 10 in a room of 25 gives two whole tiles and one cut to 5. The last tile
            // is cut in the frame as well, so it isn't squashed.
            for (int tile = 0; tile * middle.length() < room.length(); ++tile) {
                const double at = room.from + tile * middle.length();
                const double piece = std::min(middle.length(), room.to - at);
                all.push_back({{middle.from, middle.from + piece}, {at, at + piece}});
            }
        } else if (middle.length() > 0) {
            all.push_back({middle, room});
        }
        if (highBorder > 0) {
            all.push_back({{middle.to, frameLength}, {room.to, length}});
        }

        // The two outermost spans reach as far as the pixels do, which may be beyond the frame.
        for (Span& span : all) {
            // With pixels from -2 to 15 in a frame of 20 shown at 40, the single span becomes -4
            // to 30. A last tile that was cut short ends before the frame does, so it doesn't
            // overflow.
            const double from = &span == &all.front() ? inked.from : std::max(span.source.from, inked.from);
            const bool overflows = &span == &all.back() && span.source.to == frameLength;
            const double to = overflows ? inked.to : std::min(span.source.to, inked.to);
            const auto shownAt = [&](double point) {
                return std::lerp(span.target.from, span.target.to, span.source.shareOf(point));
            };
            const Interval source{from, &span == &all.front() && from > span.source.to ? from : to};
            span = {source, {shownAt(source.from), shownAt(source.to)}};
        }
        // Clipping can leave a span empty or turned round, for instance where a border is nothing
        // but clear margin.
        std::erase_if(all, [](const Span& span) { return span.source.length() <= 0 || span.target.length() <= 0; });
        return all;
    }
};

} // namespace

Sprite::Sprite(Stage& stage, std::string_view frame) : Node(stage) {
    setAnchor({0.5, 0.5});
    setFrame(frame);
}

Sprite& Sprite::setFrame(std::string_view frame) {
    // This must be asked before the frame changes. A sprite that still has its old frame's size
    // takes the new one's, while one that was given another size keeps it.
    const bool hasFramesSize = size() == (frame_ != nullptr ? frame_->size : Size{});
    // Only a pointer is kept, so the frame must stay where it is for as long as the sprite shows
    // it.
    frame_ = frame.empty() ? nullptr : &stage().resources().frame(frame);
    if (hasFramesSize) {
        setSize(frame_ != nullptr ? frame_->size : Size{});
    }
    return *this;
}

Sprite& Sprite::setSlice(Insets borders) {
    slice_ = borders;
    return *this;
}

Sprite& Sprite::setTiled(bool tiled) {
    tiled_ = tiled;
    return *this;
}

Sprite& Sprite::setFlipped(bool leftToRight, bool upsideDown) {
    flippedX_ = leftToRight;
    flippedY_ = upsideDown;
    return *this;
}

Sprite& Sprite::setGrey(bool grey) {
    grey_ = grey;
    return *this;
}

Sprite& Sprite::setBlend(Blend blend) {
    blend_ = blend;
    return *this;
}

ActionPtr Sprite::animate(const FrameAnimation& animation) {
    const auto count = static_cast<double>(animation.frames.size());
    // The list of frames is copied into the action, but the sprite is held by pointer and must
    // outlive it.
    return act::tween(count * animation.secondsPerFrame, [this, count, frames = animation.frames](double share) {
        if (!frames.empty()) {
            // With four frames, a share of 0.5 shows index 2. At a share of 1 the product is 4,
            // which is past the end, so it is held to 3.
            setFrame(frames[static_cast<std::size_t>(std::min(share * count, count - 1))]);
        }
    });
}

void Sprite::draw(const Brush& brush) {
    if (frame_ != nullptr) {
        drawFrame(brush, *frame_);
    }
}

void Sprite::drawFrame(const Brush& brush, const SpriteFrame& frame, std::optional<double> rightEdge) const {
    if (!frame.texture) {
        return;
    }
    const auto [width, height] = size();
    // A scale of -1 mirrors about the lower left corner, and the shift by the width or height
    // brings the picture back into place: at a width of 100, x 30 lands on 70.
    const Brush mirrored = brush.within(Transform::of({flippedX_ ? width : 0, flippedY_ ? height : 0}, 0,
                                                      {flippedX_ ? -1.0 : 1.0, flippedY_ ? -1.0 : 1.0}));
    Texture& texture = grey_ ? frame.texture->greyed() : *frame.texture;
    const Interval inkedX{frame.box.x, frame.box.right()}, inkedY{frame.box.y, frame.box.top()};
    const auto rows = Fit{frame.size.height, height, slice_.bottom, slice_.top, tiled_, inkedY}.spans();

    for (Span column : Fit{frame.size.width, width, slice_.left, slice_.right, tiled_, inkedX}.spans()) {
        // The columns run from left to right, so none after this one can show either.
        if (rightEdge && *rightEdge <= column.target.from) {
            break;
        }
        // The picture is cut, not squeezed. If 10–20 of the frame fills 10–40, an edge at 25
        // leaves 10–15 on 10–25. The source must be cut first, as its share is taken from the
        // uncut target.
        if (rightEdge && *rightEdge < column.target.to) {
            column.source.to = std::lerp(column.source.from, column.source.to, column.target.shareOf(*rightEdge));
            column.target.to = *rightEdge;
        }
        for (const Span& row : rows) {
            // Shares of the inked box become texels. The texture's y runs downwards and the
            // frame's upwards, so a row's upper end gives the top of its texels.
            const Rect texels{frame.texels.x + inkedX.shareOf(column.source.from) * frame.texels.width,
                              frame.texels.y + (1 - inkedY.shareOf(row.source.to)) * frame.texels.height,
                              column.source.length() / inkedX.length() * frame.texels.width,
                              row.source.length() / inkedY.length() * frame.texels.height};
            mirrored.stamp(texture, texels,
                           {column.target.from, row.target.from, column.target.length(), row.target.length()}, blend_);
        }
    }
}

} // namespace tolvane
