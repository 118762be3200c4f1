/*
 * Implements the rotations, colours, rectangles and vector helpers of the engine, largely on top
 * of glm. Quat is a plain value that is converted to glm's type for products, blending and
 * matrices. Angles are degrees on the outside and become radians only around the trigonometric
 * calls. Several functions test for zero lengths or clamp cosines first, since a division by zero
 * or an acos beyond 1 would spread NaN into later results.
 */
#include "engine/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "base/Numbers.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

// The glm constructor takes w first, while Quat lists it last. A mix-up would compile and give a
// different rotation.
glm::quat ToGlm(Quat q) {
    return {q.w, q.x, q.y, q.z};
}

Quat FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

// The cross product with up shrinks to nothing as the direction nears the vertical, so forward
// takes over there: (0, 1, 0) gives (-1, 0, 0).
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

Quat Quat::Euler(Vec3 degrees) {
    // In a product the right-hand rotation acts first, hence z stands last.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    // The qualifier is needed, because inside Quat the member Normalized hides the free function.
    const Vec3 unit = engine::Normalized(axis);
    if (degrees == 0 || unit == kZero) return {};
    return FromGlm(glm::angleAxis(degrees * kDegToRad, unit));
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = engine::Normalized(forward);
    if (z == kZero) return {};
    Vec3 x = engine::Normalized(Cross(up, z));
    // When `up` is parallel to `forward` it cannot fix the roll, so some perpendicular serves as
    // the right axis.
    if (x == kZero) x = AnyPerpendicular(z);
    // The columns are the images of right, up and forward. Crossing z with x yields a true up,
    // even if the one given was slanted.
    return FromGlm(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(engine::Normalized(from), engine::Normalized(to));
    return AngleAxis(engine::Angle(from, to), Length(axis) < kTiny ? AnyPerpendicular(from) : axis);
}

Quat Quat::Slerp(Quat from, Quat to, float t) {
    return FromGlm(glm::slerp(ToGlm(from.Normalized()), ToGlm(to.Normalized()), Clamp01(t)));
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Slerp limits t to 1, which prevents overshoot: 30 degrees apart, a step of 10 gives t = 1/3,
    // and a step of 50 ends at `to`. The test for 0 avoids a division by zero.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Quat::Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Quat::Angle(Quat a, Quat b) {
    // The dot product is the cosine of half the angle, hence the 2. Its sign is dropped because q
    // and -q are the same rotation.
    return 2 * std::acos(std::min(std::abs(Dot(a.Normalized(), b.Normalized())), 1.0f)) * kRadToDeg;
}

Vec3 Quat::EulerAngles() const {
    const glm::mat3 m = glm::mat3_cast(ToGlm(Normalized()));
    // glm indexes by column first: m[2] is where forward ends up, and its y is minus the sine of
    // the pitch.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    const bool vertical = std::abs(sinPitch) > 1 - 1e-6f;
    const float yaw = vertical ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float roll = vertical ? 0 : std::atan2(m[0][1], m[1][1]);
    const auto toDegrees = [](float radians) {
        // Rounding noise just below zero would wrap to almost 360, so it is read as 0.
        return std::abs(radians) < 1e-6f ? 0 : Repeat(radians * kRadToDeg, 360);
    };
    return {toDegrees(std::asin(sinPitch)), toDegrees(yaw), toDegrees(roll)};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > kTiny ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

Quat Quat::operator*(Quat other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vec3 Quat::operator*(Vec3 vector) const {
    return ToGlm(*this) * vector;
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // A character that is no hex digit stops the parser early, and the text is refused.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get full alpha: "ff8000" becomes ff8000ff, that is 255, 128, 0, 255.
    if (text.size() == 6) bits = bits << 8 | 0xff;
    return FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

Rect Rect::FromCorners(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(Min(), other.Min());
    // The outer max holds the high corner at or above the low one. Spans 0 to 2 and 5 to 8 give
    // width 0 at 5; without it FromCorners would return the gap, 3 wide.
    return FromCorners(low, glm::max(low, glm::min(Max(), other.Max())));
}

// An empty rectangle still counts with its corner, so a default Rect stretches the result to the
// origin.
Rect Rect::Union(const Rect& other) const {
    return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float LerpAngle(float fromDegrees, float toDegrees, float t) {
    // Takes the short way round and does not wrap the result: halfway from 350 to 10 is 360.
    return fromDegrees + DeltaAngle(fromDegrees, toDegrees) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    // Also works downward: from 10 to 0, the value 2.5 gives 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // floor rounds down for negative values too, so -90 with length 360 gives 270.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to exactly `length`, which lies outside the range and
    // becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    const float turn = Repeat(toDegrees - fromDegrees, 360);
    // 10 to 350 is a turn of 340, returned as -20. A half turn comes out as 180, not -180.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The second test keeps a negative maxStep from dividing by a distance of 0.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

float SqrLength(Vec3 vector) {
    return Dot(vector, vector);
}

float Length(Vec2 vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

float Length(Vec3 vector) {
    return std::sqrt(SqrLength(vector));
}

float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > kTiny ? vector / length : kZero;
}

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    if (lengths < 1e-15f) return 0;
    return std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

bool Near(Vec3 a, Vec3 b) {
    return SqrLength(a - b) < kTiny * kTiny;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(ToGlm(rotation));
    // Scaling the columns of the rotation makes the scale act first, along the object's own axes,
    // then the turn, then the move.
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
            Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) {
    return glm::inverse(matrix);
}

Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    // The 1 lets the matrix's translation take part. The resulting w is dropped without a
    // division, so this suits matrices such as those of ComposeMatrix, not perspective ones.
    return matrix * Vec4(point, 1);
}

std::string ToText(Vec2 vector) {
    return "(" + base::FormatFloat(vector.x, "F1") + ", " + base::FormatFloat(vector.y, "F1") + ")";
}

}  // namespace engine
