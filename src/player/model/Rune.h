#pragma once

#include <string>

#include "player/model/GameObjectBase.h"

namespace Tavrin {

// A stack of one kind of rune, read from its configuration row.
class Rune : public GameObjectBase {
public:
    void SetRune(int id, int count);

    int GetId() const { return id_; }
    int GetCount() const { return count_; }
    int GetStar() const { return star_; }
    int GetRuneType() const { return runeType_; }
    const std::string& GetIcon() const { return icon_; }
    // The name of its element.
    const std::string& GetFE() const { return fiveElement_; }

    base::Json TempleteData;

private:
    int id_ = 0;
    int count_ = 0;
    int star_ = 0;
    int runeType_ = 0;
    std::string icon_;
    std::string fiveElement_;
};

}  // namespace Tavrin
