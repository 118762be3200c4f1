/*
 * Holds the mailbox as shared Mail objects, unique by id and sorted by date. Full replies and
 * pushed mails take the same path: ParseMailJson builds a mail, AddToMailList drops known ids, and
 * SortAndAnnounce orders the list and broadcasts the counts. The player's own actions change the
 * local state without waiting for the server's reply.
 */
#include "systems/social/SystemMail.h"

#include <algorithm>

#include "battle/units/loot/DropTable.h"
#include "core/AudioMgr.h"
#include "core/Messenger.h"
#include "data/store/LocalizationInfo.h"
#include "systems/Online.h"

namespace Tavrin {
namespace {

using namespace online;
using Mail = SystemMail::Mail;
using eEvent = Messenger::eEvent;

// A "bodyId" wins over a "title" sent with it, and only then are parameters read.
void ReadTexts(Mail& mail, const Json& data) {
    if (data["bodyId"]) {
        mail.bodyId = data["bodyId"].AsInt();
        mail.bodyParams = data["params"].AsString();
    } else if (data["title"]) {
        mail.title = data["title"].AsString();
        mail.body = data["body"].AsString();
    }
    // A row's empty key shows as a missing text does; only a missing row leaves both texts empty.
    if (mail.bodyId != 0) {
        if (const Json row = Config().GetMailData(mail.bodyId)) {
            mail.title = LocalizationInfo::getText(row["title"].Text());
            mail.body = LocalizationInfo::getText(row["body"].Text());
        }
    }
    // "Gold,5" turns "{1} {0}" into "5 Gold". A value cannot itself contain a comma, as the split
    // would cut it in two.
    if (!mail.bodyParams.empty()) mail.body = base::FormatList(mail.body, base::Split(mail.bodyParams, ','));
    mail.body = base::Replace(mail.body, "\\n", "\n");
}

SystemMail::MailPtr ParseMailJson(const std::string& key, const Json& data) {
    auto mail = std::make_shared<Mail>();
    mail->mailId = key;
    mail->read = data["read"].AsBool();
    mail->sentDate = AsTime(data["sent"]);
    mail->expireDate = AsTime(data["expire"]);
    mail->attachmentTaked = data["taken"].AsBool();
    // Without a string the table stays null, which AttachTakened reports as nothing to take.
    if (data["attachment"].IsString())
        mail->attachmentDt = std::make_shared<DropTable>(data["attachment"].Text());
    ReadTexts(*mail, data);
    return mail;
}

}  // namespace

bool Mail::AttachTakened() const {
    return attachmentTaked || !attachmentDt || attachmentDt->Count() == 0;
}

// The shared pointer keeps the mail alive even if it is deleted from the list meanwhile.
SystemMail::MailPtr SystemMail::GetMailById(const std::string& id) const {
    const auto mail = std::ranges::find(mailList_, id, &Mail::mailId);
    return mail != mailList_.end() ? *mail : nullptr;
}

int SystemMail::GetUnreadCount() const {
    return static_cast<int>(std::ranges::count(mailList_, false, &Mail::read));
}

void SystemMail::GetMail() {
    Server().ReqGetMail();
}

void SystemMail::ReadMail(Mail& mail) {
    // The exchange lets only the first reading through, and marks the mail before the unread count
    // is taken.
    if (std::exchange(mail.read, true)) return;
    Server().ReqReadMail(mail.mailId);
    Messenger::Broadcast(eEvent::unreadMailChange, GetUnreadCount());
}

// Taken by value: this copy keeps the mail alive for its id after the list has let go of it. Must
// not be null.
void SystemMail::DeleteMail(MailPtr mail) {
    std::erase(mailList_, mail);
    Server().ReqDeleteMail(mail->mailId);
    Messenger::Broadcast(eEvent::mailCountChange, static_cast<int>(mailList_.size()));
}

void SystemMail::GetAttachment(Mail& mail) {
    if (mail.AttachTakened()) return;
    // Marked before the request, so a second tap sends nothing. The player's data changes only in
    // OnGetAttachment.
    mail.SetAttachTakened(true);
    Server().ReqGetAttachment(mail.mailId);
}

void SystemMail::OnGetMail(const Json& reply) {
    if (CodeOf(reply) != kCodeOk) {
        DebugManager::LogError("SystemMail::OnGetMail: Failed. Json is " + TextForLog(reply));
        return;
    }
    if (!reply["mails"].IsObject()) {
        DebugManager::LogError("SystemMail::OnGetMail: Bad json. Json is " + TextForLog(reply));
        return;
    }
    // Merges into the list: mails that the reply lacks are not removed.
    for (const auto& [id, data] : reply["mails"].Members()) {
        if (data.IsObject()) AddToMailList(ParseMailJson(id, data));
    }
    SortAndAnnounce();
}

void SystemMail::AddNewMail(const Json& push) {
    for (const auto& [id, data] : push.Members()) {
        if (!data.IsObject()) continue;
        const MailPtr mail = ParseMailJson(id, data);
        // A mail pushed twice raises one alert, though the counts and the sound go out again.
        if (AddToMailList(mail)) Messenger::Broadcast(eEvent::newMailAlert, mail);
    }
    SortAndAnnounce();
    AudioMgr::playSound("Sound/UI/Information");
}

void SystemMail::OnGetAttachment(const Json& reply) {
    // Applied even when the mail has been deleted meanwhile; the lookup below serves only the log.
    Me().UserDataUpdate(reply);
    const std::string id = reply["mailId"].AsString();
    if (!GetMailById(id))
        DebugManager::LogError("SystemMail::OnGetAttachment: Failed to find mail " + id + ".");
}

// A mail that is listed already stays as it is.
bool SystemMail::AddToMailList(MailPtr mail) {
    // This keeps local read and taken marks from being overwritten by a reply that does not have
    // them yet.
    if (GetMailById(mail->mailId)) return false;
    mailList_.push_back(std::move(mail));
    return true;
}

void SystemMail::SortAndAnnounce() {
    // Mails of equal date keep their order. Sorting first lets listeners see the final list.
    std::ranges::stable_sort(mailList_, std::greater(), &Mail::sentDate);
    Messenger::Broadcast(eEvent::unreadMailChange, GetUnreadCount());
    Messenger::Broadcast(eEvent::mailCountChange, static_cast<int>(mailList_.size()));
}

}  // namespace Tavrin
