#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "player/model/GameObjectBase.h"

namespace Tavrin {

class ItemInfo;

// A stack of one kind of item in a bag.
class Item : public GameObjectBase {
public:
    static constexpr int MAX_ENHANCE_TIMES = 10;
    static constexpr int MAX_LEVEL = 10;

    // The words of an item row's "subType".
    struct eItemSubType {
        static constexpr const char *bag = "bag", *material = "material", *hp = "hp", *mp = "mp";
        static constexpr const char *baozi = "baozi", *rmb = "rmb", *jinbi = "jinbi", *map = "map";
        static constexpr const char *weapon = "weapon", *helmet = "helmet", *armor = "armor";
        static constexpr const char *trousers = "trousers", *shoes = "shoes", *wing = "wing";
        static constexpr const char *spirit = "spirit", *feItem = "feItem", *jewel = "jewel";
        static constexpr const char *others = "others", *fragment = "fragment", *consumable = "consumable";
        static constexpr const char *magic = "magic", *memberCard = "memberCard", *guildItem = "guildItem";
        static constexpr const char* invalid = "invalid";
        static constexpr std::array EquipTypes = {weapon, helmet, armor, trousers, shoes, wing};
    };

    struct Material {
        int id = 0;
        std::string name;
        std::string icon;
        int num = 0;
    };

    // What the next upgrade costs.
    struct UpdateData {
        explicit UpdateData(const base::Json& row);

        std::vector<Material> materialList;
        std::string product;
        std::string moneyType;
        int gameMoney = 0;
        // The player level that it needs.
        int level = 0;
        std::string updateType;
        std::string moneyLocName;
    };

    Item() = default;
    Item(std::string name, std::shared_ptr<ItemInfo> info, int count, AvatarBase* owner, int enhancedTimes);

    virtual bool IsEquipment() const { return false; }
    virtual bool IsSpiritMagic() const { return false; }
    virtual bool IsEquipped() const { return false; }
    virtual bool CanEquip() const { return true; }
    virtual std::string ToString() const;
    bool IsEnergyBoll() const { return ItemSubType == eItemSubType::hp || ItemSubType == eItemSubType::mp; }
    bool CanSummonSpirit() const { return false; }

    const std::shared_ptr<ItemInfo>& Info() const { return info_; }
    // The id of the table row, or -1 without one.
    int ItemId() const;
    int ItemCounter() const { return itemCounter_; }
    void SetItemCounter(int count) { itemCounter_ = count; }
    void AddToCounter(int count) { itemCounter_ = base::SaturatingAdd(itemCounter_, count); }
    const std::string& GetIconName() const { return Icon; }
    // Both are "" for a quality outside 1 to 5.
    std::string QualityIcon() const;
    std::string QualityColor() const;

    // Attribute name to value text.
    const base::Json& Attr() const { return attr_; }
    base::Json GetItemMaterials() const;
    // Reads the values of `Attr` again, for the item's level and enhancement.
    void updateProperty();
    void EnhanceItem();

    static std::string GetItemLocName(const std::string& name);
    static std::string GetItemLocName(int id);

    std::string ItemSubType = eItemSubType::invalid;
    std::string ItemName;
    std::string ItemDesc;
    int itemId = 0;
    bool UpdateAble = false;
    int ItemLevel = 1;
    int EnhancedTimes = 0;
    std::optional<UpdateData> updateData;
    std::string PrefabPath;
    int ItemQuality = 0;
    int ItemReqLevel = 1;
    int Vip = 0;
    std::string ItemLocName;
    std::string Icon;

protected:
    std::string DataText() const;

private:
    friend class ItemFactory;

    // The upgrade and the attribute values of an upgradable item. It runs once the item is made whole, so
    // that what it logs names the item as its own class describes it.
    void ReadUpgrade();
    void CopyFromRow();
    void SetNextUpgrade(const base::Json& row);
    void DeclareAttributes();

    std::shared_ptr<ItemInfo> info_;
    base::Json attr_ = base::Json::Object();
    int itemCounter_ = 0;
};

}  // namespace Tavrin
