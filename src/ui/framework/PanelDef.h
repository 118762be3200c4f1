#pragma once

#include "base/EnumNames.h"

namespace Tavrin {

// The screens. A value's name is the key of its row in the table "UIPanels".
BASE_ENUM(PanelDef, None, MsgBox, MsgBoxOK, MsgBoxOKCancel, Login, Home, Combat, CombatResult, HeroShop,
          Formation, ChooseCamp, CardAttr, StoryLevel, ChooseFormation, QixieAttr, CardIntr, ZhanShuIntr,
          Equipment, CardRankUp, Package, HeroDetail, Dialog, CardExpUp, SkillDetail, Award, SellItem,
          SellItemByQuality, ItemSource, NewCard, CombatBG, Treasure, Shop, Cards, Guide, CardsSort,
          CombatReady, Achievement, FreeLevel, BuyItem = 39, ChallengeLevel, UnifyLevel, UnifyFormation,
          Support, Logo, Signin, SellExclusiveByQuality, EndlessLevel, Detail);

}  // namespace Tavrin
