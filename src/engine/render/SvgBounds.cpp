/*
 * Works out a box meant to hold all that an SVG element paints, or gives none when it cannot tell.
 * SvgPaintBounds joins three answers: OutlineBounds boxes the shape in its own units, StrokeReach
 * says how far to widen that box, and ToPicture gives the transform up to the picture. Path data
 * and transforms are read through Scanner, whose position moves on with each token. A box may be
 * larger than the painting but not smaller, so a number, command or transform that cannot be read
 * ends in none.
 */
#include "engine/render/SvgBounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <string_view>

#include "base/Numbers.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

// How far past the end of a line the corners of a square cap reach, in half stroke widths.
constexpr float kSquareCapReach = 1.4143f;
// The count that matrix takes.
constexpr int kMostTransformArguments = 6;

// What an element or its groups may say without painting beyond the outline widened by the stroke.
constexpr std::array kBoundedAttributes = {"d"sv,
                                           "x"sv,
                                           "y"sv,
                                           "width"sv,
                                           "height"sv,
                                           "rx"sv,
                                           "ry"sv,
                                           "cx"sv,
                                           "cy"sv,
                                           "r"sv,
                                           "transform"sv,
                                           "fill"sv,
                                           "fill-opacity"sv,
                                           "fill-rule"sv,
                                           "opacity"sv,
                                           "stroke"sv,
                                           "stroke-opacity"sv,
                                           "stroke-width"sv,
                                           "stroke-linecap"sv,
                                           "stroke-linejoin"sv,
                                           "stroke-miterlimit"sv,
                                           "stroke-dasharray"sv,
                                           "stroke-dashoffset"sv};
// What the picture itself may say besides; its size and units are the same in every band.
constexpr std::array kPictureAttributes = {"width"sv, "height"sv, "viewBox"sv, "version"sv};

// Takes a point to (a x + c y + e, b x + d y + f).
struct Affine {
    // The defaults leave a point where it is.
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

    // This after `inner`.
    Affine operator*(const Affine& inner) const {
        // The order matters: translate(10 0) * scale(2) takes x = 1 to 12, and the other way round
        // takes it to 22.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }
};

// Reads the letters and numbers of a path or a transform in turn, passing the blanks and commas between.
class Scanner {
public:
    // Borrows the text, which must outlive the scanner and the words it gives.
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() { return Peek() == '\0'; }
    bool AtLetter() { return std::isalpha(static_cast<unsigned char>(Peek())) != 0; }

    // Passes the blanks and commas for good, not just for this look, and gives a zero character at
    // the end. The other readers rely on it to reach the next token.
    char Peek() {
        while (at_ < text_.size() &&
               (std::isspace(static_cast<unsigned char>(text_[at_])) || text_[at_] == ','))
            ++at_;
        return at_ < text_.size() ? text_[at_] : '\0';
    }

    bool Take(char wanted) {
        if (Peek() != wanted) return false;
        ++at_;
        return true;
    }

