/*
 * Keeps the monthly sign-in calendar in one record for each day and works out from these what the
 * player may do today. check2Reset makes or clears the records, ResetState remembers today's day
 * of the month for the account, and StateDict and canSignin judge by that day. A signed record
 * holds the real day on which it was signed rather than a flag, and this is what tells the free
 * sign-in from a catch-up.
 */
#include "player/records/SigninInstInfo.h"

#include "data/store/LocalizationInfo.h"
#include "player/account/TavrinClientManager.h"
#include "systems/progress/GameEventMgr.h"
#include "ui/framework/MsgBox.h"

namespace Tavrin {
namespace {

using eSignInState = SigninInstInfo::eSignInState;

// By the number of the catch-up within the month; the last price holds from there on.
constexpr std::array kResignCosts = {0, 2, 4, 8, 20, 50};

struct Calendar {
    std::optional<int> todayDay;
};

Calendar& TheCalendar() {
    return base::FirstUse<Calendar>(base::Scope::Account);
}

std::optional<base::DateTime> ServerNow() {
    return TavrinClientManager::instance()->GetServerLocalTime();
}

// The day of the month on which a day was signed, or 0.
int SignedOn(int day) {
    const auto record = SigninInstInfo::getInstInfo(day);
    return record ? record->signed_() : 0;
}

// Days are signed in order. Say today is the 10th and days 1 to 3 are signed. If day 3 was signed
// on the 9th, day 4 is canSign; if it was signed today, the free one is used up and day 4 is
// canResign. Day 5 is canResignLater either way, since day 4 is still open.
eSignInState StateOf(int day, int todayDay) {
    if (day > todayDay) return eSignInState::cannotSign;
    const auto record = SigninInstInfo::getInstInfo(day);
    if (!record) return eSignInState::canSign;
    if (record->signed_() >= 1) return record->resign() ? eSignInState::resigned : eSignInState::signed_;
    if (day == 1) return eSignInState::canSign;
    if (SignedOn(day - 1) == 0) return eSignInState::canResignLater;
    return SignedOn(day - 1) == todayDay ? eSignInState::canResign : eSignInState::canSign;
}

}  // namespace

SigninInstInfo::Ptr SigninInstInfo::getInstInfo(int day) {
    return datas().First([&](const SigninInstInfo& record) { return record.day() == day; });
}

bool SigninInstInfo::check2Reset(bool clicked) {
    const std::optional<base::DateTime> now = ServerNow();
    if (!now) {
        if (clicked) MsgBox::show(LocalizationInfo::getText("UI.noservertime"));
        return false;
    }
    const Ptr first = getInstInfo(1);
    if (datas().Count() > 0 && (!first || first->resetMonth() == now->Month())) return true;

    SaveTransaction::Run([&] {
        // All 31 days are made in every month; those the month lacks stay cannotSign, as today
        // never reaches them.
        for (int day = 1; day <= maxDays; ++day) {
            // The day's number is also the record's name, so a new month reuses the rows of the
            // last.
            Put(std::to_string(day), [&](SigninInst& row) {
                row.day = day;
                row.resign = 0;
                row.signed_ = 0;
                row.resetMonth = now->Month();
            });
        }
    });
    return true;
}

void SigninInstInfo::ResetState(int todayDay) {
    TheCalendar().todayDay = todayDay;
}

std::map<int, eSignInState> SigninInstInfo::StateDict() {
    std::map<int, eSignInState> states;
    const std::optional<int> todayDay = TheCalendar().todayDay;
    for (int day = 1; todayDay && day <= maxDays; ++day) states[day] = StateOf(day, *todayDay);
    return states;
}

bool SigninInstInfo::canSignin(int day) {
    const std::optional<int> todayDay = TheCalendar().todayDay;
    if (!todayDay || day < 1) return false;
    const eSignInState state = StateOf(day, *todayDay);
    return state == eSignInState::canSign || state == eSignInState::canResign;
}

bool SigninInstInfo::canSigninToday() {
    const std::optional<base::DateTime> now = ServerNow();
    if (!now) return false;
    ResetState(now->Day());
    // canResign does not count here, because that sign-in has a price.
    return std::ranges::any_of(StateDict(),
                               [](const auto& day) { return day.second == eSignInState::canSign; });
}

int SigninInstInfo::resignDays() {
    return static_cast<int>(datas().Where([](const SigninInstInfo& day) { return day.resign(); }).size());
}

int SigninInstInfo::signedDays() {
    return static_cast<int>(
        datas().Where([](const SigninInstInfo& day) { return day.signed_() > 0; }).size());
}

int SigninInstInfo::signinCost(int day, int todayDay) {
    // The day is free unless the one before it was signed today. With two catch-ups already made,
    // the next is the third and costs 8.
    if (day == 1 || (day > 1 && SignedOn(day - 1) != todayDay)) return 0;
    return getResignCost(resignDays() + 1);
}

int SigninInstInfo::getResignCost(int count) {
    // The fifth catch-up costs 50, and so does the sixth; a negative count gets the last price
    // too.
    return count >= 0 && count < std::ssize(kResignCosts) ? kResignCosts[count] : kResignCosts.back();
}

bool SigninInstInfo::signin(int day, int todayDay) {
    ResetState(todayDay);
    const Ptr record = getInstInfo(day);
    if (!record || !canSignin(day)) return false;
    // Must be asked before the record changes, as StateOf would then answer signed_ or resigned.
    const bool catchUp = StateOf(day, todayDay) == eSignInState::canResign;
    SaveTransaction::Run([&] {
        // A catch-up does not count as a sign-in event. Charging for it is left to the caller.
        if (!catchUp) GameEventMgr::inst().TriggerGameEvent(EGameEvent::Sign);
        record->Change([&](SigninInst& row) {
            row.signed_ = todayDay;
            row.resign = catchUp ? 1 : 0;
        });
    });
    return true;
}

}  // namespace Tavrin
