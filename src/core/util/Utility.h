#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "core/Callback.h"
#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T>
class Task;
}

namespace kit {
class SkeletonAnimation;
}

namespace Tavrin {

class AvatarBase;
class ParticleSystemAssist;
struct SummonObjectParameters;

// The helpers that the whole game shares. It holds no state; each group has a source file of its own.
class Utility {
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;
    using Quat = engine::Quat;
    using SceneObject = engine::SceneObject;

    // Resource folders

    static constexpr char sPrefabsPath[] = "Prefab/";
    static constexpr char sSoundPrefabPath[] = "Prefab/Sound/";
    static constexpr char sObjectPrefabsPath[] = "Prefab/SummonObject/";
    static constexpr char sParticlePrefabsPath[] = "Prefab/Effect/";
    static constexpr char DialogueIconPath[] = "Images/Dialogue/";
    static constexpr char SkillIconPath[] = "Images/Skill/";
    static constexpr char ADTexturePath[] = "Images/UI/BG/";
    static constexpr char ItemIconPath[] = "Images/Item/";
    static constexpr char RuneIconPath[] = "Images/Rune/";
    static constexpr char LevelIconPath[] = "Images/Level/";
    static constexpr char HeadIconPath[] = "Images/Head/";
    static constexpr char SpiritLargeIconPath[] = "Images/largeHead/";
    static constexpr char SpiritGrayLargeIconPath[] = "Images/LargeHeadGray/";
    static constexpr char SpiritIconPath[] = "Images/Head/";
    static constexpr char FrameIconPath[] = "Images/FrameIcon/";
    static constexpr char MagicIconPath[] = "Images/Item/";
    static constexpr char StoreIconPath[] = "Images/Store/";
    static constexpr char LoadingIconPath[] = "Images/UI/Loading/";
    static constexpr char StoreBossIconPath[] = "Images/Store//Boss/";
    static constexpr char GuildIconPath[] = "Images/GuildIcon/";
    static constexpr char VipBonusIconPath[] = "Images/VipBonus/";
    static constexpr char VipIconPath[] = "Images/Vip/";
    // While set, a spirit bag without data is not worth a warning.
    static constexpr bool IsInEditor = true;

    static std::string sConfigFilesAssetPath();
    static std::string GetAvatarPrefabPath(const std::string& name);
    static std::string GetSpiritPrefabPath(const std::string& name);

    // Objects from templates (UtilityObjects.cpp). A callback gets null when nothing could be made.

    using ObjectCallback = Callback<SceneObject*>;
    using ParametersCallback = Callback<SceneObject*, const SummonObjectParameters&>;
    using SummonCallback = Callback<SceneObject*, AvatarBase*, const SummonObjectParameters&>;

    static engine::Ref<SceneObject> Instantiate(const SceneObject* prefab, Vec3 position, Quat rotation);
    // Calls back before it returns. The instance ends at the origin whatever the position.
    static void LoadPrefab(const std::string& path, const ObjectCallback& callback, Vec3 position = {},
                           Quat rotation = {});
    // These answer in a later frame. A zero position or an identity rotation keeps the template's own.
    static void InstantiateAsync(ObjectCallback callback, const std::string& path, Vec3 position,
                                 Quat rotation);
    static void InstantiateAsync(ParametersCallback callback, const std::string& path,
                                 const SummonObjectParameters& parameters, Vec3 position, Quat rotation);
    // Makes `parameters.count` instances once the skeleton fires the event, calling back for each.
    static void WaitForSkeletonEventThenInstantiateAsync(kit::SkeletonAnimation* skeleton,
                                                         const std::string& eventName,
                                                         SummonCallback callback, const std::string& path,
                                                         AvatarBase* avatar,
                                                         const SummonObjectParameters& parameters);
    static void WaitForSkeletonEventThenInstantiateAsync(kit::SkeletonAnimation* skeleton,
                                                         const std::string& eventName,
                                                         SummonCallback callback, SceneObject* prefab,
                                                         AvatarBase* avatar,
                                                         const SummonObjectParameters& parameters);
    // From the battle pool or else from `prefab`, both at once; with neither, loaded in a later frame.
    static void SpawnAsync(ObjectCallback callback, const std::string& path, const SceneObject* prefab,
                           Vec3 position, Quat rotation);
    static constexpr auto& InstantiateAvatarAsync = SpawnAsync;
    static constexpr auto& InstantiateEffectAsync = SpawnAsync;
    // The same, under the battle's sound root.
    static void InstantiateSoundAsync(ObjectCallback callback, const std::string& path,
                                      const SceneObject* prefab, Vec3 position, Quat rotation);