    std::string_view Word() {
        // Called only to pass the blanks; without it a blank before the name would give an empty
        // word.
        Peek();
        const size_t from = at_;
        while (at_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[at_]))) ++at_;
        return text_.substr(from, at_ - from);
    }

    std::optional<float> Number() {
        // from_chars does not accept a leading plus.
        Take('+');
        const char first = Peek();
        // Keeps out words such as "inf" and "nan", which from_chars would read as numbers.
        if (!std::isdigit(static_cast<unsigned char>(first)) && first != '.' && first != '-') return {};
        float number = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + text_.size(), number);
        if (error != std::errc() || !std::isfinite(number)) return {};
        // Stops right after the number, so "10-5" gives 10 and then -5, and "1.5.5" gives 1.5 and
        // then .5.
        at_ = end - text_.data();
        return number;
    }

    // An arc's flag is one digit, which may touch the next number.
    std::optional<float> Flag() {
        // From "1110" two calls take 1 and 1, and leave 10 for Number.
        if (Peek() != '0' && Peek() != '1') return {};
        return static_cast<float>(text_[at_++] - '0');
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

// Makes the matrix of one step. None for an unknown name or a count of arguments that the name
// does not take.
std::optional<Affine> TransformStep(std::string_view name,
                                    const std::array<float, kMostTransformArguments>& n, int count) {
    // A lone argument leaves y unmoved here, while scale uses its lone argument for both axes.
    if (name == "translate" && (count == 1 || count == 2))
        return Affine{1, 0, 0, 1, n[0], count == 2 ? n[1] : 0};
    if (name == "scale" && (count == 1 || count == 2)) return Affine{n[0], 0, 0, count == 2 ? n[1] : n[0]};
    if (name == "matrix" && count == 6) return Affine{n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "skewX" && count == 1) return Affine{1, 0, std::tan(n[0] * kDegToRad), 1};
    if (name == "skewY" && count == 1) return Affine{1, std::tan(n[0] * kDegToRad), 0, 1};
    if (name == "rotate" && (count == 1 || count == 3)) {
        const float cos = std::cos(n[0] * kDegToRad);
        const float sin = std::sin(n[0] * kDegToRad);
        const Vec2 pivot = count == 3 ? Vec2(n[1], n[2]) : Vec2(0, 0);
        // Works from right to left: brings the pivot to the origin, turns, and puts it back.
        // rotate(90 10 0) takes (20, 0) to (10, 0), then (0, 10), then (10, 10).
        return Affine{1, 0, 0, 1, pivot.x, pivot.y} * Affine{cos, sin, -sin, cos} *
               Affine{1, 0, 0, 1, -pivot.x, -pivot.y};
    }
    return {};
}

// Multiplies the steps in the order written, so the last one acts on a point first. Empty text
// gives the identity, which is what ToPicture gets for a node without a transform.
std::optional<Affine> ParseTransform(std::string_view text) {
    Scanner scan(text);
    Affine whole;
    while (!scan.AtEnd()) {
        const std::string_view name = scan.Word();
        if (!scan.Take('(')) return {};
        std::array<float, kMostTransformArguments> arguments{};
        int count = 0;
        while (!scan.Take(')')) {
            const std::optional<float> number = scan.Number();
            // Checked before the write below, so a seventh number fails instead of running past
            // the array.
            if (!number || count == kMostTransformArguments) return {};
            arguments[count++] = *number;
        }
        const std::optional<Affine> step = TransformStep(name, arguments, count);
        if (!step) return {};
        whole = whole * *step;
    }
    return whole;
}

// Holds both ellipses that could carry the arc, whichever way its flags choose, with radii too small to
// join the ends grown as drawing grows them.
Rect ArcBounds(Vec2 from, Vec2 to, float rx, float ry, float degrees) {
    const Rect ends = Rect::FromCorners(from, to);
    rx = std::abs(rx);
    ry = std::abs(ry);
    // With a zero radius the arc is a straight line, and the divisions below would fail.
    if (rx == 0 || ry == 0) return ends;
    const float cos = std::cos(degrees * kDegToRad);
    const float sin = std::sin(degrees * kDegToRad);
    const Vec2 half = (from - to) / 2.0f;
    // Half the line between the ends, turned into the ellipse's own axes.
    const Vec2 p(cos * half.x + sin * half.y, -sin * half.x + cos * half.y);
    // Above 1 when the radii cannot span the ends. Ends 20 apart with both radii 5 give 100 / 25 =
    // 4, so both radii double to 10.
    const float growth = p.x * p.x / (rx * rx) + p.y * p.y / (ry * ry);
    if (growth > 1) {
        rx *= std::sqrt(growth);
        ry *= std::sqrt(growth);
    }
    const float across = rx * rx * p.y * p.y + ry * ry * p.x * p.x;
    // Sets how far the two possible centres lie from the middle of the ends. For grown radii the
    // numerator is about zero, and rounding could take it below, where the root is not a number.
    // `across` is zero when the ends meet.
    const float k = across > 0 ? std::sqrt(std::max(0.0f, (rx * rx * ry * ry - across) / across)) : 0;
    const Vec2 centre(k * rx * p.y / ry, -k * ry * p.x / rx);
    const Vec2 offset(cos * centre.x - sin * centre.y, sin * centre.x + cos * centre.y);
    const Vec2 middle = (from + to) / 2.0f;
    // Half the width and height of the upright box around the tilted ellipse: radii 10 and 5 at 90
    // degrees give 5 and 10.
    const Vec2 reach(std::hypot(rx * cos, ry * sin), std::hypot(rx * sin, ry * cos));
    return ends.Union(Rect::FromCorners(middle + offset - reach, middle + offset + reach))
        .Union(Rect::FromCorners(middle - offset - reach, middle - offset + reach));
}

// The hull of each segment's control points holds the segment.
std::optional<Rect> PathBounds(std::string_view d) {
    Scanner scan(d);
    // A path must open with a move. Empty data fails here too.
    if (scan.Peek() != 'M' && scan.Peek() != 'm') return {};
    // Starts as none, not as an empty rectangle, which would pull the origin into the box.
    std::optional<Rect> box;
    const auto add = [&](Rect part) { box = box ? box->Union(part) : part; };
    Vec2 current(0, 0), start(0, 0), lastControl(0, 0);
    char command = 0;
    char previous = 0;
    while (!scan.AtEnd()) {
        // Numbers without a letter repeat the last command. A close reads no numbers, so repeating
        // it would never move on; that is why only a letter may follow it.
        if (scan.AtLetter()) {
            command = scan.Peek();
            scan.Take(command);
        } else if (previous == 'Z') {
            return {};
        }
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // Fixed for the whole command, because all the points of a relative curve count from where
        // the command began.
        const Vec2 origin = relative ? current : Vec2(0, 0);
        std::array<Vec2, 3> points{};
        const auto read = [&](int count) {
            for (int i = 0; i < count; ++i) {
                const std::optional<float> x = scan.Number();
                const std::optional<float> y = scan.Number();
                if (!x || !y) return false;
                points[i] = origin + Vec2(*x, *y);
                add(Rect::FromCorners(points[i], points[i]));
            }
            return true;
        };
        // The implied control point of a smooth curve: the last one mirrored about the current
        // point, so (8, 3) about (10, 0) gives (12, -3). When the previous command is not in
        // `after`, it is the current point, and a stale lastControl does no harm.
        const auto reflected = [&](std::string_view after) {
            return after.find(previous) != std::string_view::npos ? 2.0f * current - lastControl : current;
        };
        if (kind == 'Z') {
            // Adds nothing to the box, which already has both ends of the closing line.
            current = start;
        } else if (kind == 'M' || kind == 'L') {
            if (!read(1)) return {};
            if (kind == 'M') start = points[0];
            current = points[0];
            // Further pairs after a move are lines: "M 0 0 10 0" moves to (0, 0) and then draws to
            // (10, 0).
            command = relative ? 'l' : 'L';
        } else if (kind == 'H' || kind == 'V') {
            const std::optional<float> to = scan.Number();
            if (!to) return {};
            // Refers into `current`, so the other coordinate stays as it was.
            float& axis = kind == 'H' ? current.x : current.y;
            axis = relative ? axis + *to : *to;
            add(Rect::FromCorners(current, current));
        } else if (kind == 'C' || kind == 'Q') {
            const int count = kind == 'C' ? 3 : 2;
            if (!read(count)) return {};
            // The control point next to the end: points[1] for C, points[0] for Q.
            lastControl = points[count - 2];
            current = points[count - 1];
        } else if (kind == 'S') {
            const Vec2 first = reflected("CS");
            add(Rect::FromCorners(first, first));
            if (!read(2)) return {};
            lastControl = points[0];
            current = points[1];
        } else if (kind == 'T') {
            // Keeps the mirrored point, which a following T mirrors in turn.
            lastControl = reflected("QT");
            add(Rect::FromCorners(lastControl, lastControl));
            if (!read(1)) return {};
            current = points[0];
        } else if (kind == 'A') {
            const std::optional<float> rx = scan.Number();
            const std::optional<float> ry = scan.Number();
            const std::optional<float> degrees = scan.Number();
            // Reads in the order of the text and stops at the first failure. The flags are checked
            // but not kept, since ArcBounds covers either choice.
            if (!rx || !ry || !degrees || !scan.Flag() || !scan.Flag() || !read(1)) return {};
            // Needs `current` still at the start of the arc, so it moves on only afterwards.
            add(ArcBounds(current, points[0], *rx, *ry, *degrees));
            current = points[0];
        } else {
            return {};
        }
        // Kept in upper case, so the tests on it serve relative commands too.
        previous = kind;
    }
    return box;
}

// None when the text is not a length in the picture's own units.
std::optional<float> ParseLength(std::string_view text) {
    if (text.ends_with("px")) text.remove_suffix(2);
    const std::optional<float> length = base::ParseFloat(text);
    return length && std::isfinite(*length) ? length : std::nullopt;
}

// Zero when the attribute is absent.
std::optional<float> Length(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    // An attribute that is there but cannot be read gives none, not zero.
    return attribute ? ParseLength(attribute.value()) : 0.0f;
}

// None for a shape that holds elements, which might move or hide it.
std::optional<Rect> OutlineBounds(pugi::xml_node element) {
    if (element.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; }))
        return {};
    const std::string_view name = element.name();
    if (name == "path") return PathBounds(element.attribute("d").value());
    if (name == "rect") {
        const auto x = Length(element, "x"), y = Length(element, "y");
        const auto width = Length(element, "width"), height = Length(element, "height");
        if (!x || !y || !width || !height) return {};
        // rx and ry are not read, because rounding only cuts the corners inwards.
        return Rect::FromCorners({*x, *y}, {*x + *width, *y + *height});
    }
    if (name == "circle") {
        const auto x = Length(element, "cx"), y = Length(element, "cy"), r = Length(element, "r");
        if (!x || !y || !r) return {};
        return Rect::FromCorners({*x - *r, *y - *r}, {*x + *r, *y + *r});
    }
    return {};
}

