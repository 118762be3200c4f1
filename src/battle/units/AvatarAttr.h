#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/units/AttrKey.h"

namespace base {
class Json;
}

namespace Tavrin {

// One layer of attributes: keys to numbers, in the order of insertion. A key that was never written reads
// as 0, and a value reads back exactly as it was written.
class AvatarAttr {
public:
    struct Entry {
        std::string key;
        float value = 0;
    };

    AvatarAttr() = default;
    explicit AvatarAttr(const base::Json& data);
    explicit AvatarAttr(const base::OrderedMap<std::string, float>& values);

    float operator[](AttrKey key) const { return GetAttr(key); }
    float GetAttr(AttrKey key) const;
    // Reads key + "Max", or the key itself when it is a maximum.
    float GetAttrMax(AttrKey key) const;
    bool Has(AttrKey key) const { return Find(key) != nullptr; }
    bool HasMaxValue(AttrKey key) const { return FindMax(key) != nullptr; }

    void SetAttr(AttrKey key, float value);
    void AddAttr(AttrKey key, float delta) { SetAttr(key, GetAttr(key) + delta); }

    std::vector<std::string> GetAttrKeys() const;
    const std::vector<Entry>& GetAttrDic() const { return entries_; }
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    const Entry* Find(AttrKey key) const;
    const Entry* FindMax(AttrKey key) const;

    // A key with a slot keeps its value beside its place, so that reading it does not reach into the list.
    struct Slot {
        int place = 0;  // In entries_, counted from 1; 0 while the key is absent.
        float value = 0;
    };

    std::vector<Entry> entries_;
    std::array<Slot, AttrKey::kSlotNames.size()> slots_{};
};

}  // namespace Tavrin