    // Object trees (UtilityObjects.cpp). Searches go depth first and start with the node itself.

    static engine::Ref<SceneObject> SearchHierarchyForBone(SceneObject* node, std::string_view name);
    static engine::Ref<SceneObject> SearchSubObject(SceneObject* object, std::string_view name);
    // Appends every node whose name contains the text.
    static void SearchHierarchyForAllBone(SceneObject* node, std::string_view text,
                                          std::vector<engine::Ref<SceneObject>>& results);
    // Inactive objects keep their layer.
    static void SetGameObjectLayer(SceneObject* object, std::string_view layerName);
    static void RemoveAllChild(SceneObject* node);
    static void ScaleParticle(ParticleSystemAssist* assist, float scale);

    // Table cells (UtilityCells.cpp). Each parser adds what its pattern finds to the caller's container and
    // skips the rest. Unless it says otherwise, a key that is already there keeps its value.

    template <class Value>
    using Map = base::OrderedMap<std::string, Value>;
    template <class Value>
    using Pairs = std::vector<std::pair<std::string, Value>>;
    using IntPair = std::pair<int, int>;
    struct DuplicateKey : std::invalid_argument {
        using invalid_argument::invalid_argument;
    };

    // 1|100
    static void String2Infos_0(std::string_view cell, base::OrderedMap<int, int>& out);
    // atk|-5; the list keeps repeats.
    static void String2Infos_1(std::string_view cell, Map<int>& out);
    static void String2Infos_1_2(std::string_view cell, Pairs<int>& out);
    // hp|5-9: a battle roll between the two, both included.
    static void String2Infos_2(std::string_view cell, Map<int>& out);
    // Distinct words.
    static void String2Infos_3(std::string_view cell, std::vector<std::string>& out);
    // wave-1|spawner.a
    static void String2Infos_4(std::string_view cell, Map<std::string>& out);
    // a|x,a|y: every value of each key.
    static void String2Infos_4_list(std::string_view cell, Map<std::vector<std::string>>& out);
    // Distinct runs of formula characters.
    static void String2Infos_5(std::string_view cell, std::vector<std::string>& out);
    // gold|10_20-5000: a range and its rate. Throws DuplicateKey for a new key that `rates` already has.
    static void String2Infos_5(std::string_view cell, Map<IntPair>& ranges, Map<int>* rates);
    // gold|10-5000: the first number. Throws DuplicateKey.
    static void String2Infos_5_2(std::string_view cell, Map<int>& out);
    // gold|10_20: the map throws DuplicateKey, the list keeps repeats.
    static void String2Infos_5_3(std::string_view cell, Map<IntPair>& out);
    static void String2Infos_5_4(std::string_view cell, Pairs<IntPair>& out);
    // Every word.
    static void String2Infos_6(std::string_view cell, std::vector<std::string>& out);
    // Effect/a|Effect/b
    static void String2Infos_8(std::string_view cell, Map<std::string>& out);
    // dist|12.5
    static void String2Infos_9(std::string_view cell, Map<float>& out);
    // key_value; warns and stops at a repeated key.
    static void Express2Info1(std::string_view cell, Map<std::string>& out);
    // key|the rest of the line
    static void Express2Info2(std::string_view cell, Map<std::string>& out);
    // Two patterns around one literal character. Throws DuplicateKey.
    static void Express2SpecificInfo(std::string_view cell, std::string_view separator,
                                     std::string_view leftPattern, std::string_view rightPattern,
                                     Map<std::string>& out);

    // "hp>=30" as {"hp", ">=", "30"}; nothing without an operator and two sides.
    static std::optional<std::array<std::string, 3>> ExpressParse(std::string_view text);
    static bool CheckExpress(float left, std::string_view comparison, float right);
    // "[1,5)" or "(0,10]"; an empty range holds every number.
    static bool isNumberInRange(int number, std::string_view range);
    // Any decimal number, without its fraction. Logs an error and gives 0 for another text.
    static int ConvertToInt(std::string_view text);
    // "255#128#0"; anything else is white. Only the low 8 bits of `alpha` count.
    static engine::Color String2Color(std::string_view text);
    static engine::Color String2Color32(std::string_view text, int alpha);