// The value that `element` takes for a presentation attribute: its own, or else its nearest group's.
const char* Inherited(pugi::xml_node element, const char* name, const char* otherwise) {
    for (pugi::xml_node node = element; node; node = node.parent()) {
        // The text belongs to the document, so it is good only while the attribute stays
        // unchanged.
        if (const pugi::xml_attribute attribute = node.attribute(name)) return attribute.value();
    }
    return otherwise;
}

// How far the stroke may paint beyond the outline, in the element's own units: half its width, or more
// where a miter join or a square cap sticks out.
std::optional<float> StrokeReach(pugi::xml_node element) {
    // Whether a stroke is painted at all is not looked at. Without one the defaults still widen
    // the box, which costs only tightness.
    const std::optional<float> width = ParseLength(Inherited(element, "stroke-width", "1"));
    const std::optional<float> miterLimit = ParseLength(Inherited(element, "stroke-miterlimit", "4"));
    if (!width || !miterLimit) return {};
    const std::string_view join = Inherited(element, "stroke-linejoin", "miter");
    const std::string_view cap = Inherited(element, "stroke-linecap", "butt");
    // A miter may stick out by its limit times half the width: width 2 with limit 4 reaches 2 / 2
    // * 4 = 4. A join with an unknown name counts as a miter.
    const float joinReach = join == "round" || join == "bevel" ? 1 : *miterLimit;
    const float capReach = cap == "square" ? kSquareCapReach : 1;
    return std::abs(*width) / 2 * std::max({1.0f, joinReach, capReach});
}

