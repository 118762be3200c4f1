#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// x is right, y is up, z is forward (away from the camera). Give these a value: `Vec3 position{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = kPi / 180;
// 180 / pi rounded to the nearest float. 180 / kPi is one step below it and reads an exact 45 degrees as
// 44.9999962, so an edge would count as inside a strict opening test.
inline constexpr float kRadToDeg = 57.29578f;

// A rotation. Angles are in degrees; +90 about up takes +z to +x. All zeros counts as no rotation.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    // Turns about z, then x, then y.
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat LookRotation(Vec3 forward, Vec3 up = kUp);
    static Quat FromTo(Vec3 from, Vec3 to);
    static Quat Slerp(Quat from, Quat to, float t);
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
    static float Dot(Quat a, Quat b);
    static float Angle(Quat a, Quat b);

    // Each from 0 up to 360.
    Vec3 EulerAngles() const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    Quat operator*(Quat other) const;
    Vec3 operator*(Vec3 vector) const;
    friend bool operator==(const Quat&, const Quat&) = default;
};

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Reads "rrggbb" or "rrggbbaa", with or without a leading "#".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// x and y are the corner with the least coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 a, Vec2 b);

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// These hold t between 0 and 1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
float LerpAngle(float fromDegrees, float toDegrees, float t);
float InverseLerp(float from, float to, float value);

// Wraps a value into 0 up to length.
float Repeat(float value, float length);
// The shortest turn from one angle to another, -180 to 180.
float DeltaAngle(float fromDegrees, float toDegrees);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
float SqrLength(Vec3 vector);
float Length(Vec2 vector);
float Length(Vec3 vector);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
// A vector too short to have a direction gives zero.
Vec3 Normalized(Vec3 vector);
// In degrees, 0 to 180.
float Angle(Vec3 a, Vec3 b);
// True when two points are less than 0.00001 apart.
bool Near(Vec3 a, Vec3 b);

// As logs write a vector: "(1.0, -2.5)", one decimal each.
std::string ToText(Vec2 vector);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
Mat4 Inverse(const Mat4& matrix);
Vec3 TransformPoint(const Mat4& matrix, Vec3 point);

}  // namespace engine