    // Battle geometry and rolls (UtilityGeometry.cpp). A Vec2 is a ground point (x, z); angles are degrees.

    // Only the distance along the lanes counts, in the units of the tables.
    static float Distance(Vec3 a, Vec3 b);
    static Vec3 CaculateAvatarAroundPos(Vec3 position, Quat rotation, Vec3 forward, float angle,
                                        float distance);
    // In a random direction on the ground.
    static Vec3 CaculateAvatarAroundPos(Vec3 position, float distance);
    static Vec3 GetClostPosAtLineToPos(Vec3 start, Vec3 end, Vec3 point);
    static bool IsCircleCrossToCircle(Vec2 centreA, float radiusA, Vec2 centreB, float radiusB);
    // `angle` is the whole opening. The sector's edges are only as long as `forward`.
    static bool IsSectorCrossToCircle(Vec2 apex, Vec2 forward, float radius, float angle, Vec2 centre,
                                      float circleRadius);
    static bool IsRectangleCrossToCircle(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2 centre, float radius);
    // The two edges that meet at p2 are inside, the other two are not.
    static bool PointInRectangle(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2 point);
    static bool PointInRectangle(Vec3 centre, Vec3 forward, float length, float width, Vec3 point);
    // Patrol points that keep some way from the last one.
    static Vec3 GetRandomPosInRectangle(Vec3 centre, Vec3 forward, float length, float width, Vec3 last);
    static Vec3 GetRandomPosInCircle(Vec3 centre, Vec3 last, float radius);
    // The nearest walkable point, or the point itself when none is near.
    static Vec3 GetClosePos(Vec3 point);
    static float Lerp(float start, float end, float t);
    // A chance out of 1, and out of 10000. A certain outcome draws nothing.
    static bool RollFloat(float rate);
    static bool RollInt(int rate);

    // Dates and durations (UtilityTime.cpp). Dates are local; Unix times are in milliseconds.

    // That time of today on the server clock.
    static base::DateTime GetTodayDateTime(int hour, int minute, int second);
    static constexpr auto& GetTodayDateTimeServer = GetTodayDateTime;
    // Both throw std::out_of_range for a time that the other form cannot hold.
    static base::DateTime FromUnixTime(std::uint64_t milliseconds);
    static std::uint64_t ToUnixTime(base::DateTime date);
    // "2024-03-05T07:08:09"
    static std::string GetTimeStr(base::DateTime date);
    static std::string GetTimeStr(std::uint64_t milliseconds);
    static int GetDiffDays(base::DateTime a, base::DateTime b);
    static engine::Task<void> WaitForRealSeconds(float seconds);
    // "mm:ss", without whole hours.
    static std::string FormatSeconds(float seconds);
    // "hh:mm:ss", with as many hours as there are; empty when no time is left.
    static std::string TimeSpan2String(base::TimeSpan duration);

    // Digests and the account-file cipher (UtilityFiles.cpp). Failures throw.

    static std::string EncryptStringToBytes_AES(std::string_view plainText, std::string_view key);
    static std::string DecryptStringFromBytes_AES(std::string_view cipherBytes, std::string_view key);
    // The setting "accountFileKey".
    static std::string encryptionKey();
    // The file is readable by its owner alone.
    static void EncryptAndWriteJSONToFile(const std::string& path, std::string_view json);
    static std::string ReadEncryptedJSONFromFile(const std::string& path);
    // 32 upper-case hexadecimal digits; empty for a missing file.
    static std::string GetFileMD5(const std::string& path);
    static std::string GetStringMD5(std::string_view text);
    static std::string ByteArrayToHexString(std::string_view bytes);
    static std::int64_t GetFileSize(const std::string& path);
    // Reads 100 bytes at a time until the stream ends; gives the number of bytes. Every read needs room for
    // all 100, so the buffer holds the stream and 100 bytes more, or std::invalid_argument is thrown.
    static int ReadAllBytesFromStream(std::istream& stream, std::span<char> buffer);

    // Device and display texts

    static std::string GetPlatform();
    static bool IsPhoneX();
    static std::string CostToQuality(int cost);
    static std::string ParseHeroName(const std::string& name);
};

}  // namespace Tavrin