// Lists what may pass, so an unknown attribute fails. An id fails as well, since other elements
// could refer to the shape by it.
bool OnlyBoundedAttributes(pugi::xml_node node, bool picture) {
    const auto among = [](const auto& names, std::string_view name) {
        return std::ranges::find(names, name) != names.end();
    };
    return std::ranges::all_of(node.attributes(), [&](const pugi::xml_attribute& attribute) {
        const std::string_view name = attribute.name();
        return among(kBoundedAttributes, name) ||
               (picture && (among(kPictureAttributes, name) || name.starts_with("xmlns")));
    });
}

// From the element's units to the picture's; none when a group or a transform is not understood.
std::optional<Affine> ToPicture(pugi::xml_node element) {
    Affine whole;
    for (pugi::xml_node node = element; node.type() == pugi::node_element; node = node.parent()) {
        // The outermost element, the one right below the document, is the picture itself.
        const bool picture = node.parent().type() == pugi::node_document;
        const std::string_view name = node.name();
        // The element's own name is left to OutlineBounds; above it only groups and the picture
        // may stand.
        if (node != element && name != (picture ? "svg" : "g")) return {};
        if (!OnlyBoundedAttributes(node, picture)) return {};
        const std::optional<Affine> transform = ParseTransform(node.attribute("transform").value());
        if (!transform) return {};
        // The outer transform goes on the left, to act after the inner ones.
        whole = *transform * whole;
        if (picture) return whole;
    }
    // Reached when the climb meets no picture, as from a null node.
    return {};
}

}  // namespace

std::optional<Rect> SvgPaintBounds(pugi::xml_node element) {
    const std::optional<Rect> outline = OutlineBounds(element);
    const std::optional<Affine> toPicture = ToPicture(element);
    const std::optional<float> reach = StrokeReach(element);
    if (!outline || !toPicture || !reach) return {};
    // Widened before the transform, because the stroke grows with the element: a reach of 2 under
    // scale(3) becomes 6 in the picture.
    const Vec2 low = outline->Min() - *reach;
    const Vec2 high = outline->Max() + *reach;
    Rect box = Rect::FromCorners((*toPicture)(low), (*toPicture)(high));
    // A turn or skew can put these two corners outermost. With a square about the origin turned by
    // 45 degrees, `low` and `high` both land on x = 0, and their box alone would have no width.
    for (const Vec2 corner : {Vec2(low.x, high.y), Vec2(high.x, low.y)})
        box = box.Union(Rect::FromCorners((*toPicture)(corner), (*toPicture)(corner)));
    return box;
}

}  // namespace engine
