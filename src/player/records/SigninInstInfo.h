#pragma once

#include <map>

#include "player/records/InstInfo.h"

namespace Tavrin {

// One day of the monthly sign-in calendar. One day is free on each real day; further ones are catch-ups,
// which the sign-in screen charges for. `todayDay` is the day of the month by the server's clock.
class SigninInstInfo : public InstInfo, public SaveRecord<SigninInstInfo, SigninInst> {
public:
    BASE_NESTED_ENUM(eSignInState, signed_, resigned, canSign, canResign, cannotSign, canResignLater);

    static constexpr int maxDays = 31;

    int day() const { return getIntVal("day"); }
    // The day of the month on which this day was signed, or 0.
    int signed_() const { return getIntVal("signed"); }
    bool resign() const { return getIntVal("resign") == 1; }
    int resetMonth() const { return getIntVal("resetMonth"); }

    static Ptr getInstInfo(int day);
    // Prepares the calendar for this month. False without the server's clock, which is explained to a
    // player who clicked.
    static bool check2Reset(bool clicked);

    // Names the day that StateDict and canSignin judge by.
    static void ResetState(int todayDay);
    // The state of days 1 to 31; empty before the first ResetState.
    static std::map<int, eSignInState> StateDict();
    static bool canSignin(int day);
    // Whether a free sign-in is waiting.
    static bool canSigninToday();

    static int resignDays();
    static int signedDays();
    // In "baozi".
    static int signinCost(int day, int todayDay);
    // The price of the month's count-th catch-up.
    static int getResignCost(int count);
    static bool signin(int day, int todayDay);
};

}  // namespace Tavrin
