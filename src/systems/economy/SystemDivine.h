#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "engine/scene/Ref.h"
#include "systems/Requests.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The spirit lottery: paid draws, free draws with a cooldown, and the news of other players' luck.
class SystemDivine : public SystemBase {
public:
    // The server knows both by their names.
    BASE_NESTED_ENUM(DivineType, pay1, pay2, vip);
    BASE_NESTED_ENUM(DivineOpr, free, oneTime, tenTime, invalid);

    static constexpr int kNoFreeDraw = -1;

    // Only the first call acts. Prices and times read as 0 before it.
    void Init();
    bool NeedNotify();

    int GetPrice(DivineType kind, DivineOpr operation) const;
    bool IsVipDivineOpen() const;
    base::DateTime GetNextFreeResetTime() const;
    static int GetUsedFreeTimes(DivineType kind);
    // Or kNoFreeDraw.
    int GetRemainSecondForFree(DivineType kind) const;
    // Whether the player can pay is for the server to say.
    bool CanDraw(DivineType kind, DivineOpr operation) const;
    static std::string GetSpiritClass(int mpCost);

    bool isDivining() const { return bool(draw_); }
    // The operation of the draw under way.
    DivineOpr opr() const { return isDivining() ? currentOpr : DivineOpr::invalid; }
    // Does nothing while another draw is under way.
    void ReqDivineDraw(DivineType kind, DivineOpr operation, engine::Ref<engine::SceneObject> cell,
                       Asker owner, Answer callback);
    void ReqDivineInfo(Asker owner, Answer callback);
    void OnResDivineDraw(const base::Json& reply);
    void OnDivineDrawRefused(const base::Json& reply);
    void OnResDivineInfo(const base::Json& reply);
    void OnDivineMessage(const base::Json& push);

    // The rows of the featured spirits.
    std::vector<base::Json> HotSpiritList;
    // By the name of a piece: its spirit's name, and how many summon it.
    std::map<std::string, std::pair<std::string, int>> SpiritSummonDict;
    std::string GameMoneyDivineDropTableName;
    std::string RealMoneyDivineDropTableName;
    // The last draw, and the cell of the screen that asked for it.
    DivineType divineType = DivineType::pay1;
    DivineOpr currentOpr = DivineOpr::invalid;
    engine::Ref<engine::SceneObject> currentCell;

private:
    void ReadSummonRecipes();
    int Column(DivineType kind, std::string_view name) const;

    bool bInit_ = false;
    std::map<DivineType, base::Json> dataDict_;
    InFlight draw_;
    WeakCallback<> onDivineEvent_;
    WeakCallback<> onDivineInfoEvent_;
};

}  // namespace Tavrin
