#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Mail.
// TODO: only what its callers need so far is here.
class SystemMail : public SystemBase {
public:
    void GetMail() {}                                 // TODO: on entering the town
    void AddNewMail(const base::Json& reply) {}       // TODO: act on it
    void OnGetAttachment(const base::Json& reply) {}  // TODO: act on it
    void OnGetMail(const base::Json& reply) {}        // TODO: act on it
};

}  // namespace Tavrin
