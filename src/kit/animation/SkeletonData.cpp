/*
 * Reads skeletons from JSON and keeps each under its path. Read builds the bones, then slots, skin
 * and clips, in an order that lets each part look up the names it refers to. A broken rule throws
 * through Require; Load turns that into a log line and null, while Add lets it reach the caller.
 * The pointers that Load gives out stay good, since the map does not move its entries and nothing
 * here removes them.
 */
#include "kit/animation/SkeletonData.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Json.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"

namespace kit {
namespace {

using base::Json;
using Loaded = std::map<std::string, std::optional<SkeletonData>>;

void Require(bool condition, const std::string& problem) {
    if (!condition) throw std::runtime_error(problem);
}

float FloatOr(const Json& json, float fallback) {
    return json ? json.AsFloat() : fallback;
}

// Duplicate names are not refused; the first in the list is the one found.
template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

Json Parse(std::string_view text) {
    base::JsonError error;
    const std::optional<Json> json = Json::Parse(text, error);
    Require(json.has_value(), error.ToString());
    return *json;
}

Json ReadFile(const std::string& path) {
    const auto file = engine::Resources::FindFile("skeletons", path, {".json"});
    Require(file.has_value(), "there is no skeleton " + path);
    return Parse(base::ReadFile(*file).value_or(""));
}

BonePose ReadPlace(const Json& json) {
    return {
        json["rotation"].AsFloat(), {json["x"].AsFloat(), json["y"].AsFloat()}, FloatOr(json["scale"], 1)};
}

int RequireBone(const SkeletonData& data, const std::string& name) {
    const int bone = data.FindBone(name);
    Require(bone >= 0, "there is no bone " + name);
    return bone;
}

SkeletonClip::Pose ReadPose(const SkeletonData& data, const Json& json) {
    // Every bone gets an entry, so that Sample can pair two poses by index. A bone that the pose
    // leaves out keeps the default move.
    SkeletonClip::Pose pose{.time = json["time"].AsFloat(),
                            .bones = std::vector<BonePose>(data.bones.size())};
    if (json["ease"]) {
        const std::optional<Ease> ease = base::ParseEnum<Ease>(json["ease"].Text());
        Require(ease.has_value(), "there is no easing " + json["ease"].Text());
        pose.ease = *ease;
    }
    for (const auto& [bone, move] : json["bones"].Members()) {
        // A move is rotation, x, y and an optional scale: [90, 5, 0] turns by 90, shifts x by 5
        // and has scale 1.
        pose.bones[RequireBone(data, bone)] = {
            move[0].AsFloat(), {move[1].AsFloat(), move[2].AsFloat()}, FloatOr(move[3], 1)};
    }
    return pose;
}

SkeletonClip ReadClip(const SkeletonData& data, const std::string& name, const Json& json) {
    SkeletonClip clip{.name = name};
    for (const Json& pose : json["poses"].Items()) clip.poses.push_back(ReadPose(data, pose));
    // Sample searches by time and may read the first pose without a check, so an empty or
    // unordered list is refused.
    Require(!clip.poses.empty() && std::ranges::is_sorted(clip.poses, {}, &SkeletonClip::Pose::time),
            "the clip " + name + " needs poses in order of time");
    for (const Json& event : json["events"].Items()) {
        clip.events.push_back({event["time"].AsFloat(), event["name"].AsString()});
    }
    // Playback stops at the first event still to come, so they must be in order. The stable sort
    // keeps events of the same time as written.
    std::ranges::stable_sort(clip.events, {}, &SkeletonClip::Event::time);
    return clip;
}

SkeletonData Read(const Json& own) {
    // The file's own members are laid over the rig's a whole key at a time, so its own "clips"
    // replaces all of the rig's clips. A rig named inside the rig is not followed.
    Json json = own["rig"] ? ReadFile(own["rig"].Text()) : Json::Object();
    for (const auto& [key, value] : own.Members()) json.Set(key, value);

    SkeletonData data{.pixelsPerUnit = FloatOr(json["pixelsPerUnit"], 100)};
    // BoneFrames divides by it.
    Require(data.pixelsPerUnit > 0, "pixelsPerUnit must be above 0");
    for (const Json& bone : json["bones"].Items()) {
        // Only bones already read can be found, so a parent must come before its children and no
        // bone can be its own parent. BoneFrames relies on that order.
        const int parent = bone["parent"].Text().empty() ? -1 : RequireBone(data, bone["parent"].Text());
        data.bones.push_back({bone["name"].AsString(), parent, ReadPlace(bone)});
    }
    for (const Json& slot : json["slots"].Items()) {
        data.slots.push_back({slot["name"].AsString(), RequireBone(data, slot["bone"].Text())});
    }
    for (const auto& [slot, worn] : json["skin"].Members()) {
        Require(data.FindSlot(slot) >= 0, "there is no slot " + slot);
        const engine::Color color = engine::Color::FromHex(worn["color"].Text()).value_or(engine::kWhite);
        data.slots[data.FindSlot(slot)].attachment = {worn["sprite"].AsString(), ReadPlace(worn), color};
    }
    for (const auto& [name, clip] : json["clips"].Members()) data.clips.push_back(ReadClip(data, name, clip));
    return data;
}

}  // namespace

const SkeletonData* SkeletonData::Load(const std::string& path) {
    // The entry is made before reading and stays empty on failure, so a bad skeleton is logged
    // once and later calls return null without reading it again.
    const auto [entry, isNew] = base::FirstUse<Loaded>().try_emplace(path);
    if (isNew) {
        try {
            entry->second = Read(ReadFile(path));
        } catch (const std::runtime_error& error) {
            engine::Log::Error(fmt::format("skeletons/{}.json: {}", path, error.what()));
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

// An entry already there is kept, even one left empty by a failed Load, so this has to come before
// the first Load of that path.
void SkeletonData::Add(const std::string& path, std::string_view json) {
    base::FirstUse<Loaded>().emplace(path, Read(Parse(json)));
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexOf(bones, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return IndexOf(slots, name);
}

const SkeletonClip* SkeletonData::FindClip(std::string_view name) const {
    const int index = IndexOf(clips, name);
    return index < 0 ? nullptr : &clips[index];
}

bool SkeletonData::HasEvent(std::string_view name) const {
    return std::ranges::any_of(clips,
                               [name](const SkeletonClip& clip) { return IndexOf(clip.events, name) >= 0; });
}

}  // namespace kit
