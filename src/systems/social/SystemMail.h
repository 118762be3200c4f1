#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class DropTable;

// The player's mailbox. Reading, deleting and claiming show at once; nothing undoes them if the server never
// hears of it.
class SystemMail : public SystemBase {
public:
    struct Mail {
        // Also true when there is nothing to take.
        bool AttachTakened() const;
        void SetAttachTakened(bool taken) { attachmentTaked = taken; }
        std::string ToString() const { return "[Id: " + mailId + "]"; }

        std::string mailId;
        bool read = false;
        bool attachmentTaked = false;
        std::string title;
        base::DateTime sentDate;
        base::DateTime expireDate;
        std::string body;
        // The values of the body's placeholders, between commas.
        std::string bodyParams;
        // A row of the Mail table; 0 for free text.
        int bodyId = 0;
        // The drop table that the mail's "attachment" names.
        std::shared_ptr<DropTable> attachmentDt;
    };

    // `newMailAlert` carries one.
    using MailPtr = std::shared_ptr<Mail>;

    void Reset() override { mailList_.clear(); }

    // Newest first.
    const std::vector<MailPtr>& MailList() const { return mailList_; }
    MailPtr GetMailById(const std::string& id) const;
    int GetUnreadCount() const;
    bool NeedNotify() const { return GetUnreadCount() > 0; }

    void GetMail();
    void ReadMail(Mail& mail);
    void DeleteMail(MailPtr mail);
    void GetAttachment(Mail& mail);

    void OnGetMail(const base::Json& reply);
    void AddNewMail(const base::Json& push);
    void OnGetAttachment(const base::Json& reply);

private:
    bool AddToMailList(MailPtr mail);
    void SortAndAnnounce();

    std::vector<MailPtr> mailList_;
};

}  // namespace Tavrin
